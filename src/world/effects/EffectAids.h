#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Spins its rigid body at random whenever it appears, so that things dropped at one spot roll apart.
class Tumble : public Component {
public:
    /// Radians a second about each axis.
    float MaxSpin = 10;
    /// Sideways speed in a random direction, in its own sizes a second, for things that would part too late.
    float Drift = 0;

protected:
    void OnEnable() override;
};

/// Scales effects with the camera's distance, so that they read beside a sprout and beside a giant alike.
class ZoomScaler : public Component {
public:
    std::vector<Handle<Node>> Effects;

protected:
    void OnFrame() override;
};
