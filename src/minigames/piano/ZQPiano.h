#pragma once

#include <array>

#include "flow/stages/SubSystem.h"

class ZQPianoKey;

/// The piano stage. Five notes of a known song make it play the whole song and grant the song's buff.
class ZQPiano : public SubSystem {
public:
    void Initialize() override;
    bool ActiveSystem(bool flag) override;

    /// In scale order, from low Do to high Do.
    std::array<Handle<ZQPianoKey>, 8> PianoKeys;
};
