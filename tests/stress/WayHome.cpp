#include "stress/WayHome.h"

#include "engine/Engine.h"
#include "engine/widgets/Interface.h"
#include "flow/game/ZQGameManager.h"
#include "play/Phone.h"
#include "play/Target.h"
#include "ui/main/UI_All.h"

namespace {

constexpr int MOST_STEPS_HOME = 300;

/// A lesson counts as well, so long as the garden shows: a run may end in one, and the tap still has to pay there.
bool IsInGarden() {
    const UI_All* screen = UI_All::Instance;
    return screen && (screen->NowMode == eUIMode::Clicker || screen->NowMode == eUIMode::AutoHide);
}

/// The wallet is emptied meanwhile, so that one tap shows however rich the garden is.
bool TapPays(Phone& phone) {
    using enum Enum_ResourceType;
    const Handle game = ZQGameManager::Instance;
    const double red = game->GetResourceNumber(Red);
    game->Refund(Red, -red);
    const Vec2 place(0.4f, 0.3f);
    Input::Feed::Press(0, place);
    phone.RunFrame();
    const bool paid = game && !Interface::IsPointerOver() && game->GetResourceNumber(Red) > 0;
    if (game) game->Refund(Red, red);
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

bool IsInTutorial() {
    return ZQGameManager::Instance && ZQGameManager::Instance->TutorialStep() != eTutorialStep::Max;
}

bool ReachGardenAndTap(Phone& phone) {
    phone.SetNetwork(true);
    phone.FrameSeconds = 1.0 / 20;
    for (int step = 0; step < MOST_STEPS_HOME && !Engine::IsQuitting(); ++step) {
        phone.Wait(0.5);
        // The skip question is told from the quit question by having just been asked for.
        if (IsInTutorial() && TapAny(phone, {"SkipButton"})) {
            phone.Wait(0.5);
            TapAny(phone, {"YesButton"});
        }
        if (TapAny(phone, {"SystemNo", "SystemYes", "OkButton", "NoButton", "ConfirmButton", "TakeButton",
                           "AcceptButton", "AgreeButton", "ClaimAttendance", "Close", "TitleScreen"})) {
            if (step % 4 == 3) TapAny(phone, {"AgreeButton", "Close"});
        } else if (IsInGarden()) {
            if (TapPays(phone)) return true;
        } else if (!TapAny(phone, {"GardenButton"})) {
            phone.Tap(step % 2 ? Vec2(0.4f, 0.3f) : Vec2(0.5f, 0.6f));
            if (step % 8 == 7) phone.PressKey(Key::Escape);
        }
    }
    return false;
}
