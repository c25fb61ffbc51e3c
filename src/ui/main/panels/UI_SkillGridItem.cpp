/*
 * Draws one skill with its cost, cool-down and running buff, and uses the skill on a press.
 * SetSkillInfo picks the skill and its level row and leads to a full redraw. After that,
 * UpdateItem counts both times down locally and goes back to the managers only when a displayed
 * second changes. The button is checked on every step, because the wallet can change at any
 * moment, but its caption is rewritten only when affordability flips. A press pays first, then
 * starts the buff and the cool-down, and redraws from the managers.
 */
#include "ui/main/panels/UI_SkillGridItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/TextColor.h"
#include "economy/buffs/BuffManager.h"
#include "economy/goals/AchievementManager.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/CoolTimeManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "services/facade/APIManager.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

/// True when the whole seconds have changed, or the time has run out.
bool CountDown(float& seconds) {
    // A time that has already run out reports nothing, so the end is announced just once.
    if (seconds <= 0) return false;
    const float before = std::exchange(seconds, std::max(seconds - Time::FIXED_STEP, 0.0f));
    // Going from 5.01 to 4.99 counts as a change, since the floor drops from 5 to 4; going from
    // 4.99 to 4.97 does not.
    return seconds == 0 || std::floor(seconds) != std::floor(before);
}

