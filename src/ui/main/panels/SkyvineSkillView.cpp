/*
 * Builds the skill list once and then keeps its items up to date. The build goes from top to
 * bottom, and each row joins the same table, so the order of the calls is the order on screen.
 * Items are kept in one vector whatever their kind, and stepping and refreshing go through their
 * common base class; the subtitles are kept by text key so that they can be translated again when
 * the view is enabled.
 */
#include "ui/main/panels/SkyvineSkillView.h"

#include "data/tables/CommonConfig.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "ui/main/panels/PanelRows.h"
#include "ui/main/panels/UI_SkillGridBase.h"

void SkyvineSkillView::Initialize() {
    // A second call would append every row again.
    if (IsInitialize) return;
    InitializeSubTitle("subtitle_skyvine_skill");
    InitializeBuff();
    InitializeSubTitle("subtitle_skyvine_recharge");
    AddItem(CommonConfig::GetValue(TableEnum_CommonConfig::SkillCooltimeResetPreFabPath), "Recharge");
    InitializeSubTitle("subtitle_skyvine_skill_levelup");
    InitializeLevelUp();
    // Lays the table out once, after all the rows exist.
    skillTable->Reposition();
    IsInitialize = true;
}

void SkyvineSkillView::InitializeSubTitle(const std::string& key) {
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::UITableSubTitlePreFabPath);
    if (path.empty()) return Log::Error("InitializeSubTitle() Prefab Path is null");
    const Node* row = PanelRows::Create(path, skillTable->Owner());
    if (Label* label = row ? row->GetInChildren<Label>() : nullptr) {
        label->SetText(LocalLanguageManager::GetLocalString(key));
        // Kept under its key so that RefreshSubTitle can look the text up again without rebuilding
        // the row.
        SubTitleKeyLabels[key] = label;
    }
}

void SkyvineSkillView::InitializeBuff() {
    const auto* skills = TableDataManager::GetEnumeratorOrNull<TableHeader_SkillInfo>();
    if (!skills) return Log::Error("InitializeBuff() SkillInfoTable is null");
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::SkillGridItemPreFabPath);
    if (path.empty()) return Log::Error("InitializeBuff() Prefab Path is null");
    for (const auto& skill : *skills) AddItem(path, Format("Skill{0}", skill.ID), &skill);
}

void SkyvineSkillView::InitializeLevelUp() {
    const auto* skills = TableDataManager::GetEnumeratorOrNull<TableHeader_SkillInfo>();
    if (!skills) return Log::Error("InitializeLevelUp() SkillInfoTable is null");
    const std::string& path = CommonConfig::GetValue(TableEnum_CommonConfig::SkillLevelUpGridItemPreFabPath);
    if (path.empty()) return Log::Error("InitializeLevelUp() SkillLevelUpGridItemPreFabPath is null");
    for (const auto& skill : *skills) {
        // A skill with a single row of level data has nothing to be raised to, so it gets no
        // level-up item.
        if (TableDataManager::GetSkillLevelDataCount(skill.ID) < 2) continue;
        AddItem(path, Format("SkillLevel{0}", skill.ID), &skill);
    }
}

void SkyvineSkillView::AddItem(const std::string& templatePath, std::string name, const TableHeader_SkillInfo* info) {
    auto* item = PanelRows::Create<UI_SkillGridBase>(templatePath, skillTable->Owner());
    if (!item) return;
    item->Owner().Name = std::move(name);
    // Without a skill the item keeps the base class's ID of 0.
    if (info) item->SetSkillInfo(info);
    SkillItems.push_back(item);
}

void SkyvineSkillView::OnFixedStep() {
    for (const auto& item : SkillItems) item->UpdateItem();
}

void SkyvineSkillView::RefreshSubTitle() {
    for (const auto& [key, label] : SubTitleKeyLabels) label->SetText(LocalLanguageManager::GetLocalString(key));
}

void SkyvineSkillView::RefreshGrid() {
    for (const auto& item : SkillItems) item->RefreshTimePrefab();
}

void SkyvineSkillView::RefreshGrid(const TableHeader_SkillInfo* info) {
    if (!info) return;
    for (const auto& item : SkillItems) {
        // No early exit after a match, because a skill with several levels has two items here, one
        // to use it and one to raise its level.
        if (item->SkillID() == info->ID) item->SetSkillInfo(info);
    }
}
