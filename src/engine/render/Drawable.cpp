/*
 * Keeps the list of enabled drawables, and lets each one use a shared material until it first asks
 * for its own.
 */
#include "engine/render/Drawable.h"

namespace {

/// Never freed: components may still be disabled while the process exits.
std::vector<Drawable*>& ShownDrawables() {
    static auto* shown = new std::vector<Drawable*>;
    return *shown;
}

} // namespace

void Drawable::SetSharedMaterial(std::shared_ptr<Material> shared) {
    if (!shared || shared == material) return;
    material = std::move(shared);
    // Forgets the ownership, so that the next OwnMaterial copies the new material instead of
    // handing out the shared one.
    materialOwner = {};
}

const std::shared_ptr<Material>& Drawable::OwnMaterial() {
    if (materialOwner != Id()) {
        material = material->Copy();
        materialOwner = Id();
    }
    return material;
}

const std::vector<Drawable*>& Drawable::Shown() {
    return ShownDrawables();
}

void Drawable::OnEnable() {
    ShownDrawables().push_back(this);
}

void Drawable::OnDisable() {
    std::erase(ShownDrawables(), this);
}
