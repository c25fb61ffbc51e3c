/*
 * Checks the garden's units: what the tree, plants, friends and treasures cost and yield, how the
 * camera frames them, how touches find them, and how they come back from a save. Most tests add
 * units through the fixture, act on them and read the wallet, the coefficients or the scene. The
 * save tests pass Restart a function that changes the saved data before it is loaded, then check
 * that damaged members are replaced while the rest of the garden stays. Restart rebuilds the
 * units, so they are looked up again after it.
 */
#include <functional>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/camera/CloseUpSight.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/input/PickingRay.h"
#include "ui/main/controls/SelectableEventDelegate.h"
#include "world/WorldTest.h"
#include "world/characters/ZQCharacter.h"
#include "world/units/IGShopUnit.h"
#include "world/units/IGTreasure.h"
#include "world/units/Skyvine.h"
#include "world/units/SpeechBubble.h"

using testing::ElementsAre;

namespace {

class UnitsTest : public WorldTest {
protected:
    /// From the tree's view, as a player who holds the unit or pages to it, with time for the camera to settle.
    void FrameCloseUp(Node& unit) {
        ZQCameraManager& cameras = *game->CameraManager;
        cameras.SetCamera_TreeClicker();
        RunSeconds(2);
        cameras.SetCamera_Clicker(&unit, false);
        RunSeconds(3);
    }
};

/// What a touch from the front and above finds at that point on that layer.
Node* Touched(Vec3 point, std::string_view layer) {
    // The ray looks 30 degrees downwards and starts 30 units back from the point. It returns the
    // first thing met on the layer, which may stand before the point, and null when it meets
    // nothing.
    const Vec3 direction = Euler(30, 0, 0) * FORWARD;
    const auto hit = Physics::Raycast({point - direction * 30.0f, direction}, Layers::Mask(layer));
    return hit ? &hit->Owner() : nullptr;
}

TEST_F(UnitsTest, TheTreeIsPaidForAtTheReducedCostAndSetsTheTapBase) {
    IGSkyvine& tree = GrowTree(1);
    EXPECT_EQ(tree.GetReqRes_Step(), 100);
    // 80 is below the full cost of 100, so the first command is refused. With the sheep the same
    // step costs 75, which leaves the 5 checked below.
    game->IncreaseLife(Red, 80);
    EXPECT_FALSE(tree.OnCommand());

    AddFriend(SHEEP);
    EXPECT_TRUE(tree.OnCommand());
    EXPECT_EQ(Held(Red), 5);
    EXPECT_EQ(tree.GetReqRes_Step(), 150);
    EXPECT_EQ(CoefficientManager::TapBase, 11);
    EXPECT_EQ(TechManager::FindTech(Enum_TechTargetType::Skyvine, 1)->Value, 2);

    // A level yields 9 more than its number, so 24 gives 33, and from level 25 the yield is
    // doubled: (9 + 25) * 2 = 68.
    EXPECT_EQ(GrowTree(24).GetCurrentRes(), 33);
    EXPECT_EQ(GrowTree(25).GetCurrentRes(), 68);
}

TEST_F(UnitsTest, TheTreeChangesItsModelAndScaleWithItsLevel) {
    struct Case {
        int Level;
        const char* Model;
        float Scale;
    };
    // The scale grows with the level inside a stage. Level 150 already shows the next model but
    // still at the grown scale, and 151 starts again from 1.
    for (const Case& expected : {Case{1, "Tree01", 1},
                                 {149, "Tree01", 1.1973f},
                                 {150, "Tree02", 1.1987f},
                                 {151, "Tree02", 1},
                                 {999, "Tree07", 1.1307f},
                                 {3100, "Tree20", 1.1307f}}) {
        SCOPED_TRACE(expected.Level);
        const IGSkyvine& tree = GrowTree(expected.Level);
        const Node& model = *tree.GetActiveModel();
        EXPECT_EQ(model.Name, expected.Model);
        EXPECT_NEAR(model.WorldScale().y, expected.Scale, 1e-4);
        const float top = model.Get<MeshRenderer>()->WorldBounds().Max.y;
        // A touch at 80% of the current model's height must find the tree, so the touch area has
        // to follow each change of model and scale.
        EXPECT_EQ(Touched(UP * top * 0.8f, PickingRay::SELECTABLE_LAYER), &tree.Owner());
    }
}

TEST_F(UnitsTest, ACloseUpLeavesOutWhatStandsBeforeItsUnitWhileTheCardShows) {
    const Node& tree = GrowTree(3100).Owner();
    // Behind the trunk of the tallest tree, as the tree's camera looks.
    Node& daisy = OpenPlant(DAISY).Owner();
    Node& chest = Units().GetUnit(CHEST)->Owner();
    Node& crystal = Units().GetUnit(CRYSTAL)->Owner();
    ZQCameraManager& cameras = *game->CameraManager;
    const Node& camera = cameras.MainCamera->Owner();
    // Only the first mesh renderer found in the unit is asked, which stands for the whole unit.
    const auto isConcealed = [](const Node& unit) { return unit.GetInChildren<MeshRenderer>()->IsConcealed(); };

    cameras.SetCamera_TreeClicker();
    RunSeconds(3);
    cameras.SetCamera_Clicker(&daisy, false);
    RunSeconds(2);
    // Framing the daisy puts the camera inside the trunk.
    const Bounds trunk = tree.Get<BoxCollider>()->WorldBounds();
    const Vec3 eye = camera.Position();
    // Clamping leaves a point as it is only when it already lies inside the box, so this proves
    // that the eye is within the trunk.
    EXPECT_EQ(glm::clamp(eye, trunk.Min, trunk.Max), eye);
    // The chest goes onto the line of sight, halfway to the daisy, and the crystal 1.2 to the
    // side, so that only the first has to be left out.
    chest.SetPosition(Lerp(eye, daisy.Position(), 0.5f));
    crystal.SetPosition(daisy.Position() + camera.Right() * 1.2f);
    // Two friends well aside, whose hearts show over everything: one beyond the daisy on the camera's line, so that it
    // shows over the daisy, and one by its friend.
    const Vec3 middle = daisy.Get<Collider>()->WorldBounds().Center();
    IGFriends& beyond = AddFriend(SHEEP);
    IGFriends& aside = AddFriend(HEN);
    for (IGFriends* mate : {&beyond, &aside}) {
        mate->Owner().SetPosition(daisy.Position() + camera.Right() * 4.0f);
        mate->SetSB_Heart(Red, 1);
    }
    // Half as far again beyond the middle, on the same line: with the daisy 4 away from the eye,
    // the heart hangs at 6.
    beyond.SpeechBubbleObject->SetWorldPos(middle + (middle - eye) * 0.5f);
    const auto isHeartConcealed = [](const IGFriends& mate) {
        return mate.SpeechBubbleObject->Bubble_ResRed->Get<SpriteRenderer>()->IsConcealed();
    };
    RunFrames(2);
    const auto seen = Physics::Raycast({eye, Normalized(middle - eye)}, Layers::Mask(PickingRay::SELECTABLE_LAYER));
    ASSERT_TRUE(seen);
    // The eye is inside the tree's own collider, yet the first hit is the chest, so the chest
    // really does stand in the way.
    EXPECT_EQ(&seen->Owner(), &chest);
    EXPECT_TRUE(isConcealed(tree));
    EXPECT_TRUE(isConcealed(chest));
    EXPECT_FALSE(isConcealed(crystal));
    EXPECT_FALSE(isConcealed(daisy));
    EXPECT_TRUE(isHeartConcealed(beyond));
    // Only the heart lies on the line of sight. The friend itself stands well aside and must stay
    // visible.
    EXPECT_FALSE(isConcealed(beyond.Owner()));
    EXPECT_FALSE(isHeartConcealed(aside));
    // What is concealed no longer counts as hiding the daisy, so its share is whole although trunk
    // and chest are in front.
    EXPECT_EQ(CloseUpSight::VisibleShare(daisy, *cameras.MainCamera), 1);

    cameras.SetCamera_TreeClicker();
    RunFrames();
    // Concealing lasts only as long as the close-up, so going back to the tree's view has to
    // restore everything.
    EXPECT_FALSE(isConcealed(tree));
    EXPECT_FALSE(isConcealed(chest));
    EXPECT_FALSE(isHeartConcealed(beyond));
}

TEST_F(UnitsTest, ACloseUpTurnsRoundTheSceneryAtItsDistanceUntilTheWholeUnitShows) {
    Node& daisy = OpenPlant(DAISY).Owner();
    ZQCameraManager& cameras = *game->CameraManager;
    const Camera& lens = *cameras.MainCamera;
    const Node& camera = lens.Owner();
    const Vec3 middle = daisy.GetInChildren<MeshRenderer>()->WorldBounds().Center();
    const auto shown = [&] { return CloseUpSight::VisibleShare(daisy, lens); };
    const auto arm = [&] { return camera.Position() - daisy.Position(); };
    FrameCloseUp(daisy);
    const Vec3 open = arm();
    const Quat look = camera.Rotation();
    // Without a board the daisy shows whole, which makes this view the reference for distance and
    // direction below.
    ASSERT_EQ(shown(), 1);

    struct Case {
        /// Of the way from the daisy to the camera.
        float Share;
        /// Of the board's, across and up.
        Vec2 Size;
        /// Below the middle of the daisy, in world units: a low wall hides only its lower part.
        float Drop;
    };
    // The first board stands near the camera and the second near the daisy. The third is a low
    // strip, 0.4 high and 0.2 below the middle.
    for (const Case& wall : {Case{0.75f, {3, 3}, 0}, {0.2f, {3, 3}, 0}, {0.3f, {4, 0.4f}, 0.2f}}) {
        SCOPED_TRACE(wall.Share);
        Node& board = scene->AddChild("Board");
        board.Layer = Layers::Named(ZQCameraClicker::SCENERY_LAYER);
        board.SetPosition(Lerp(middle, daisy.Position() + open, wall.Share) - UP * wall.Drop);
        // Turned like the camera in the open view, the board faces it squarely and covers its full
        // width and height.
        board.SetRotation(look);
        board.Add<BoxCollider>(Vec3(wall.Size, 0.05f));
        RunFrames();
        // The board must hide more than a tenth of the daisy from the old view; otherwise the turn
        // checked below would have no cause.
        EXPECT_LT(shown(), 0.9f);
        FrameCloseUp(daisy);
        // Seen whole from another side, as far away.
        EXPECT_EQ(shown(), 1);
        EXPECT_NEAR(glm::length(arm()), glm::length(open), glm::length(open) * 0.02f);
        // A dot product under 0.99 means that the camera has swung by more than about 8 degrees
        // from the open view.
        EXPECT_LT(glm::dot(Normalized(arm()), Normalized(open)), 0.99f);
        board.Destroy();
        // The turn is kept a moment after the way clears, so that passing a stem does not swing the camera; framed
        // again, the daisy is seen from where the player left the camera.
        RunSeconds(0.5);
        EXPECT_LT(glm::dot(Normalized(arm()), Normalized(open)), 0.99f);
        cameras.SetCamera_Clicker(&daisy, false);
        RunSeconds(3);
        EXPECT_NEAR(glm::distance(arm(), open), 0, 0.05f);
        RunFrames();
    }
}

TEST_F(UnitsTest, ACloseUpThatCanShowNoTurnWholeShowsTheMiddleOfItsUnit) {
    Node& daisy = OpenPlant(DAISY).Owner();
    ZQCameraManager& cameras = *game->CameraManager;
    const Node& camera = cameras.MainCamera->Owner();
    const Bounds body = daisy.GetInChildren<MeshRenderer>()->WorldBounds();
    const Vec3 middle = body.Center();
    const auto isMiddleHidden = [&] {
        const float length = glm::distance(camera.Position(), middle);
        // The ray ends at the middle of the daisy, so scenery behind it does not count. Dividing
        // by the length also makes the direction a unit vector.
        return Physics::Raycast({camera.Position(), (middle - camera.Position()) / length},
                                Layers::Mask(ZQCameraClicker::SCENERY_LAYER), length)
            .has_value();
    };
    const auto addBoard = [&](Vec3 place, Vec3 size) {
        Node& board = scene->AddChild("Board");
        board.Layer = Layers::Named(ZQCameraClicker::SCENERY_LAYER);
        board.SetPosition(place);
        board.Add<BoxCollider>(size);
    };
    // A fence close round it hides its lower half from every side, and from above as far as the camera lifts.
    const Vec3 half = body.Extents() + Vec3(0.02f, 0, 0.02f);
    const float high = body.Size().y * 0.6f;
    for (const Vec3 side : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
        // The cross product gives the horizontal axis along the board. For the side RIGHT it is
        // the z axis, so the board measures 0.02 by the height by 4.
        const Vec3 across = glm::abs(glm::cross(side, UP)) * 4.0f;
        addBoard(Vec3(middle.x, body.Min.y + high / 2, middle.z) + side * glm::dot(glm::abs(side), half),
                 across + UP * high + glm::abs(side) * 0.02f);
    }
    FrameCloseUp(daisy);
    // Both conditions are needed for the pebble to mean something: no turn shows the daisy whole,
    // but its middle can be seen.
    ASSERT_LT(CloseUpSight::VisibleShare(daisy, *cameras.MainCamera), 1);
    ASSERT_FALSE(isMiddleHidden());

    // A pebble before its middle hides a point or two, not enough for another turn to show many more, yet the camera
    // leaves it.
    const Vec3 toCamera = Normalized(camera.Position() - middle);
    // The pebble sits halfway on the line from the camera to the middle, so the view held so far
    // is the one that it blocks.
    addBoard(middle + toCamera * (glm::distance(camera.Position(), middle) * 0.5f), Vec3(0.04f));
    RunSeconds(3);
    EXPECT_FALSE(isMiddleHidden());
}

TEST_F(UnitsTest, ATouchGoesToTheModelItMeetsFirstThoughABigFriendsTouchAreaHoldsIt) {
    Node& chest = Units().GetUnit(CHEST)->Owner();
    Node& giraffe = AddFriend(GIRAFFE).Owner();
    // Frozen, the giraffe cannot walk off while the touches are tried.
    giraffe.Get<ZQCharacter>()->SetIsFreeze(true);
    const Node& camera = Camera::Main->Owner();
    const Vec3 ahead = Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
    const auto model = [](const Node& unit) { return unit.GetInChildren<MeshRenderer>()->WorldBounds(); };
    const auto onScreen = [](Vec3 point) { return Vec2(Camera::Main->WorldToScreenPoint(point)); };
    const auto touched = [](Vec2 place) { return PickingRay().Cast(place, PickingRay::SELECTABLE_LAYER); };
    chest.SetPosition(camera.Position() + ahead * 8.0f);
    // The giraffe stands over the chest, a little beyond it, and its touch area holds the chest's lid.
    const float behind = glm::dot(glm::abs(ahead), model(giraffe).Extents()) * 0.2f;
    giraffe.SetPosition(chest.Position() + ahead * behind);
    RunFrames();
    // Half of the half height above the centre, so three quarters of the way up the chest.
    const Vec2 lid = onScreen(model(chest).Center() + UP * model(chest).Extents().y * 0.5f);
    const Ray ray = Camera::Main->ScreenPointToRay(lid);
    const auto first = Physics::Raycast(ray, Layers::Mask(PickingRay::SELECTABLE_LAYER));
    ASSERT_TRUE(first);
    // A plain ray meets the giraffe's area first. Without this the check on the chest below would
    // pass for any way of picking.
    ASSERT_TRUE(first->Owner().IsWithin(giraffe));

    EXPECT_EQ(touched(lid), &chest);
    EXPECT_EQ(touched(onScreen(model(giraffe).Center())), &giraffe);
    // Beside the giraffe's model, where only its touch area is, the touch is still the giraffe's.
    const Bounds area = giraffe.Get<BoxCollider>()->WorldBounds();
    // Midway between the edge of the model and the edge of the touch area. With half widths of 0.4
    // and 0.8 the touch lands 0.6 from the centre.
    const Vec3 aside = camera.Right() *
                       (glm::dot(glm::abs(camera.Right()), model(giraffe).Extents()) +
                        glm::dot(glm::abs(camera.Right()), area.Extents())) *
                       0.5f;
    EXPECT_EQ(touched(onScreen(model(giraffe).Center() + aside)), &giraffe);
}

TEST_F(UnitsTest, TheTreeMakesRoomForItsPanelUntilReleasedEvenWithoutABubble) {
    IGSkyvine& tree = GrowTree(149);
    std::vector<bool> shifts;
    tree.ClickerCameraCallBackManual = [&](Node*, int, bool shiftLeft) { shifts.push_back(shiftLeft); };
    tree.ActiveSpeechBubble();
    // Level 150 changes the model while the bubble is open, and the camera is told to make room
    // again; this is the second true in the list below.
    GrowTree(150);
    tree.OnReleaseSpeechBubble();
    EXPECT_FALSE(tree.SpeechBubbleObject->Owner().IsActive());

    // With the bubble gone, opening and releasing must still move the camera, which gives the last
    // true and false.
    tree.SpeechBubbleObject->Owner().Destroy();
    tree.ActiveSpeechBubble();
    tree.OnReleaseSpeechBubble();
    EXPECT_THAT(shifts, ElementsAre(true, true, false, true, false));
}

TEST_F(UnitsTest, TheTreeIsPlantedInTwoStepsAndTheWaitEndsWhenThereCanBeNone) {
    creator->NewCreateSkyvine();
    RunFrames(3);
    // After the first step the unit exists but is inactive, and the game does not know its tree
    // yet. Only the second step sets game->Skyvine.
    EXPECT_FALSE(Units().GetUnit(1)->Owner().IsActive());
    EXPECT_FALSE(game->Skyvine);
    creator->StartRoutine(creator->FinishCreateSkyvine());
    RunFrames(4);
    EXPECT_EQ(game->Skyvine->GetLevel(), 1);
    EXPECT_EQ(CoefficientManager::TapBase, 10);

    // Neither table yields a tree, so the routine that waits for one has to end by itself.
    for (const char* rows : {"", "1;Unknown;T;T;1;None;0;0;None;0;0;Red;0;None;0;Red;0;true;;0;0;0#"}) {
        Restart(eTutorialStep::Clicker1);
        TableDataManager::LoadTexts({{"SkyvineInfo", rows}});
        creator->NewCreateSkyvine();
        const RoutineHandle waiting = creator->StartRoutine(creator->FinishCreateSkyvine());
        RunFrames(5);
        // The handle turns false once its routine has ended.
        EXPECT_FALSE(waiting);
        EXPECT_FALSE(game->Skyvine);
    }
}

TEST_F(UnitsTest, PlantsProduceAndArePaidForUnlessTheirRowForbidsLevels) {
    game->IncreaseLife(Red, 250);
    IGFlower& daisy = OpenPlant(DAISY);
    EXPECT_EQ(CoefficientManager::RedTickBase(), 5);
    // The 250 pay for one level and leave 50, so the second command is refused and takes nothing.
    EXPECT_TRUE(daisy.OnCommand());
    EXPECT_FALSE(daisy.OnCommand());
    EXPECT_EQ(CoefficientManager::RedTickBase(), 7);

    EXPECT_FALSE(OpenPlant(FIXED_PLANT).OnCommand());
    // The plant whose row forbids levels takes nothing either: the 50 are still there.
    EXPECT_EQ(Held(Red), 50);

    IGFlower& sunflower = OpenPlant(SUNFLOWER);
    while (sunflower.GetLevel() < 25) sunflower.OnLevelUp();
    // The step cost at level 25 is 10 + 4 * 25 = 110.
    EXPECT_EQ(sunflower.GetReqRes_Step(), 10 + 4 * 25);
    // Starting from 3, each level after the first adds 1, and at level 25 the sum is multiplied by
    // 1.5: 27 * 1.5 = 40.5.
    EXPECT_EQ(CoefficientManager::YellowTickBase(), (3 + 24) * 1.5);
    // The daisy is at level 2, the fixed plant at 1 and the sunflower at 25, which makes 28.
    EXPECT_EQ(Units().GetPlantsLevel(), 2 + 1 + 25);
}

TEST_F(UnitsTest, TheGardenComesBackAsItWasLeftWithItsTreasuresRestocked) {
    const double cost = GrowTree(30).GetReqRes_Step();
    OpenPlant(DAISY).OnLevelUp();
    AddFriend(SHEEP);
    AddFriend(SHEEP);
    // The sheep wander for a while, so the place compared later is one they walked to and not the
    // one they were born on.
    RunSeconds(4);
    const Vec3 place = Units().GetUnit(SHEEP + 1)->Owner().Position();
    Units().RemoveUnit(CHEST);

    Restart();
    EXPECT_EQ(game->Skyvine->GetReqRes_Step(), cost);
    // Level 30 gives (9 + 30) * 2 = 78, worked out again from the saved level.
    EXPECT_EQ(CoefficientManager::TapBase, 78);
    EXPECT_EQ(CoefficientManager::RedTickBase(), 7);
    EXPECT_EQ(TechManager::FindTech(Enum_TechTargetType::Friend, SHEEP)->Value, 2);
    EXPECT_TRUE(IsNear(Units().GetUnit(SHEEP + 1)->Owner().Position(), place, 0.05f));
    // The removed chest is back, and it comes last because it was added after the treasures that
    // the save still held.
    EXPECT_THAT(Units().GetKeyList(eUnitType::Treasure), ElementsAre(CRYSTAL, BLUE_TREASURE, CHEST));

    // Restarting at this tutorial step does not bring the garden back: the tree, the daisy and the
    // sheep are gone and three records remain.
    Restart(eTutorialStep::Clicker1);
    EXPECT_EQ(Units().GetState().UnitInfos.size(), 3u);
}

TEST_F(UnitsTest, KindsSavedByAnotherVersionAreTakenFromTheRecordsAndRows) {
    const double cost = GrowTree(30).GetReqRes_Step();
    OpenPlant(DAISY);
    AddFriend(SHEEP);
    // Works for an enum field of any type: the cast writes 200 whatever the enum's own values are.
    const auto unknown = [](auto& field) { field = static_cast<std::remove_reference_t<decltype(field)>>(200); };
    for (int index : {IGSkyvine::INDEX, int{DAISY}, SHEEP + 0, int{CHEST}}) {
        unknown(Units().GetUnitInfo(index)->UnitType);
    }
    // The cast to a reference throws if the record is of another class, so the test stops there
    // instead of damaging the wrong member.
    auto& chest = dynamic_cast<IGUnitSpecialInfo&>(*Units().GetUnitInfo(CHEST));
    unknown(chest.RewardType);
    unknown(chest.ResType);

    Restart();
    EXPECT_EQ(game->Skyvine->GetReqRes_Step(), cost);
    EXPECT_THAT(Units().GetKeyList(eUnitType::Flower), ElementsAre(DAISY));
    EXPECT_EQ(Units().GetFriendsCount(), 1);
    EXPECT_TRUE(Units().GetUnit(CHEST)->OnCommand());
    EXPECT_GT(Held(Red), 0);
}

TEST_F(UnitsTest, NumbersThatTheGameNeverSavesTakeTheirDefaultsAndTheGardenRunsOn) {
    GrowTree(30);
    OpenPlant(DAISY);
    AddFriend(SHEEP);
    const double tapBase = CoefficientManager::TapBase;
    const double tickBase = CoefficientManager::RedTickBase();

    using Damage = std::function<void(IGUnitInfo&, float)>;
    // Turns a pointer to a member into a function that damages it. Records of another class, such
    // as the sheep's, are passed over, because the pointer cast gives null for them.
    const auto grown = [](double IGUnitLevelupInfo::*member) -> Damage {
        return [member](IGUnitInfo& info, float value) {
            if (auto* record = dynamic_cast<IGUnitLevelupInfo*>(&info)) record->*member = value;
        };
    };
    struct Member {
        const char* Name;
        Damage Change;
        // Used for members that name no values of their own. 1e38 is finite, but its square no
        // longer fits in a float, so a check for finite values alone would let it through to a
        // length or a normalisation.
        std::vector<float> Values = {INFINITY, -INFINITY, NAN, 1e38f, -1.0f};
    };
    const Member members[] = {
        {"PosInCoord.x", [](IGUnitInfo& info, float value) { info.PosInCoord.x = value; }},
        {"PosInCoord.y", [](IGUnitInfo& info, float value) { info.PosInCoord.y = value; }},
        {"PosInCoord.z", [](IGUnitInfo& info, float value) { info.PosInCoord.z = value; }},
        {"RotInCoord.w", [](IGUnitInfo& info, float value) { info.RotInCoord.w = value; }},
        {"RotInCoord.x", [](IGUnitInfo& info, float value) { info.RotInCoord.x = value; }},
        {"RotInCoord.y", [](IGUnitInfo& info, float value) { info.RotInCoord.y = value; }},
        {"RotInCoord.z", [](IGUnitInfo& info, float value) { info.RotInCoord.z = value; }},
        // Friends that never walk, or that run through each other.
        {"SpeedFactor",
         [](IGUnitInfo& info, float value) { info.SpeedFactor = value; },
         {INFINITY, -INFINITY, NAN, 1e38f, -1.0f, 0, 1e-38f, 0.001f, 100, 1000}},
        {"AcqResScale_OnLevelUpCap", grown(&IGUnitLevelupInfo::AcqResScale_OnLevelUpCap)},
        {"ReqResScale_OnLevelUp", grown(&IGUnitLevelupInfo::ReqResScale_OnLevelUp)},
    };
    const int indices[] = {IGSkyvine::INDEX, DAISY, SHEEP};
    for (const auto& [name, damage, values] : members) {
        for (const float value : values) {
            SCOPED_TRACE(testing::Message() << name << " = " << value);
            // Tree, daisy and sheep are damaged in the same load, so each round tries one member
            // and one value on all three.
            Restart(eTutorialStep::Max, [&](QPSerializationData& file) {
                for (int index : indices) damage(*file.unitState->UnitInfos[index], value);
            });
            RunSeconds(10);

            ASSERT_TRUE(game->Skyvine);
            EXPECT_EQ(game->Skyvine->GetLevel(), 30);
            EXPECT_EQ(CoefficientManager::TapBase, tapBase);
            EXPECT_EQ(CoefficientManager::RedTickBase(), tickBase);
            // Checked for each member and not only for SpeedFactor: the sheep keeps 0.6 in its
            // record, and the agent must walk at the same speed.
            EXPECT_EQ(Units().GetUnitInfo(SHEEP)->SpeedFactor, 0.6f);
            EXPECT_EQ(Units().GetUnit(SHEEP)->Owner().Get<NavAgent>()->Speed, 0.6f);
            for (int index : indices) {
                const Node& unit = Units().GetUnit(index)->Owner();
                // A comparison with NaN is false, so this fails for a position that is not a
                // number as well as for one that is far away.
                EXPECT_LT(glm::length(unit.Position()), 100) << index;
                // The rotation must be a unit quaternion. A damaged component left in place would
                // show here as a length other than 1.
                EXPECT_NEAR(
                    glm::length(Vec4(unit.Rotation().x, unit.Rotation().y, unit.Rotation().z, unit.Rotation().w)), 1,
                    0.01f)
                    << index;
            }
        }
    }
}

TEST_F(UnitsTest, AMemberOfAnImpossibleValueTakesItsDefaultAndTheGardenComesBackWhole) {
    GrowTree(30);
    OpenPlant(DAISY);
    AddFriend(SHEEP);
    AddFriend(HEN);
    // Opening the garden clears the fixture's log, and the save is read before that.
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });

    using File = QPSerializationData;
    // Find gives a pointer to the shared pointer, hence the two dereferences. The index must be in
    // the file.
    const auto unit = [](const File& file, int index) -> IGUnitInfo& {
        return **file.unitState->UnitInfos.Find(index);
    };
    const auto level = [&](const File& file, int index) -> int& {
        return dynamic_cast<IGUnitLevelupInfo&>(unit(file, index)).CurrentLevel;
    };
    // One tick beyond the last that a DateTime can hold, as the counterpart to the -1 used for the
    // attendance.
    const DateTime pastTheCalendar{DateTime::MAX_TICKS + 1};
    struct Case {
        const char* Member; ///< As the warning names it.
        std::function<void(File&)> Damage;
        // Gets the file as saved after the repair, so it sees what the next start would load.
        std::function<void(const File&)> ExpectRepaired;
    };
    // In this order, since each starts from the garden that the one before left.
    const Case cases[] = {
        {"IGUnitCollectInfo.UnitType", [&](File& file) { unit(file, SHEEP).UnitType = eUnitType::Flower; },
         [&](const File& file) { EXPECT_EQ(unit(file, SHEEP).UnitType, eUnitType::Friends); }},
        {"IGUnitLevelupInfo.UnitType", [&](File& file) { unit(file, DAISY).UnitType = eUnitType::Treasure; },
         [&](const File& file) { EXPECT_EQ(unit(file, DAISY).UnitType, eUnitType::Flower); }},
        {"IGUnitLevelupInfo.UnitType", [&](File& file) { unit(file, IGSkyvine::INDEX).UnitType = eUnitType::Friends; },
         [&](const File& file) { EXPECT_EQ(unit(file, IGSkyvine::INDEX).UnitType, eUnitType::Skyvine); }},
        {"IGUnitSpecialInfo.UnitType", [&](File& file) { unit(file, CHEST).UnitType = eUnitType::Skyvine; },
         [&](const File& file) { EXPECT_EQ(unit(file, CHEST).UnitType, eUnitType::Treasure); }},
        {"UserInfo.AttendanceCheck", [](File& file) { file.UserInfo.AttendanceCheck = DateTime{-1}; },
         [](const File& file) { EXPECT_TRUE(file.UserInfo.AttendanceCheck.IsNever()); }},
        {"UserCollectionInfo.updateDateTime",
         [&](File& file) {
             auto& collection = *file.CollectionInfo.emplace_back(std::make_shared<UserCollectionInfo>());
             collection.ID = 7;
             collection.updateDateTime = pastTheCalendar;
         },
         [](const File& file) {
             ASSERT_EQ(file.CollectionInfo.size(), 1u);
             EXPECT_EQ(file.CollectionInfo[0]->ID, 7);
             EXPECT_TRUE(file.CollectionInfo[0]->updateDateTime.IsNever());
         }},
        {"IGUnitLevelupInfo.CurrentLevel", [&](File& file) { level(file, IGSkyvine::INDEX) = -1; },
         [&](const File& file) { EXPECT_EQ(level(file, IGSkyvine::INDEX), 0); }},
        {"IGUnitLevelupInfo.CurrentLevel", [&](File& file) { level(file, DAISY) = -1; },
         [&](const File& file) { EXPECT_EQ(level(file, DAISY), 0); }},
        {"IGUnitLevelupInfo.CurrentLevel", [&](File& file) { level(file, DAISY) = 1'000'001; },
         [&](const File& file) { EXPECT_EQ(level(file, DAISY), 1'000'000); }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(testing::Message() << damaged.Member << " of case " << &damaged - cases);
        // Emptied before each case, so that the warning found below belongs to this damage and not
        // to an earlier one.
        warnings.clear();
        Restart(eTutorialStep::Max, damaged.Damage);
        RunSeconds(2);

        // One bad member must cost nothing else: tree, daisy, both friends and the three treasures
        // are all still there.
        ASSERT_TRUE(game->Skyvine);
        ASSERT_THAT(Units().GetKeyList(eUnitType::Flower), ElementsAre(DAISY));
        ASSERT_EQ(Units().GetFriendsCount(), 2);
        ASSERT_THAT(Units().GetKeyList(eUnitType::Treasure), testing::SizeIs(3));
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(damaged.Member)));
        // Saving and reading the file back shows that the repaired value itself is stored and not
        // merely put right in memory.
        game->FileSave();
        File next;
        ASSERT_TRUE(FileAccesser::LoadToMemory(PathBinder::QPSDataPath(), next));
        damaged.ExpectRepaired(next);
    }
}

