#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "bake/sounds/Score.h"

/// Samples from -1 to 1, the channels interleaved.
struct Recording {
    static constexpr int RATE = 44100;

    size_t Frames() const { return Samples.size() / Channels; }

    int Channels = 2;
    std::vector<float> Samples;
};

/// Plays scores through a sound font.
class Orchestra {
public:
    /// Throws when the sound font cannot be loaded.
    explicit Orchestra(const std::filesystem::path& soundFont);
    ~Orchestra();

    /// In stereo: the score's length, and then `tail` seconds in which it rings out.
    Recording Play(const Score& score, double tail);

private:
    struct Synthesizer;
    std::unique_ptr<Synthesizer> synthesizer;
};
