/*
 * Plays effects and tracks through SDL_mixer, with one shared device, one clip cache and one
 * record of which source holds each channel or the music stream. `Play` loads the clip, takes the
 * stream or a free channel and enters itself as holder. The other methods touch the mixer only
 * while that record still names their source. `Audio::Open` has to succeed before anything sounds;
 * until then sources only keep their state.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StringMap.h"

namespace {

constexpr int CHANNELS = 32;

struct LoadedClip {
    Mix_Chunk* Effect = nullptr;
    Mix_Music* Track = nullptr;
};

bool deviceOpen = false;
StringMap<LoadedClip> clips;
std::array<Handle<AudioSource>, CHANNELS> channelHolders;
Handle<AudioSource> trackHolder;

// The entry is made before the files are looked for, so a clip that fails is neither searched for
// nor reported again on the next call.
const LoadedClip& Load(const std::string& name) {
    const auto [entry, isNew] = clips.try_emplace(name);
    LoadedClip& clip = entry->second;
    if (!isNew) return clip;

    const std::filesystem::path effect = Assets::Path("sounds/" + name + ".wav");
    const std::filesystem::path track = Assets::Path("sounds/" + name + ".ogg");
    std::error_code error;
    bool found = Assets::IsPlainName(name) && (exists(effect, error) || exists(track, error));
    // Without a device the files are only looked for, so a missing sound is still reported. The
    // .wav is tried first and the .ogg only when that fails.
    if (found && deviceOpen) {
        clip.Effect = Mix_LoadWAV(effect.c_str());
        if (!clip.Effect) clip.Track = Mix_LoadMUS(track.c_str());
        found = clip.Effect || clip.Track;
    }
    if (!found) Assets::ReportMissing("sound", name);
    return clip;
}

/// ALSA prints its own reasons to standard error, several lines of them when there is no sound card. The one that
/// matters reaches SDL's error and so our line; the rest goes to the log as detail.
void LogAlsaDetail(const char* file, int line, const char* function, int, const char* pattern, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size(), pattern, arguments);
    va_end(arguments);
    Log::Info("ALSA {}:{} ({}): {}", file ? file : "", line, function ? function : "", text.data());
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

bool Audio::Open() {
    snd_lib_error_set_handler(LogAlsaDetail);
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
    return deviceOpen;
}

void Audio::Close() {
    if (!std::exchange(deviceOpen, false)) return;
    // Clips must be freed while the mixer is still open. Emptying the cache makes a later `Open`
    // load them afresh.
    for (const auto& [name, clip] : std::exchange(clips, {})) {
        Mix_FreeChunk(clip.Effect);
        Mix_FreeMusic(clip.Track);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetSuspended(bool suspended) {
    if (!deviceOpen) return;
    if (suspended) Mix_HaltChannel(-1);
    // A track that its owner paused is not `IsPlaying`, so returning to the foreground does not
    // start it.
    if (trackHolder && trackHolder->IsPlaying()) suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool AudioSource::HoldsTrack() const {
    return deviceOpen && trackHolder == this;
}

bool AudioSource::HoldsChannel() const {
    // A finished channel can pass to another source, so the stored number alone does not prove
    // that this one still holds it.
    return deviceOpen && channel >= 0 && channelHolders[channel] == this;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (HoldsTrack()) Mix_VolumeMusic(MixerVolume(volume));
    if (HoldsChannel()) Mix_Volume(channel, MixerVolume(volume));
}

void AudioSource::OnEnable() {
    if (!Clip.empty()) Load(Clip);
}

void AudioSource::Play() {
    if (!IsLive() || Clip.empty()) return;
    // Has to come before the state is set, because `Stop` resets it.
    Stop();
    state = State::Playing;
    const LoadedClip& clip = Load(Clip);
    if (clip.Track) {
        trackHolder = this;
        SetVolume(volume);
        // Music counts plays and channels count repeats, so once is 1 here and 0 below.
        Mix_PlayMusic(clip.Track, Loop ? -1 : 1);
    } else if (clip.Effect && (channel = Mix_GroupAvailable(-1)) >= 0) {
        // When all 32 channels are busy the number is -1, nothing is played and `IsPlaying` gives
        // false.
        channelHolders[channel] = this;
        // A channel keeps the volume of its last user, so it is set before the sound starts.
        SetVolume(volume);
        Mix_PlayChannel(channel, clip.Effect, Loop ? -1 : 0);
    }
}

void AudioSource::Stop() {
    state = State::Stopped;
    if (HoldsTrack()) {
        Mix_HaltMusic();
        trackHolder = nullptr;
    }
    if (HoldsChannel()) Mix_HaltChannel(channel);
    channel = -1;
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (HoldsTrack()) Mix_PauseMusic();
    if (HoldsChannel()) Mix_Pause(channel);
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    if (HoldsTrack()) Mix_ResumeMusic();
    if (HoldsChannel()) Mix_Resume(channel);
}

// The state stays `Playing` when a clip ends by itself, so the mixer has the last word.
bool AudioSource::IsPlaying() const {
    if (state != State::Playing) return false;
    if (!deviceOpen) return Loop;
    return (HoldsTrack() && Mix_PlayingMusic()) || (HoldsChannel() && Mix_Playing(channel));
}
