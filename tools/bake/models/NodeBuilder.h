#pragma once

#include "bake/models/BuiltNode.h"
#include "bake/models/Scope.h"

/// Builds the root piece of a recipe and everything in it. `parts` holds the pieces that "use" can name. An error's
/// text begins with the path of the piece at fault.
BuiltNode BuildNodes(const RecipeJson& root, const RecipeJson& parts, const Scope& scope);
