#include "flow/camera/CloseUpSight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "world/units/UnitCreator.h"

namespace {

/// Around the camera, in world units: the near plane and the width of the lens.
constexpr float EYE_ROOM = 0.3f;
/// Of the target's half diagonal, the part that must stay in sight. Touch areas are wider than the models they hold.
constexpr float TARGET_SHARE = 0.8f;
/// Between two tested points of the cone, in world units.
constexpr float STEP = 0.2f;
constexpr int MOST_STEPS = 120;

/// The box around the colliders that are switched on at the unit's node. A preview in the garden has only the one
/// that the camera frames it by, switched off.
Bounds TargetBounds(const Node& unit) {
    Bounds bounds;
    unit.ForEach<Collider>([&](const Collider& collider) {
        if (collider.IsEnabled()) bounds.Include(collider.WorldBounds());
    });
    const Collider* framing = unit.Get<Collider>();
    return bounds.IsEmpty() && framing ? framing->WorldBounds() : bounds;
}

/// Whether a ball touches one of the unit's colliders: a sphere as a sphere, any other by its box.
bool Touches(const Node& unit, Vec3 center, float radius) {
    bool touches = false;
    unit.ForEach<Collider>([&](const Collider& collider) {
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

template <class Visit>
void ForEachInSubtree(const Node& node, Visit& visit) {
    node.ForEach<Drawable>(visit);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachInSubtree(node.Child(i), visit);
}

/// Whether the unit reaches the camera's near surroundings.
bool Surrounds(const Node& unit, Vec3 eye) {
    return Touches(unit, eye, EYE_ROOM);
}

/// Whether the unit reaches into the cone from `eye` to the front of the target's box `seen`.
bool StandsInTheWay(const Node& unit, const Bounds& seen, Vec3 eye) {
    if (seen.IsEmpty()) return false;
    const float radius = glm::length(seen.Size()) / 2 * TARGET_SHARE;
    const float distance = glm::distance(eye, seen.Center());
    // The cone ends at the front of the target, so what stands behind it or beside it stays.
    const float reach = distance - radius;
    if (reach <= 0) return false;
    const Vec3 direction = (seen.Center() - eye) / distance;
    const int steps = std::clamp(static_cast<int>(std::ceil(reach / STEP)), 1, MOST_STEPS);
    for (int i = 1; i <= steps; ++i) {
        const float along = reach * static_cast<float>(i) / static_cast<float>(steps);
        if (Touches(unit, eye + direction * along, std::max(EYE_ROOM, radius * along / distance))) return true;
    }
    return false;
}

} // namespace

void CloseUpSight::Update(const Node* target, Vec3 eye, Vec3 goal) {
    RevealAll();
    if (!target || !UnitCreator::UnitManager) return;
    // The cone is taken from the goal, so that nothing vanishes and comes back while the camera flies in; only what
    // it passes through on the way is left out as well.
    const Bounds seen = TargetBounds(*target);
    UnitCreator::UnitManager->ForEachUnit([&](const IGUnit& unit) {
        const Node& node = unit.Owner();
        if (&node == target) return;
        if (Surrounds(node, eye) || Surrounds(node, goal) || StandsInTheWay(node, seen, goal)) Conceal(node);
    });
}

void CloseUpSight::Conceal(const Node& unit) {
    auto conceal = [this](Drawable& drawable) {
        drawable.SetConcealed(true);
        concealed.emplace_back(&drawable);
    };
    ForEachInSubtree(unit, conceal);
}

void CloseUpSight::RevealAll() {
    for (const Handle<Drawable>& drawable : concealed) {
        if (drawable) drawable->SetConcealed(false);
    }
    concealed.clear();
}
