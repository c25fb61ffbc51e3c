#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The sound device. Without one, everything works as before and is silent.
class Audio {
public:
    /// False when there is no device, which is no error.
    static bool Open();
    static void Close();
    /// Holds every sound while the game is in the background.
    static void SetSuspended(bool suspended);
};

/// Plays one clip of the shipped sounds: an effect (a .wav file), or a track (an .ogg file, which is streamed; starting
/// one ends the track before it). Playing again restarts rather than layers. It stops when it ceases to be live.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string clip = {}, float volume = 1) : Clip(std::move(clip)), volume(Clamp01(volume)) {}

    std::string Clip;
    bool Loop = false; ///< Read by `Play`.

    float Volume() const { return volume; }
    void SetVolume(float value);

    void Play();
    void Stop();
    void Pause();
    /// Goes on from where `Pause` left it.
    void Resume();
    /// Without a device, a sound that does not loop is over at once.
    bool IsPlaying() const;

    /// Reads its clip already, so that the first play does not read a file in the middle of a frame.
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    bool HoldsTrack() const;
    bool HoldsChannel() const;

    float volume;
    State state = State::Stopped;
    int channel = -1;
};
