/*
 * Carries out a press, whether it comes from the player or from a song being played. The press is
 * animated, reported to the piano and then sounded.
 */
#include "minigames/piano/ZQPianoKey.h"

#include "engine/animation/Animator.h"
#include "minigames/piano/ZQPiano.h"
#include "world/sound/ZQKilnSoundPlayer.h"

void ZQPianoKey::OnAwake() {
    PianoKeyAni = Owner().Get<Animator>();
}

void ZQPianoKey::OnClick() {
    // A hidden key would keep the press and dip when it is next shown.
    if (IsLive()) PianoKeyAni->SetBool("Pressed", true);
    // The piano may start a song inside this call; the sound still follows, so the note that
    // completes a match is heard too.
    Piano->ChecksSongs_ByKey(NoteKey);
    PlaySound();
}

void ZQPianoKey::PlaySound() const {
    ZQKilnSoundPlayer& sounds = *ZQKilnSoundPlayer::Instance;
    switch (NoteKey) {
        case eScaleNote::Do: sounds.PlayKey_Do(); break;
        case eScaleNote::Re: sounds.PlayKey_Re(); break;
        case eScaleNote::Mi: sounds.PlayKey_Mi(); break;
        case eScaleNote::Fa: sounds.PlayKey_Fa(); break;
        case eScaleNote::Sol: sounds.PlayKey_Sol(); break;
        case eScaleNote::La: sounds.PlayKey_La(); break;
        case eScaleNote::Si: sounds.PlayKey_Si(); break;
        case eScaleNote::Do1: sounds.PlayKey_Do_1(); break;
    }
}
