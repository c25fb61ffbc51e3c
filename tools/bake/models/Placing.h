#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "bake/models/Scope.h"
#include "bake/models/Surface.h"

/// The nearest enclosing shape, on which a piece can stand or be scattered.
struct HostShape {
    Surface Bare;
    Surface Painted;
    std::vector<glm::vec3> Spine;
};

/// Where one copy of a piece goes, before its own "at" and "turn".
struct CopySpot {
    glm::vec3 Position{0};
    glm::quat Turn{1, 0, 0, 0};
    std::optional<glm::vec3> Ground; ///< The host's colour there.
};

/// The copies that "repeat", "ring", "places" or "scatter" ask for; otherwise one, at the origin.
std::vector<CopySpot> ReadCopies(Fields& piece, const HostShape* host);

/// Moves a copy by "on", "along" and "at".
CopySpot ReadSpot(Fields& piece, const HostShape* host, CopySpot copy);
