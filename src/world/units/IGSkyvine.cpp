/*
 * Runs the tree's growth: `OnLevelUp` raises the level, recalculates the record, and then passes
 * the result on to the model, the scale, the tap base, the skills, the leaderboard and the unlock
 * tree. The grade, derived from the level, picks the model, the camera zoom and the size of the
 * drops. `PrevGrade` holds the grade last applied, so the work of a grade change is done once per
 * change. The camera and the drop pool are reached through callbacks, which may be unset.
 */
#include "world/units/IGSkyvine.h"

#include "data/common/IGConstValue.h"
#include "economy/goals/EventCollecter.h"
#include "economy/production/CoefficientManager.h"
#include "economy/skills/SkillManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "services/ServiceSettings.h"
#include "services/facade/APIManager.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/effects/EffectManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/Skyvine.h"
#include "world/units/SpeechBubble.h"

namespace {

MainMenuUI* MenuOrNull() {
    return UI_All::Instance ? UI_All::Instance->UI_MainMenu.Get() : nullptr;
}

void AnnounceGrade(int grade) {
    // The tagged tree's `OnCreate` comes through here as well, because its first model counts as a
    // grade change. A toast asked for before the game is entered is dropped, not kept for later.
    if (!ZQGameManager::Instance || !ZQGameManager::Instance->EnterGame || !UI_Popup::Instance) return;
    UI_Popup::Instance->ShowToast(
        [grade] {
            return LocalLanguageManager::GetLocalString("skyvine_gradeup_title") + " " +
                   Format(LocalLanguageManager::GetLocalString("skyvine_gradeup_msg"), grade);
        },
        false);
}

} // namespace

int IGSkyvine::ModelGrade() const {
    // With 150 levels per grade, level 149 gives 0 + 1 = grade 1, level 150 gives grade 2, and
    // from level 2850 on the result stays at 20.
    return std::min(GetLevel() / IGConstValue::LevelInGrade + 1, IGConstValue::MaxModelGrade);
}

Node* IGSkyvine::GetActiveModel() const {
    return SkyvineRoot ? SkyvineRoot->GetActiveModel() : nullptr;
}

std::string IGSkyvine::GetLocalName() const {
    return LocalText("skyvine_name_{0}", ModelGrade());
}

void IGSkyvine::OnCreate() {
    IGLevelUpObject::OnCreate();
    // Both branches below place the bubble through `SetSpeechBubblePos_ByGrade`, which does
    // nothing unless the bubble and the view exist, so the two are obtained first.
    AddSpeechBubble();
    SkyvineRoot = Owner().Get<Skyvine>();
    if (Owner().Tag == TAG) {
        ChangeSVModelByLevel();
    } else {
        if (SkyvineRoot) SkyvineRoot->ChangeSVModel(0);
        SetSpeechBubblePos_ByGrade();
    }
    RequestResource = Enum_ResourceType::Red;
    ReportLevel();
}

double IGSkyvine::GetLevelUpCost() const {
    return GetReqRes_Step() * CoefficientManager::GetAbilityCoefficient(Enum_Ability::SkyvineCostDown);
}

void IGSkyvine::OnLevelUp() {
    IGUnitLevelupInfo& info = *UnitLevelupInfo;
    // `previous` keeps the old level for the cost, while `PassLevelCap` and `ModelGrade` read the
    // raised one.
    const int previous = info.CurrentLevel++;
    // Level 1 is the planting: it changes no cost and is not celebrated.
    const bool hasGrown = info.CurrentLevel > 1;
    if (hasGrown) info.ReCalcReqRes_Step(previous, RequestResource);
    // The cap is counted before the yield is recalculated, because passed caps multiply the yield.
    if (PassLevelCap()) CelebrateLevelCap();
    info.ReCalcCurrentRes();
    info.ReCalcAdditionalRes();

    ChangeSVModelByLevel();
    if (hasGrown) {
        PlayPop();
        EffectManager::Instance->Play_PlantLevelUp(Owner().Position());
    }
    ScaleByLevel();

    EventCollecter::Enqueue(Enum_CollectionEvent::TreeLevelUp, info.CurrentLevel);
    // Taps are valued from this copy, so it has to follow `ReCalcCurrentRes`, or they would still
    // pay by the previous level.
    CoefficientManager::TapBase = info.CurrentAcqRes;
    SkillManager::CheckUnlock(info.CurrentLevel);
    ReportLevel();
    // Comes last, so that the shop is redrawn after the record is finished.
    IGLevelUpObject::OnLevelUp();
}

