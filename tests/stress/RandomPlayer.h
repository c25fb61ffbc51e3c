#pragma once

#include <random>
#include <string_view>

#include "play/Phone.h"

/// Does whatever a player and a phone can, at random. It draws from its own generator, not the game's.
class RandomPlayer {
public:
    RandomPlayer(Phone& phone, uint64_t seed) : phone(phone), generator(seed) {}

    void Act();

private:
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(generator); }
    size_t Below(size_t count) { return generator() % count; }
    Vec2 Anywhere() { return {Between(0, 1), Between(0, 1)}; }
    Vec2 OnAButton();
    Vec2 OnAUnit();
    void TouchWithManyFingers();

    Phone& phone;
    std::mt19937_64 generator;
};

/// From wherever the game is, does what a sensible player would to get into the garden, and taps it. True when that
/// pays; false when it cannot be done or the game has quit.
bool ReachGardenAndTap(Phone& phone);
