/*
 * Puts the whole tutorial together beneath one area node: the soil patch, the stork's cinematics,
 * the Tutorial with its interface, and one inactive child node per step. The steps are reached
 * through the Tutorial's AllStep table, which AddStep fills. The intro is only registered as a
 * template here, while the soil patch is linked to the garden's environment manager.
 */
#include "scenes/tutorial/TutorialArea.h"

#include "engine/scene/Scenes.h"
#include "flow/tutorial/Intro_Environment.h"
#include "flow/tutorial/Tutorial.h"
#include "flow/tutorial/TutorialBeginningStep.h"
#include "flow/tutorial/TutorialClicker1Step.h"
#include "flow/tutorial/TutorialClicker2Step.h"
#include "flow/tutorial/TutorialLevelUpStep.h"
#include "flow/tutorial/TutorialProductionStep.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "scenes/MainScene.h"
#include "world/environment/EnvironmentManager.h"

namespace {

// The enum value gives the node its name and the step its slot in AllStep. The step class is
// chosen separately, so each call must pair the class with its own enum value.
template <class Step>
Node& AddStep(Tutorial& tutorial, eTutorialStep step) {
    Node& node = tutorial.Owner().AddChild(std::string(EnumName(step)));
    node.SetActive(false);
    tutorial.AllStep[ToInt(step)] = node.Add<Step>();
    return node;
}

} // namespace

void BuildTutorial(Node& area, const MainScene& scene) {
    Templates::Register(std::string(Tutorial::INTRO_TEMPLATE), BuildIntro);
    // The result of the search is used at once, so the garden must already contain an
    // EnvironmentManager when the tutorial is built.
    scene.Garden.GetInChildren<EnvironmentManager>()->IntroBaseGround = BuildSoilPatch(area.AddChild("SoilPatch"));
    BuildStork(area.AddChild("Cinematics"));

    auto& tutorial = area.AddChild("Tutorial").Add<Tutorial>();
    tutorial.UI_Tutorial = BuildTutorialInterface(area.AddChild("TutorialLayer"));

    using enum eTutorialStep;
    AddStep<TutorialBeginningStep>(tutorial, Beginning);
    // AddStep returns the step's node so that this step can be given a layer of its own.
    BuildSeedStepInterface(AddStep<TutorialClicker1Step>(tutorial, Clicker1));
    AddStep<TutorialClicker2Step>(tutorial, Clicker2);
    AddStep<TutorialTreeLevelUpStep>(tutorial, TreeLevelUp);
    AddStep<TutorialPlantProductionStep>(tutorial, PlantProduction);
    AddStep<TutorialPlantLevelUpStep>(tutorial, PlantLevelup);
    AddStep<TutorialFriendProductionStep>(tutorial, FriendProduction);
}
