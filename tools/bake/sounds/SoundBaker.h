#pragma once

#include "bake/Baker.h"

/// Plays the scores in assets/sounds/ through the sound font, at an even loudness: effects to WAV, tracks to Ogg loops.
class SoundBaker final : public Baker {
public:
    std::string Kind() const override { return "sounds"; }
    std::vector<BakeJob> Plan(const BakePaths& paths) const override;
};
