#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/StringMap.h"

/// How something is drawn: a kind of shading and its properties, which are addressed by name.
///
/// Every kind multiplies by the colour "_Color". Meshes also know the floats "_Lighting" (0 to 1: how brightly a
/// warm light in the middle of the view lifts them, for the night), "_Sway" (how far the wind moves them, times each
/// vertex's alpha) and "_Recolor" (0 to 1: how far "_Color" replaces the vertex colours). Water's ripples follow the
/// offset and tiling of "_MainTex". For skies see `Sky`.
class Material {
public:
    enum class Shading { Lit, Unlit, Cloud, Water, Sky, Particle };

    /// Lower queues are drawn first. From `TRANSPARENT_QUEUE` on, a mesh is blended by its alpha and casts no shadow.
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    explicit Material(Shading kind = Shading::Lit) : Kind(kind) {}
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// White when never set.
    Color GetColor(std::string_view name) const { return Get(name, Color(1)); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    /// 0 when never set.
    float GetFloat(std::string_view name) const { return Get(name, Vec4(0)).x; }
    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value)); }

    Vec2 TextureOffset(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 TextureTiling(std::string_view name = "_MainTex") const;
    void SetTextureTiling(std::string_view name, Vec2 tiling);

    Shading Kind;
    int RenderQueue = OPAQUE_QUEUE;
    /// Answers for the properties that this material does not set.
    std::shared_ptr<const Material> Base;

private:
    Vec4 Get(std::string_view name, Vec4 fallback) const;
    void Set(std::string_view name, Vec4 value);

    StringMap<Vec4> properties;
};

/// The shared materials, by key. A change to one shows on everything that uses it.
class Materials {
public:
    /// Models in their own colours; then the black, red and gray that states swap in.
    static constexpr std::string_view STANDARD = "Material/Skyvine_Texture01";
    static constexpr std::string_view BLACK = "Material/Skyvine_Texture02";
    static constexpr std::string_view RED = "Material/Skyvine_Texture03";
    static constexpr std::string_view GRAY = "Material/Skyvine_Texture05";

    static constexpr std::string_view FOLIAGE = "Foliage";
    static constexpr std::string_view WATER = "Water";
    static constexpr std::string_view GLOW = "Glow";
    static constexpr std::string_view CLOUD = "Cloud";
    /// Unlit, and blended by the alpha of "_Color".
    static constexpr std::string_view FADE = "Fade";
    static constexpr std::string_view PARTICLE = "Particles/Standard Unlit";

    static constexpr std::string_view SKY_DAWN = "Sky/Dawn";
    static constexpr std::string_view SKY_DAY = "Sky/Day";
    static constexpr std::string_view SKY_SUNSET = "Sky/Sunset";
    static constexpr std::string_view SKY_NIGHT = "Sky/Night";
    /// Its "_Color" tints the clouds of whichever sky is shown.
    static constexpr std::string_view SKY_TINT = "Sky/Tint";

    /// An unknown key is reported and gives null.
    static std::shared_ptr<Material> Find(std::string_view key);
    /// Adds or replaces.
    static void Register(std::string key, std::shared_ptr<Material> material);
};
