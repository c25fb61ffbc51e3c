#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"

class Model;

/// Draws one instance of a model, each piece where its node is; a piece whose node is inactive or gone is left out.
/// `Model::AttachTo` and `Models::Attach` make it.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() : Drawable(Materials::STANDARD) {}

    /// Null only for a renderer that no model has made.
    const std::shared_ptr<const Model>& GetModel() const { return model; }

    /// Covers the whole model; the standard material gives every piece the one it came with again. Until then the
    /// shared material is that of the model's largest part.
    void SetSharedMaterial(std::shared_ptr<Material> shared) override;
    /// What is drawn in place of one of the model's own materials.
    const Material& MaterialFor(const Material& original) const;

    /// Around the pieces that show when this node is active, as they stand now.
    Bounds WorldBounds() const;
    /// Null when the piece does not show.
    const Node* ShownPiece(int piece) const;

    void Submit(DrawList& list) const override;

    bool CastsShadow = true;

private:
    friend class Model;

    std::shared_ptr<const Model> model;
    std::vector<Handle<Node>> pieces;
    /// The model's material that the shared one stands in for; null when it covers all.
    const Material* replaced = nullptr;
};
