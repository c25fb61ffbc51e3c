#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Toggle;
class UI_FadeInOut;

/// Four tabs that lead straight between the tree panel and the three pages of the shop.
class MainTabPanel : public Component {
public:
    /// Shows the strip in the tabs' own modes, and fades it out in any other.
    void ChangeUIMode(eUIMode mode);
    /// Marks the mode's tab without running its handlers, since the layers are in that mode already.
    void ToggleTab(eUIMode mode);
    /// Runs every toggle's change handlers with its present value.
    void ExecuteTabNotify();

    void OnClickTab_Skyvine(bool isOn) { OnClickTab(isOn, eUIMode::Skyvine); }
    void OnClickTab_Plants(bool isOn) { OnClickTab(isOn, eUIMode::ShopPlant); }
    void OnClickTab_Friends(bool isOn) { OnClickTab(isOn, eUIMode::ShopFriend); }
    void OnClickTab_Shop(bool isOn) { OnClickTab(isOn, eUIMode::Shop); }

    Handle<UI_FadeInOut> UI_PanelFadeInOut;
    /// Tree, plants, friends, shop.
    std::array<Handle<Toggle>, 4> UI_ToggleTab;

private:
    static void OnClickTab(bool isOn, eUIMode mode);
};
