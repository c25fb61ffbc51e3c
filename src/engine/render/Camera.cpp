/*
 * Converts between screen pixels and the world by way of half the view's size at a depth, builds
 * the matrices for drawing, and makes the camera enabled last the main one.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // On a screen 800 pixels wide, x = 600 gives 0.5, halfway from the centre to the right edge.
    const Vec2 across = (Vec2(screen) / Screen::Size() * 2.0f - 1.0f) * HalfViewAt(screen.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, screen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    const Vec2 halfView = HalfViewAt(seen.z);
    // A perspective view has no size at the camera itself, so a point there goes to the screen's
    // centre instead of being divided by zero.
    const Vec2 fromCenter = halfView.y != 0 ? Vec2(seen) / halfView : Vec2(0);
    return {(fromCenter + 1.0f) / 2.0f * Screen::Size(), seen.z};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!Orthographic) return glm::perspectiveLH_NO(FieldOfView * DEG_TO_RAD, Screen::Aspect(), NearClip, FarClip);
    const Vec2 half = HalfViewAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float half = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DEG_TO_RAD / 2);
    return {half * Screen::Aspect(), half};
}

void Camera::OnEnable() {
    Main = this;
}

void Camera::OnDisable() {
    // Another camera enabled since then stays the main one.
    if (Main == this) Main = nullptr;
}
