#include "scenes/interface/ScreenLayer.h"

#include "scenes/MainScene.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/kit/Kit.h"
#include "ui/main/UIScreen.h"
#include "ui/main/UI_All.h"
#include "ui/main/UI_HUD.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/menu/MainMenuUI.h"

namespace {

UI_FadeInOut& BuildCurtain(Element layer) {
    Kit::Image(layer, At::Fill(-8), "shape_solid").Tint(Theme::CREAM).Blocking();
    return layer.Add<UI_FadeInOut>();
}

} // namespace

void BuildScreenLayer(Node& area, const MainScene& scene) {
    area.Add<UIScreen>().RootTrans = area;
    BuildTapFeedback(Canvas::AddTo(area.AddChild("TapFeedback"), LayerOrder::TAP_FEEDBACK), scene);

    const Element layer = Element(Canvas::AddTo(area.AddChild("Screen"), LayerOrder::SCREEN)).Alpha(0);
    auto& screen = layer.Add<UI_All>();
    // The buffs reach down to where a modal's card begins, so they go beneath it.
    BuildBuffBar(layer, screen);
    BuildPlayLog(layer, scene);
    const Element hud = Kit::Group(layer, "HUD").Hidden();
    screen.UI_HUD = hud.Add<UI_HUD>();
    BuildIncomeReadout(hud, screen);
    BuildTimedOffer(layer);
    BuildTabStrip(layer);
    BuildPenguinInterface(layer, screen);
    screen.UI_MainMenu = BuildMainMenu(layer, hud);
    // Over the modals, so that a claimed reward is seen to arrive.
    BuildResourceBar(layer, screen);
    BuildPhotoInterface(layer, screen);

    screen.UI_Curtain = BuildCurtain(Canvas::AddTo(area.AddChild("Curtain"), LayerOrder::CURTAIN));
}