void IGSkyvine::CelebrateLevelCap() {
    if (MainMenuUI* menu = MenuOrNull()) menu->SetTestButtonSprite(GetCurrentLevelUpCap());
    if (APIManager::Instance) APIManager::Instance->LogEvent("Skyvine", "Level", std::to_string(GetLevel()));
    ZQKilnSoundPlayer::Instance->PlayLevelCapComplete();
    EffectManager::Instance->Play_PlantGradeUp(Owner().Position());
    EffectManager::Instance->Play_CreateUnit(Owner().Position());
}

void IGSkyvine::ChangeSVModelByLevel() {
    const int grade = ModelGrade();
    // `PrevGrade` starts at -1, so the first call applies the model, the camera and the drop pool
    // even at grade 1. Level-ups within a grade go straight on to the bubble and the background.
    if (PrevGrade != grade) {
        if (SkyvineRoot) SkyvineRoot->ChangeSVModel(grade);
        // Has to follow the model swap, because it frames whichever model is active.
        ResetPrismCamera();
        ZQKilnSoundPlayer::Instance->PlayOnGradeUp();
        PrevGrade = grade;
        ReCreateResPool(grade, false);
        AnnounceGrade(grade);
    }
    SetSpeechBubblePos_ByGrade();
    EnvironmentManager::Instance->CheckBackround_BySVGrade(grade);
}

void IGSkyvine::SetSpeechBubblePos_ByGrade() {
    if (!SpeechBubbleObject || !SkyvineRoot) return;
    SpeechBubbleObject->SetLocalPos(SkyvineRoot->GetSBLocalPos_ActiveModel());
    SpeechBubbleObject->SetLocalRot(SkyvineRoot->GetSBLocalRot_ActiveModel());
}

// The count starts over one level after the model changes, so a new grade first shows at its largest.
void IGSkyvine::ScaleByLevel() {
    // Above this cap the tree keeps the scale it already has.
    if (!SkyvineRoot || GetCurrentLevelUpCap() > IGConstValue::MaxModelChangeLevelCap) return;
    // Level 1 gives 0 steps and a scale of 1, level 76 gives 75 of 150 steps and a scale of 1 plus
    // half of `GradeScaleMax`, and level 151 is back at 1.
    const auto steps = static_cast<float>((GetLevel() - 1) % IGConstValue::LevelInGrade);
    SkyvineRoot->SetScale(Vec3(steps * (1.0f / IGConstValue::LevelInGrade) * IGConstValue::GradeScaleMax + 1));
}

void IGSkyvine::ReportLevel() const {
    if (APIManager::Instance) APIManager::Instance->ReportScore(ServiceSettings::Current.TreeLeaderboardID, GetLevel());
}

void IGSkyvine::SetLevelForce_Dev() {
    IGUnitLevelupInfo& info = *UnitLevelupInfo;
    // Grades 19 and 20 go back to level 1, which `OnLevelUp` then makes 2. Lower grades stop one
    // level-up short of the jump: level 10 is grade 1, so the level becomes 1 * 150, and
    // `OnLevelUp` brings it to 151, in grade 2.
    if (ModelGrade() + 1 >= IGConstValue::MaxModelGrade) {
        info.CurrentLevelCap = 0;
        info.CurrentLevel = 1;
    } else {
        info.CurrentLevel = std::max(info.CurrentLevel, ModelGrade() * IGConstValue::LevelInGrade);
    }
    OnLevelUp();
}

