/*
 * Decides for one instance which pieces show and in which material; the bounds are taken around
 * the same pieces.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
    if (!shared) return;
    // With the standard material, `MaterialFor` swaps it only for itself, so every piece shows its
    // own. Any other leaves null here and covers all pieces.
    replaced = shared == Materials::Find(Materials::STANDARD) ? shared.get() : nullptr;
    Drawable::SetSharedMaterial(std::move(shared));
}

const Material& MeshRenderer::MaterialFor(const Material& original) const {
    return !replaced || replaced == &original ? *SharedMaterial() : original;
}

const Node* MeshRenderer::ShownPiece(int piece) const {
    const Node* node = pieces[piece];
    if (!node || node->IsActiveInTree()) return node;
    // The node is inactive somewhere up the tree. Only the steps below the owner count, so a piece
    // still shows when just the owner or something above it is off. Reaching the top without
    // meeting the owner means that the piece was moved elsewhere.
    for (const Node* above = node; above != &Owner(); above = above->Parent()) {
        if (!above || !above->IsActive()) return nullptr;
    }
    return node;
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        if (const Node* node = ShownPiece(piece))
            bounds.Include(model->PieceBounds(piece).Transformed(node->WorldMatrix()));
    }
    return bounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (model) list.Meshes.push_back(this);
}
