/*
 * Registers the templates of the tree, the plants and the treasures. The tree carries a model for
 * each grade, all hidden, under one scaling node, while a plant or treasure has a single model
 * with a touch area and particles sized to its bounds. Animators sit where their clips expect
 * them: on the root for plants, whose squash clips move the child "Model", and on the model's node
 * for the tree and the treasures.
 */
#include "data/common/IGConstValue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "flow/input/PickingRay.h"
#include "scenes/garden/Particles.h"
#include "scenes/templates/Figure.h"
#include "scenes/templates/WorldTemplates.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/characters/RaceUniqueBehavior.h"
#include "world/units/IGSkyvine.h"
#include "world/units/Plant.h"
#include "world/units/Skyvine.h"
#include "world/units/UnitManager.h"

namespace {

using enum eUnitColor;

// The name picks the model and the template key, so it must be unique among the plants.
struct PlantKind {
    std::string_view Name;
    /// Of the petals that it scatters.
    eUnitColor Color;
};

constexpr PlantKind PLANTS[] = {
    {"Daisy", White},           {"Tulip", Red},       {"Dandelion", Yellow}, {"Strawberry", Red},
    {"Rose", Red},              {"Lavender", Purple}, {"Hydrangea", Blue},   {"Camellia", Red},
    {"CherryBlossom", Magenta}, {"Maple", Orange},    {"Sunflower", Yellow}, {"Cactus", Lime},
    {"Ginkgo", Yellow},         {"Palm", Green},      {"Bellflower", Purple}, {"GlowMushroom", Emerald},
    {"Lotus", Magenta},         {"FrostFir", White},
};

constexpr std::string_view TREASURES[] = {"Chest", "Amphora", "PearlShell", "GoldenAcorn", "Crystal", "Crown"};

// Model and node share a padded name, so grade 3 gives "Tree03". The node starts hidden and must
// be switched on to be seen.
Node& AddGradeModel(Node& parent, int grade) {
    const std::string name = Format("Tree{0:D2}", grade);
    const Figure figure(parent, name, name);
    figure.Root.SetActive(false);
    // Only models that have the marker get the component, so some grades may come without one.
    if (Node* anchor = figure.Root.Find("SBPos")) anchor->Add<SBPos>();
    figure.Root.Add<Animator>()
        .AddState("Idle", figure.Clip("Idle"))
        .AddState("Pop", figure.Clip("Pop"))
        .WhenTrigger(Animator::ANY_STATE, "Pop", "Pop")
        .WhenFinished("Pop", "Idle");
    return figure.Root;
}

void BuildTree(Node& root) {
    root.Tag = IGSkyvine::TAG;
    auto& view = root.Add<Skyvine>();
    view.ScaleRoot = root.AddChild("ScaleRoot");
    // Grades count from 1 but the list from 0, so the model of grade 3 is Models[2].
    for (int grade = 1; grade <= IGConstValue::MaxModelGrade; ++grade) {
        view.Models.emplace_back(AddGradeModel(*view.ScaleRoot, grade));
    }

    // The camera frames a held unit by its first collider, so that is the larger one.
    root.Layer = Layers::Named(PickingRay::SELECTABLE_LAYER);
    view.CrownCollider = root.Add<SphereCollider>();
    view.StemCollider = root.Add<BoxCollider>();
    auto& touch = root.Add<SelectableEventDelegate>();
    touch.DraggingObject = root;
    // The IGSkyvine is added right here, and the callback keeps a handle to it through which each
    // drag is passed on.
    touch.OnDragEvent.push_back([tree = Handle<IGSkyvine>(root.Add<IGSkyvine>())] { tree->OnDrag(); });
    root.Add<RaceAITriger>();
}

// Needs the Plant on the same node as the animator and its effect already set; BuildPlant puts
// both on the root.
void ScatterPetals(Animator& animator) {
    animator.Owner().Get<Plant>()->effectForPlant->Play();
}

void BuildPlant(Node& root, const PlantKind& kind) {
    const Figure figure(root, kind.Name);
    // Plants are modelled facing the camera, and their records turn them round.
    figure.Root.SetLocalRotation(Euler(0, 180, 0));
    // Must follow the half-turn above, because the touch area reads the model's rotation: a box
    // centred at z 0.1 ends up at -0.1.
    figure.AddTouchArea(root);

    auto& view = root.Add<Plant>();
    view.plantColor = kind.Color;
    view.effectForPlant = root.AddChild("Petals").Add<ParticleSystem>();
    view.effectForPlant->Settings = Particles::Petals(figure.Extent());

    // Previews never set "On", so the first state shows the grown plant too.
    root.Add<Animator>()
        .AddState("Shown", figure.Clip("Idle"))
        .AddState("Sprout", &Squashes::Sprout())
        .AddState("Grown", figure.Clip("Idle"))
        .AddState("Pop", &Squashes::Pop())
        .WhenBool("Shown", "Sprout", "On", true, 0)
        .WhenFinished("Sprout", "Grown")
        .WhenTrigger("Grown", "Pop", "Pop")
        .WhenTrigger("Pop", "Pop", "Pop")
        .WhenFinished("Pop", "Grown")
        .OnState("Pop", ScatterPetals);
}

void BuildTreasure(Node& root, std::string_view name) {
    const Figure figure(root, name);
    figure.AddTouchArea(root);
    // Without an idle clip there is no animator at all, and the treasure simply stands still.
    if (const AnimationClip* idle = figure.Clip("Idle")) figure.Root.Add<Animator>().AddState("Idle", idle);
    root.AddChild("Glints").Add<ParticleSystem>().Settings = Particles::Glints(figure.Extent());
}

} // namespace

void RegisterUnitTemplates() {
    Templates::Register(UnitManager::TemplateKey(eUnitType::Skyvine, "Skyvine"), BuildTree);
    for (const PlantKind& kind : PLANTS) {
        Templates::Register(UnitManager::TemplateKey(eUnitType::Flower, kind.Name),
                            [&kind](Node& root) { BuildPlant(root, kind); });
    }
    // The name is captured by value; it is a view of a string literal, so it stays valid after the
    // loop.
    for (std::string_view name : TREASURES) {
        Templates::Register(UnitManager::TemplateKey(eUnitType::Treasure, name),
                            [name](Node& root) { BuildTreasure(root, name); });
    }
}
