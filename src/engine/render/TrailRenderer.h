#pragma once

#include <vector>

#include "engine/render/Drawable.h"

/// A soft ribbon along the path its node has just taken, thinning and fading towards its tail.
class TrailRenderer : public Drawable {
public:
    TrailRenderer() : Drawable(Materials::PARTICLE) {}

    /// Call it after a jump, which would otherwise leave a streak.
    void Clear() { points.clear(); }

    void Submit(DrawList& list) const override;

    float Seconds = 0.6f;
    float Width = 0.2f;
    ::Color Color{1};

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    std::vector<Point> points;
};
