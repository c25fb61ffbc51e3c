// The life cycle: start-up, the frame, pausing, saving, trusted time and the end of the scene.
#include "flow/game/ZQGameManager.h"

#include <algorithm>
#include <limits>

#include "data/common/PathBinder.h"
#include "data/save/UserSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/TextColor.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/LoopActionManager.h"
#include "economy/rewards/OfflineRewardManager.h"
#include "economy/rewards/RandomBoxManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/Notices.h"
#include "services/bridge/NativePlugin.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/lists/rows/UI_GameLog.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/GraphicsOption.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

/// Far beyond a lifetime of play.
constexpr double LONGEST_PLAY_SECONDS = 1e10;

/// Amounts and times that the game could never have saved, as NaN or a negative balance from a damaged file, go on
/// from 0, and the next save holds that.
void TakeDefaultsForImpossibleNumbers(UserInfo& user) {
    constexpr double LARGEST = std::numeric_limits<double>::max();
    bool isDamaged = false;
    const auto within = [&](auto& field, auto high) {
        const auto value = WithinOr<std::remove_reference_t<decltype(field)>>(field, 0, high, 0);
        // NaN differs from itself, and is replaced like any other stray number.
        if (!(value == field)) isDamaged = true;
        field = value;
    };
    // Infinity lies above the largest double, so it is replaced as well.
    for (double& amount : user.Life) within(amount, LARGEST);
    for (double& amount : user.PropertyCumulativeAmount) within(amount, LARGEST);
    for (double& amount : user.PropertyLastEventLog) within(amount, LARGEST);
    within(user.Diamond, std::numeric_limits<int>::max());
    within(user.PlayTime, LONGEST_PLAY_SECONDS);
    within(user.AccPlayTime, LONGEST_PLAY_SECONDS);
    if (isDamaged) Log::Warning("The save held amounts or times that the game never saves; they start from 0");
}

} // namespace

void ZQGameManager::OnAwake() {
    Instance = this;
    // A failed load is only logged and start-up goes on, so later table lookups have to cope with
    // missing tables.
    if (!TableDataManager::Load(PathBinder::TableDataPath())) Log::Error("Failed to TableDataManager.Load()");
    // Must be set before the selections and StartManagers below, which all read the record through
    // it.
    platformData = &UserSerializationData::Instance->GetSerializationData();
    // The save keeps what the game goes on with, also when it held a number from another version.
    SetSelectCountryCode(LocalLanguageManager::SelectCode = SelectCountryCode());
    SetSelectGraphicsQuality(GraphicsOption::SelectQuality = SelectGraphicsQuality());
    StartManagers();

    if (NetworkManager::Instance) StartRoutine(NetworkManager::ServerLoginLoop([this] { OnServerLogin(); }));
    AskPlatformForOffers();
    // The ids are kept so that OnDestroy can take the actions out again.
    LoopActionIDs = {LoopActionManager::AddAction(TimeSpan::FromSeconds(1), OnUpdateTick),
                     LoopActionManager::AddAction(TimeSpan::FromSeconds(60), OnOneMinute),
                     LoopActionManager::AddAction(TimeSpan::FromSeconds(15), OnHeartRegen)};
}

void ZQGameManager::StartManagers() {
    QPSerializationData& save = *platformData;
    // Comes before the wallet is copied from the record, so that the wallet and the record start
    // from the same repaired amounts.
    TakeDefaultsForImpossibleNumbers(save.UserInfo);
    lifeNumber = save.UserInfo.Life;
    AchievementManager::Init(save);
    DailyMissionManager::Init(save, ResetDailyMissionUTC());
    SkillManager::Init(save.skillState);
    CollectionManager::Init(save);
    BuffManager::Init(save.buffState);
    CoolTimeManager::Init(save.cooltimeState);
    if (!RandomBoxManager::Initialize(TableDataManager::GetEnumeratorOrNull<TableHeader_RandomBoxData>())) {
        Log::Error("Failed to RandomBoxManager.Initialize()");
    }
    TechManager::Initialize();
}

