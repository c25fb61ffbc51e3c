/*
 * Builds the interface of the penguin game: a lobby card, a group for the flight, a result card
 * and a twinkling star. The PenguinUIController sits on the outer area and holds the pieces, which
 * hang from a hidden group below it. Being outside that group, the controller is not switched off
 * when the group is hidden. The pieces start hidden as well, so showing the group does not by
 * itself bring up a card.
 */
#include "minigames/penguin/PenguinUIController.h"
#include "minigames/penguin/StarEffect.h"
#include "minigames/penguin/UIPenguinLoby.h"
#include "minigames/penguin/UIPenguinResult.h"
#include "minigames/penguin/UIPenguinStoneSkipping.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigames/MiniGames.h"
#include "ui/main/ReferenceScreen.h"
#include "ui/main/UI_All.h"

namespace {

// Grows the piece from 0.8 to full size in a quarter of a second whenever it is enabled, so
// whoever shows it need not start the tween.
void PopOnShow(Element piece) {
    piece.Add<TweenScale>(Vec3(0.8f), Vec3(1), 0.25f, Ease::Back);
    piece.Add<TweenPlayer>().PlaysOnEnable = true;
}

UIPenguinLoby& BuildLobby(Element parent) {
    const Element card = Kit::Card(parent, "PenguinLobby", At::BottomRight(32, 216, 720, 288)).Hidden();
    PopOnShow(card);
    auto& lobby = card.Add<UIPenguinLoby>();
    Kit::Text(card, At::TopBand(24, 40, 32, 32), Style::NOTE).Key("penguin_hint");

    const auto power = Kit::Bar(card, At::TopBand(76, 56, 32, 32), Theme::YELLOW);
    lobby.powerProgressBar = power.Root;
    lobby.debugText = power.Value;

    // The bottom row shares the card's width of 720: the level fills 32 to 160, training 176 to
    // 384 and launching 400 to 688, with gaps of 16 between them and 32 at the ends.
    const Element level = Kit::Well(card, At::BottomLeft(32, 32, 128, 104));
    Kit::Text(level, At::TopBand(8, 36, 8, 8), Style::NOTE).Key("penguin_level");
    lobby.levelInfo = Kit::Text(level, At::BottomBand(8, 52, 8, 8), Style::HEADING);
    lobby.levelUpSpriteTweener = Kit::Pill(card, "TrainButton", At::BottomLeft(176, 32, 208, 104), "btn_green")
                                     .Key("penguin_level_up")
                                     .OnClick(lobby, &UIPenguinLoby::OnClickLevelUp);
    lobby.fireSpriteTweener = Kit::Pill(card, "LaunchButton", At::BottomRight(32, 32, 288, 104), "btn_red")
                                  .Key("penguin_launch")
                                  .OnClick(lobby, &UIPenguinLoby::OnClickFire);
    return lobby;
}

UIPenguinResult& BuildResult(Element parent) {
    const Element card = Kit::Card(parent, "PenguinResult", At::Right(64, 16, 560, 640)).Hidden();
    PopOnShow(card);
    auto& result = card.Add<UIPenguinResult>();
    Kit::Ribbon(card, At::Top(0, -48, 480, 112)).Key("penguin_result_title");

    // Down the card, the pool fills 80 to 352, the distance 368 to 448, the note ends at 488, and
    // the button fills 504 to 608 of 640. A change to one height has to be carried on to the
    // pieces below it.
    const Element pool = Kit::Image(card, At::TopBand(80, 272, 40, 40), "shape_round").Tint(Theme::SKY);
    result.rewardIcon = Kit::Breathe(Kit::Icon(pool, At::Top(0, 8, 200, 200)));
    result.rewardName = Kit::Text(pool, At::BottomBand(8, 48, 16, 16), Style::HEADING);
    result.distance = Kit::Text(card, At::TopBand(368, 80, 40, 40), Style::TITLE.Sized(64));
    Kit::Text(card, At::TopBand(448, 40, 40, 40), Style::NOTE).Key("penguin_result_note");
    Kit::Pill(card, "CollectButton", At::Bottom(0, 32, 360, 104), "btn_starlight")
        .Key("penguin_collect")
        .OnClick(result, &UIPenguinResult::OnClickChangeUI);
    return result;
}

// The scale and the turn both last one second and start together when the star is enabled, so
// hiding it and showing it again repeats the twinkle. The component returned is on the hidden node
// itself, not on the "Sky" node around it.
StarEffect& BuildStar(Element parent) {
    Node& screen = parent->AddChild("Sky");
    screen.Add<ReferenceScreen>();
    const Element star = Element(screen.AddChild("Twinkle")).Hidden();
    star.Add<Sprite>("penguin_twinkle").SetSize({200, 200});
    star.Add<TweenScale>(Vec3(0), Vec3(1), 1.0f, Ease::Pulse);
    star.Add<TweenRotation>(Vec3(0), Vec3(0, 0, -120), 1.0f, Ease::InOut);
    star.Add<TweenPlayer>().PlaysOnEnable = true;
    return star.Add<StarEffect>();
}

} // namespace

void BuildPenguinInterface(Element layer, UI_All& screen) {
    const Element area = Kit::Group(layer, "PenguinInterface");
    const Element root = Kit::Group(area, "Panels").Hidden();
    // In the lobby, in flight and on the result alike: a flight left behind ends by itself and its fish waits.
    AddWayBackToGarden(root.Owner());
    auto& panels = area.Add<PenguinUIController>();
    panels.Root = root;
    // Made before the cards, so that they lie over the star.
    panels.starEffect = BuildStar(root);
    panels.penguinLoby = BuildLobby(root);
    // Nothing is laid out for the flight here; the group carries just the component.
    panels.stoneSkippingUI = Kit::Group(root, "StoneSkipping").Hidden().Add<UIPenguinStoneSkipping>();
    panels.penguinResult = BuildResult(root);
    screen.UI_Penguin = panels;
}