std::string Replace(std::string text, std::string_view mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contained the mark would not
    // be replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

int UI_SkillGridItem::SkillID() const {
    return SkillInfo ? SkillInfo->ID : 0;
}

int UI_SkillGridItem::Level() const {
    const int level = SkillManager::GetlLevel(SkillID());
    // A locked skill counts as level 1, so the lock marker never gets into level arithmetic or
    // texts.
    return level == SkillManager::LOCK_KEY ? 1 : level;
}

const TableHeader_SkillLevelData* UI_SkillGridItem::NextLevelData() const {
    // Level rows are looked up from 0, so the level itself points at the next one: at level 3 the
    // present row is 2 and the next is 3. Null at the highest level.
    return TableDataManager::GetSkillLevelDataOrNull(SkillID(), Level());
}

double UI_SkillGridItem::GreenCost() const {
    // Fractions are dropped in the player's favour: a cost of 25 with a factor of 0.9 is 22.5 and
    // becomes 22. Display, affordability and payment all use this result, so they agree.
    return std::trunc(SkillInfo->Cost *
                      CoefficientManager::GetTargetAbilityCoefficient(Enum_Ability::SkillCostDown, SkillID()));
}

const std::string& UI_SkillGridItem::SkillText(std::string_view keyPattern) const {
    return Text(Format(keyPattern, SkillID()));
}

std::string UI_SkillGridItem::GetSkillDescription(std::string format, bool isNextLevel) const {
    // A locked skill is described by its first row, as it would be once unlocked.
    const auto* row = IsLocked() ? TableDataManager::GetSkillLevelDataOrNull(SkillID(), 0) : SkillData;
    // At the highest level there is no next row, and the present one stays.
    if (isNextLevel && !IsLocked() && NextLevelData()) row = NextLevelData();
    if (!row) return {};

    const auto timed = [&](std::string_view mark, std::string_view valuePattern) {
        // The time is put in as minutes, from a row that holds seconds.
        return Replace(Replace(format, "{time}", Format("{0}", row->ActiveTime / 60)), mark,
                       Format(valuePattern, row->Value));
    };
    switch (row->BuffType) {
        case Enum_BuffType::BoostLife: return timed("{x}", "{0}");
        case Enum_BuffType::BoostRed: return timed("{x}", "{0:F0}");
        case Enum_BuffType::AutoTap: return timed("{count}", "{0:F0}");
        case Enum_BuffType::RedBag:
            // The amount depends on the present yield of a tap, not only on the row: a yield of
            // 200 and a value of 50 show 10000. This is why the text can go stale.
            return Format(format, TextColor::RED(), ExtensionMethods::GetResTypeLocalName(Enum_UserPropertyType::Red),
                          ExtensionMethods::ToCurrencyString(CoefficientManager::RedTap() * row->Value));
        case Enum_BuffType::ForcePlantUpdate: return Format(format, row->Value);
        default: return format;
    }
}

void UI_SkillGridItem::OnEnable() {
    // A friend who came while the panel was closed may have lowered the cost.
    if (SkillInfo) RefreshPrefab();
}

void UI_SkillGridItem::SetSkillInfo(const TableHeader_SkillInfo* info) {
    SkillInfo = info;
    // While the skill is locked no level row is chosen, and the description falls back to row 0 by
    // itself.
    if (const int level = SkillManager::GetlLevel(SkillID()); level != SkillManager::LOCK_KEY) {
        SkillData = TableDataManager::GetSkillLevelDataOrNull(SkillID(), level - 1);
    }
    RefreshPrefab();
}

void UI_SkillGridItem::RefreshPrefab() {
    // Stops here without a skill, as the cost below reads from it.
    if (!ShowLock(TableEnum_CommonConfig::GreenBtnBG)) return;
    ReqResValue->SetText(Format("{0:F0}", GreenCost()));
    RefreshTimePrefab();
}

// Draws what depends on the skill and its lock, and returns false if there is no skill. The caller
// chooses the background for an unlocked one.
bool UI_SkillGridItem::ShowLock(TableEnum_CommonConfig ownedBackground) {
    if (!SkillInfo) {
        Log::Error("RefreshPrefab() SkillInfo is null");
        return false;
    }
    const bool isLocked = IsLocked();
    SkillIcon->SetSpriteName(SkillInfo->IconSpriteName);
    ButtonBG->SetSpriteName(CommonConfig::GetValue(isLocked ? TableEnum_CommonConfig::LockBtnBG : ownedBackground));
    LockDescription->SetText(Format("{0}", SkillInfo->UnlockLevel));
    LockDescription->Owner().SetActive(isLocked);
    LockState->SetText(Text("btn_state_locked"));
    LockIcon->SetActive(isLocked);
    ReqResSwitch->SetActive(!isLocked);
    State->Owner().SetActive(!isLocked);
    return true;
}

void UI_SkillGridItem::RefreshTimePrefab() {
    if (!SkillInfo) return;
    Name->SetText(SkillText("skill_name_{0}"));
    ShowDescription(false);
    // The times are read before the button is drawn, because ShowButton decides by the remaining
    // cool-down.
    ReadCoolTime();
    ReadBuffTime();
    ShowButton();
}

void UI_SkillGridItem::UpdateItem() {
    if (!IsLive() || IsLocked()) return;
    // Steps stand still while the game is paused and the clocks do not, so each new second is checked with the
    // managers.
    if (CountDown(RemainCoolTime)) ReadCoolTime();
    if (CountDown(RemainBuffTime)) ReadBuffTime();
    if (IsDescriptionStale()) ShowDescription(false);
    ShowButton();
}

void UI_SkillGridItem::ShowDescription(bool isNextLevel) {
    // Remembers the yield that the text was made with, for IsDescriptionStale to compare.
    shownTap = CoefficientManager::RedTap();
    Description->SetText(GetSkillDescription(SkillText("skill_desc_{0}"), isNextLevel));
}

bool UI_SkillGridItem::IsDescriptionStale() const {
    return SkillData->BuffType == Enum_BuffType::RedBag && CoefficientManager::RedTap() != shownTap;
}

void UI_SkillGridItem::ReadCoolTime() {
    RemainCoolTime = static_cast<float>(CoolTimeManager::GetSkillCoolTime(SkillID()));
    const bool isCooling = RemainCoolTime > 0;
    CoolTimeValue->SetText(isCooling ? Clock(RemainCoolTime) : "");
    CoolTimeShade->Owner().SetActive(isCooling);
    ClockIcon->SetActive(isCooling && !IsLocked());
    // The cost gives way to the clock while the skill cools down, and a locked skill shows
    // neither.
    ReqResSwitch->SetActive(!isCooling && !IsLocked());
    // Forgets the last affordability, so the next ShowCost has to write the caption and alpha
    // again. Otherwise the cool-down's caption could remain after it ends.
    shownAffordable.reset();
}

void UI_SkillGridItem::ReadBuffTime() {
    RemainBuffTime = static_cast<float>(BuffManager::GetBuffTime(SkillID()));
    // A skill with one level has no level worth showing, so its label appears only while the buff
    // runs.
    const bool showsLevel = !IsLocked() && TableDataManager::GetSkillLevelDataCount(SkillID()) >= 2;
    SubIconObject->SetActive(RemainBuffTime > 0 || showsLevel);
    // A running buff takes the label over from the level, which comes back when the time reaches
    // 0.
    if (RemainBuffTime > 0) {
        SubIconLabel->SetText(Clock(RemainBuffTime, Text("skill_buff_remain")));
    } else if (showsLevel) {
        SubIconLabel->SetText(NextLevelData() ? Format(Text("skill_level"), Level()) : Text("skill_level_max"));
    }
}

void UI_SkillGridItem::ShowButton() {
    if (IsLocked()) return;
    if (RemainCoolTime <= 0) return ShowCost(Enum_UserPropertyType::Green, GreenCost(), "btn_state_use_skill");
    // The shade fills as the wait passes: with 30 of 120 seconds left it is at 0.75.
    CoolTimeShade->SetFillAmount(1 - RemainCoolTime / SkillInfo->CoolTime);
    ButtonBG->Alpha = INACTIVE_ALPHA;
    State->SetText(Text("btn_state_cooltime"));
}

void UI_SkillGridItem::ShowCost(Enum_UserPropertyType property, double cost, std::string_view captionKey) {
    const double held = ZQGameManager::Instance->GetUserPropertyNumber(property);
    const bool isAffordable = held >= cost;
    // Shows how much of the cost is held, so 30 of 40 gives 0.75. A cost of 0 is always affordable
    // for a wallet that is not negative, and so never becomes the divisor.
    ReqResIcon->SetFillAmount(isAffordable ? 1 : static_cast<float>(held / cost));
    // The fill above follows every change, while the rest is skipped if affordability is as
    // before. An empty value equals neither true nor false, so the first call after a reset always
    // draws.
    if (std::exchange(shownAffordable, isAffordable) == isAffordable) return;
    ButtonBG->Alpha = isAffordable ? 1 : INACTIVE_ALPHA;
    State->SetText(isAffordable ? Text(captionKey)
                                : Format(Text("btn_state_lacked"), ExtensionMethods::GetResTypeLocalName(property)));
}

void UI_SkillGridItem::OnClickButton() {
    if (IsLocked()) return;
    // Checked before anything is paid, so a press without a valid server time costs nothing.
    if (!APIManager::Instance->IsValidServerTime()) return UI_Popup::Instance->ShowRequireInternet();
    // The subtraction both tests and charges the wallet, so it has to come last: a press during
    // the cool-down stops at the first condition and is not charged.
    if (RemainCoolTime > 0 || !ZQGameManager::Instance->DoSubtraction(Enum_ResourceType::Green, GreenCost())) return;

    const auto factor = [&](Enum_Ability ability) {
        return CoefficientManager::GetTargetAbilityCoefficient(ability, SkillID());
    };
    // Abilities scale the row's active time here, and the skill's cool-down in the next call: 600
    // seconds with a factor of 1.5 run for 900.
    BuffManager::AddBuff(SkillInfo, SkillData, SkillData->ActiveTime * factor(Enum_Ability::SkillActiveTimeUp), true);
    CoolTimeManager::AddSkillCoolTime(SkillID(), factor(Enum_Ability::SkillCooltimeDown) * SkillInfo->CoolTime);
    EventCollecter::Enqueue(Enum_CollectionEvent::UseSkill, 1);
    ZQKilnSoundPlayer::Instance->PlaySkillCommon();
    AchievementManager::CheckPlatformAPIToSkill(SkillID());
    ButtonTween->Play();
    // Reads the new buff and cool-down back, so the item changes at once and a second press meets
    // the cool-down.
    RefreshTimePrefab();
}