void ZQGameManager::AskPlatformForOffers() {
    using enum TableEnum_CommonConfig;
    if (!NativePlugin::Instance) return;
    NativePlugin::Instance->GetProductPrice(GetInAppPurchaseProductIDArray());
    NativePlugin::Instance->GetInstalledShareApps(std::vector{CommonConfig::GetValue(FacebookPackageName),
                                                              CommonConfig::GetValue(TwitterPackageName),
                                                              CommonConfig::GetValue(InstagramPackageName)});
}

std::vector<std::string> ZQGameManager::GetInAppPurchaseProductIDArray() {
    const auto* products = TableDataManager::GetEnumeratorOrNull<TableHeader_StoreProductInfo>();
    if (!products) {
        Log::Error("Null - TableHeader_StoreProductInfo enumerator is null");
        return {};
    }
    std::vector<std::string> ids;
    for (const auto& product : *products) {
        // Several rows may share one product id, which is then asked for once: rows a, b, a give
        // a, b.
        if (std::ranges::count(ids, product.ProductID) == 0) ids.push_back(product.ProductID);
    }
    return ids;
}

void ZQGameManager::Initialize() {
    if (UI_All::Instance) UI_All::Instance->EnterGame();
    if (UI3D_All::Instance) UI3D_All::Instance->InitSkyvine(Skyvine);
    CameraManager->SetCamera_TreeClicker();
}

void ZQGameManager::EntryMainGame() {
    if (NativePlugin::Instance) NativePlugin::Instance->RestorePurchase();
    // Must precede SettleTimeAway: until it is set, RecordingServerTime gives "never" and the
    // absence would not be settled here.
    EnterGame = true;
    SettleTimeAway();
}

void ZQGameManager::OnFixedStep() {
    if (!EnterGame || AppPause) return;
    // Unscaled, so a changed time scale does not distort it. PlayTime counts from the last noted
    // time and is zeroed there; AccPlayTime is not reset with it.
    platformData->UserInfo.PlayTime += Time::UnscaledDelta();
    platformData->UserInfo.AccPlayTime += Time::UnscaledDelta();
}

void ZQGameManager::OnFrame() {
    // Tries again in every frame until the absence is settled, so TrustedTime may be called that
    // often.
    if (isTimeAwayUnsettled) RecordingServerTime();
    if (gameLogUI) gameLogUI->UpdateScrollViewItem();
    // The queue is asked anew on each turn, so an event raised while another is handled is still
    // dealt with in this frame, before the achievements update.
    while (EventCollecter::Any()) {
        const EventEntity event = EventCollecter::Dequeue();
        AchievementManager::UpdateUserInfo(event);
        DailyMissionManager::UpdateUserInfo(event);
    }
    AchievementManager::Update();
    // Read once, so that the moment checked for the daily reset is also the one stored.
    const DateTime now = Time::UtcNow();
    if (DailyMissionManager::Update(ResetDailyMissionUTC(), now)) SetResetDailyMissionUTC(now);
    BuffManager::Update();
    CoolTimeManager::Update();
    LoopActionManager::Update();
}

void ZQGameManager::OnOneMinute() {
    if (!Instance) return;
    // This only queues the event. OnFrame hands it to the managers, so the save below does not
    // count this minute yet.
    EventCollecter::Enqueue(Enum_CollectionEvent::PlayTime, 1);
    // Comes before the save, so that the save holds the newly noted time.
    Instance->RecordingServerTime();
    Instance->LogEventProperty();
    Instance->FileSave(false);
}

void ZQGameManager::OnPause(bool paused) {
    Log::Info("Application pause: {}", paused);
    // Set before either branch, since RecordingServerTime notes nothing while it is true and the
    // resume below has to note the time.
    AppPause = paused;
    if (paused) {
        // A friend still in flight is in no save, and the game may not come back from a pause, so
        // it is delivered before saving.
        DeliverFriend();
        FileSave(false);
    } else {
        SettleTimeAway();
    }
}

