/*
 * Looks properties up by name, first in the material itself and then along its chain of `Base`
 * materials. Writes touch only the material they are called on.
 */
#include "engine/render/Material.h"

namespace {

/// A texture's property holds its tiling in x and y and its offset in z and w.
const Vec4 UNMOVED_TEXTURE{1, 1, 0, 0};

} // namespace

Vec2 Material::TextureOffset(std::string_view name) const {
    const Vec4 placement = Get(name, UNMOVED_TEXTURE);
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // Stores all four numbers here, so a tiling that came from `Base` is copied and no longer
    // follows it.
    Set(name, Vec4(TextureTiling(name), offset));
}

Vec2 Material::TextureTiling(std::string_view name) const {
    return Get(name, UNMOVED_TEXTURE);
}

void Material::SetTextureTiling(std::string_view name, Vec2 tiling) {
    Set(name, Vec4(tiling, TextureOffset(name)));
}

Vec4 Material::Get(std::string_view name, Vec4 fallback) const {
    if (const auto found = properties.find(name); found != properties.end()) return found->second;
    // The fallback travels down the chain and is returned only when no material in it has the
    // name.
    return Base ? Base->Get(name, fallback) : fallback;
}

void Material::Set(std::string_view name, Vec4 value) {
    if (const auto found = properties.find(name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace(name, value);
    }
}
