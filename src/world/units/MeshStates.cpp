/*
 * Collects a view's renderers, gives them one shared material, and scales the view to a shop row
 * by its measured half-size.
 */
#include "world/units/MeshStates.h"

#include "data/common/IGConstValue.h"

std::vector<Handle<MeshRenderer>> MeshStates::RenderersUnder(const Node& view) {
    const std::vector<MeshRenderer*> found = view.GetAllInChildren<MeshRenderer>(Node::Search::InactiveToo);
    return {found.begin(), found.end()};
}

void MeshStates::Apply(std::span<const Handle<MeshRenderer>> renderers, std::string_view materialKey) {
    const std::shared_ptr<Material> material = Materials::Find(materialKey);
    for (MeshRenderer* renderer : renderers) {
        // The list holds handles, and one may have become empty since the renderers were
        // collected.
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

void MeshStates::FitPortrait(Node& view, float extent) {
    // An extent twice as large as `ScaleInShopPortrait` halves the current scale, whatever that
    // was.
    if (extent != 0) view.SetLocalScale(view.LocalScale() * (IGConstValue::ScaleInShopPortrait / extent));
}

float MeshStates::PortraitExtent(const MeshRenderer& renderer) {
    const Vec3 extents = renderer.WorldBounds().Extents();
    return std::max(extents.x, extents.y);
}
