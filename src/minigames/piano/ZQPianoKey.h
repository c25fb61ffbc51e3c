#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Animator;
class ZQPiano;

/// One key of the piano. It sounds even while it is hidden, as it is when a song outlasts the player's visit.
class ZQPianoKey : public Component {
public:
    enum class eScaleNote { Do, Re, Mi, Fa, Sol, La, Si, Do1 };

    static constexpr std::string_view LAYER = "PianoKey";
    /// How songs write the notes, by `eScaleNote`.
    static constexpr std::string_view LETTERS = "cdefgabC";

    void OnClick();

    eScaleNote NoteKey = eScaleNote::Do;
    Handle<ZQPiano> Piano;

    void OnAwake() override;

private:
    void PlaySound() const;

    Handle<Animator> PianoKeyAni;
};
