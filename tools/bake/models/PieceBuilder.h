#pragma once

#include "bake/models/Piece.h"
#include "bake/models/Scope.h"

/// Builds the root piece of a recipe and everything in it. `parts` holds the pieces that "use" can name. An error's
/// text begins with the path of the piece at fault.
Piece BuildPieces(const RecipeJson& root, const RecipeJson& parts, const Scope& scope);