TEST_F(UnitsTest, TheWalletAndTimesOfADamagedSaveGoOnFromZero) {
    game->IncreaseLife(Red, 50);
    for (const double value : {double(INFINITY), -double(INFINITY), double(NAN), -1.0}) {
        SCOPED_TRACE(value);
        Restart(eTutorialStep::Max, [&](QPSerializationData& file) {
            UserInfo& user = file.UserInfo;
            user.Life[ToInt(Red)] = user.PlayTime = user.AccPlayTime = value;
            user.PropertyCumulativeAmount[ToInt(Red)] = user.PropertyLastEventLog[ToInt(Red)] = value;
            user.Diamond = -2'147'483'628;
        });
        RunSeconds(10);
        const UserInfo& user = save->UserInfo;
        // NaN equals nothing, not even itself, so equality with 0 also shows that no such value is
        // left.
        EXPECT_EQ(std::tuple(user.PlayTime, user.AccPlayTime, user.PropertyLastEventLog[ToInt(Red)]),
                  std::tuple(0, 0, 0));
        EXPECT_EQ(game->Diamond(), 0);
        game->IncreaseLife(Red, 10);
        // Exactly 10 in each round: the damaged amount was replaced by 0, and neither the first 50
        // nor an earlier round's 10 is left in it.
        EXPECT_EQ(Held(Red), 10);
        EXPECT_EQ(user.PropertyCumulativeAmount[ToInt(Red)], 10);
    }
}