void IGSkyvine::OnDrag() {
    ZQGameManager::Instance->GetGreenRes(CoefficientManager::GreenDrag);
    ZQCameraManager::Instance->SetCamera_TreeClicker();
}

void IGSkyvine::OnClickShopObject() {
    Log::Info("OnClickShopObject");
    if (MainMenuUI* menu = MenuOrNull()) menu->OnClickUI_Shop();
}

void IGSkyvine::PlayPop() {
    if (SkyvineRoot) SkyvineRoot->SetAnimatorTrigger("Pop");
}

void IGSkyvine::Eff_GrownUpByGrade() {
    EffectManager::Instance->Play_IntoGrowUp(Owner().Position());
}

Vec3 IGSkyvine::ModelPosition() const {
    const Node* model = GetActiveModel();
    return (model ? *model : Owner()).Position();
}

Vec3 IGSkyvine::GetMainResDropPos_Auto() const {
    // A zoom value of 10 puts the drop 5 above the model's position.
    return ModelPosition() + UP * (GetZoomValue_BySVGrade() * 0.5f);
}

Vec3 IGSkyvine::GetLeafDropPos() const {
    const Vec3 foot = ModelPosition();
    // Straight above the foot of the tree, at the height of the halfway point to the camera: with
    // the camera at y = 20 and the tree at y = 0, leaves start at y = 10.
    return {foot.x, GetDropPos().y, foot.z};
}

Vec3 IGSkyvine::GetBoxDropPos() const {
    return Owner().Position() + (SkyvineRoot ? SkyvineRoot->GetSBLocalPos_ActiveModel() : Vec3(0));
}

Vec3 IGSkyvine::GetDropPos() const {
    return Lerp(ZQCameraManager::Instance->GetWorldPos(), ModelPosition(), 0.5f);
}

float IGSkyvine::GetZoomValue_BySVGrade() const {
    return ZQCameraManager::Instance->GetCameraZoom_BySVGrade(ModelGrade());
}

void IGSkyvine::ReCreateResPool(int grade, bool isForce) {
    if (!OnRecreateResPool) return;
    const float firstZoom = ZQCameraManager::Instance->GetCameraZoom_BySVGrade(1);
    // Drops are scaled by the zoom relative to grade 1: zooms of 10 for grade 1 and 25 for this
    // grade give 2.5 times `ResScaleBasic`. A first zoom of 0 cannot be divided by, so the growth
    // is then 1.
    const float growth = firstZoom == 0 ? 1 : ZQCameraManager::Instance->GetCameraZoom_BySVGrade(grade) / firstZoom;
    OnRecreateResPool(grade, growth * IGConstValue::ResScaleBasic, EnvironmentManager::Instance->IsDayTime(), isForce);
}

void IGSkyvine::ActiveSpeechBubble() {
    if (SpeechBubbleObject) {
        SpeechBubbleObject->Owner().SetActive(true);
        SpeechBubbleObject->SetBubble_Emotion(EyeBall::eEmotion::Normal);
    }
    FrameCamera(true);
}

void IGSkyvine::OnReleaseSpeechBubble() {
    if (SpeechBubbleObject && SpeechBubbleObject->IsOpened) {
        // Cleared before `ResetPrismCamera` is called, which would otherwise show the bubble again
        // and keep the view shifted to the left.
        SpeechBubbleObject->IsOpened = false;
        SpeechBubbleObject->Owner().SetActive(false);
    }
    ResetPrismCamera();
}

void IGSkyvine::ResetPrismCamera() {
    if (SpeechBubbleObject && SpeechBubbleObject->IsOpened) return ActiveSpeechBubble();
    FrameCamera(false);
}

void IGSkyvine::FrameCamera(bool shiftLeft) {
    // The target can be null, since `GetActiveModel` returns null without a view.
    if (ClickerCameraCallBackManual) ClickerCameraCallBackManual(GetActiveModel(), ModelGrade(), shiftLeft);
}
