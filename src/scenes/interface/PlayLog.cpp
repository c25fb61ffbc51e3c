/*
 * Builds the play log of the screen layer and registers the template for its lines. BuildPlayLog
 * makes an empty list, wires it to a UI_GameLog and stores that in the game's gameLogUI, while
 * BuildLine dresses the node of a single line made from the template.
 */
#include "engine/scene/Scenes.h"
#include "flow/game/ZQGameManager.h"
#include "scenes/MainScene.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/lists/rows/UIItemHistory.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/lists/rows/UI_GameLog.h"

namespace {

constexpr Vec2 LINE(312, 46);

void BuildLine(Node& node) {
    auto& line = Kit::AsGroup(node, LINE).Add<UIItemHistory>();
    const Element pill = Kit::Image(node, At::Fill(), "shape_pill").Tint(Theme::EDGE);
    // The pill starts its own full width, 312, to the left; the icon and text are its children and
    // travel with it.
    pill.Add<TweenPosition>(Vec3(-LINE.x, 0, 0), Vec3(0), 0.25f).PlayForward();
    Kit::Image(pill, At::Fill(3), "shape_pill").Tint(Theme::CREAM);
    line.leftImage = Kit::Icon(pill, At::Left(4, 0, 46, 46));
    line.titleName = Kit::Text(pill, At::Fill(60, 4, 16, 4), Style::HEADING.Sized(28)).Align(0);
}

} // namespace

void BuildPlayLog(Element layer, const MainScene& scene) {
    const Element root = Kit::Group(layer, "PlayLog", At::TopLeft(32, 408, LINE.x, LINE.y));
    const Element lines = Kit::Cells(root, At::Fill(), {0, LINE.y}, 1, {0, 1});
    auto& list = lines.Add<UIScrollViewOutline>();
    list.Anchor_UIGrid = lines;

    auto& log = root.Add<UI_GameLog>();
    log.gameLogPanel = lines;
    log.gameLog = list;
    scene.Game.gameLogUI = log;
}

void RegisterPlayLogTemplates() {
    Templates::Register("PreFab/UI/GameLogOutline", BuildLine);
}