TEST_F(UnitsTest, RecordsThatCannotBecomeUnitsAreLoggedAndSkipped) {
    UnitManagerState state;
    const auto add = [&](std::shared_ptr<IGUnitInfo> info, int index, eUnitType type, const char* name) {
        info->SetInfo(index, DAISY, type, name, true);
        state.UnitInfos[index] = info;
    };
    // Three records cannot become units: a name that leads out of its own kind's folder, an index
    // that the chest already holds, and a friend whose record is only the base class. The last one
    // is sound and must still be made after them.
    add(std::make_shared<IGUnitLevelupInfo>(), 5, eUnitType::Flower, "../Friends/Hen");
    add(std::make_shared<IGUnitLevelupInfo>(), CHEST, eUnitType::Flower, "Daisy");
    add(std::make_shared<IGUnitInfo>(), 6, eUnitType::Friends, "Hen");
    add(std::make_shared<IGUnitLevelupInfo>(), DAISY, eUnitType::Flower, "Daisy");
    creator->CreateUnitAll(state);

    EXPECT_THAT(Units().GetKeyList(eUnitType::Flower), ElementsAre(DAISY));
    EXPECT_EQ(Units().GetFriendsCount(), 0);
    EXPECT_TRUE(Logged("PreFab is null!"));
    EXPECT_TRUE(Logged("CreateUnit failed : Daisy"));
}

