#pragma once

#include "bake/models/BuiltNode.h"
#include "bake/models/Scope.h"

/// Darkens and cools each vertex by the share of the sky that the model, in its rest pose, hides from it.
void BakeOcclusion(BuiltNode& root, Fields settings);

/// Deals the root's own triangles out to children on a grid, so that those out of view can be culled.
void SplitIntoChunks(BuiltNode& root, Fields lines);

/// Casting a shadow belongs to a whole node: where a piece has both kinds of skin, those that cast none move to a
/// child. Skins of one material are then joined.
void SeparateShadowCasters(BuiltNode& root);
