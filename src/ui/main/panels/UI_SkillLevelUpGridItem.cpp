/*
 * Draws a skill as an item whose button sells its next level for gems. RefreshPrefab draws what
 * depends on the skill being owned and ends in RefreshTimePrefab, which tells apart a level for
 * sale, the highest level and a locked skill. Between those redraws UpdateItem renews only the
 * cost and a stale description. A click goes through Upgrade, which pays, stores the level,
 * updates the buff and has UI3D_All refresh the skill.
 */
#include "ui/main/panels/UI_SkillLevelUpGridItem.h"

#include "data/tables/TableRecords.h"
#include "economy/buffs/BuffManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenPlayer.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/UI3D_All.h"
#include "world/sound/ZQKilnSoundPlayer.h"

// The lock is tested first because SkillData is null while the skill is locked.
bool UI_SkillLevelUpGridItem::HasLevelForSale() const {
    return !IsLocked() && SkillData->Cost > 0;
}

void UI_SkillLevelUpGridItem::RefreshPrefab() {
    if (!ShowLock(TableEnum_CommonConfig::GemBtnBG)) return;
    if (CoolTimeShade) CoolTimeShade->Owner().SetActive(false);
    if (!IsLocked()) ReqResValue->SetText(Format("{0}", SkillData->Cost));
    SubIconObject->SetActive(!IsLocked());
    RefreshTimePrefab();
}

void UI_SkillLevelUpGridItem::RefreshTimePrefab() {
    if (!SkillInfo) return;
    const bool isForSale = HasLevelForSale();
    const bool isHighest = !IsLocked() && !isForSale;
    Name->SetText(SkillText("levelup_skill_name_{0}"));
    ReqResSwitch->SetActive(isForSale);
    LevelUpObject->SetActive(isForSale);
    ButtonObject->SetActive(!isHighest);
    MaxLevelObject->SetActive(isHighest);
    // Forgets what the caption says of the cost, so that ShowCost below writes it again.
    shownAffordable.reset();

    if (isHighest) {
        ButtonBG->Alpha = INACTIVE_ALPHA;
        State->SetText(Text("levelup_skill_level_max"));
        SubIconLabel->SetText(Text("levelup_skill_level_max"));
        Description->SetText(Text("levelup_skill_level_max_desc"));
        return;
    }
    ShowDescription(true);
    if (isForSale) {
        // The badge names the level on sale: an owned level 4 shows 5.
        SubIconLabel->SetText(Format(Text("levelup_skill_level"), Level() + 1));
        ShowCost(Enum_UserPropertyType::Gem, SkillData->Cost, "btn_state_levelup");
    }
}

void UI_SkillLevelUpGridItem::UpdateItem() {
    if (!IsLive() || !HasLevelForSale()) return;
    ShowCost(Enum_UserPropertyType::Gem, SkillData->Cost, "btn_state_levelup");
    if (IsDescriptionStale()) ShowDescription(true);
}

void UI_SkillLevelUpGridItem::OnClickButton() {
    if (!Upgrade()) return;
    ZQKilnSoundPlayer::Instance->PlaySkillCommon();
    ButtonTween->Play();
}

// Every check comes before the first change, so a refused sale leaves gems, level and buff as they
// were.
bool UI_SkillLevelUpGridItem::Upgrade() {
    const TableHeader_SkillLevelData* next = NextLevelData();
    if (!HasLevelForSale() || !next || SkillData->Cost > ZQGameManager::Instance->Diamond()) return false;
    ZQGameManager::Instance->AddGem(Truncate(-SkillData->Cost));
    SkillManager::AddOrUpdate(SkillID(), Level() + 1);
    BuffManager::UpdateBuff(next);
    UI3D_All::Instance->RefreshSkillView(SkillInfo);
    return true;
}
