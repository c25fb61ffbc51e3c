#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

class Camera;
class Collider;
class Drawable;
class IGUnit;
class Node;

/// Keeps a close-up clear. While the garden's camera frames a unit for its card, every other unit in the cone from
/// where the camera is heading to that unit, or around the camera on its way there, or on a line of sight to a point
/// of the unit's body, is left out of the view, and so is every other unit's bubble that shows over the unit: a bubble
/// is drawn over whatever stands in front of it. Those units go on as before. So the trunk of a giant tree, a tall
/// plant, a crowd of friends or their hearts never hide the unit that the card describes. Outside a close-up nothing
/// is concealed.
class CloseUpSight {
public:
    /// The points of a body that a close-up must show: its middle, towards its top, its feet and its sides, and
    /// between, spread over the box of its models as seen from a camera turned that way.
    static constexpr int POINT_COUNT = 15;
    using Points = std::array<Vec3, POINT_COUNT>;
    static Points BodyPoints(const Bounds& body, Quat view);

    /// Points spread evenly over the surface of a unit's models as they are drawn now, each with the way it faces:
    /// at most `SURFACE_COUNT` of each model. A box hides a rock that covers the feet of a body seen from above, or a
    /// bush round its legs; these do not.
    static constexpr int SURFACE_COUNT = 32;
    struct Surface {
        struct Point {
            Vec3 Position;
            Vec3 Normal;
        };
        std::array<Point, 2 * SURFACE_COUNT> At;
        int Count = 0;
    };
    /// Of the unit's surface, what lies within `seen` (see `SeenBody`), less the share by its feet that the ground
    /// hides.
    static Surface SurfaceOf(const Node& unit, const Bounds& seen);
    /// The points of that surface which face `eye`, a little off it, and the middle of `seen` with four points round it
    /// as the eye sees them, so that a post or a stem across the body is not missed between the surface's points;
    /// those of `BodyPoints` when the surface has too few.
    struct Sight {
        std::array<Vec3, 2 * SURFACE_COUNT + 5> At;
        int Count = 0;
        /// Where the middle and the points round it begin.
        int Middle = 0;
    };
    static Sight PointsFacing(const Surface& surface, const Bounds& seen, Vec3 eye, Quat view);
    /// Around the unit's models as drawn, bubbles aside, since a touch area is wider than the model it holds.
    static Bounds BodyOf(const Node& unit);
    /// Of that, what can show: above the water that the unit swims or wades in, or where it dives.
    static Bounds SeenBody(const Node& unit);
    /// The share of the unit's surface points facing the camera that it shows, 0 to 1: those in the picture that
    /// neither scenery, nor another unit's body as drawn, nor another unit's bubble stands before.
    static float VisibleShare(const Node& target, const Camera& camera);

    /// Once a frame, after the camera has moved. `target` is the unit's node, or null outside a close-up; `camera` is
    /// the one drawn and `goal` the place it is easing to.
    void Update(const Node* target, const Camera* camera, Vec3 goal);

private:
    /// The colliders of the unit that comes at that place in the garden's order, looked for only when another unit came
    /// there last time: a unit's touch areas come with it and are not added later.
    const std::vector<Handle<Collider>>& CollidersOf(const Node& unit, size_t place);
    void Conceal(const Node& unit);
    void ConcealBubble(const IGUnit& unit);
    void RevealAll();

    struct Known {
        Handle<const Node> Unit;
        std::vector<Handle<Collider>> Colliders;
    };
    /// In the order in which the garden lists its units.
    std::vector<Known> units;
    /// Of the enabled colliders of the unit being tested.
    std::vector<Bounds> boxes;
    std::vector<Handle<Drawable>> concealed;
};