TEST_F(UnitsTest, AHeartTakesTouchesOnlyWhileItShowsAndPaysOnce) {
    IGFriends& sheep = AddFriend(SHEEP);
    Node& bubble = sheep.SpeechBubbleObject->Owner();
    // Aimed a little above the bubble's origin in its own space, and worked out on each call so
    // that it follows the bubble.
    const auto touched = [&] { return Touched(bubble.TransformPoint(UP * 0.1f), PickingRay::BUBBLE_LAYER); };
    EXPECT_EQ(touched(), nullptr);

    Units().RegenerateHeart_ToFriends(Yellow, 10);
    // The first heart is still waiting, so this one is dropped: 10 yellow are paid later and no
    // green.
    Units().RegenerateHeart_ToFriends(Green, 99);
    ASSERT_EQ(touched(), &bubble);
    bubble.Get<SelectableEventDelegate>()->OnClick();
    // The click just before has already collected the heart, so this second one must pay nothing.
    sheep.OnClickSpeechBubble();
    EXPECT_EQ(Held(Yellow), 10);
    EXPECT_EQ(Held(Green), 0);
    EXPECT_EQ(touched(), nullptr);

    sheep.SetSB_Heart(Red, 5);
    // An emotion takes the place of the red heart, so the click that follows finds nothing to pay.
    sheep.SetBubbleEmotion(true, EyeBall::eEmotion::Love);
    RunFrames();
    EXPECT_TRUE(sheep.SpeechBubbleObject->Bubble_Heart->IsActiveInTree());
    sheep.OnClickSpeechBubble();
    EXPECT_EQ(Held(Red), 0);

    // Without its bubble the friend must accept both calls and report that no heart is set up.
    bubble.Destroy();
    sheep.SetSB_Heart(Red, 5);
    sheep.SetBubbleEmotion(false, EyeBall::eEmotion::Normal);
    EXPECT_FALSE(sheep.IsResSBSettedUp());
}

