#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class IGSkyvine;
class IGUnit;
class ObtainedByTap;
class TouchEffect;
class UI_GameLog;
class UIItemBase;
class ZQCameraManager;
struct GameLogHistoryInfo;
struct QPSerializationData;
struct TableHeader_FriendsInfo;
struct UnitManagerState;

/// The heart of the main scene. It holds the wallet, pays taps and timed income, grants every reward, runs the
/// game-wide managers each frame and decides when to save.
class ZQGameManager : public Component {
public:
    static inline Handle<ZQGameManager> Instance;

    // The wallet. Every change goes into the save record at once. `None` and `Max` hold nothing.

    /// Credits an amount of any sign, and tells the shop. NaN and minus infinity are refused with an error.
    void IncreaseLife(Enum_ResourceType resource, double amount);
    /// Whether a reward of this amount may be paid: neither negative nor NaN nor infinite.
    static bool IsGrantable(double amount);
    /// Pays if the wallet covers the cost. Telling the shop is the caller's business.
    bool DoSubtraction(Enum_ResourceType resource, double cost);
    /// Puts back what `DoSubtraction` took for a purchase that failed; it does not count as income.
    void Refund(Enum_ResourceType resource, double cost);
    /// A cost in `None` is always covered.
    bool IsEnough(Enum_ResourceType resource, double cost) const;
    double GetResourceNumber(Enum_ResourceType resource) const;
    double GetUserPropertyNumber(Enum_UserPropertyType property) const;
    int Diamond() const;
    /// A negative amount spends; the caller checks `Diamond` first.
    void AddGem(int amount);
    void ClearResource();
    /// The next friend's price: the largest double past the end of the ladder, NaN for a resource without one.
    double ReCalcFriendsCost(Enum_ResourceType resource) const;
    /// The same, with the row's own price in place of NaN.
    double ReCalcFriendsCost(Enum_ResourceType resource, const TableHeader_FriendsInfo* row) const;

    // Income

    /// One tap: red by day, starlight by night. An automatic one makes no spark, sound or progress.
    void ClickScreen(Vec3 screenPosition, bool isAuto);
    /// A tap for every finger that landed in this frame.
    void OnClickScreen_Mobile();
    void OnClickScreen_PC();
    /// Pays for rubbing the tree.
    void GetGreenRes(double amount);
    void IncreaseLifeTick();
    static void OnUpdateTick();
    /// Offers a heart to a random friend.
    static void OnHeartRegen();
    /// The resource and amount of a heart, drawn as for the offer.
    static std::pair<Enum_ResourceType, double> DrawHeart();

    // Rewards and purchases

    /// False when nothing was granted. It never saves.
    bool TakeReward(Enum_RewardType type, double value, int callID = 0);
    /// Brings the friend into the garden and opens its panel.
    void CreateFriend_ByReward(const TableHeader_FriendsInfo* row);
    /// Grants a verified store purchase, saves and announces it.
    void OnCompleteBuyProduct(int salesID);
    /// Whether this one-time item was bought or, unless `salesType` is `Max`, another of its sales type.
    bool IsAnyShopItem(int shopID, Enum_SalesType salesType) const;
    void AddPlayLog(const GameLogHistoryInfo& entry, bool checkDuplicate);
    /// Has the play log drop the row at its next update.
    void UpdateDeleteList(UIItemBase* row);

    // The session

    /// Lifts the curtain and frames the tree. The units must exist.
    void Initialize();
    /// The tutorial is over: play time counts from here, and time spent away is paid.
    void EntryMainGame();
    /// Gathers the managers' states first, unless the record has just been restored.
    void FileSave(bool isRestore = false);
    /// Notes the trusted time and gives the time spent away since the last note. Before the game is entered, while
    /// paused and without trusted time it notes nothing and gives zero and "never"; when the device's clock is more
    /// than a minute off the trusted time it gives that time, but notes nothing and gives zero.
    TimeSpan RecordingServerTime(DateTime& serverTime);
    void RecordingServerTime();
    /// Ends the game with a popup when the device's clock is more than a minute off the reference.
    void TimeAbusingCheck(DateTime reference);
    void OnServerLogin();
    static void OnOneMinute();
    void OnDayTimeChange();
    /// Reports the milestones that the lifetime totals have passed.
    void LogEventProperty();
    /// The gems from one milestone to the next.
    static int GetLogDiffValue(double lastLogged);
    /// Asks, then saves and quits.
    void OnQuitApp();
    void QuitApp();
    void EndScene(std::string_view nextScene);
    void CheckShortcutKeys() {}
    static std::vector<std::string> GetInAppPurchaseProductIDArray();

