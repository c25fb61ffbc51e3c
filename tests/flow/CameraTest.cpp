/*
 * Drives the camera manager through simulated frames and finger input, and compares where the view
 * ends up, its orbit angles and its zoom with what the chosen rig should give. A test picks a rig,
 * runs enough frames for the move to finish and then measures. The fixture adds one target node to
 * the managers of its base. Angles and zoom can be read at once, but most positions need frames to
 * settle.
 */
#include "engine/render/Camera.h"
#include "flow/FlowTest.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/camera/ZQCameraOrbital.h"
#include "scenes/kit/Kit.h"

namespace {

class CameraTest : public FlowTest {
protected:
    CameraTest() {
        target = Node::Create("Target");
        // The box's diagonal is sqrt(4 + 4 + 1) = 3, and the drag test derives its framed zoom of
        // 4.5 from it, so a new size changes that number too.
        target->Add<BoxCollider>(Vec3(2, 2, 1));
        clicker = cameras->NowCamera->Owner().Get<ZQCameraClicker>();
    }

    static Node& Pose(Vec3 position, float pitch = 0, float yaw = 0) {
        Node& pose = Node::Create("Pose");
        pose.SetPosition(position);
        pose.SetRotation(Euler(pitch, yaw, 0));
        return pose;
    }
    // Measured at MainCamera, not at the rig in NowCamera, so the checks compare the view itself
    // and not the place the rig asks for.
    Vec3 Eye() const { return cameras->MainCamera->Owner().Position(); }

    Handle<Node> target;
    Handle<ZQCameraClicker> clicker;
};

TEST_F(CameraTest, TheTreeIsFramedByItsGradeAndShiftedLeftForAPanel) {
    cameras->SetCamera_ClickerManual(target, 5, false);
    RunSeconds(4);
    EXPECT_TRUE(IsNear(Eye(), cameras->CalcCameraPos_FromAngleZoomTarget(
                                  cameras->SVCamYAngle[5], cameras->SVCamYOffset[5], cameras->SVCamZoom[5])));
    cameras->SetCamera_ClickerManual(target, 5, true);
    RunSeconds(4);
    // With the panel the eye moves to positive x by a quarter of the zoom distance, which puts the
    // tree left of the middle.
    EXPECT_NEAR(Eye().x, 0.25f * cameras->SVCamZoom[5], 1e-3);
}

TEST_F(CameraTest, ADragTurnsItAfterAMomentAndPinchAndWheelZoomWithinTheTargetsLimits) {
    cameras->SetCamera_Clicker(target, false);
    // A diagonal of 3, at one and a half units for each.
    const float framed = 4.5f;
    EXPECT_FLOAT_EQ(cameras->GetCameraZoom(), framed);

    const float yaw = clicker->xOrbit;
    Press(MIDDLE);
    Slide(MIDDLE, {0.6f, 0.5f}, 6);
    // The first tenth of the screen turns nothing, because the drag is still too young. Only the
    // second slide, after three more frames, counts.
    EXPECT_EQ(clicker->xOrbit, yaw);
    RunFrames(3);
    Slide({0.6f, 0.5f}, {0.7f, 0.5f}, 6);
    // A tenth of the screen's width counts as 128, and 128 * 0.3 gives a turn of 38.4.
    EXPECT_NEAR(clicker->xOrbit - yaw, 128 * 0.3f, 0.01);

    Press(MIDDLE, 1);
    // Finger 0 still rests at 0.7, so the gap grows from 0.2 to 0.6 of the width and zooms in
    // until the lower limit, 0.6 * 4.5 = 2.7, stops it.
    Slide(MIDDLE, {0.1f, 0.5f}, 60, 1);
    EXPECT_FLOAT_EQ(cameras->GetCameraZoom(), 0.6f * framed);
    // Both fingers must be gone before the wheel turns, or the pinch would go on acting on the
    // zoom. Red is noted here to show that the wheel pays no tap.
    Input::Feed::CancelTouches();
    const double red = Red();
    for (int i = 0; i < 40; ++i) {
        Input::Feed::TurnWheel(-1);
        RunFrames();
    }
    // Forty notches are more than enough, so the zoom rests on its upper limit, 5 * 4.5 = 22.5.
    EXPECT_FLOAT_EQ(cameras->GetCameraZoom(), 5 * framed);
    EXPECT_EQ(Red(), red);
}

TEST_F(CameraTest, NoOrbitKeepsSpinningWhileTheFingerIsOverTheInterface) {
    Kit::Group(Canvas::Create("Layer", 0), "Panel", At::Right(0, 0, 400, 1080)).Blocking();
    for (bool isPhotoMode : {false, true}) {
        isPhotoMode ? cameras->SetCamera_LookAround(target, false) : cameras->SetCamera_Clicker(target, false);
        const float start = cameras->GetXOrbitAngle();
        Press(MIDDLE);
        Slide(MIDDLE, {0.95f, 0.5f}, 30);
        const float turned = cameras->GetXOrbitAngle();
        EXPECT_GT(turned, start);
        // The finger stays down and still over the panel, so a turn in these ten frames could only
        // come from leftover spin.
        RunFrames(10);
        EXPECT_EQ(cameras->GetXOrbitAngle(), turned);
        Release({0.95f, 0.5f});
        RunFrames();
    }
}

TEST_F(CameraTest, APoseThatLooksAboveTheHorizonGivesTheLowestPitch) {
    const Node& pose = Pose({0, 0, -10}, -10);
    cameras->SetCamera_ClickerDest(target, &pose);
    RunFrames();
    // A pitch of -10 is raised to the smallest orbit angle and not taken over as it is.
    EXPECT_EQ(cameras->GetYOrbitAngle(), clicker->CameraSettings.orbital.minAngleY);
    cameras->SetCamera_LookAround(target, &pose);
    RunFrames();
    EXPECT_EQ(cameras->GetYOrbitAngle(), clicker->CameraSettings.orbital.minAngleY);
}

TEST_F(CameraTest, TheStaticRigTakesOverWithoutAJumpStandsWithTimeAndReportsItsArrivalOnce) {
    int arrivals = 0;
    const Vec3 start = Eye();
    cameras->MoveTo_Pos_Static(&Pose({5, 2, 0}), [&](bool) { ++arrivals; });
    // The engine still steps by a sixtieth of a second each frame, so only the scale can hold the
    // camera at its start.
    Time::Scale = 0;
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Eye(), start));

    Time::Scale = 1;
    RunSeconds(1);
    EXPECT_EQ(arrivals, 0);
    RunSeconds(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(Eye(), {5, 2, 0}, 0.01f));
}