TEST_F(UnitsTest, TreasuresCountInTapsAndOnlyFourResourcesCanBeCollected) {
    EXPECT_TRUE(Units().GetUnit(CRYSTAL)->OnCommand());
    EXPECT_EQ(Held(Starlight), 7);
    GrowTree(1);
    EXPECT_TRUE(Units().GetUnit(CHEST)->OnCommand());
    // With a tree at level 1 a tap is worth 10, so the chest pays as much as 30 taps.
    EXPECT_EQ(Held(Red), 300);
    // Blue is not among the resources that can be collected, so the command is refused and the
    // wallet stays as it was.
    EXPECT_FALSE(Units().GetUnit(BLUE_TREASURE)->OnCommand());
    EXPECT_EQ(Held(Blue), 0);
}

TEST_F(UnitsTest, APreviewIsFittedColouredAndNeverActs) {
    Node& listed = *Templates::Instantiate(UnitManager::TemplateKey(eUnitType::Friends, "Hen"));
    listed.Add<IGShopFriends>().OnCreate();
    const Vec3 extents = listed.GetInChildren<MeshRenderer>()->WorldBounds().Extents();
    // The larger of the half width and half height is fitted to 0.055, so the model is 0.11 across
    // on that side. Depth is not considered.
    EXPECT_NEAR(std::max(extents.x, extents.y), 0.055f, 1e-4);

    Node& standing = listed.Duplicate();
    auto& preview = *standing.Get<IGShopUnit>();
    preview.OnCreate();
    // Only the copy is a 3D preview, and the same state then gives two results: the copy turns
    // gray while the listed one keeps the standard material.
    preview.Set3DPreview(true);
    preview.OnUnlockableState();
    listed.Get<IGShopUnit>()->OnUnlockableState();
    EXPECT_EQ(standing.GetInChildren<MeshRenderer>()->SharedMaterial(), Materials::Find(Materials::GRAY));
    EXPECT_EQ(listed.GetInChildren<MeshRenderer>()->SharedMaterial(), Materials::Find(Materials::STANDARD));

    const int errors = Log::ErrorCount();
    // Half a day and 21 seconds give a living hen time to walk, start a lap or go to sleep. The
    // preview must do none of this, log no error and take no touch.
    PassTwelveHours();
    RunSeconds(21);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(standing.Position(), Vec3(0));
    EXPECT_FALSE(ChickenUniqueBehavior::BossChicken);
    EXPECT_NE(Touched(UP * 0.01f, PickingRay::SELECTABLE_LAYER), &standing);
}

} // namespace
