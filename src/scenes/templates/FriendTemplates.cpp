/*
 * Registers one template for each friend in a table, and one for the speech bubble. Building a
 * friend hangs its model on a child, then gives the root its touch area, animator, voice,
 * navigation agent and character components, and last the special behaviour that its table entry
 * may name. The pieces look each other up by node name in the model (eyes, faces, bubble marker),
 * and each lookup has a fallback or passes on null. A bubble is a separate inactive node with its
 * faces prepared as hidden children.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Atlas.h"
#include "flow/input/PickingRay.h"
#include "scenes/templates/Figure.h"
#include "scenes/templates/WorldTemplates.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/characters/ChickenUniqueBehavior.h"
#include "world/characters/CoupleUniqueBehavior.h"
#include "world/characters/HippoAITriger.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/characters/ZQCharacter.h"
#include "world/units/IGFriends.h"
#include "world/units/SpeechBubble.h"
#include "world/units/UnitManager.h"

namespace {

using Area = ZQCharacter::PatrolArea;

/// Leaves the hippo's eyes and back above the pond.
constexpr float DIVING_DEPTH = 0.24f;
/// A friend without a model still takes some room.
constexpr float SMALLEST_BODY = 0.08f;
/// With the bubble's scale factor, about a tenth of the screen's height.
constexpr float BUBBLE_SIZE = 0.26f;

// Turns a component type into a plain function, so the constexpr table can store it as a pointer.
template <class Behaviour>
void With(Node& root) {
    root.Add<Behaviour>();
}

// The wallowing hippo is a second model under its own node name, because squash clips and others
// look for the main one by Figure::NODE. It stays off at first.
void WithDiving(Node& root) {
    auto& diver = root.Add<HippoAITriger>();
    diver.divingDepth = DIVING_DEPTH;
    diver.Wallow = Figure(root, "Wallow", "Wallow").Root;
    diver.Wallow->SetActive(false);
}

// The name is at once the model's name, part of the voice's name and part of the template key, so
// it must be unique in the table. A null AddBehaviour means no extra component.
struct FriendKind {
    std::string_view Name;
    Area Patrols = Area::None;
    void (*AddBehaviour)(Node&) = nullptr;
};

constexpr FriendKind FRIENDS[] = {
    {"Hen", Area::None, With<ChickenAITriger>},
    {"Chick", Area::None, With<ChickenAIListener>},
    {"Rabbit", Area::None, With<RaceAIListener>},
    {"Duck", Area::None, With<CoupleAIListener>},
    {"Sheep"},
    {"Bee", Area::Flower},
    {"Pig"},
    {"Cat"},
    {"Dog", Area::None, With<RaceAIListener>},
    {"Frog"},
    {"Turtle", Area::None, With<RaceAIListener>},
    {"Squirrel"},
    {"Butterfly", Area::Flower},
    {"Hedgehog"},
    {"Cow"},
    {"Fox", Area::None, With<RaceAIListener>},
    {"Horse", Area::None, With<RaceAIListener>},
    {"Deer", Area::None, With<CoupleAIListener>},
    {"Camel"},
    {"Penguin", Area::IceBerg},
    {"Hippo", Area::None, WithDiving},
    {"PolarBear", Area::IceBerg},
    {"Giraffe", Area::Green},
    {"Elephant", Area::Green},
};

// Returns false and adds nothing when the model lacks the piece. The eye faces are optional, as
// Find gives null for those that are absent.
bool AddEye(const Figure& figure, std::string_view piece, EyeBall::eSide side) {
    Node* node = figure.Root.Find(piece);
    if (!node) return false;
    auto& eye = node->Add<EyeBall>();
    eye.EyeBallSide = side;
    eye.Normal = node->Find("Normal");
    eye.Faint = node->Find("Faint");
    eye.Flesh = node->Find("Flesh");
    eye.Love = node->Find("Love");
    eye.Relax = node->Find("Relax");
    eye.Sad = node->Find("Sad");
    // The eye gets its own animator because the blink clip scales the animator's own node, so
    // blinking runs apart from the gait on the unit's root.
    node->Add<Animator>()
        .AddState("Open")
        .AddState("Flick", &Squashes::Blink())
        .WhenTrigger("Open", "Flick", "Flick")
        .WhenFinished("Flick", "Open", 0);
    return true;
}

// A jump can begin in any state and always lands in the walk; if "walk" is false by then, the next
// transition goes on to idle. The walk's enter and exit callbacks therefore also run around a
// jump.
void AddGait(Node& root, const Figure& figure) {
    const std::string walk(WalkStateMachine::STATE_NAME);
    root.Add<Animator>()
        .AddState("Idle", figure.Clip("Idle"))
        .AddState(walk, figure.Clip(walk))
        .AddState("Jump", figure.Clip("Jump"))
        .WhenBool(Animator::ANY_STATE, "Jump", "jump", true)
        .WhenBool("Jump", walk, "jump", false)
        .WhenBool("Idle", walk, "walk", true)
        .WhenBool(walk, "Idle", "walk", false)
        .OnState(walk, WalkStateMachine::OnStateEnter, WalkStateMachine::OnStateExit);
}

Node& AddBubbleAnchor(const Figure& figure) {
    const Node* marker = figure.Root.Find("SBPos");
    Node& anchor = figure.Root.AddChild("BubbleAnchor");
    // Without a marker the anchor goes 5% above the model's top: a height of 0.4 puts it at 0.42.
    anchor.SetPosition(marker ? marker->Position() : figure.Root.TransformPoint(UP * figure.Extent().Max.y * 1.05f));
    return anchor;
}

void BuildFriend(Node& root, const FriendKind& kind) {
    const Figure figure(root, kind.Name);
    figure.AddTouchArea(root);
    AddGait(root, figure);
    root.Add<AudioSource>(Format("Voice{0}", kind.Name));

    auto& agent = root.Add<NavAgent>();
    // Starts disabled, so a freshly built friend is not moved by navigation until something
    // enables the agent.
    agent.SetEnabled(false);
    // The whole body, head to tail, so that no friend stands in another whichever way the two face.
    const Vec3 extents = figure.Extent().Extents();
    // With half-sizes of 0.1 across and 0.35 along, the radius is 0.35; anything thinner than 0.08
    // is raised to that.
    agent.Radius = std::max(std::max(extents.x, extents.z), SMALLEST_BODY);
    // Only wanderers know how to jump.
    agent.UsesLinks = kind.Patrols == Area::None;

    auto& character = root.Add<ZQCharacter>();
    character.patrolArea = kind.Patrols;
    // Both eyes are needed. If the left is missing the right is not even tried, and if only the
    // right is missing the left keeps its EyeBall but the flag stays false.
    character.UseEyeChange =
        AddEye(figure, "EyeL", EyeBall::eSide::Left) && AddEye(figure, "EyeR", EyeBall::eSide::Right);
    root.Add<IGFriends>().SpeechBubbleAttachPos = AddBubbleAnchor(figure);
    // Has to run before the agent's Wades is set, since that looks for the HippoAITriger which
    // WithDiving adds here.
    if (kind.AddBehaviour) kind.AddBehaviour(root);
    // Only those that sink by day belong in water.
    agent.Wades = root.Get<HippoAITriger>() != nullptr;
}

// Without a picture in the atlas the face is still created, just empty, so the bubble's field
// always has a node to switch.
Node& AddFace(Node& bubble, const std::string& name) {
    Node& face = bubble.AddChild(name);
    face.SetActive(false);
    if (const AtlasSprite* picture = Atlas::Find(name)) {
        auto& sprite = face.Add<SpriteRenderer>();
        sprite.Texture = Atlas::Picture();
        sprite.UvMin = picture->Uv.Min;
        sprite.UvMax = picture->Uv.Max;
        // Dividing by the height fixes every face at BUBBLE_SIZE tall and keeps its proportions: a
        // 128 by 64 picture becomes 0.52 by 0.26.
        sprite.Size = picture->Size / picture->Size.y * BUBBLE_SIZE;
        // The pivot at the bottom centre makes the face rise from the bubble's position.
        sprite.Pivot = {0.5f, 0};
        sprite.OnTop = true;
    }
    return face;
}

void BuildSpeechBubble(Node& root) {
    root.SetActive(false);
    root.Layer = Layers::Named(PickingRay::BUBBLE_LAYER);
    // Radius 0.182, centred 0.13 up, which is the middle of a face that stands on its pivot.
    root.Add<SphereCollider>(BUBBLE_SIZE * 0.7f, UP * BUBBLE_SIZE * 0.5f);
    root.Add<SelectableEventDelegate>();

    auto& bubble = root.Add<SpeechBubble>();
    bubble.Bubble_Text = AddFace(root, "Bubble_Text");
    bubble.Bubble_Exclamation = AddFace(root, "Bubble_Exclamation");
    bubble.Bubble_Heart = AddFace(root, "Bubble_Heart");
    bubble.Bubble_Water = AddFace(root, "Bubble_Water");
    bubble.Bubble_Anger = AddFace(root, "Bubble_Anger");
    bubble.Bubble_ResRed = AddFace(root, "Bubble_ResRed");
    bubble.Bubble_ResYellow = AddFace(root, "Bubble_ResYellow");
    bubble.Bubble_ResGreen = AddFace(root, "Bubble_ResGreen");
    bubble.Bubble_ResIndigo = AddFace(root, "Bubble_ResIndigo");
}

} // namespace

void RegisterFriendTemplates() {
    for (const FriendKind& kind : FRIENDS) {
        // Captures the entry by reference, which holds because the table lasts as long as the
        // program.
        Templates::Register(UnitManager::TemplateKey(eUnitType::Friends, kind.Name),
                            [&kind](Node& root) { BuildFriend(root, kind); });
    }
    Templates::Register(std::string(SpeechBubble::TEMPLATE), BuildSpeechBubble);
}
