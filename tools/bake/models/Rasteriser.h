#pragma once

#include "bake/Picture.h"
#include "bake/models/BuiltNode.h"

struct SheetCamera {
    glm::vec3 Position;
    glm::quat Rotation;
    float FieldOfView; ///< Vertical, in degrees.
};

/// Draws the fine surfaces of skins in world space, smoothed and lit much as the game lights them at mid-morning.
/// Shadows are cast within `shadowed`.
Picture Rasterise(const std::vector<Skin>& skins, const SheetCamera& camera, const Extent& shadowed, glm::ivec2 size);
