#pragma once

#include "engine/render/Drawable.h"

/// The colours of a sky, and of the light and haze beneath it. A sky material holds each under its name with a
/// leading underscore.
struct SkyColors {
    static SkyColors Of(const Material& material);
    static SkyColors Mix(const SkyColors& from, const SkyColors& to, float factor);

    Vec3 Top, Middle, Horizon, Glow, Cloud, CloudShade, SkyLight, GroundLight, Light;
    /// From 0 to 1: how much the stars and the moon show.
    float Night;
};

/// The backdrop of the 3D view: a gradient with the sun's glow and drifting clouds, and at night stars and a moon. Its
/// material, the day's at first, also sets the ambient light and the haze. Where its node stands does not matter.
class Sky : public Drawable {
public:
    Sky() : Drawable(Materials::SKY_DAY) {}

    /// Fades over, except in a scene's first moments.
    void SetSharedMaterial(std::shared_ptr<Material> shared) override;
    SkyColors Colors() const;

    void Submit(DrawList& list) const override;

    Vec3 MoonDirection{0.39f, 0.125f, 0.91f};

private:
    SkyColors previous{};
    double fadeEnd = 0;
};
