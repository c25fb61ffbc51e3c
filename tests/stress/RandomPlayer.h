#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/Overlay.h"
#include "play/Phone.h"

class Tally;

/// Does whatever a player and a phone can, at random, for one start of the game. It is drawn to the controls that it
/// has pressed least, and seldom agrees to quit or to skip the tutorial. It has its own generator, not the game's.
class RandomPlayer {
public:
    RandomPlayer(Phone& phone, uint64_t seed, Tally& tally);

    void Act();

private:
    struct Target {
        std::string Name;
        Vec2 Place;
    };

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(generator); }
    size_t Below(size_t count) { return generator() % count; }
    Vec2 Anywhere() { return {Between(0, 1), Between(0, 1)}; }
    Vec2 OnAControl();
    Vec2 OnAUnit();

    void NoteWhereabouts();
    void FindControls();
    bool DeclineToLeave();
    void Touch(size_t roll);
    void UseTheDevice(size_t roll);
    void Tap(Vec2 place);
    void TouchWithManyFingers();
    void PlayAPhrase();
    void SetClockError(double seconds);

    Phone& phone;
    Tally& tally;
    std::mt19937_64 generator;
    const bool maySkipTutorial;
    /// Painting the interface and taking photos cost more than all the rest.
    const bool mayDraw;
    /// Those that a finger would reach now.
    std::vector<Target> controls;
    std::string scene;
    double clockError = 0;
    Overlay overlay;
};
