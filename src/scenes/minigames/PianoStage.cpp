/*
 * Builds the piano with its eight keys and the hint shown during play. Each key is a node with a
 * collider, a burst of stars, a model and an animator that ties the stars to the press. The keys
 * refer to the piano and the piano lists the keys, so the `ZQPiano` is added before them.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/piano/ZQPiano.h"
#include "scenes/garden/Particles.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigames/MiniGames.h"
#include "scenes/templates/Figure.h"

namespace {

struct KeyLook {
    const char* Name;
    /// Of the dot on the key's model.
    uint32_t Color;
};

// The position in this table is also the place on the keyboard, the number of the model less one
// and the value of the note, so the order must not change by itself. Index 4 is "KeySol", with the
// model "PianoKey5".
constexpr std::array<KeyLook, 8> KEYS{{
    {"KeyDo", 0xF0605D},
    {"KeyRe", 0xF79A45},
    {"KeyMi", 0xFBD94E},
    {"KeyFa", 0x62C370},
    {"KeySol", 0x56D6E0},
    {"KeyLa", 0x4F86E8},
    {"KeySi", 0xA77BEE},
    {"KeyDo1", 0xFB9CCB},
}};

// The eight keys run from -1.05 to 1.05, centred on the piano.
constexpr float KEY_SPACING = 0.3f;
/// The dot of the lowest key, on the piano's model.
const Vec3 FIRST_KEY{-3.5f * KEY_SPACING, 0.89f, -0.61f};

ZQPianoKey& AddKey(ZQPiano& piano, int index) {
    const KeyLook& look = KEYS[index];
    Node& node = piano.Owner().AddChild(look.Name);
    node.SetLocalPosition(FIRST_KEY + RIGHT * (KEY_SPACING * static_cast<float>(index)));
    node.Layer = Layers::Named(ZQPianoKey::LAYER);
    // As wide as the spacing, so neighbouring keys meet without a gap in which a touch would be
    // lost.
    node.Add<BoxCollider>(Vec3(KEY_SPACING, 0.14f, 0.9f), FORWARD * 0.18f);

    auto& stars = node.AddChild("Stars").Add<ParticleSystem>();
    stars.Settings = Particles::Rise(ParticleShape::Star, look.Color, look.Color, 4, 0.15f, 0.08f);
    // Low enough to leave the songbook readable.
    stars.Settings.Speed = {0.5f, 1.1f};
    const Figure figure(node, fmt::format("PianoKey{}", index + 1));
    // "Rest" needs no clip. Because "Pressed" can be entered from any state, a key need not come
    // back to rest before it is struck again. The callback outlives this function and therefore
    // keeps its own handle to the stars.
    node.Add<Animator>()
        .AddState("Rest")
        .AddState("Pressed", figure.Clip("Pressed"))
        .WhenTrigger(Animator::ANY_STATE, "Pressed", "Pressed")
        .WhenFinished("Pressed", "Rest")
        .OnState("Pressed", [stars = Handle(&stars)](Animator&) { stars->Play(); });

    auto& key = node.Add<ZQPianoKey>();
    key.NoteKey = static_cast<ZQPianoKey::eScaleNote>(index);
    key.Piano = piano;
    return key;
}

Element AddCaption(Node& stage) {
    // The layer is returned rather than the text, so that switching it takes the backing and the
    // hint along.
    const Element layer = Canvas::AddTo(stage.AddChild("Caption"), LayerOrder::TAP_FEEDBACK);
    const Element backing = Kit::Backing(layer, At::Bottom(0, 200, 640, 64));
    Kit::Text(backing, At::Fill(24, 0, 24, 0), Style::GARDEN).Key("piano_hint");
    return layer;
}

} // namespace

ZQPiano& BuildPianoStage(Node& stage) {
    const Figure body(stage, "Piano");
    body.AddScenery(body.SolidCorners());
    auto& piano = stage.Add<ZQPiano>();
    for (int i = 0; i < std::ssize(KEYS); ++i) piano.PianoKeys[i] = AddKey(piano, i);
    piano.Caption = AddCaption(stage);
    // The caption shows only while the piano is played.
    AddWayBackToGarden(*piano.Caption);
    return piano;
}
