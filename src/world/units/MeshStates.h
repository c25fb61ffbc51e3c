#pragma once

#include <span>
#include <string_view>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

/// What the views of the tree, the plants and the friends share: showing a state by swapping the material of all their
/// renderers, and fitting into a shop row.
struct MeshStates {
    static std::vector<Handle<MeshRenderer>> RenderersUnder(const Node& view);
    /// An unknown material changes nothing.
    static void Apply(std::span<const Handle<MeshRenderer>> renderers, std::string_view materialKey);

    /// Scales a view so that the half-size `extent` becomes that of a shop row's picture. An extent of 0 is ignored.
    static void FitPortrait(Node& view, float extent);
    /// The larger of the renderer's half-width and half-height in the world.
    static float PortraitExtent(const MeshRenderer& renderer);
};
