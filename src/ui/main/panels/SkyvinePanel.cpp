/*
 * Opens the tree's panel in one mode, closes it in all others, and passes work on to the board and
 * the skill list. The tree handle may be empty, so each use of it here is guarded and the getters
 * fall back to 0.
 */
#include "ui/main/panels/SkyvinePanel.h"

#include "engine/scene/Node.h"
#include "services/facade/APIManager.h"
#include "ui/main/panels/SkyvineBoard.h"
#include "ui/main/panels/SkyvineSkillView.h"
#include "world/units/IGSkyvine.h"

void SkyvinePanel::OnEnable() {
    if (APIManager::Instance) APIManager::Instance->LoadRewardAd(AdUnitType::RechargeSkill);
    DetailPanel::OnEnable();
}

void SkyvinePanel::ChangeUIMode(eUIMode mode) {
    switch (mode) {
        case eUIMode::Skyvine:
            if (Unit) Unit->ActiveSpeechBubble();
            Board->SetUnit(Unit);
            return Show();
        case eUIMode::Shop:
            if (Unit) Unit->ActiveSpeechBubble();
            break;
        case eUIMode::Stat:
        case eUIMode::ShopPlant:
        case eUIMode::ShopFriend:
        case eUIMode::LookAround: break;
        // Modes not named above also end the speech bubble, while the four quiet ones leave it as
        // it is.
        default:
            if (Unit) Unit->OnReleaseSpeechBubble();
    }
    Hide();
}

void SkyvinePanel::SetUnit(IGSkyvine* unit) {
    Unit = unit;
    Board->SetUnit(unit);
}

void SkyvinePanel::OnClickButton() {
    if (Unit && Unit->OnCommand()) Board->PlayButtonTween();
    // Runs whether or not the purchase went through; only the tween depends on success.
    Board->OnCommand();
}

void SkyvinePanel::RefreshSkillView() {
    if (auto* view = FindSkillView()) view->RefreshGrid();
}

void SkyvinePanel::RefreshSkillView(const TableHeader_SkillInfo* info) {
    if (auto* view = FindSkillView()) view->RefreshGrid(info);
}

SkyvineSkillView* SkyvinePanel::FindSkillView() const {
    // A closed panel's list sits on an inactive node, which a plain search could pass over.
    return Owner().GetInChildren<SkyvineSkillView>(Node::Search::InactiveToo);
}

int SkyvinePanel::GetSkyvineGrade() const {
    return Unit ? Unit->ModelGrade() : 0;
}

int SkyvinePanel::GetSkyvineLevel() const {
    return Unit ? Unit->GetLevel() : 0;
}

int SkyvinePanel::GetSkyvineCurrentLevelCap() const {
    return Unit ? Unit->GetCurrentLevelUpCap() : 0;
}
