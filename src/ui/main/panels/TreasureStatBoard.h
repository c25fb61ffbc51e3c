#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Button;
class IGTreasure;
class Label;
class Sprite;

/// The button that takes a treasure, in the colour of what it gives.
class UI_TSPanel_Button : public Component {
public:
    /// `amount` is what the treasure would pay. The button is hidden for a resource that cannot be collected.
    void SetButton(Enum_ResourceType type, double amount);
    /// Neither shows nor hides it.
    void ActivateButton(bool isActive);

    Handle<Sprite> ButtonBG;
    Handle<Sprite> ResTypeImage;
    Handle<Label> ResValue;
    Handle<Button> TSButton;
};

/// What the treasure panel shows.
class TreasureStatBoard : public Component {
public:
    /// Redraws even for the treasure it already holds. Null does nothing.
    void SetUnit(IGTreasure* treasure);
    void RefreshPrefab();
    void OnCommand();
    /// Enables and shows the take button, or disables and hides it.
    void ActivateButton(bool isActive);

    Handle<Sprite> TopBG;
    Handle<Label> Name;
    Handle<Label> Description;
    Handle<IGTreasure> HoldingUnit;
    Handle<UI_TSPanel_Button> TSButton;
};
