/*
 * Holds the table of shared materials by key. The table fills itself with the built-in ones when
 * it is first touched, whether by a lookup or a registration, and hands out shared pointers, so
 * that a change made through one holder reaches the others.
 */
#include "engine/core/Assets.h"
#include "engine/render/Material.h"

namespace {

using Shading = Material::Shading;
using Registry = StringMap<std::shared_ptr<Material>>;

// The rows of `SKIES` fill these fields by position. The nine colours have one type, so a changed
// order here would swap them without a compile error.
struct SkyLook {
    std::string_view Key;
    uint32_t Top, Middle, Horizon, Glow, Cloud, CloudShade, SkyLight, GroundLight, Light;
    float Night;
};

// clang-format off
constexpr SkyLook SKIES[] = {
    //                      top       middle    horizon   glow      cloud     its shade sky light ground    light
    {Materials::SKY_DAWN,   0x7FB2EA, 0xF3CDD0, 0xFFE4C6, 0xFFD9A0, 0xFFF6EA, 0xEBC0C6, 0xB4B2CC, 0xA8968C, 0xC9B9A0, 0},
    {Materials::SKY_DAY,    0x55ABEC, 0x97D2F6, 0xE4F5FF, 0xFFF4D0, 0xFFFFFF, 0xCCE2F6, 0xAAB9D2, 0xA5A28E, 0xCCC3AA, 0},
    {Materials::SKY_SUNSET, 0x5E68B4, 0xEE9E98, 0xFFCF90, 0xFFB060, 0xFFE0B8, 0xC48CA8, 0xACA4C0, 0xA88C80, 0xE4B684, 0},
    {Materials::SKY_NIGHT,  0x141B45, 0x232E68, 0x3B4A8C, 0x6478C0, 0x56649F, 0x2E3A78, 0x46549E, 0x343A70, 0x6478AC, 1},
};
// clang-format on

Material& Add(Registry& registry, std::string_view key, Shading kind) {
    // emplace keeps an entry that is already there, so adding a key twice would give back the
    // first material, of the first kind. The reference outlives any growth of the table, since the
    // entry only points to the material.
    return *registry.emplace(key, std::make_shared<Material>(kind)).first->second;
}

void AddSky(Registry& registry, const SkyLook& look) {
    Material& sky = Add(registry, look.Key, Shading::Sky);
    sky.SetColor("_Top", Rgb(look.Top));
    sky.SetColor("_Middle", Rgb(look.Middle));
    sky.SetColor("_Horizon", Rgb(look.Horizon));
    sky.SetColor("_Glow", Rgb(look.Glow));
    sky.SetColor("_Cloud", Rgb(look.Cloud));
    sky.SetColor("_CloudShade", Rgb(look.CloudShade));
    sky.SetColor("_SkyLight", Rgb(look.SkyLight));
    sky.SetColor("_GroundLight", Rgb(look.GroundLight));
    sky.SetColor("_Light", Rgb(look.Light));
    sky.SetFloat("_Night", look.Night);
}

void AddRecoloring(Registry& registry, std::string_view key, uint32_t color) {
    Material& material = Add(registry, key, Shading::Lit);
    // The lookup is not checked: the standard material has to be in the registry before this runs,
    // which is why `BuiltIn` adds it first.
    material.Base = registry.find(Materials::STANDARD)->second;
    material.SetColor("_Color", Rgb(color));
    // At 1 the colour fully replaces the vertex colours; at 0 it would only multiply them.
    material.SetFloat("_Recolor", 1);
}

Registry BuiltIn() {
    Registry registry;
    Add(registry, Materials::STANDARD, Shading::Lit);
    AddRecoloring(registry, Materials::BLACK, 0x34303C);
    AddRecoloring(registry, Materials::RED, 0xF0605D);
    AddRecoloring(registry, Materials::GRAY, 0xC4C6CC);

    Material& foliage = Add(registry, Materials::FOLIAGE, Shading::Lit);
    // Only the sway is set here, so a colour given to the standard material shows on foliage too.
    foliage.Base = registry.find(Materials::STANDARD)->second;
    foliage.SetFloat("_Sway", 1);

    // Water lies behind most things and costs most, so it comes last of the opaque.
    Add(registry, Materials::WATER, Shading::Water).RenderQueue = Material::OPAQUE_QUEUE + 100;
    Add(registry, Materials::GLOW, Shading::Unlit);
    Add(registry, Materials::CLOUD, Shading::Cloud);
    Add(registry, Materials::FADE, Shading::Unlit).RenderQueue = Material::TRANSPARENT_QUEUE;
    Add(registry, Materials::PARTICLE, Shading::Particle).RenderQueue = Material::TRANSPARENT_QUEUE;
    Add(registry, Materials::SKY_TINT, Shading::Unlit);
    for (const SkyLook& look : SKIES) AddSky(registry, look);
    return registry;
}

Registry& All() {
    // Built once, before the first registration takes effect, so that a registered material
    // replaces a built-in one and is not overwritten by it later.
    static Registry registry = BuiltIn();
    return registry;
}

} // namespace

std::shared_ptr<Material> Materials::Find(std::string_view key) {
    if (const auto found = All().find(key); found != All().end()) return found->second;
    Assets::ReportMissing("material", key);
    return nullptr;
}

void Materials::Register(std::string key, std::shared_ptr<Material> material) {
    // Only the table entry changes. Whoever holds the earlier material keeps it, and so does a
    // `Base` that points to it: the recoloured materials do not follow a newly registered standard
    // one.
    All().insert_or_assign(std::move(key), std::move(material));
}
