#pragma once

#include <optional>

#include "bake/models/Scope.h"
#include "bake/models/Surface.h"

/// A piece's shape, ready to be meshed at any level of detail.
struct ShapeMaker {
    /// Takes the share of the full number of sides and steps.
    std::function<Surface(float detail)> Make;
    /// The middle line of a tube or leaf, on which other pieces can sit.
    std::vector<glm::vec3> Spine;
    bool Faceted = false;
    bool TwoSided = false;
};

/// Reads the shape that a piece names, if any, with its options and deformations.
std::optional<ShapeMaker> ReadShape(Fields& piece);

ShapeMaker ReadTerrain(Fields& piece);
