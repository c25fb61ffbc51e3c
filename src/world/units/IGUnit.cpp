/*
 * Holds what units have in common: copying the pose to and from the record, attaching a speech
 * bubble, and reporting gains to the unlock tree, the shop, the effects and the sound. Moving a
 * unit changes its node and not its record, so a new pose is kept only once
 * `UpdateTransform_ToUnitInfo` has written it back.
 */
#include "world/units/IGUnit.h"

#include "data/text/LocalLanguageManager.h"
#include "economy/tech/TechManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "ui/main/UI3D_All.h"
#include "world/effects/EffectManager.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/SpeechBubble.h"

void IGUnit::UpdateTransform_ToUnitInfo() {
    UnitBasicInfo->SetTransform(Owner().LocalPosition(), Owner().LocalRotation());
}

void IGUnit::UpdateTransform_FromUnitInfo() {
    SetPosition(UnitBasicInfo->PosInCoord);
    SetRotation(UnitBasicInfo->RotInCoord);
}

void IGUnit::AddSpeechBubble() {
    // A repeated call replaces the old bubble, so that two do not pile up on one unit.
    if (SpeechBubbleObject) SpeechBubbleObject->Owner().Destroy();
    const Node* node = Templates::Instantiate(SpeechBubble::TEMPLATE);
    if (!node) return;
    SpeechBubbleObject = node->Get<SpeechBubble>();
    if (!SpeechBubbleObject) return Log::Error("SpeechBubbleObject == null");

    SpeechBubble& bubble = *SpeechBubbleObject;
    bubble.AttachIGUnit(*this);
    if (const Node* anchor = SpeechBubbleAttachPos) {
        // The anchor sits one level below a child of the unit, so its parent's offset is added:
        // (0, 1, 0) under (0, 2, 0) gives (0, 3, 0).
        bubble.SetLocalPos(anchor->LocalPosition() + anchor->Parent()->LocalPosition());
        bubble.SetLocalRot(anchor->LocalRotation() * anchor->Parent()->LocalRotation());
    } else if (const auto* renderer = Owner().GetInChildren<MeshRenderer>()) {
        const Vec3 extents = renderer->WorldBounds().Extents();
        // Half-sizes of (2, 4, 1) give (-2, 6, 1). With neither an anchor nor a renderer, no
        // position is set here.
        bubble.SetLocalPos({-extents.x, extents.y * 1.5f, extents.x * 0.5f});
    }
}

std::string IGUnit::LocalText(std::string_view keyPattern, int number) {
    return LocalLanguageManager::GetLocalString(Format(keyPattern, number));
}

void IGUnit::AdvanceTech() const {
    const std::vector<TechBase*> linked = TechManager::OnUpdateInfo(GetTechTargetType(), GetTechTypeID(), 1);
    if (!linked.empty() && UI3D_All::Instance) UI3D_All::Instance->RefreshShopItems(linked);
}

void IGUnit::PlayResourceGain(Enum_ResourceType type) const {
    EffectManager::Instance->Play_ResEff(type, Owner().Position(), EffectManager::ScaleForCamera());
    ZQKilnSoundPlayer::Instance->PlayOnResGet();
}
