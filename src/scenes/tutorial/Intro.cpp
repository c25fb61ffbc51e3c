/*
 * Assembles the opening of the tutorial under one IntroSequence: an ant, a seed and four sprouts,
 * each on a child node that starts inactive. For each actor a figure supplies the clips and an
 * Animator on the actor's node plays them. Events in the ant's clip call back into the Intro_Ant
 * on that node. The soil patch is built separately, on a node given by the caller, and has its own
 * Intro_Environment.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "flow/tutorial/IntroSequence.h"
#include "flow/tutorial/Intro_Environment.h"
#include "scenes/templates/Figure.h"
#include "scenes/tutorial/TutorialArea.h"

namespace {

Node& AddActor(IntroSequence& intro, std::string name) {
    Node& node = intro.Owner().AddChild(std::move(name));
    node.SetActive(false);
    return node;
}

/// Calls a method of the ant that stands on the animator's node.
Animator::Hook Tell(void (Intro_Ant::*method)()) {
    // The Intro_Ant is looked up when the event fires, not when the hook is made. That is why
    // AddAnt can register its hooks before it adds the component.
    return [method](Animator& animator) { (animator.Owner().Get<Intro_Ant>()->*method)(); };
}

Intro_Ant& AddAnt(IntroSequence& intro) {
    Node& node = AddActor(intro, "Ant");
    const Figure figure(node, "Ant");
    node.Add<Animator>()
        .AddState("Plant", figure.Clip("Plant"))
        .OnEvent("OnSeedDropped", Tell(&Intro_Ant::OnSeedDropped))
        .OnEvent("OnSeedDropped_Sound", Tell(&Intro_Ant::OnSeedDropped_Sound))
        .OnEvent("OnCompleteAni", Tell(&Intro_Ant::OnCompleteAni));
    auto& ant = node.Add<Intro_Ant>();
    ant.SequenceAll = intro;
    return ant;
}

/// A seed or a sprout: it stirs by itself and pops on a tap.
Animator& AddGrowth(Node& node, std::string_view model) {
    const Figure figure(node, model);
    // The trigger "On" starts Pop from any state, and the end of Pop leads back to Idle.
    return node.Add<Animator>()
        .AddState("Idle", figure.Clip("Idle"))
        .AddState("Pop", &Squashes::Pop())
        .WhenTrigger(Animator::ANY_STATE, "Pop", "On")
        .WhenFinished("Pop", "Idle");
}

Intro_Seed& AddSeed(IntroSequence& intro) {
    Node& node = AddActor(intro, "Seed");
    AddGrowth(node, "Seed");
    return node.Add<Intro_Seed>();
}

Intro_Sprout& AddSprout(IntroSequence& intro, int level) {
    const std::string name = Format("Sprout{0}", level);
    Node& node = AddActor(intro, name);
    // Level 2 gives "Sprout2", which names both the node and the model. Bloom has no way back to
    // Idle of its own: only a pop leaves it, and as Pop ends in Idle, a flag that is still true
    // leads to Bloom again.
    AddGrowth(node, name).AddState("Bloom", &Squashes::Sprout()).WhenBool("Idle", "Bloom", "Bloom", true);
    auto& sprout = node.Add<Intro_Sprout>();
    sprout.SequenceAll = intro;
    return sprout;
}

} // namespace

void BuildIntro(Node& root) {
    auto& intro = root.Add<IntroSequence>();
    intro.AntSequence = AddAnt(intro);
    intro.SeedSequence = AddSeed(intro);
    intro.SproutSequence1 = AddSprout(intro, 1);
    intro.SproutSequence2 = AddSprout(intro, 2);
    intro.SproutSequence3 = AddSprout(intro, 3);
    intro.SproutSequence4 = AddSprout(intro, 4);
}

Intro_Environment& BuildSoilPatch(Node& node) {
    Figure(node, "Soil").Root.Add<Intro_Soil>();
    auto& patch = node.Add<Intro_Environment>();
    patch.SoilSequence_Cover = node.Find("Cover");
    return patch;
}
