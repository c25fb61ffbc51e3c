/*
 * Plays effects through one source each and music through NowBGM, the current track. IsSoundOn
 * gates the effects, and IsBGMOn the start of a track. ChangeBGM hands over to a routine that
 * lowers the current track step by step and only then makes the next one current.
 */
#include "world/sound/ZQKilnSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"

namespace {

/// A fade lowers the volume by this much at this interval, in seconds.
constexpr float FADE_STEP = 0.1f;
constexpr float LOWERED_VOLUME = 0.1f;

} // namespace

void ZQKilnSoundPlayer::Initialize() {
    if (Instance) return;
    Instance = Templates::Instantiate<ZQKilnSoundPlayer>(TEMPLATE);
    if (Instance) Instance->Owner().KeepAcrossScenes();
}

void ZQKilnSoundPlayer::OnAwake() {
    Instance = this;
    NowBGMVolume = NowBGM->Volume();
}

void ZQKilnSoundPlayer::Play(Effect effect) {
    if (!IsSoundOn) return;
    AudioSource& source = *Effects[ToInt(effect)];
    source.Loop = false;
    source.Play();
}

void ZQKilnSoundPlayer::PlayTrack(AudioSource& track) const {
    track.Loop = true;
    if (IsBGMOn) track.Play();
}

void ZQKilnSoundPlayer::PlayBGM() {
    PlayTrack(*NowBGM);
}

void ZQKilnSoundPlayer::StopBGM() {
    NowBGM->Stop();
}

void ZQKilnSoundPlayer::PauseBGM() {
    NowBGM->Pause();
}

void ZQKilnSoundPlayer::UnPauseBGM() {
    NowBGM->Resume();
}

void ZQKilnSoundPlayer::PlayTitleBGM() {
    PlayTrack(*TitleBGM);
}

void ZQKilnSoundPlayer::StopTitleBGM() {
    TitleBGM->Stop();
}

void ZQKilnSoundPlayer::ChangeBGM(eBGM nextBGM, float volume, float duration) {
    StartRoutine(FadeToTrack(nextBGM, volume, duration));
}

Routine ZQKilnSoundPlayer::FadeToTrack(eBGM nextBGM, float volume, float duration) {
    // A duration of 1.5 gives 15 steps; rounding keeps a quotient just under 15 from losing one. A
    // duration under half a step changes the track at once.
    for (long steps = std::lround(duration / FADE_STEP); steps > 0; --steps) {
        NowBGM->SetVolume(NowBGM->Volume() - FADE_STEP);
        co_await Seconds(FADE_STEP);
    }
    // Stopped while NowBGM still refers to it; once that is replaced, StopBGM would no longer
    // reach the old track.
    StopBGM();
    NowBGM = BGMList.at(ToInt(nextBGM));
    NowBGM->SetVolume(volume);
    PlayBGM();
}

void ZQKilnSoundPlayer::FadeOutBGMVolume() {
    NowBGM->SetVolume(LOWERED_VOLUME);
}

void ZQKilnSoundPlayer::RestoreBGMVolume() {
    NowBGM->SetVolume(NowBGMVolume);
}

void ZQKilnSoundPlayer::SetBGMOnOff(bool flag) {
    // Set first, because PlayBGM starts nothing while this is false.
    IsBGMOn = flag;
    flag ? PlayBGM() : StopBGM();
}
