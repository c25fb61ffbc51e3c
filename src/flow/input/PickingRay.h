#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/Physics.h"

/// The main camera's ray through a point of the screen, and what it last hit.
struct PickingRay {
    static constexpr float RayDistance = 1000;

    static constexpr std::string_view SELECTABLE_LAYER = "SelectableObject";
    static constexpr std::string_view BUBBLE_LAYER = "SpeechBubble";
    static constexpr std::string_view PLANE_LAYER = "PickingPlane";

    /// The object under the point on that layer, or null.
    Node* Cast(Vec2 screenPosition, std::string_view layer);

    Ray ClickRay;
    Vec3 RayOri{0};
    Vec3 RayDest{0};
    /// Good only in the frame of the cast.
    std::optional<RayHit> ClickHit;
};
