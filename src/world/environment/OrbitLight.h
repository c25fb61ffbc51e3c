#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

class Light;

/// Carries the sun around the world's x axis, and tells its listeners the angle in every frame. The sun rises on the
/// -z side.
class OrbitLight : public Component {
public:
    using Callback = std::function<void(float degree)>;

    /// Adds a listener; the result is the key for `Remove`.
    int Set(Callback callback);
    void Remove(int key);
    void Rotate_Lookat(Vec3 rotateTarget, float angle);
    void Rotate_AddTime(float minute);

    Vec3 target{0};
    Handle<Light> directional;
    /// Degrees a second.
    float speed = 0.01f;
    /// Above the horizon from 0 to 180, below it from -180 to 0.
    float degree = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Remove(clockKey); }

private:
    std::vector<std::pair<int, Callback>> eventCall;
    int lastKey = 0;
    int clockKey = 0;
};
