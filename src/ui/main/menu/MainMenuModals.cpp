/*
 * Opens, swaps and closes the menu's modal panels, and pays out the daily attendance reward. The
 * panels share one fading layer, so opening one means activating that panel alone, setting the UI
 * mode and fading the layer in. SetUI starts two routines: one fills the trophy lists, the other
 * fills the calendar and then keeps checking whether a reward is due, opening the attendance panel
 * if so. Claiming closes the layer, tests again that the reward is due, and only then changes and
 * saves the game.
 */
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/goals/EventCollecter.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "ui/lists/rows/UIFixedCellOutline.h"
#include "ui/lists/rows/UIScrollViewOutline.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "ui/main/menu/AttendanceLocalizationGroup.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/menu/SettingsLocalizationGroup.h"
#include "ui/main/menu/TrophyLocalizationGroup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

constexpr float ATTENDANCE_CHECK_SECONDS = 3;

void ReturnToStage() {
    UI_All::Instance->SetCancelCommand();
    UI3D_All::Instance->SetCancelCommand();
}

/// Once for each UTC day of the trusted time.
bool IsAttendanceDue(DateTime now) {
    // The last claim is compared with the start of the present day. After a claim at 15:00 on day
    // 4, that time is not before day 4's midnight, so nothing is due until day 5 begins. Without a
    // known time nothing is due at all.
    return !now.IsNever() && ZQGameManager::Instance->AttendanceCheck() < now.Date();
}

} // namespace

void MainMenuUI::OnActiveModalUI(eModelUIType type) {
    const Handle<Node> layer = UI_ModalPanel->Owner();
    eUIMode mode;
    switch (type) {
        case eModelUIType::Attendance: mode = eUIMode::Attendance; break;
        case eModelUIType::Trophy: mode = eUIMode::Achievement; break;
        case eModelUIType::Settings: mode = eUIMode::Option; break;
        // None takes this way out with a fade time of 0 and leaves the three panels' own states
        // alone. Returning here also means that `mode` is never read unset.
        default: UI_ModalPanel->DoFadeOut(0, [layer] { layer->SetActive(false); }); return ReturnToStage();
    }
    ShowOnlyModal(type);
    UI_All::Instance->SetUIMode(mode);
    // An earlier close has left the layer inactive, so it is switched on before its fade begins.
    layer->SetActive(true);
    UI_ModalPanel->DoFadeIn(FADE_SECONDS);
}

void MainMenuUI::ShowOnlyModal(eModelUIType type) {
    attendancePanel->SetActive(type == eModelUIType::Attendance);
    trophyPanel->SetActive(type == eModelUIType::Trophy);
    settingsPanel->SetActive(type == eModelUIType::Settings);
}

void MainMenuUI::OnClickSettings() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    OnActiveModalUI(eModelUIType::Settings);
}

void MainMenuUI::OnClickTrophy() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    OnActiveModalUI(eModelUIType::Trophy);
    // The toggle comes first because OnLocalizeText picks the trophy title by the tab that is
    // active at that moment.
    trophyStartingToggle->SetOn(true);
    OnLocalizeText();
    trophyBG->Get<Sprite>()->Alpha = 0;
    trophyBG->Get<TweenAlpha>()->Restart();
    tabAchievement->RefreshGrid(UIScrollViewOutline::RowKind::Achievement);
    tabDailyMission->RefreshGrid(UIScrollViewOutline::RowKind::DailyMission);
    tabCollection->RefreshGrid(UIScrollViewOutline::RowKind::Collection);
    tabCollection->Sort(CollectionComparer);
}

void MainMenuUI::OnClickClose() {
    ZQKilnSoundPlayer::Instance->PlayMenuClick();
    // The panels are hidden only once the fade has ended, or they would vanish at its first frame.
    // ReturnToStage below does not wait for that.
    UI_ModalPanel->DoFadeOut(FADE_SECONDS, [menu = Handle<MainMenuUI>(this)] {
        menu->ShowOnlyModal(eModelUIType::None);
        menu->UI_ModalPanel->Owner().SetActive(false);
        menu->CheckNoticeIcon();
    });
    ReturnToStage();
}

void MainMenuUI::OnClickGetAttendanceReward() {
    ZQKilnSoundPlayer::Instance->PlayCompleteBtnClick();
    const DateTime now = APIManager::Instance->GetServerTime();
    // Without a server time the press does nothing and the modal stays open, so the player can
    // press again.
    if (now.IsNever()) return;
    OnActiveModalUI(eModelUIType::None);
    // Tested again at the press, since the modal may have been open for a while or the reward
    // already taken.
    if (!IsAttendanceDue(now)) return;

    ZQGameManager& game = *ZQGameManager::Instance;
    const int day = UIFixedCellOutline::NextDayToClaim();
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_AttendanceInfo>(day);
    if (!row) return Log::Error("Can`t find attendanceInfo : {}", day);
    // The claim is recorded only after the reward has been taken. If it is refused, neither the
    // date nor the day moves on, and the same day remains due.
    if (!game.TakeReward(row->RewardType, row->RewardValue, 0)) {
        return Log::Error("Invalid rewardType..Attendance ID : {}", row->ID);
    }
    game.SetAttendanceCheck(now);
    game.SetAttendanceDay(static_cast<int16_t>(day));
    game.FileSave(false);
    EventCollecter::Enqueue(Enum_CollectionEvent::Attendance, day);
}

void MainMenuUI::OnLocalizeText() {
    // With none of the three tabs active, the title falls back to the one for achievements.
    trophyLocalizationGroup->LocalizeText([this](Label& title) {
        const char* key = tabAchievement->Owner().IsActive()    ? "ac_1"
                          : tabDailyMission->Owner().IsActive() ? "ac_2"
                          : tabCollection->Owner().IsActive()   ? "ac_3"
                                                                : "ac_1";
        title.SetText(LocalLanguageManager::GetLocalString(key));
    });
    attendanceLocalizationGroup->LocalizeText();
    settingsLocalizationGroup->LocalizeText();
}

// Meant to be called once: CheckAttendance never ends, so a second call would add the calendar's
// days again and leave two loops running.
void MainMenuUI::SetUI() {
    StartRoutine(InitializeScrollView());
    StartRoutine(CheckAttendance());
}

Routine MainMenuUI::InitializeScrollView() {
    co_await tabAchievement->Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_AchievementInfo>());
    co_await tabDailyMission->Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_DailyMission>());
    co_await tabCollection->Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_CollectionInfo>());
}

Routine MainMenuUI::SetAttendanceUI() {
    const auto* days = TableDataManager::GetEnumeratorOrNull<TableHeader_AttendanceInfo>();
    if (!days) {
        Log::Error("Null - TableHeader_AttendanceInfo enumerator is null");
        co_return;
    }
    for (const auto& day : *days) {
        // One day is added per frame, which spreads the building of the calendar over as many
        // frames as it has days.
        attendanceOutline->AddItem(&day);
        co_await NextFrame();
    }
}

Routine MainMenuUI::CheckAttendance() {
    co_await SetAttendanceUI();
    while (true) {
        // This is a range over the order of eUIMode, so moving or inserting modes there changes
        // where the modal may pop up.
        const bool isAtTree = UIMode >= eUIMode::AutoHide && UIMode <= eUIMode::Skyvine;
        if (isAtTree && IsAttendanceDue(APIManager::Instance->GetServerTime()))
            OnActiveModalUI(eModelUIType::Attendance);
        // Set on every pass, even when nothing was due, but not before the calendar has been
        // filled.
        IsCheckAttendance = true;
        co_await Seconds(ATTENDANCE_CHECK_SECONDS);
    }
}
