#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class AttendanceLocalizationGroup;
class SettingsLocalizationGroup;
class Sprite;
class Toggle;
class TrophyLocalizationGroup;
class UI_FadeInOut;
class UI_Neutralizer;
class UIFixedCellOutline;
class UIScrollViewOutline;
class UIZoneShortCut;

/// The buttons that lead from the garden to everything else, their notice badges and the modal panels.
class MainMenuUI : public Component {
public:
    enum class eModelUIType { None, Attendance, Trophy, Settings };

    void ChangeUIMode(eUIMode mode);
    /// The tutorial is over: fills the trophy lists and the calendar, and starts watching for the daily reward.
    void SetUI();
    /// Shows one modal panel, or for `None` slowly closes the modal layer.
    void OnActiveModalUI(eModelUIType type);
    void CheckNoticeIcon();
    void OnLocalizeText();

    // The buttons

    void OnClickUI_Skyvine() { OpenPanel(eUIMode::Skyvine); }
    void OnClickUI_ShopPlants() { OpenPanel(eUIMode::ShopPlant); }
    void OnClickUI_ShopFriends() { OpenPanel(eUIMode::ShopFriend); }
    void OnClickUI_Shop() { OpenPanel(eUIMode::Shop); }
    void OnClickUI_Stat() { OpenPanel(eUIMode::Stat); }
    void OnClickSubSystem_Skyvine();
    void OnClickSubSystem_Piano();
    void OnClickSubSystem_Penguin();
    void OnClickShortCut_Skyvine();
    void OnClickZoneShortCut();
    void OnPressHoldZoneShortCut();
    void OnClickScreenCaptureMode();
    void OnClickTrophy();
    void OnClickSettings();
    /// Closes whichever modal panel is open.
    void OnClickClose();
    void OnClickGetAttendanceReward();

    // For the tutorial

    /// Shows or hides a badge; one that is shown plays its attention tween.
    void SetNoticeIconScale(Sprite* icon, bool isShown);
    void NeutralizeAllButtons();
    void RestoreButtons_FromNeutralizer();
    /// Puts the buttons that a tutorial mode lifted out back into the bar.
    void RollBackButtonParent(eUIMode mode);
    /// False when that is its parent already.
    static bool SetParentGUI(Node& target, Node& parent);

    // Development builds only

    void OnClickTestLevelUp();
    void SetTestButtonSprite(int index);

    /// Whether the first attendance check has run.
    bool IsCheckAttendance = false;
    eUIMode UIMode = eUIMode::AllHide;
    Handle<Node> trophyPanel;
    Handle<Node> attendancePanel;
    Handle<Node> settingsPanel;
    Handle<Node> SubSystem_TreeButton;
    Handle<Node> SubSystem_PlantButton;
    Handle<Node> SubSystem_FriendButton;
    Handle<Node> SubSystem_ShopButton;
    Handle<Sprite> testButtonBG;
    Handle<Node> testButton;
    /// Carries a `Sprite` and a `TweenAlpha`.
    Handle<Node> trophyBG;
    Handle<UIScrollViewOutline> tabAchievement;
    Handle<UIScrollViewOutline> tabDailyMission;
    Handle<UIScrollViewOutline> tabCollection;
    Handle<Toggle> trophyStartingToggle;
    Handle<TrophyLocalizationGroup> trophyLocalizationGroup;
    Handle<UIFixedCellOutline> attendanceOutline;
    Handle<AttendanceLocalizationGroup> attendanceLocalizationGroup;
    Handle<SettingsLocalizationGroup> settingsLocalizationGroup;
    Handle<Sprite> TrophyNoticeIcon;
    Handle<Sprite> SkyvineNoticeIcon;
    Handle<Sprite> PlantsNoticeIcon;
    Handle<Sprite> FriendsNoticeIcon;
    Handle<Sprite> ShopNoticeIcon;
    /// The button bar.
    Handle<UI_FadeInOut> UI_ToggleMenuPanel;
    Handle<UI_FadeInOut> UI_ModalPanel;
    Handle<UIZoneShortCut> UI_ZoneShortCut;
    /// Null means the one on its own node.
    Handle<UI_Neutralizer> UI_MenuNeutralizer;
    /// When the badges are next counted, by the device's local clock.
    DateTime NextRefreshTime = Time::LocalNow();

    void OnAwake() override;
    void OnStart() override { OnLocalizeText(); }
    void OnFixedStep() override;

private:
    static constexpr float FADE_SECONDS = 0.1f;

    void OpenPanel(eUIMode mode);
    void ShowBar(bool isShown);
    std::vector<Handle<Node>> BarButtons() const;
    /// Lifts the bar's buttons out of it and leaves only this one usable; null greys them all.
    void PointAt(const Node* button);
    void NeutralizeAllBut(const Node* button);

    void ShowOnlyModal(eModelUIType type);
    Routine InitializeScrollView();
    Routine SetAttendanceUI();
    Routine CheckAttendance();
};
