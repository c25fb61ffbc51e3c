/*
 * Builds the penguin's flying game: the jetty, the pilot with its animations and wing trails, the
 * camera mount, the scenery of the flight and a row of firs. `BuildPenguinStage` hands these to
 * the `PenguinGameManager`, which holds them from then on. The penguin is made first because the
 * mount follows its node. The scenery is laid out in world directions, whereas the rest stands
 * relative to the stage.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/penguin/ChaseMount.h"
#include "minigames/penguin/EndlessScenery.h"
#include "minigames/penguin/Penguin.h"
#include "minigames/penguin/PenguinGameManager.h"
#include "scenes/minigames/MiniGames.h"
#include "scenes/templates/Figure.h"

namespace {

/// On the ice of the jetty's model, just ahead of the spring.
const Vec3 START{0, 0.32f, 6.55f};

// Four stretches of 80 make a row of 320, the same length that is handed to `EndlessScenery`. An
// even number keeps the two alternating models in turn where the row starts again.
constexpr int STRETCHES = 4;
constexpr float STRETCH_LENGTH = 80;
constexpr float FIRST_STRETCH = 80;
/// The middle of the open sea, a square of 2000 that begins far out under the island's own sea.
constexpr float OPEN_SEA = 1150;

ParticleSystem& AddWingTrail(Node& body, std::string_view wingName) {
    const Node* wing = body.Find(wingName);
    Node* tip = wing ? wing->Find("Hand") : nullptr;
    // The trail hangs from the hand within the named wing; if the wing or its hand is not found,
    // it hangs from the body, so there is a trail in any case.
    Node& node = (tip ? *tip : body).AddChild("Trail");
    auto& ribbon = node.Add<TrailRenderer>();
    ribbon.Width = 0.09f;
    ribbon.Seconds = 0.45f;

    auto& sparkles = node.Add<ParticleSystem>();
    ParticleSettings& look = sparkles.Settings;
    look.Shape = ParticleShape::Sparkle;
    look.OtherColor = Rgb(0xFFE27A);
    look.Loop = true;
    // At 26 a second, living up to 0.9 seconds, about 23 sparkles are out at once, which stays
    // below the limit of 32.
    look.Rate = 26;
    look.MaxParticles = 32;
    look.Radius = 0.15f;
    look.Lifetime = {0.5f, 0.9f};
    look.Size = {0.18f, 0.36f};
    look.EndSize = 0.3f;
    return sparkles;
}

Penguin& AddPenguin(Node& stage) {
    Node& node = stage.AddChild("PenguinPilot");
    node.SetLocalPosition(START);
    // The model has to be attached before the animator is set up, since the clips come from it.
    const Figure figure(node, "PenguinPilot");
    node.Add<RigidBody>();
    // A flap can start from any state and ends in "Fly". If "flying" is false by then, the way
    // leads on to "Idle", and from there to "Walk" if "walk" is set. There is no direct way from
    // "Fly" to "Walk".
    node.Add<Animator>()
        .AddState("Idle", figure.Clip("Idle"))
        .AddState("Walk", figure.Clip("Walk"))
        .AddState("Fly", figure.Clip("Fly"))
        .AddState("Flap", figure.Clip("Flap"))
        .WhenBool("Idle", "Fly", "flying", true)
        .WhenBool("Walk", "Fly", "flying", true)
        .WhenBool("Fly", "Idle", "flying", false)
        .WhenBool("Idle", "Walk", "walk", true)
        .WhenBool("Walk", "Idle", "walk", false)
        .WhenTrigger(Animator::ANY_STATE, "Flap", "flap")
        .WhenFinished("Flap", "Fly");

    auto& penguin = node.Add<Penguin>();
    penguin.LeftHandTrail = AddWingTrail(figure.Root, "WingL");
    penguin.RightHandTrail = AddWingTrail(figure.Root, "WingR");
    return penguin;
}

Node& AddCameraMount(Node& stage, Node& penguin) {
    auto& mount = stage.AddChild("FollowSideCam").Add<ChaseMount>();
    mount.Target = penguin;
    mount.Offset = {-0.8f, 1.9f, -7.2f};
    mount.Facing = Euler(10, 17, 0);
    // The same height at which the flight scenery is laid.
    mount.Floor = Penguin::BOUND_Y;
    return mount.Owner();
}

Node& AddFlightScenery(Node& stage) {
    Node& scenery = stage.AddChild("FlightScenery");
    // Undoes the turn of the stage, so that the pieces placed along `RIGHT` run along the world's
    // x. Of the stage's position only z is taken over; x starts at the world's 0.
    scenery.SetRotation(NO_ROTATION);
    scenery.SetPosition({0, Penguin::BOUND_Y, stage.Position().z});
    const auto add = [&](const std::string& model, Vec3 place) {
        Node& piece = Figure(scenery, model, model).Root;
        piece.SetLocalPosition(place);
        piece.Add<EndlessScenery>(STRETCHES * STRETCH_LENGTH);
    };
    for (int i = 0; i < STRETCHES; ++i) {
        // Gives 80, 160, 240 and 320, with models 1, 2, 1 and 2.
        const float x = FIRST_STRETCH + STRETCH_LENGTH * static_cast<float>(i);
        add(fmt::format("FlightStretch{}", i % 2 + 1), RIGHT * x);
    }
    // With half its 2000 on either side the sea starts at 150, beneath the later stretches; being
    // 0.1 lower keeps it from flickering through them.
    add("OpenSea", {OPEN_SEA, -0.1f, 0});
    // Hidden until the game, which holds it as its environment, switches it on.
    scenery.SetActive(false);
    return scenery;
}

/// One of the row of firs that hides the jetty from the garden.
Node& AddScreen(Node& stage, size_t index) {
    // Indices 0 to 3 give x of -1.5, -0.5, 0.5 and 1.5, and z of -0.75, -1.25, -1.25 and -0.75: a
    // shallow curve about the middle of the jetty.
    const float x = static_cast<float>(index) - 1.5f;
    Node& fir = Figure(stage, "PenguinScreen", "Screen").Root;
    fir.SetLocalPosition({x, 0, std::abs(x) * 0.5f - 1.5f});
    return fir;
}

} // namespace

void BuildPenguinStage(Node& stage) {
    const Figure jetty(stage, "PenguinRamp");
    jetty.AddScenery(jetty.SolidCorners());
    auto& game = stage.Add<PenguinGameManager>();
    game.penguin = AddPenguin(stage);
    game.penguin->FollowSideCam = AddCameraMount(stage, game.penguin->Owner());
    game.Environment_Penguin = {AddFlightScenery(stage)};
    // The game's own array decides how many firs there are; the centring in `AddScreen` suits
    // four.
    for (size_t i = 0; i < game.foldingScreens.size(); ++i) game.foldingScreens[i] = AddScreen(stage, i);
}
