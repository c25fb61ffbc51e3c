// The fixtures for trying the engine out, which no scene of the game carries, placed in a scene of their own.

#include "data/DataTest.h"
#include "devtools/TestComponents.h"
#include "engine/EngineTest.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"

namespace {

class TestComponentsTest : public DataTest {
protected:
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            Engine::Step(1.0 / 60);
        }
    }

    SimulatedClock clock;
};

TEST_F(TestComponentsTest, TheScaleTesterScalesTheSystemAndItsParent) {
    Handle<PSScaler> scaler;
    Node::Create("Parent", [&](Node& parent) {
        Node& node = parent.AddChild("System");
        node.Add<ParticleSystem>();
        scaler = node.Add<PSScaler>();
    });
    RunFrames();
    scaler->sliderValue = 2;
    scaler->parentSliderValue = 0.5f;
    scaler->scaleMode = ParticleSettings::Scaling::Shape;
    RunFrames();

    const Node& node = scaler->Owner();
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    EXPECT_EQ(node.Parent()->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(node.Get<ParticleSystem>()->Settings.ScalingMode, ParticleSettings::Scaling::Shape);
    // The cells of its mode control, which scripts find by their captions.
    for (const char* control : {"Hierarchy", "Local", "Shape"}) {
        EXPECT_TRUE(Scenes::Find(control)) << control;
    }
}

TEST_F(TestComponentsTest, TheEmissionTesterBurstsTenParticlesEverySecond) {
    const Handle<EmitExamples> examples = Node::Create("Examples").Add<EmitExamples>();
    RunFrames();
    const ParticleSystem& system = *examples->system_;
    EXPECT_EQ(system.Owner().Name, "Particle System");
    // Turned to emit upwards.
    EXPECT_TRUE(IsNear(system.Owner().LocalRotation() * FORWARD, UP));
    EXPECT_EQ(system.Settings.Color, Color(0, 1, 0, 1));
    EXPECT_EQ(system.Settings.Size.Min, 0.5f);

    // The system's own stream brings at most one particle a frame.
    int bursts = 0;
    for (int frame = 0; frame < 3 * 60 + 2; ++frame) {
        const int before = system.ParticleCount();
        RunFrames();
        bursts += system.ParticleCount() - before >= 10;
    }
    EXPECT_EQ(bursts, 3);
}

TEST_F(TestComponentsTest, TheLoggingFixturesWriteTheirLines) {
    Node::Create("Fixtures", [](Node& node) {
        node.Add<Label>();
        node.Add<ZQFileDialog>();
        node.Add<PrintDebug>();
    });
    RunFrames();
    Scenes::Find("Fixtures")->Get<PrintDebug>()->Print();
    EXPECT_THAT(log, testing::ElementsAre("<color=yellow>Test!</color>\n", "Button Cliccked"));
}

} // namespace
