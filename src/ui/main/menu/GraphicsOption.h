#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The settings' row for the graphics quality, which takes effect when the main scene next starts.
class GraphicsOption : public Component {
public:
    static inline Enum_GraphicsOption SelectQuality = Enum_GraphicsOption::Medium;

    void RefreshPrefab();

    Handle<Label> Title;
    Handle<Label> SubTitle;
    Handle<Label> High;
    Handle<Label> Medium;
    Handle<Label> Low;
    Handle<Sprite> HighButtonBG;
    Handle<Sprite> MediumButtonBG;
    Handle<Sprite> LowButtonBG;

    void OnStart() override { RefreshPrefab(); }
};
