#pragma once

#include "engine/scene/Node.h"

/// A piece of scenery that leaps along the world's x axis to stay near the camera, since a flight has no longest
/// distance. It never comes nearer to the island than where it was placed.
class EndlessScenery : public Component {
public:
    explicit EndlessScenery(float period) : period(period) {}

    void OnAwake() override { home = Owner().Position(); }
    void OnFrame() override;

private:
    float period;
    Vec3 home{0};
};
