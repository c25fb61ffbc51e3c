#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

/// The looks of the garden's particles. A burst is layered from a few of the first group; its lengths suit a camera
/// about five units away.
struct Particles {
    /// A soft light that swells and is gone.
    static ParticleSettings Flash(uint32_t color, float size);
    /// A ring that spreads over the ground to `size`.
    static ParticleSettings Ripple(uint32_t color, float size, float delay = 0);
    /// The same, facing the camera.
    static ParticleSettings Halo(uint32_t color, float size);
    /// Flies out in all directions, slows and shrinks.
    static ParticleSettings Scatter(ParticleShape shape, uint32_t color, uint32_t other, int count, float size, float speed);
    /// Thrown upwards, and falls back.
    static ParticleSettings Fountain(ParticleShape shape, uint32_t color, uint32_t other, int count, float size, float speed);
    /// Floats up from a disc on the ground for a while.
    static ParticleSettings Rise(ParticleShape shape, uint32_t color, uint32_t other, int count, float size, float radius);
    /// Drifts down, turning, as leaves do.
    static ParticleSettings Flutter(ParticleShape shape, uint32_t color, uint32_t other, int count, float size);
    /// A cloud that rolls outwards along the ground.
    static ParticleSettings Dust(uint32_t color, int count, float size);

    /// White petals that shake loose from a model of that extent.
    static ParticleSettings Petals(const Bounds& extent);
    /// Never ends: the winks that give a treasure away.
    static ParticleSettings Glints(const Bounds& extent);

    // These play for as long as they are shown, the first two over a square of that side, at that many a second.
    static ParticleSettings Drift(float side, float rate);
    static ParticleSettings Fireflies(float side, float rate);
    static ParticleSettings Rain();
    static ParticleSettings Snow();
};
