#pragma once

#include "engine/core/Math.h"

class Texture;

enum class ParticleShape { Glow, Dot, Puff, Star, Sparkle, Heart, Leaf, Petal, Drop, Flake, Ring, Streak };

/// The white pictures of all particle shapes, painted into one texture when first needed.
class ParticleAtlas {
public:
    static const Texture& Pictures();
    /// A shape's top left (x, y) and bottom right (z, w) corners.
    static Vec4 Uv(ParticleShape shape);
};
