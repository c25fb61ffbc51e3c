#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Node.h"
#include "world/characters/EyeBall.h"

class IGUnit;
class SelectableEventDelegate;

/// The bubble over a friend or the tree: one of nine faces, the same size on screen at any distance. Its unit keeps
/// its node inactive while it is closed, so that it takes touches only while a face shows.
class SpeechBubble : public Component {
public:
    static constexpr std::string_view TEMPLATE = "PreFab/Units/SpeechBubble";

    /// Hangs it under the unit, which then hears its clicks.
    void AttachIGUnit(IGUnit& unit);
    void SetParent_TRSReset(Node& target);
    void SetLocalPos(Vec3 position) { Owner().SetLocalPosition(position); }
    void SetLocalRot(Quat rotation) { Owner().SetLocalRotation(rotation); }
    void SetWorldPos(Vec3 position) { Owner().SetPosition(position); }
    void SetWorldRot(Quat rotation) { Owner().SetRotation(rotation); }

    void SetBubble_Emotion(EyeBall::eEmotion emotion);
    void SetBubble_Heart(Enum_ResourceType resType);
    void InActiveAllBubbles();
    void ResetBubble_Heart();

    bool IsOpened = false;
    Handle<Node> Bubble_Text;
    Handle<Node> Bubble_Exclamation;
    Handle<Node> Bubble_Heart;
    Handle<Node> Bubble_Water;
    Handle<Node> Bubble_Anger;
    Handle<Node> Bubble_ResRed;
    Handle<Node> Bubble_ResYellow;
    Handle<Node> Bubble_ResGreen;
    Handle<Node> Bubble_ResIndigo;
    Enum_ResourceType ResType = Enum_ResourceType::None;
    /// From the camera, clamped.
    float Distance = 0;
    float DistanceMin = 0.1f;
    float DistanceMax = 100;
    /// Scale for each unit of distance.
    float ScaleFactor = 0.3f;
    Handle<IGUnit> ParentUnit;
    Handle<SelectableEventDelegate> SEDelegate;

protected:
    void OnEnable() override { KeepScreenSize(); }
    void OnFixedStep() override { KeepScreenSize(); }

private:
    void Open(Node* face);
    void KeepScreenSize();
};
