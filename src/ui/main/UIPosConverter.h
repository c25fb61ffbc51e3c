#pragma once

#include "engine/core/Math.h"

/// Turns screen pixels into the units of the 1920 x 1080 reference screen, measured from its centre.
class UIPosConverter {
public:
    static constexpr float ScreenFixedWidth = 1920;
    static constexpr float ScreenFixedHeight = 1080;

    static inline float ScreenHalfW = 320;
    static inline float ScreenHalfH = 240;
    static inline float Ratio_FixedPerNowWidth = 1;
    static inline float Ratio_FixedPerNowHeight = 1;

    /// Takes the screen's current size.
    static void Initialize();
    static Vec2 MousePosToUILocalPos(float x, float y);
    static Vec2 MousePosToUILocalPos(Vec2 position) { return MousePosToUILocalPos(position.x, position.y); }
};
