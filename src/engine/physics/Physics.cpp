/*
 * Joins the scene's components to the Bullet library. Live solid colliders and rigid bodies share
 * one simulated world, while rays test the live colliders one by one, apart from that world. A
 * fixed step hands each body's settings in, advances the world once and takes velocities and poses
 * back; between steps a node is shown at a blend of its body's last two poses. A pose set on the
 * node in the meantime goes to the body instead. The world holds bare pointers, so an object
 * leaves it before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/LiveList.h"

// The library's mathematics has no handedness, so game space goes in as it is.

struct Collider::Shape {
    // A mesh's geometry reads these in place, so they are declared before it and destroyed after
    // it.
    std::unique_ptr<btTriangleMesh> Triangles;
    std::unique_ptr<btCollisionShape> Geometry;
    Vec3 Offset{0};
    btCollisionObject Object;
};

struct RigidBody::Body {
    std::unique_ptr<Collider::Shape> Shape;
    std::optional<btRigidBody> Simulated;
    Vec3 Scale{0};
    // Where the latest step began, the near end of the blend shown between steps.
    btTransform Previous;
    // The node's pose as last set from here; any other was set by the game.
    Vec3 ShownPosition{0};
    Quat ShownRotation = NO_ROTATION;
};

namespace {

// Each side names only the other's group in its mask, so bodies meet solid colliders and neither
// kind meets its own.
constexpr int SOLID_GROUP = 1;
constexpr int BODY_GROUP = 2;
constexpr float THINNEST = 1e-3f;

struct Simulation {
    // The default pools are sized for thousands of bodies.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    // Only objects that are awake have their bounds refreshed in a step; solid colliders sleep, so
    // theirs stay as they were on entry.
    Simulation() { World.setForceUpdateAllAabbs(false); }

    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

btDiscreteDynamicsWorld& World() {
    // Never destroyed, like the scenes whose objects it holds.
    static Simulation* simulation = new Simulation;
    return simulation->World;
}

LiveList<Collider> colliders;
LiveList<RigidBody> bodies;

btVector3 Convert(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 Convert(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The offset turns with the node: at (1, 0, 0), turned half round y, an offset of (2, 0, 0) puts
// the shape at (-1, 0, 0).
btTransform PoseOf(const Node& node, Vec3 offset) {
    const Quat q = node.Rotation();
    return btTransform({q.x, q.y, q.z, q.w}, Convert(node.Position() + q * offset));
}

/// Where the ray enters and leaves the box; it misses when the first lies beyond the second.
std::pair<float, float> Clip(const Ray& ray, const Bounds& box) {
    float enter = 0, leave = Physics::FARTHEST;
    for (int axis = 0; axis < 3; ++axis) {
        // Where the direction is 0 on an axis, an origin between the two planes gives opposite
        // infinities, which change nothing, and one outside gives equal ones, which force a miss.
        const float near = (box.Min[axis] - THINNEST - ray.Origin[axis]) / ray.Direction[axis];
        const float far = (box.Max[axis] + THINNEST - ray.Origin[axis]) / ray.Direction[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    return {enter, leave};
}

} // namespace

Collider::Collider() = default;
// A copy takes no shapes along; it makes its own when enabled or first reached by a ray.
Collider::Collider(const Collider& original) : Component(original), Solid(original.Solid) {}
Collider::~Collider() = default;

void Collider::OnEnable() {
    colliders.Add(*this);
    if (!Solid) return;
    solidShape = MakeShape(Owner().WorldScale());
    btCollisionObject& object = solidShape->Object;
    object.setCollisionShape(solidShape->Geometry.get());
    object.setWorldTransform(PoseOf(Owner(), solidShape->Offset));
    // These are multiplied by the body's own.
    object.setRestitution(1);
    object.setFriction(1);
    World().addCollisionObject(&object, SOLID_GROUP, BODY_GROUP);
    // Asleep it still stops bodies, since a pair is tested as long as one of the two is awake, and
    // bodies never sleep.
    object.setActivationState(ISLAND_SLEEPING);
}

void Collider::OnDisable() {
    colliders.Remove(*this);
    // Asks for the shape, not for Solid, which may have been changed since enabling.
    if (solidShape) World().removeCollisionObject(&solidShape->Object);
    solidShape.reset();
}

std::unique_ptr<Collider::Shape> BoxCollider::MakeShape(Vec3 scale) const {
    auto shape = std::make_unique<Shape>();
    shape->Geometry = std::make_unique<btBoxShape>(Convert(glm::max(glm::abs(Size * scale) * 0.5f, THINNEST)));
    shape->Geometry->setMargin(0);
    shape->Offset = Center * scale;
    return shape;
}

std::unique_ptr<Collider::Shape> SphereCollider::MakeShape(Vec3 scale) const {
    auto shape = std::make_unique<Shape>();
    // Bullet's sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    shape->Geometry = std::make_unique<btSphereShape>(Radius * std::max({scale.x, scale.y, scale.z, THINNEST}));
    shape->Offset = Center * scale;
    return shape;
}

MeshCollider::MeshCollider(std::span<const Vec3> triangles) : corners(triangles.begin(), triangles.end()) {
    for (Vec3 corner : corners) bounds.Include(corner);
}

std::unique_ptr<Collider::Shape> MeshCollider::MakeShape(Vec3 scale) const {
    auto shape = std::make_unique<Shape>();
    if (corners.size() < 3) {
        shape->Geometry = std::make_unique<btEmptyShape>();
        return shape;
    }
    shape->Triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        shape->Triangles->addTriangle(Convert(corners[i] * scale), Convert(corners[i + 1] * scale),
                                      Convert(corners[i + 2] * scale));
    }
    shape->Geometry = std::make_unique<btBvhTriangleMeshShape>(shape->Triangles.get(), true);
    return shape;
}

RigidBody::RigidBody() : body(std::make_unique<Body>()) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    const Collider* collider = Owner().Get<Collider>();
    if (!body->Shape || body->Scale != Owner().WorldScale()) {
        body->Scale = Owner().WorldScale();
        // Without a collider this sphere only lends the body a shape and inertia; the mask of 0
        // below keeps it from touching anything.
        const SphereCollider point;
        body->Shape = (collider ? *collider : point).MakeShape(body->Scale);
    }
    btCollisionShape& geometry = *body->Shape->Geometry;
    btVector3 inertia;
    geometry.calculateLocalInertia(Mass, inertia);
    // Replaces the body of an earlier enabling, which OnDisable has taken out of the world. It
    // gets no motion state, as poses are read and set directly.
    btRigidBody& simulated = body->Simulated.emplace(Mass, nullptr, &geometry, inertia);
    simulated.setRestitution(Bounciness);
    simulated.setFriction(Friction);
    simulated.setDamping(Drag, 0.3f);
    simulated.setActivationState(DISABLE_DEACTIVATION);

    // Small, fast bodies would otherwise pass through the ground between two steps.
    btVector3 center;
    float radius = 0;
    geometry.getBoundingSphere(center, radius);
    simulated.setCcdMotionThreshold(radius * 0.5f);
    simulated.setCcdSweptSphereRadius(radius * 0.4f);

    // Both ends of the blend start equal, so the node stays put until the first step.
    body->Previous = PoseOf(Owner(), body->Shape->Offset);
    simulated.setCenterOfMassTransform(body->Previous);
    body->ShownPosition = Owner().LocalPosition();
    body->ShownRotation = Owner().LocalRotation();
    World().addRigidBody(&simulated, BODY_GROUP, collider ? SOLID_GROUP : 0);
    bodies.Add(*this);
}

void RigidBody::OnDisable() {
    bodies.Remove(*this);
    World().removeRigidBody(&*body->Simulated);
    pendingForce = Vec3(0);
}

void RigidBody::BeforeStep() {
    btRigidBody& simulated = *body->Simulated;
    // Takes in a pose the game has set, which must happen before Previous is stored below.
    ShowBetweenSteps(1);
    simulated.setLinearFactor(Convert(Vec3(FreezePosition ? 0 : 1)));
    simulated.setAngularFactor(FreezeRotation ? 0 : 1);
    // A factor of 0 only keeps new pushes out; speed already there has to be cleared too.
    simulated.setLinearVelocity(Convert(FreezePosition ? Vec3(0) : Velocity));
    simulated.setAngularVelocity(Convert(FreezeRotation ? Vec3(0) : AngularVelocity));
    simulated.setGravity(Convert(UseGravity ? Physics::GRAVITY : Vec3(0)));
    simulated.applyCentralForce(Convert(std::exchange(pendingForce, Vec3(0))));
    body->Previous = simulated.getWorldTransform();
}

void RigidBody::AfterStep() {
    Velocity = Convert(body->Simulated->getLinearVelocity());
    AngularVelocity = Convert(body->Simulated->getAngularVelocity());
    ShowBetweenSteps(1);
}

// A pose set by the game wins over the simulation. Otherwise the node goes between the two poses:
// from x = 2 to x = 3 a fraction of 0.25 shows 2.25.
void RigidBody::ShowBetweenSteps(float fraction) {
    Node& node = Owner();
    const Vec3 offset = body->Shape->Offset;
    if (node.LocalPosition() == body->ShownPosition && node.LocalRotation() != body->ShownRotation) {
        // The node is shown a little in the past, so taking its position too would hold back a body that is steered.
        const btMatrix3x3 turn = PoseOf(node, offset).getBasis();
        // Both ends of the blend take the turn, or the node would swing back toward the old one.
        body->Previous.setBasis(turn);
        body->Simulated->setCenterOfMassTransform(btTransform(turn, body->Simulated->getCenterOfMassPosition()));
    }
    if (node.LocalPosition() != body->ShownPosition) {
        body->Previous = PoseOf(node, offset);
        body->Simulated->setCenterOfMassTransform(body->Previous);
    } else if (const btTransform& latest = body->Simulated->getWorldTransform(); !(latest == body->Previous)) {
        const btQuaternion q = body->Previous.getRotation().slerp(latest.getRotation(), fraction);
        // The rotation goes first, because the position below takes off the offset as turned by
        // it.
        node.SetRotation(Quat(q.w(), q.x(), q.y(), q.z()));
        node.SetPosition(Convert(body->Previous.getOrigin().lerp(latest.getOrigin(), fraction)) -
                         node.Rotation() * offset);
    }
    // Read back from the node, so that rounding in its own conversions is not taken for a move by
    // the game.
    body->ShownPosition = node.LocalPosition();
    body->ShownRotation = node.LocalRotation();
}

void Physics::FixedStep() {
    int count = 0;
    bodies.ForEach([&](RigidBody& body) {
        body.BeforeStep();
        ++count;
    });
    if (count == 0) return;
    // With 0 substeps Bullet takes exactly one step of the given length.
    World().stepSimulation(Time::FIXED_STEP, 0);
    bodies.ForEach([](RigidBody& body) { body.AfterStep(); });
}

void Physics::Interpolate(float fraction) {
    bodies.ForEach([&](RigidBody& body) { body.ShowBetweenSteps(fraction); });
}

// Rays are few and colliders move often, so each ray is taken into the space of the colliders it passes, and nothing
// has to be kept up to date between rays.
std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RayHit> nearest;
    colliders.ForEach([&](Collider& collider) {
        const Node& node = collider.Owner();
        if (!(layers >> node.Layer & 1)) return;
        const Bounds local = collider.LocalBounds();
        if (local.IsEmpty()) return;
        const auto [enter, leave] = Clip(ray, local.Transformed(node.WorldMatrix()));
        if (enter > leave || enter > maxDistance) return;

        // Made at scale 1 and kept: moving or scaling the node changes the ray taken into its
        // space, not the shape. Only new bounds call for a new one.
        if (!collider.rayShape || local.Min != collider.rayShapeBounds.Min ||
            local.Max != collider.rayShapeBounds.Max) {
            collider.rayShape = collider.MakeShape(Vec3(1));
            collider.rayShapeBounds = local;
        }
        Collider::Shape& shape = *collider.rayShape;
        // Reaches a little past the box on both sides, so that a surface on its face is crossed,
        // but never behind the ray's origin.
        const float start = std::max(enter - 0.1f, 0.0f), end = leave + 0.1f;
        const auto place = [&](float distance) {
            return btTransform(btMatrix3x3::getIdentity(),
                               Convert(node.InverseTransformPoint(ray.At(distance)) - shape.Offset));
        };
        const btTransform from = place(start), to = place(end);
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        result.m_flags = btTriangleRaycastCallback::kF_KeepUnflippedNormal;
        btCollisionWorld::rayTestSingle(from, to, &shape.Object, shape.Geometry.get(), btTransform::getIdentity(),
                                        result);
        // Fractions along a line survive the change of space: 0.25 of the way from 2 to 6 is 3 in
        // the world.
        const float distance = Lerp(start, end, result.m_closestHitFraction);
        if (!result.hasHit() || distance > maxDistance) return;
        maxDistance = distance;
        // The inverse transpose keeps the normal square to the surface under an uneven scale.
        const Vec3 normal = glm::transpose(glm::inverse(glm::mat3(node.WorldMatrix()))) * Convert(result.m_hitNormalWorld);
        nearest = {&collider, ray.At(distance), distance, Normalized(normal)};
    });
    return nearest;
}
