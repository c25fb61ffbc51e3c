#include "flow/camera/CloseUpSight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "world/units/UnitCreator.h"

namespace {

/// Around the camera, in world units: the near plane and the width of the lens.
constexpr float EYE_ROOM = 0.3f;
/// Around a model's box, in world units, for a camera that is still easing to its goal while its target walks.
constexpr float BODY_MARGIN = 0.1f;
/// Between two tested points of the cone, in world units.
constexpr float STEP = 0.2f;
constexpr int MOST_STEPS = 120;

template <class Part, class Visit>
void ForEachInSubtree(const Node& node, Visit& visit) {
    node.ForEach<Part>(visit);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachInSubtree<Part>(node.Child(i), visit);
}

/// Around the unit's models as drawn, since a touch area is wider than the model it holds.
Bounds BodyOf(const Node& unit) {
    Bounds body;
    auto include = [&](const MeshRenderer& renderer) {
        if (renderer.IsEnabled()) body.Include(renderer.WorldBounds());
    };
    ForEachInSubtree<MeshRenderer>(unit, include);
    return body;
}

Bounds Grown(Bounds box, float margin) {
    if (!box.IsEmpty()) {
        box.Min -= margin;
        box.Max += margin;
    }
    return box;
}

/// What a unit takes up: where both its colliders and the box of its models are. The colliders follow a giant tree's
/// crown and stem closer than a box, and the box a friend's body closer than its touch area.
struct Shape {
    explicit Shape(const Node& unit) : Unit(unit), Body(Grown(BodyOf(unit), BODY_MARGIN)) {}

    /// Whether a ball touches it: a collider's sphere as a sphere, any other by its box.
    bool Touches(Vec3 center, float radius) const {
        if (glm::distance(center, glm::clamp(center, Body.Min, Body.Max)) > radius) return false;
        bool touches = false;
        Unit.ForEach<Collider>([&](const Collider& collider) {
            if (touches || !collider.IsEnabled()) return;
            const Bounds box = collider.WorldBounds();
            if (dynamic_cast<const SphereCollider*>(&collider)) {
                touches = glm::distance(center, box.Center()) <= radius + box.Size().x / 2;
            } else {
                touches = glm::distance(center, glm::clamp(center, box.Min, box.Max)) <= radius;
            }
        });
        return touches;
    }

    const Node& Unit;
    const Bounds Body;
};

/// The cone from the goal to the front of the target's box `seen`, as tested a step at a time.
struct Cone {
    Cone(const Bounds& seen, Vec3 goal) : From(goal) {
        if (seen.IsEmpty()) return;
        radius = glm::length(seen.Size()) / 2;
        distance = glm::distance(goal, seen.Center());
        // The cone ends at the front of the target, so what stands behind it or beside it stays.
        Reach = distance - radius;
        if (Reach > 0) Direction = (seen.Center() - goal) / distance;
    }

    bool IsEmpty() const { return Reach <= 0; }
    /// Of the ball tested that far along.
    float RadiusAt(float along) const { return std::max(EYE_ROOM, radius * along / distance); }

    Vec3 From;
    Vec3 Direction{0};
    float Reach = 0;

private:
    float radius = 0;
    float distance = 0;
};

/// Whether the unit reaches into the cone.
bool StandsInTheWay(const Shape& unit, const Cone& cone) {
    if (cone.IsEmpty()) return false;
    const int steps = std::clamp(static_cast<int>(std::ceil(cone.Reach / STEP)), 1, MOST_STEPS);
    for (int i = 1; i <= steps; ++i) {
        const float along = cone.Reach * static_cast<float>(i) / static_cast<float>(steps);
        if (unit.Touches(cone.From + cone.Direction * along, cone.RadiusAt(along))) return true;
    }
    return false;
}

/// Whether a ball round a box, and so the box, keeps clear of every ball that the cone is tested with, and of the
/// balls round the camera and its goal. A unit touches nothing with its models unless it does with a collider too, so
/// this is enough to pass over most of a garden without building a single body.
bool KeepsClear(const Bounds& box, const Cone& cone, Vec3 eye) {
    const float round = glm::length(box.Size()) / 2;
    const Vec3 center = box.Center();
    if (glm::distance(center, eye) <= round + EYE_ROOM || glm::distance(center, cone.From) <= round + EYE_ROOM) {
        return false;
    }
    if (cone.IsEmpty()) return true;
    const float along = std::clamp(glm::dot(center - cone.From, cone.Direction), 0.0f, cone.Reach);
    return glm::distance(center, cone.From + cone.Direction * along) > round + cone.RadiusAt(cone.Reach);
}

} // namespace

void CloseUpSight::Update(const Node* target, Vec3 eye, Vec3 goal) {
    RevealAll();
    if (!target || !UnitCreator::UnitManager) return;
    // The cone is taken from the goal, so that nothing vanishes and comes back while the camera flies in; only what
    // it passes through on the way is left out as well.
    const Cone cone(BodyOf(*target), goal);
    size_t place = 0;
    UnitCreator::UnitManager->ForEachUnit([&](const IGUnit& unit) {
        const Node& node = unit.Owner();
        const std::vector<Handle<Collider>>& colliders = CollidersOf(node, place++);
        if (&node == target) return;
        const auto reaches = [&](const Handle<Collider>& collider) {
            return collider && collider->IsEnabled() && !KeepsClear(collider->WorldBounds(), cone, eye);
        };
        if (!std::ranges::any_of(colliders, reaches)) return;
        const Shape shape(node);
        if (shape.Body.IsEmpty()) return;
        if (shape.Touches(eye, EYE_ROOM) || shape.Touches(goal, EYE_ROOM) || StandsInTheWay(shape, cone)) {
            Conceal(node);
        }
    });
}

const std::vector<Handle<Collider>>& CloseUpSight::CollidersOf(const Node& unit, size_t place) {
    if (place == units.size()) units.emplace_back();
    Known& known = units[place];
    if (known.Unit.Get() != &unit) {
        known.Unit = &unit;
        known.Colliders.clear();
        unit.ForEach<Collider>([&](Collider& collider) { known.Colliders.emplace_back(&collider); });
    }
    return known.Colliders;
}

void CloseUpSight::Conceal(const Node& unit) {
    auto conceal = [this](Drawable& drawable) {
        drawable.SetConcealed(true);
        concealed.emplace_back(&drawable);
    };
    ForEachInSubtree<Drawable>(unit, conceal);
}

void CloseUpSight::RevealAll() {
    for (const Handle<Drawable>& drawable : concealed) {
        if (drawable) drawable->SetConcealed(false);
    }
    concealed.clear();
}
