#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

class Collider;
class Drawable;
class Node;

/// Keeps a close-up clear. While the garden's camera frames a unit for its card, every other unit in the cone from
/// where the camera is heading to that unit, or around the camera on its way there, is left out of the view; those
/// units go on as before. So the trunk of a giant tree, a tall plant or a crowd of friends never hides the unit that
/// the card describes. Outside a close-up nothing is concealed.
class CloseUpSight {
public:
    /// Once a frame, after the camera has moved. `target` is the unit's node, or null outside a close-up; `eye` is the
    /// camera's place and `goal` the place it is easing to.
    void Update(const Node* target, Vec3 eye, Vec3 goal);

private:
    /// The colliders of the unit that comes at that place in the garden's order, looked for only when another unit came
    /// there last time: a unit's touch areas come with it and are not added later.
    const std::vector<Handle<Collider>>& CollidersOf(const Node& unit, size_t place);
    void Conceal(const Node& unit);
    void RevealAll();

    struct Known {
        Handle<const Node> Unit;
        std::vector<Handle<Collider>> Colliders;
    };
    /// In the order in which the garden lists its units.
    std::vector<Known> units;
    std::vector<Handle<Drawable>> concealed;
};
