/*
 * Drives the tutorial's parts one at a time: the message layer, the step layers, the intro's
 * stages and the stork that brings friends. The tests build real nodes, let simulated time pass
 * and then read labels, sprites and positions. Callbacks from the stork append to one list, so
 * both the order and the number of arrivals can be checked. The last test plays the whole game
 * from a script, with models that have no clips.
 */
#include "app/ScriptedRunTest.h"
#include "data/tables/TableDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/FlowTest.h"
#include "flow/tutorial/IntroSequence.h"
#include "flow/tutorial/TutorialLevelUpStep.h"
#include "flow/tutorial/UI_Step.h"
#include "flow/tutorial/UI_TutorialAll.h"
#include "flow/tutorial/ZQCinematics.h"
#include "scenes/tutorial/TutorialArea.h"
#include "world/environment/Ground.h"
#include "world/units/IGSkyvine.h"

namespace {

// SendFriend needs AddStork first, because it goes through the instance that the cinematics node
// provides.
class TutorialTest : public FlowTest {
protected:
    void AddStork() {
        Node::Create("Ground").Add<Ground>();
        Node::Create("Cinematics", BuildStork);
    }
    // The id is also the x coordinate of the place, so the stork's position tells which friend it
    // is serving.
    void SendFriend(int id) {
        ZQCinematics::Instance->StartCreateFriendSequence(Vec3(id, 0, 0), [this, id] { arrived.push_back(id); });
    }
    static bool IsInputBlocked() { return ZQUserInput::Instance->NowInputMode == eInputMode::Blocked; }

