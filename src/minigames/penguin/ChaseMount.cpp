/*
 * Places the seat at its target plus an offset held in the seat's own axes, copying the camera's
 * pose until the camera is beneath it and then easing towards the wanted view.
 */
#include "minigames/penguin/ChaseMount.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

constexpr float EASING_SPEED = 5;

} // namespace

void ChaseMount::OnLateFrame() {
    if (!Camera::Main) return;
    const Node& camera = Camera::Main->Owner();
    const Vec3 target = Target->Position();
    const Vec3 followed{target.x, std::max(target.y, Floor), target.z};

    if (camera.IsWithin(Owner())) {
        const float factor = Time::Delta() * EASING_SPEED;
        // Undoing `Facing` brings the world offset into the seat's axes, so a seat that has
        // finished turning stands exactly at `Offset`.
        currentOffset = Lerp(currentOffset, glm::inverse(Facing) * Offset, factor);
        Owner().SetRotation(Slerp(Owner().Rotation(), Facing, factor));
    } else {
        currentOffset = glm::inverse(camera.Rotation()) * (camera.Position() - followed);
        Owner().SetRotation(camera.Rotation());
    }
    Owner().SetPosition(followed + Owner().Rotation() * currentOffset);
}
