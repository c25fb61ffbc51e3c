/*
 * Assembles the layer of the detail panels: a canvas, the UI3D_All component and a dock in which
 * five panels are built. Each builder hangs its panel from the dock and returns it, and UI3D_All
 * keeps it. FitOutPanel and AddLevelUpButton are the parts that the builders of single panels
 * share.
 */
#include "scenes/interface/DetailLayer.h"

#include "flow/input/GoBackListener.h"
#include "scenes/MainScene.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/interface/Shop.h"
#include "ui/lists/shop/ShopPanel.h"
#include "ui/lists/shop/UI_IC_Button.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/panels/KeepOnScreen.h"
#include "ui/main/panels/SkyvinePanel.h"
#include "ui/main/panels/StatPanel.h"
#include "ui/main/panels/TreasureStatPanel.h"
#include "ui/main/panels/UnitStatPanel.h"

namespace {

/// The panels hang at the right edge of a 2:1 screen, which the layer's shift brings exactly to that of a 16:9 one. On
/// wider screens they stay near the tree, and clear of a phone's notch.
constexpr float DOCK_WIDTH = 2 * Canvas::HEIGHT;

} // namespace

void FitOutPanel(DetailPanel& panel, Element closeButton, void (UI3D_All::*close)()) {
    const Element root = Kit::Swing(panel).Hidden().Alpha(0);
    panel.UI_PanelFadeInOut = root.Add<UI_FadeInOut>();
    // Holds just the member pointer and looks the instance up at the moment of closing, so the
    // instance has to exist by then and not yet here. The button and the back key get copies of
    // the same function and cannot drift apart.
    const auto onClose = [close] { std::invoke(close, *UI3D_All::Instance); };
    closeButton.OnClick(onClose);
    root.Add<GoBackListener>().OnGoBack = onClose;
}

UI_IC_Button& AddLevelUpButton(Element parent, const Anchors& at) {
    // The component goes on the button's root, which callers rely on when they attach their click
    // to it.
    const auto button = Kit::CostButton(parent, "LevelUp", at);
    auto& face = button.Root.Add<UI_IC_Button>();
    face.ButtonBG = button.Background;
    face.Description = button.Caption;
    face.ReqResTypeImage = button.Price.Icon;
    face.ReqResTypeImage_Fill = button.Price.Fill;
    face.ReqResNumber = button.Price.Value;
    return face;
}

void BuildDetailLayer(Node& area, const MainScene&) {
    Canvas::AddTo(area, LayerOrder::DETAIL);
    auto& layer = area.Add<UI3D_All>();
    const Element dock = Kit::Group(area, "Dock", At::Size(DOCK_WIDTH, Canvas::HEIGHT));
    dock.Add<KeepOnScreen>();
    layer.UI_SkyvinePanel = BuildTreePanel(dock);
    layer.UI_StatPanel = BuildStatPanel(dock);
    layer.UI_UnitStatPanel = BuildUnitPanel(dock);
    layer.UI_TreasurePanel = BuildTreasurePanel(dock);
    layer.UI_ShopPanel = BuildShop(dock);
}
