/*
 * Shows one face of the bubble at a time and scales the node by its distance from the camera. An
 * emotion or a resource type picks the face, and both ways go through `Open`, which hides the
 * others first. The scale is set anew on enabling and at every fixed step.
 */
#include "world/units/SpeechBubble.h"

#include "flow/camera/ZQCameraManager.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/units/IGUnit.h"

void SpeechBubble::AttachIGUnit(IGUnit& unit) {
    ParentUnit = unit;
    SetParent_TRSReset(unit.Owner());
    SEDelegate = Owner().Get<SelectableEventDelegate>();
    // The handler is added to those already there, so a second attachment would make one click
    // count twice.
    if (SEDelegate) SEDelegate->OnClickEvent.push_back([carrier = ParentUnit] { carrier->OnClickSpeechBubble(); });
}

void SpeechBubble::SetParent_TRSReset(Node& target) {
    // The parent comes first, because the values reset below are relative to it.
    Owner().SetParent(&target);
    SetLocalPos(Vec3(0));
    SetLocalRot(NO_ROTATION);
    Owner().SetLocalScale(1);
}

void SpeechBubble::SetBubble_Emotion(EyeBall::eEmotion emotion) {
    switch (emotion) {
        case EyeBall::eEmotion::Love: return Open(Bubble_Heart);
        case EyeBall::eEmotion::Flesh: return Open(Bubble_Exclamation);
        default: return Open(Bubble_Text);
    }
}

void SpeechBubble::SetBubble_Heart(Enum_ResourceType resType) {
    ResType = resType;
    switch (resType) {
        case Enum_ResourceType::Yellow: return Open(Bubble_ResYellow);
        case Enum_ResourceType::Green: return Open(Bubble_ResGreen);
        case Enum_ResourceType::Starlight: return Open(Bubble_ResIndigo);
        // Also taken for `None`, so a resource bubble has a face whatever the type.
        default: return Open(Bubble_ResRed);
    }
}

void SpeechBubble::Open(Node* face) {
    InActiveAllBubbles();
    if (face) face->SetActive(true);
    // Set last, because `InActiveAllBubbles` has just cleared it.
    IsOpened = true;
}

void SpeechBubble::InActiveAllBubbles() {
    for (Node* face : {Bubble_Text, Bubble_Exclamation, Bubble_Heart, Bubble_Water, Bubble_Anger, Bubble_ResRed,
                       Bubble_ResYellow, Bubble_ResGreen, Bubble_ResIndigo}) {
        if (face) face->SetActive(false);
    }
    IsOpened = false;
}

void SpeechBubble::ResetBubble_Heart() {
    InActiveAllBubbles();
    ResType = Enum_ResourceType::None;
}

void SpeechBubble::KeepScreenSize() {
    if (!ZQCameraManager::Instance) return;
    const float toCamera = glm::distance(ZQCameraManager::Instance->GetWorldPos(), Owner().Position());
    Distance = Clamp(toCamera, DistanceMin, DistanceMax);
    // At the default settings a distance of 10 gives a scale of 3. Nearer than 0.1 it stays at
    // 0.03, so it never reaches zero, and beyond 100 it stays at 30.
    Owner().SetLocalScale(Distance * ScaleFactor);
}
