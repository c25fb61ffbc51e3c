/*
 * Works out world poses from local ones on demand. A changed pose marks the subtree stale, and the
 * next read of the matrix or its version rebuilds it, ancestors first. World setters convert into
 * the parent's space and go through the local setters, so the same marking follows.
 */
#include "engine/scene/Node.h"

void Node::MarkPoseStale() {
    poseStale = true;
    for (const auto& child : children) {
        // A stale child can be skipped because its descendants are stale already; refreshing any
        // of them would have refreshed it first.
        if (!child->poseStale) child->MarkPoseStale();
    }
}

void Node::RefreshPose() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    poseStale = false;
    ++poseVersion;
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Mat4& matrix = WorldMatrix();
    // A matrix flattened by a zero scale has no inverse, so every point maps to the local origin.
    if (glm::determinant(glm::mat3(matrix)) == 0) return Vec3(0);
    return glm::inverse(glm::mat3(matrix)) * (world - Vec3(matrix[3]));
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Node::SetRotation(Quat value) {
    // With the parent turned 90 degrees and 120 wanted about the same axis, the local turn is 30.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}