TEST_F(CameraTest, TheFollowingRigsStickToAMovingTarget) {
    cameras->SetCamera_ClickerStork(target, 7, 12);
    target->SetPosition({30, 9, 0});
    // One frame after a jump of some 31 units the distance is already 7 again, so this rig may not
    // ease towards its target.
    RunFrames();
    EXPECT_NEAR(glm::distance(Eye(), target->Position()), 7, 1e-3);

    cameras->SetCamerasParent(ZQCameraManager::FIXED_FOLLOW, target);
    cameras->Attach_PosTo_Penguin();
    target->SetPosition({60, 1, 0});
    // No frame runs after the target moves, so the eye has to hang on the target itself and not be
    // updated each step.
    EXPECT_TRUE(IsNear(Eye(), {60, 1, 0}));
}

TEST_F(CameraTest, ALookAtTheTreeKeepsTheStoredAreaAndTheTourEndsAtTheTree) {
    using Area = LookAround::eArea;
    LookAround& areas = *stages->SubSystem_Clicker;
    areas.WellPos = target;
    areas.WellPosDestCam = Pose({0, 5, -5}, 45);
    EXPECT_EQ(stages->Clicker_ChangeTargetNext(), Area::Desert);
    EXPECT_EQ(stages->Clicker_ChangeTargetNext(), Area::Well);
    stages->Clicker_ChangeTarget(Area::Skyvine);
    cameras->SetCamera_ClickerManual(&Pose({9, 0, 9}), 1, false);
    // Skyvine was only looked at. Well is still the stored area, so the camera returns to Well's
    // pose and the tour goes on with Tundra.
    stages->Clicker_RestoreTarget();
    RunSeconds(4);
    EXPECT_TRUE(IsNear(Eye(), {0, 5, -5}));

    for (Area next : {Area::Tundra, Area::Glacier, Area::Hill, Area::Skyvine}) {
        EXPECT_EQ(stages->Clicker_ChangeTargetNext(), next);
    }
}

TEST_F(CameraTest, AStageTakesCameraAndInputModeAlong) {
    // The pose must be set before the stage changes, because the change hands it to the camera as
    // its target.
    cameras->CameraPos_Penguin = Pose({20, 2, 0});
    stages->ChangeSubSystem(SubSystemManager::eSubSystem::Penguin);
    EXPECT_EQ(cameras->NowCamera->TargetTransform, cameras->CameraPos_Penguin);
    EXPECT_EQ(ZQUserInput::Instance->NowInputMode, eInputMode::InGame_PenguinFly);
    stages->ChangeSubSystem(SubSystemManager::eSubSystem::TreeClicker);
    EXPECT_EQ(ZQUserInput::Instance->NowInputMode, eInputMode::InGame_Clicker);
}

} // namespace
