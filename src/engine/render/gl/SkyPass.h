#pragma once

#include "engine/render/gl/Gl.h"

struct SkyColors;

/// Paints the sky wherever nothing has been drawn.
class SkyPass {
public:
    SkyPass();

    /// `clipToRay` takes a point on the screen to the direction it is seen in.
    void Draw(const SkyColors& colors, const Mat4& clipToRay, Vec3 toSun, Vec3 toMoon) const;

private:
    Program day;
    Program night;
};
