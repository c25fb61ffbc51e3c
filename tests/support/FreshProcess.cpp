// Each test of the game begins as in a process of its own.

#include "data/FreshData.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/CollectionManager.h"
#include "economy/goals/DailyMissionManager.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/tech/TechManager.h"
#include "services/ServiceSettings.h"
#include "services/server/NetworkManager.h"
#include "ui/main/UIPosConverter.h"
#include "ui/main/UIScreen.h"
#include "ui/main/menu/GraphicsOption.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/RaceUniqueBehavior.h"

namespace {

/// What the game keeps outside any scene: the managers of the garden's progress, the login, the settings of the
/// services and the screen's measures.
void ResetGame() {
    // Static state outlives a test, so whatever of it a test can change must be set back here;
    // otherwise a result would depend on the order of the tests.
    ResetData();
    TechManager::Clear();
    BuffManager::Clear();
    CoolTimeManager::Clear();
    SkillManager::Clear();
    AchievementManager::Clear();
    DailyMissionManager::Clear();
    DailyMissionManager::IsTakeFinalReward = false;
    CollectionManager::Clear();
    EventCollecter::Clear();
    CoefficientManager::ClearAbility();
    CoefficientManager::ClearPlants();
    CoefficientManager::TapBase = 0;
    ChickenUniqueBehavior::Clear();
    RaceUniqueBehavior::Clear();
    CoupleUniqueBehavior::Clear();
    NetworkManager::ClearLoginAccount();
    NetworkManager::IsCheckServiceGroup = NetworkManager::IsCheckVersion = false;
    NetworkManager::IsForceUpdateVersion = false;
    NetworkManager::ServiceGroupType = ServiceGroupString::None;
    // Assigning an empty value puts every setting back to its default at once.
    ServiceSettings::Current = {};
    GraphicsOption::SelectQuality = Enum_GraphicsOption::Medium;
    UIScreen::RateScaleHeightReverse = 0;
    UIScreen::OriginalWidth = UIScreen::OriginalHeight = UIScreen::NowWidth = UIScreen::NowHeight = 0;
    // Unlike the measures above, these do not go back to 0: they are the halves of a 640 by 480
    // screen, with both ratios at 1.
    UIPosConverter::ScreenHalfW = 320;
    UIPosConverter::ScreenHalfH = 240;
    UIPosConverter::Ratio_FixedPerNowWidth = UIPosConverter::Ratio_FixedPerNowHeight = 1;
}

// The constant is there for its initialiser, which hands over ResetGame before the tests begin.
// Nothing else refers to it, so the file must be linked in directly: from a static library the
// linker could leave it out.
const bool installed = FreshProcess::Install(ResetGame);

} // namespace
