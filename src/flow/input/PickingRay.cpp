#include "flow/input/PickingRay.h"

#include "engine/render/Camera.h"

Node* PickingRay::Cast(Vec2 screenPosition, std::string_view layer) {
    ClickHit.reset();
    if (!Camera::Main) return nullptr;
    ClickRay = Camera::Main->ScreenPointToRay(screenPosition);
    RayOri = ClickRay.Origin;
    RayDest = ClickRay.At(RayDistance);
    ClickHit = Physics::Raycast(ClickRay, Layers::Mask(layer), RayDistance);
    return ClickHit ? &ClickHit->Owner() : nullptr;
}
