/*
 * Takes the cannon ball through one full round with simulated presses: choosing it, aiming,
 * charging, flying, showing the result and being ready again. The fixture builds a small scene
 * with a camera, because a tap is worked out from where a node appears on the screen. The label
 * and the ball's state are read after each stage, and the stages have to run in this order.
 */
#include "engine/input/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "flow/FlowTest.h"
#include "minigames/cannon/CannonBall.h"
#include "minigames/cannon/CannonManager.h"
#include "minigames/penguin/ZQInput_InGame_PenguinFly.h"

namespace {

using State = CannonBall::State;

/// A ball on a post, seen from the side, and another selectable thing next to it.
class CannonTest : public FlowTest {
protected:
    // The post's box is 2 high around the origin, so its top is at 1, and a ball of radius 0.25
    // rests with its centre at 1.25.
    static constexpr Vec3 START{0, 1.25f, 0};

    CannonTest() {
        Node::Create("Toy", [this](Node& toy) {
            Node& view = toy.AddChild("View");
            view.SetPosition({8, 1, 0});
            view.LookAt(START);
            view.Add<Camera>();
            toy.AddChild("Post").Add<BoxCollider>(Vec3(0.3f, 2, 0.3f)).Solid = true;

            auto& info = toy.Add<CannonInfo>();
            info.infoLabel = label = toy.AddChild("Label").Add<Label>();
            toy.Add<CannonManager>().cannonInfoUI = info;

            other = AddSelectable(toy, START + FORWARD * -2.0f);
            Node& node = AddSelectable(toy, START);
            node.Add<RigidBody>();
            ball = node.Add<CannonBall>();
            ball->inputSystem = toy.Add<ZQInput_InGame_PenguinFly>();
        });
        RunFrames();
    }

    static Node& AddSelectable(Node& toy, Vec3 position) {
        Node& node = toy.AddChild("Ball");
        node.SetPosition(position);
        // Picking looks at this layer, so both balls can be hit and only the cannon ball may
        // react.
        node.Layer = Layers::Named(PickingRay::SELECTABLE_LAYER);
        node.Add<SphereCollider>(0.25f);
        return node;
    }

    void Tap(const Node& node) {
        // Turns the pixel position into a fraction of the screen and flips it, since presses count
        // their height from the opposite edge.
        const Vec2 point = Vec2(Camera::Main->WorldToScreenPoint(node.Position())) / Screen::Size();
        Press({point.x, 1 - point.y});
        Release({point.x, 1 - point.y});
    }

    Handle<CannonBall> ball;
    Handle<Node> other;
    Handle<Label> label;
};

TEST_F(CannonTest, IsAimedChargedShotAndMadeReadyAgain) {
    Tap(*other);
    EXPECT_EQ(label->Text(), "Ready");
    Tap(ball->Owner());
    EXPECT_EQ(label->Text(), "Angle");

    // Dividing by the aspect ratio makes both distances half the screen's height in pixels, which
    // gives a true 45 degrees on any screen shape.
    const Vec2 diagonal{0.5f / Screen::Aspect(), 0.5f};
    Press(diagonal);
    RunSeconds(2);
    EXPECT_EQ(label->Text(), "2");
    EXPECT_NEAR(ball->resultAngle, 45, 0.2);
    Release(diagonal);
    RunSeconds(1.1);
    ASSERT_EQ(ball->gameState, State::Power);
    // The 45 degrees held during the press end up as 35.
    EXPECT_NEAR(ball->resultAngle, 35, 0.5);

    Press(MIDDLE);
    RunFrames(11);
    Release(MIDDLE);
    EXPECT_EQ(ball->power, 480);
    RunSeconds(3.5);
    ASSERT_EQ(ball->gameState, State::Fly);
    EXPECT_EQ(label->Text(), "");

    // 9.6 a second, 35 degrees from the vertical.
    RunSeconds(3);
    ASSERT_EQ(ball->gameState, State::Result);
    EXPECT_NEAR(ball->flightDistance, 9.6f, 0.6f);
    EXPECT_FLOAT_EQ(std::stof(label->Text()), ball->flightDistance);
    EXPECT_TRUE(IsNear(ball->Owner().Position(), START, 0.02f));
    Tap(ball->Owner());
    EXPECT_EQ(label->Text(), "Ready");
}

} // namespace