void ZQGameManager::OnDestroy() {
    // The minute and the other actions would otherwise stay registered after this object is gone.
    for (int id : LoopActionIDs) LoopActionManager::RemoveAction(id);
}

DateTime ZQGameManager::AskTimeServers() {
    return APIManager::Instance ? APIManager::Instance->GetServerTime() : DateTime();
}

void ZQGameManager::SettleTimeAway() {
    DateTime serverTime;
    const TimeSpan away = RecordingServerTime(serverTime);
    // RecordingServerTime gives zero both for a refused clock and for no absence, so the test is
    // repeated here to tell the two apart.
    isClockRefused = Notices::IsDeviceClockOff(serverTime);
    const bool isNoted = !serverTime.IsNever() && !isClockRefused;
    // Before the game is entered nothing is left open, as EntryMainGame settles the absence
    // itself.
    isTimeAwayUnsettled = EnterGame && !isNoted;
    if (isNoted) Log::Info("Time away: {:.0f} s", away.TotalSeconds());
    TimeAbusingCheck(serverTime);
    // Zero when no time was noted, so an unsettled absence is not paid here; a later call passes
    // the full span.
    OfflineRewardManager::CheckOfflineReward(away);
}

TimeSpan ZQGameManager::RecordingServerTime(DateTime& serverTime) {
    serverTime = EnterGame && !AppPause ? TrustedTime() : DateTime();
    if (serverTime.IsNever()) return {};
    // One of the two clocks is wrong, and nothing tells which: a trusted time behind the truth, once noted, would pay
    // the next absence for hours that never were. That absence is counted from the last time that they agreed instead,
    // less the time played since.
    if (Notices::IsDeviceClockOff(serverTime)) {
        Log::Warning("The trusted time is {:+.0f} s from the device's clock; no play time is noted",
                     (serverTime - Time::UtcNow()).TotalSeconds());
        return {};
    }

    UserInfo& user = platformData->UserInfo;
    // Swaps in the new time and keeps the old one for the sum below. The early returns above leave
    // both it and PlayTime alone, so play time goes on adding up for the next accepted note.
    const DateTime last = std::exchange(user.LastPlayServerTime, serverTime);
    const TimeSpan played = TimeSpan::FromSeconds(std::exchange(user.PlayTime, 0));
    // Last noted at 10:00, now 12:00 and 1800 seconds played gives 1 hour 30 minutes away. The
    // very first note has nothing to count from and gives zero.
    return last.IsNever() ? TimeSpan() : serverTime - last - played;
}

void ZQGameManager::RecordingServerTime() {
    // With the absence settled, the span since the last note is dropped and only the new time
    // matters.
    if (!isTimeAwayUnsettled) {
        DateTime serverTime;
        RecordingServerTime(serverTime);
        return;
    }
    // A plain recording would throw the absence away unpaid. Once the clock check has refused a time, it waits for
    // one that it accepts, so as not to ask again.
    const DateTime trusted = TrustedTime();
    // With a clock 300 seconds off, the first trusted time still goes through, which shows the
    // popup and sets isClockRefused. Later calls then do nothing until the clock is within a
    // minute.
    if (!trusted.IsNever() && !(isClockRefused && Notices::IsDeviceClockOff(trusted))) SettleTimeAway();
}

void ZQGameManager::TimeAbusingCheck(DateTime reference) {
    Notices::CheckDeviceClock(reference);
}

void ZQGameManager::OnServerLogin() {
    Notices::ApplyServerLogin();
}

void ZQGameManager::OnDayTimeChange() {
    if (Skyvine) Skyvine->ReCreateResPool(true);
}

