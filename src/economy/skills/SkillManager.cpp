/*
 * Holds the level of each owned skill; presence in the map is what makes a skill owned. Restored
 * skills and newly opened ones enter through AddOrUpdate, which overwrites any earlier level.
 */
#include "economy/skills/SkillManager.h"

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/popups/UI_Popup.h"

// Adds to what is already held, so skills absent from the state survive unless Clear ran before.
void SkillManager::Init(std::optional<State>& state) {
    if (!state) return;
    for (const auto& [skillID, level] : state->infos) AddOrUpdate(skillID, level);
    state->infos.clear();
}

SkillManager::State SkillManager::GetState() {
    return {{skillDatas.begin(), skillDatas.end()}};
}

void SkillManager::Clear() {
    skillDatas.clear();
}

int SkillManager::GetlLevel(int skillID) {
    const int* level = skillDatas.Find(skillID);
    return level ? *level : LOCK_KEY;
}

void SkillManager::AddOrUpdate(int skillID, int level) {
    skillDatas[skillID] = level;
}

void SkillManager::CheckUnlock(int treeLevel) {
    for (const auto& skill : TableDataManager::Rows<TableHeader_SkillInfo>()) {
        // Tested before the level, so an owned skill beyond the tree's level does not end the
        // search.
        if (skillDatas.Contains(skill.ID)) continue;
        // Stopping here relies on the table being sorted by rising unlock level.
        if (skill.UnlockLevel > treeLevel) return;

        AddOrUpdate(skill.ID, 1);
        if (UI3D_All::Instance) UI3D_All::Instance->RefreshSkillView(&skill);
        if (!UI_Popup::Instance) continue;
        // The title key is copied into the callback, which looks up both texts when it is called.
        UI_Popup::Instance->ShowToast([title = skill.TitleKey] {
            return Format(LocalLanguageManager::GetLocalString("skill_unlock_notice_msg"),
                          LocalLanguageManager::GetLocalString(title));
        });
    }
}
