#include "stress/RandomPlayer.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "flow/game/ZQGameManager.h"
#include "play/GameState.h"
#include "play/Target.h"
#include "world/units/IGUnit.h"

namespace {

constexpr int MOST_STEPS_HOME = 300;

bool Is(const Phone& phone, std::string_view field, std::string_view value) {
    return CompareField(phone, field, "==", value).Holds;
}

double TapIncome() {
    const ZQGameManager& game = *ZQGameManager::Instance;
    return game.GetResourceNumber(Enum_ResourceType::Red) + game.GetResourceNumber(Enum_ResourceType::Starlight);
}

/// Empties the wallet first, so that one tap shows however rich the garden is.
bool TapPays(Phone& phone) {
    const Vec2 place(0.4f, 0.3f);
    Input::Feed::Press(0, place);
    ZQGameManager::Instance->ClearResource();
    phone.RunFrame();
    const bool paid = !Interface::IsPointerOver() && TapIncome() > 0;
    Input::Feed::Release(0, place);
    phone.Wait(0.1);
    return paid;
}

/// Gives the tap to the first of them that a finger would reach.
bool TapAny(Phone& phone, std::initializer_list<std::string_view> targets) {
    for (std::string_view target : targets) {
        if (const std::optional<Vec2> place = LocateReachableTarget(target)) {
            phone.Tap(*place);
            return true;
        }
    }
    return false;
}

} // namespace

void RandomPlayer::Act() {
    const size_t roll = Below(1000);
    if (roll < 450) return phone.Tap(OnAButton());
    if (roll < 600) return phone.Tap(Anywhere());
    if (roll < 650) return phone.Tap(OnAUnit());
    if (roll < 690) return phone.Hold(OnAUnit(), Between(0.4f, 0.9f));
    if (roll < 710) return phone.Hold(OnAButton(), Between(0.1f, 1.2f));
    if (roll < 790) {
        const Vec2 from = roll < 730 ? OnAUnit() : roll < 760 ? OnAButton() : Anywhere();
        const Vec2 to = Anywhere();
        return phone.Drag(from, to, Between(0.02f, 0.6f));
    }
    if (roll < 850) return TouchWithManyFingers();
    if (roll < 860) return phone.Pinch(Between(0.3f, 3));
    if (roll < 890) {
        const Vec2 place = OnAButton();
        return phone.TurnWheel(place, Between(-12, 12));
    }
    if (roll < 940) return phone.PressKey(Key::Escape);
    if (roll < 945) return phone.PressKey(Below(2) ? Key::R : Key::T);
    if (roll < 950) return phone.Type(Below(2) ? "SKYVINEHELLO" : "{0}[FF \xff한");
    if (roll < 980) return phone.Wait(Between(0, 3));
    if (roll < 990) return phone.GoAway(std::pow(10, Between(0, 5)));
    if (roll < 998) return phone.SetNetwork(Below(3) != 0);
    phone.ShiftClock(Below(4) ? Between(-40, 40) : Between(-1e5f, 1e5f));
}

Vec2 RandomPlayer::OnAButton() {
    const std::vector<Interface::Sighting> buttons = Interface::VisibleButtons();
    if (buttons.empty()) return Anywhere();
    // Those drawn last lie on top, and are likelier to be reached.
    return buttons[std::max(Below(buttons.size()), Below(buttons.size()))].Place;
}

Vec2 RandomPlayer::OnAUnit() {
    const std::vector<IGUnit*> units = Scenes::Root().GetAllInChildren<IGUnit>();
    const auto place = units.empty() ? std::nullopt : LocateTarget(units[Below(units.size())]->Owner().Name);
    return place ? *place : Anywhere();
}

/// Overlapping presses, a frame or none apart: what reaches two buttons before either has had its effect.
void RandomPlayer::TouchWithManyFingers() {
    std::vector<Vec2> places(2 + Below(5));
    for (size_t finger = 0; finger < places.size(); ++finger) {
        places[finger] = Below(3) ? OnAButton() : OnAUnit();
        Input::Feed::Press(finger, places[finger]);
        if (Below(2)) phone.RunFrame();
    }
    phone.RunFrame();
    if (Below(4) == 0) Input::Feed::SetKey(Key::Escape, true);
    for (size_t finger = 0; finger < places.size(); ++finger) {
        Input::Feed::Release(finger, places[finger]);
        if (Below(2)) phone.RunFrame();
    }
    Input::Feed::SetKey(Key::Escape, false);
    phone.Wait(0.05);
}

bool ReachGardenAndTap(Phone& phone) {
    phone.SetNetwork(true);
    for (int step = 0; step < MOST_STEPS_HOME && !Engine::IsQuitting(); ++step) {
        phone.Wait(0.5);
        const bool isInTutorial = Is(phone, "scene", "MainScene") && !Is(phone, "tutorial", "Max");
        // The skip question is told from the quit question by having just been asked for.
        if (isInTutorial && TapAny(phone, {"SkipButton"})) {
            phone.Wait(0.5);
            TapAny(phone, {"YesButton"});
        }
        if (TapAny(phone, {"SystemNo", "SystemYes", "OkButton", "NoButton", "ConfirmButton", "TakeButton",
                           "AcceptButton", "AgreeButton", "ClaimAttendance", "Close", "TitleScreen"})) {
            if (step % 4 == 3) TapAny(phone, {"AgreeButton", "Close"});
        } else if (Is(phone, "mode", "Clicker") || Is(phone, "mode", "AutoHide")) {
            if (TapPays(phone)) return true;
        } else if (!TapAny(phone, {"GardenButton"})) {
            phone.Tap(step % 2 ? Vec2(0.4f, 0.3f) : Vec2(0.5f, 0.6f));
            if (step % 8 == 7) phone.PressKey(Key::Escape);
        }
    }
    return false;
}
