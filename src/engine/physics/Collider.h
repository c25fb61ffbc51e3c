#pragma once

#include <memory>
#include <span>

#include "engine/scene/Node.h"

/// A shape in its node's space, which rays hit on the node's layer.
class Collider : public Component {
public:
    ~Collider() override;

    /// The box around the shape in the world, right at once and while inactive too.
    Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().WorldMatrix()); }
    virtual Bounds LocalBounds() const = 0;

    /// Rigid bodies bounce off it. A solid collider does not move or change while it is live.
    bool Solid = false;

    void OnEnable() override;
    void OnDisable() override;

    /// What the physics library holds of a collider.
    struct Shape;

protected:
    Collider();
    Collider(const Collider& original);

private:
    friend class Physics;
    friend class RigidBody;

    virtual std::unique_ptr<Shape> MakeShape(Vec3 scale) const = 0;

    std::unique_ptr<Shape> rayShape;
    Bounds rayShapeBounds;
    std::unique_ptr<Shape> solidShape;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Size(size), Center(center) {}
    explicit BoxCollider(const Bounds& box) : BoxCollider(box.Size(), box.Center()) {}
    Bounds LocalBounds() const override { return {Center - Size * 0.5f, Center + Size * 0.5f}; }

    Vec3 Size;
    Vec3 Center;

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Radius(radius), Center(center) {}
    Bounds LocalBounds() const override { return {Center - Radius, Center + Radius}; }

    float Radius;
    Vec3 Center;

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;
};

/// Triangles, hit from either side. Not for a rigid body.
class MeshCollider final : public Collider {
public:
    /// Three corners for each triangle.
    explicit MeshCollider(std::span<const Vec3> corners);
    Bounds LocalBounds() const override { return bounds; }

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> corners;
    Bounds bounds;
};