    std::vector<int> arrived;
};

TEST_F(TutorialTest, ARowSetsWordsFaceAndPlaceAndStaysReadableWhenShownEveryFrame) {
    TableDataManager::LoadTexts({{"Continuity",
                                  "1;Take {0};Description;2;0;AntLookUp;None;a;0;a;false#"
                                  "2;Bye;Description;5;0;None;SpeechBubble;a;0;a;false#"}});
    Handle<UI_TutorialAll> ui;
    Node::Create("Layer", [&](Node& node) { ui = BuildTutorialInterface(node); });
    ui->Owner().Find("Finger")->SetActive(false);
    ui->ResetTutorial(false, true);
    EXPECT_FALSE(ui->MessageBox->IsActive());

    // Half a second of repeated calls for the same row. If a call started the fade or the scaling
    // again, the alpha and scale checked below would fall short of 1.
    for (int frame = 0; frame < 30; ++frame) {
        ui->SetMessageAllByConti(1, "1.00A");
        RunFrames();
    }
    // No row has this id, and the message already shown has to stay.
    ui->SetMessageAllByConti(99);
    EXPECT_EQ(ui->Message->Text(), "Take 1.00A");
    EXPECT_EQ(ui->Message->FinalAlpha(), 1);
    EXPECT_EQ(ui->MessageBox->LocalScale(), Vec3(1));
    EXPECT_EQ(ui->AntIcon->SpriteName(), "tutorial_ant_eyeup");
    EXPECT_EQ(ui->AntEmotion->SpriteName(), "");
    EXPECT_NEAR(ui->MessageBox->LocalPosition().x, -384, 0.01);

    ui->FadeOutMessage();
    RunSeconds(0.5);
    EXPECT_EQ(ui->Message->FinalAlpha(), 0);
    // Row 1 was the last one shown, yet after a fade-out the same id must bring the box back. No
    // value is passed this time, so the placeholder stays in the text.
    ui->SetMessageAllByConti(1);
    RunSeconds(0.5);
    EXPECT_EQ(ui->Message->Text(), "Take {0}");
    EXPECT_EQ(ui->Message->FinalAlpha(), 1);

    ui->SetMessageAllByConti(2);
    EXPECT_NEAR(ui->MessageBox->LocalPosition().y, 378, 0.01);
    // There is no ratio to a target of 0, and the bar is expected to be full.
    ui->SetResValue(3, 0);
    EXPECT_EQ(ui->ResRed_Fill->FillAmount(), 1);
}

TEST_F(TutorialTest, TheStepLayersFillInTheirTargets) {
    // The leading zero in 05 shows that the target is used as text; read as a number it would
    // appear as 5. The second text names {max} twice, so both places have to be filled.
    TableDataManager::LoadTexts(
        {{"CommonConfig", "TutorialMaxTap;10#TutorialMaxTreeLevel;05#"},
         {"LanguagePack", "tutorial_2;;{0} of {1};;;;;;#tutorial_3;;{level}/{max} to {max};;;;;;#"}});
    // The labels are assigned inside the builder, because the tap layer writes its first text
    // without any further call from the test.
    const auto addLayer = []<class Layer>(Handle<Layer>& layer) {
        Node::Create("Layer", [&](Node& node) {
            layer = node.Add<Layer>();
            layer->Message = node.AddChild("Message").Add<Label>();
            layer->SkipDescription = node.AddChild("Skip").Add<Label>();
        });
    };
    Handle<UI_Clicker2Step> taps;
    Handle<UI_TreeLevelUpStep> levels;
    addLayer(taps);
    addLayer(levels);
    EXPECT_EQ(taps->Message->Text(), "0 of 10");
    levels->UpdateTreeLevel(3);
    EXPECT_EQ(levels->Message->Text(), "3/05 to 05");

    // The step's own count reads its target as written too.
    auto info = std::make_shared<IGUnitLevelupInfo>();
    // This level is the 1 in the "1/05" expected at the end.
    info->CurrentLevel = 1;
    Node::Create("Tree", [&](Node& tree) {
        game->Skyvine = tree.Add<IGSkyvine>();
        game->Skyvine->SetUnitBasicInfo(info);
        game->Skyvine->OnCreate();
    });
    auto& step = Node::Create("Step").Add<TutorialTreeLevelUpStep>();
    Node::Create("Layer", [&](Node& node) { step.UITutorialsAll = BuildTutorialInterface(node); });
    // The state is set by hand, so that a single update reaches the label without a real level-up.
    step.CanClick = true;
    step.LevelupState = TutorialTreeLevelUpStep::eTreeLevelupState::Progressing;
    step.UpdateStep();
    EXPECT_EQ(step.UITutorialsAll->LevelUpText->Text(), "1/05");
}

TEST_F(TutorialTest, TheIntroShowsOneStageAndASproutPopsOnlyUnderARealPress) {
    auto& intro = *Node::Create("Intro", BuildIntro).Get<IntroSequence>();
    // Joins the names of all active stages, so two stages shown at once give a longer string and
    // fail the comparison.
    const auto shown = [&] {
        std::string names;
        for (const auto& stage : intro.Owner().Children()) names += stage->IsActive() ? stage->Name : "";
        return names;
    };
    // The order matters: 5 hides all stages, and 6 has no stage and must leave the Sprout2 of the
    // step before it.
    for (const auto& [level, stage] : {std::pair{0, "Seed"}, {5, ""}, {4, "Sprout4"}, {2, "Sprout2"}, {6, "Sprout2"}}) {
        intro.SetBloomSprout(level);
        EXPECT_EQ(shown(), stage) << level;
    }

    // Without a press the call has to be ignored; the same call takes effect once the pointer is
    // down.
    intro.DoPop(2);
    EXPECT_FALSE(intro.SproutSequence2->SproutAni->GetBool("On"));
    Press(MIDDLE);
    intro.DoPop(2);
    EXPECT_TRUE(intro.SproutSequence2->SproutAni->GetBool("On"));
}

TEST_F(TutorialTest, FriendsSentTogetherArriveInTurnAtTheirOwnPlaces) {
    AddStork();
    SendFriend(1);
    SendFriend(2);
    // Long enough for one delivery. The stork still stands at x = 1, so the second request is
    // waiting and has not moved it.
    RunSeconds(4.6);
    EXPECT_EQ(arrived, std::vector{1});
    EXPECT_EQ(ZQCinematics::Instance->StorkSeqRoot->Position().x, 1);

    // The second delivery is now under way, 6.6 seconds in, and input must stay blocked until it
    // is over.
    RunSeconds(2);
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_EQ(ZQCinematics::Instance->StorkSeqRoot->Position().x, 2);

    RunSeconds(5);
    EXPECT_EQ(arrived, (std::vector{1, 2}));
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_FALSE(ZQCinematics::Instance->StorkSeqRoot->IsActive());
}

TEST_F(TutorialTest, APauseJustAfterTheDropStillBringsTheFriendOnce) {
    AddStork();
    SendFriend(1);
    RunSeconds(3.5);
    ASSERT_TRUE(arrived.empty());

    // A whole minute passes within one step, beyond the end of the sequence. The arrival must
    // neither be skipped nor, as the three further seconds show, come twice.
    clock.Advance(60);
    RunFrames();
    EXPECT_EQ(arrived, std::vector{1});
    EXPECT_FALSE(IsInputBlocked());
    RunSeconds(3);
    EXPECT_EQ(arrived, std::vector{1});
}

TEST_F(TutorialTest, AStorkWithoutItsClipStillBringsTheFriend) {
    // The model registry outlasts the test, so the model is kept here and registered again at the
    // end. The checks in between are EXPECT, which carry on after a failure, so the last line is
    // reached.
    const std::shared_ptr<const Model> shipped = Models::Find("Stork");
    Models::Register(Model::FromMesh("Stork", {}));
    AddStork();
    SendFriend(1);
    // With no clip to wait for, the friend is here sooner than the 4.6 seconds allowed for the
    // first delivery elsewhere.
    RunSeconds(2.5);
    EXPECT_EQ(arrived, std::vector{1});
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_FALSE(ZQCinematics::Instance->StorkSeqRoot->IsActive());
    if (shipped) Models::Register(shipped);
}

/// The whole game, started afresh.
using NewGameTest = ScriptedRunTest;

TEST_F(NewGameTest, TheIntroGoesOnWithoutTheModelsItPlays) {
    Log::SetPrintedLevel(Log::Level::Error);
    std::vector<std::shared_ptr<const Model>> shipped;
    // Stand-ins without clips, for the game's own process to inherit.
    for (const char* name : {"Ant", "Soil", "Seed"}) {
        shipped.push_back(Models::Find(name));
        Models::Register(Model::FromMesh(name, {}));
    }
    EXPECT_TRUE(Play("include steps/start.play\nuntil \"Tap the seed\" 20\nexpect SkipButton\nexpect errors == 0"));
    // Runs even when the script fails, as the check above does not leave the test. A name that had
    // no model before gives null and is passed over.
    for (const auto& model : shipped) {
        if (model) Models::Register(model);
    }
}

} // namespace
