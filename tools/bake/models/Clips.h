#pragma once

#include "bake/models/BuiltNode.h"
#include "bake/models/Scope.h"

/// Samples a recipe's "clips" for the finished pieces. Tracks are offsets from the rest pose, and those on one piece
/// add up. An error's text begins with the clip at fault.
std::vector<BuiltClip> BuildClips(const RecipeJson& clips, const BuiltNode& root, Scope& scope);