    // The games service. A callback runs after a sign-in that was needed and succeeded.

    void LoginPlatform(std::function<void()> callback = {});
    void ShowLeaderBoard(std::function<void()> callback = {});
    void ShowAchievement(std::function<void()> callback = {});
    void SaveToPlatformCloud();
    void RestorePlatformDataFromCloud();
    /// Replaces the save with these bytes and returns to the title. Unreadable ones change nothing.
    void RestoreFrom(std::span<const uint8_t> bytes);

    // Single values of the save record

    /// Null until the garden has been saved once.
    UnitManagerState* UnitState() const;
    LocalLanguageManager::CountryCode SelectCountryCode() const;
    void SetSelectCountryCode(LocalLanguageManager::CountryCode value);
    Enum_GraphicsOption SelectGraphicsQuality() const;
    void SetSelectGraphicsQuality(Enum_GraphicsOption value);
    DateTime ResetDailyMissionUTC() const;
    void SetResetDailyMissionUTC(DateTime value);
    DateTime AttendanceCheck() const;
    void SetAttendanceCheck(DateTime value);
    int16_t AttendanceDay() const;
    void SetAttendanceDay(int16_t value);
    eTutorialStep TutorialStep() const;
    void SetTutorialStep(eTutorialStep value);

    bool AppPause = false;
    bool EnterGame = false;
    Handle<UI_GameLog> gameLogUI;
    /// Null for a new player, until the tutorial has grown the tree.
    Handle<IGSkyvine> Skyvine;
    Handle<ZQCameraManager> CameraManager;
    /// The save store's live record.
    QPSerializationData* platformData = nullptr;
    Touch TouchTemp;
    Vec3 TouchPosTemp{0};
    Handle<ObtainedByTap> ResEffectText;
    Handle<TouchEffect> TapEffectResRed;
    /// The production tick, the minute and the heart, in this order.
    std::vector<int> LoopActionIDs;
    /// Gives UTC by a clock that the player cannot set, or "never" while that is unknown.
    std::function<DateTime()> TrustedTime = AskTimeServers;
    /// Flies a reward friend to its place on the ground, and calls back when it is to appear.
    std::function<void(Vec3 place, std::function<void()> onArrival)> SendStork = PlayStorkCinematic;

    void OnAwake() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static DateTime AskTimeServers();
    static void PlayStorkCinematic(Vec3 place, std::function<void()> onArrival);

    void SetResourceNumber(Enum_ResourceType resource, double amount);
    /// Credits a positive amount and shows it as a floating label.
    bool Earn(Enum_ResourceType resource, double amount);
    /// Above the tapped point of the garden, or else from the tree.
    void DropFruit(std::optional<Vec3> screenPosition);

    /// `amount` is what the reward's value comes to. False for a kind that the wallet does not hold.
    bool TakeAmountReward(Enum_RewardType type, double amount);
    bool TakeFriendReward(int id);
    void OnCreateSequenceEnd();
    /// Creates the friend that the stork is still carrying, if there is one.
    bool DeliverFriend();

    void StartManagers();
    void AskPlatformForOffers();
    /// Records the time, checks the device's clock and offers the pay for the absence.
    void SettleTimeAway();

    std::array<double, ToInt(Enum_ResourceType::Max)> lifeNumber{};
    /// Granted, but not yet in the garden and so not yet in any save.
    const TableHeader_FriendsInfo* friendInFlight = nullptr;
    Handle<IGUnit> deliveredFriend;
    /// The game was entered or resumed before a trusted time that the clock check accepts was known.
    bool isTimeAwayUnsettled = false;
    /// The clock check refused the trusted time when the game was last entered or resumed.
    bool isClockRefused = false;
};