void ZQGameManager::FileSave(bool isRestore) {
    // After a restore the managers still hold the old game, and gathering their states would
    // overwrite the restored record.
    if (!isRestore) {
        QPSerializationData& save = *platformData;
        save.AchievementInfo = AchievementManager::GetUserInfos();
        save.CollectionInfo = CollectionManager::GetUserInfos();
        save.MissionData = DailyMissionManager::CopyTo();
        // Without a unit manager the garden saved earlier stays in the record.
        if (UnitCreator::UnitManager) save.unitState = UnitCreator::UnitManager->GetState();
        save.cooltimeState = CoolTimeManager::GetState();
        save.buffState = BuffManager::GetState();
        save.skillState = SkillManager::GetState();
    }
    UserSerializationData::Instance->FileSave();
}

void ZQGameManager::OnQuitApp() {
    Notices::AskToQuit(TextColor::GRAY(), [self = Handle(this)] { self->QuitApp(); });
}

void ZQGameManager::QuitApp() {
    DeliverFriend();
    FileSave(false);
    Engine::Quit();
}

void ZQGameManager::EndScene(std::string_view nextScene) {
    // Has to come before the clearing below, because FileSave gathers its states from these
    // managers and would store emptied ones. Without a delivered friend nothing is saved here.
    if (DeliverFriend()) FileSave(false);
    TableDataManager::Clear();
    TechManager::Clear();
    BuffManager::Clear();
    CoolTimeManager::Clear();
    AchievementManager::Clear();
    DailyMissionManager::Clear();
    CollectionManager::Clear();
    SkillManager::Clear();
    ChickenUniqueBehavior::Clear();
    RaceUniqueBehavior::Clear();
    CoupleUniqueBehavior::Clear();
    if (UnitCreator::UnitManager) UnitCreator::UnitManager->RemoveAllUnit();
    ZQKilnSoundPlayer::Instance->StopBGM();
    Scenes::Load(nextScene);
}

// Points into the live record, where the next gathering FileSave replaces the state.
UnitManagerState* ZQGameManager::UnitState() const {
    return platformData->unitState ? &*platformData->unitState : nullptr;
}

LocalLanguageManager::CountryCode ZQGameManager::SelectCountryCode() const {
    return LocalLanguageManager::Known(platformData->UserInfo.SelectCountryCode);
}

// Like the other setters below, this changes only the record in memory; it is written out by the
// next FileSave.
void ZQGameManager::SetSelectCountryCode(LocalLanguageManager::CountryCode value) {
    platformData->UserInfo.SelectCountryCode = value;
}

Enum_GraphicsOption ZQGameManager::SelectGraphicsQuality() const {
    // A stored number that matches no known quality reads as Medium.
    return KnownOr(platformData->UserInfo.GraphicsQuality, Enum_GraphicsOption::Medium);
}

void ZQGameManager::SetSelectGraphicsQuality(Enum_GraphicsOption value) {
    platformData->UserInfo.GraphicsQuality = value;
}

DateTime ZQGameManager::ResetDailyMissionUTC() const {
    return platformData->UserInfo.ResetDailyMission;
}

void ZQGameManager::SetResetDailyMissionUTC(DateTime value) {
    platformData->UserInfo.ResetDailyMission = value;
}

DateTime ZQGameManager::AttendanceCheck() const {
    return platformData->UserInfo.AttendanceCheck;
}

void ZQGameManager::SetAttendanceCheck(DateTime value) {
    platformData->UserInfo.AttendanceCheck = value;
}

int16_t ZQGameManager::AttendanceDay() const {
    return platformData->UserInfo.AttendanceDay;
}

void ZQGameManager::SetAttendanceDay(int16_t value) {
    platformData->UserInfo.AttendanceDay = value;
}

eTutorialStep ZQGameManager::TutorialStep() const {
    // An unknown name counts as finished: any earlier step could leave the saved garden unloaded, and so overwritten.
    return ParseEnum<eTutorialStep>(platformData->UserInfo.TutorialStep).value_or(eTutorialStep::Max);
}

void ZQGameManager::SetTutorialStep(eTutorialStep value) {
    // Stored by name, so steps may be reordered without harm to old saves, but a renamed step
    // reads as Max, that is, as finished.
    platformData->UserInfo.TutorialStep = EnumName(value);
}
