#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;
class TrophyLocalizationGroup;
class Widget;
struct IRefreshInfo;

/// A row of a `UIScrollViewOutline`. `SetPreFab` of each kind binds it to a table row.
class UIItemBase : public Component {
public:
    static constexpr float INACTIVE_ALPHA = 0.5f;

    /// Redraws the row from a progress record; one of another kind is ignored.
    virtual void RefreshPreFab(const IRefreshInfo* /*info*/) {}
    /// Dims a button that has nothing to give yet. It still takes presses.
    virtual void SetActiveButton(bool isActive, Widget& widget);
    virtual void UpdateItem() {}

    int ID = 0;
    Handle<Label> titleName;
    Handle<Label> description;
    Handle<Sprite> leftImage;
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;

protected:
    /// Keeps the button from tinting, and has the trophy modal recount a tab's badge after every press.
    static void PrepareButton(Widget& widget, void (TrophyLocalizationGroup::*recount)());
};
