#pragma once

#include "bake/models/Scope.h"
#include "bake/models/Surface.h"

/// Reads the keys that describe a region ("near", "path", "facing", "noise" and so on).
/// The field is positive where all of them hold, and roughly the distance from the region's edge.
Surface::Field ReadMask(Fields& fields);

/// The same for a value that holds nothing but a mask.
Surface::Field ReadMask(const RecipeJson& value, Scope& scope);

/// From 0 outside to 1 inside, over an edge that is `soft` wide.
inline float MaskWeight(float field, float soft) {
    return soft > 0 ? glm::smoothstep(-soft / 2, soft / 2, field) : static_cast<float>(field > 0);
}
