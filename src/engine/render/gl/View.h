#pragma once

#include <future>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

struct SkyColors;

/// What every shader knows of the viewpoint, the light and the air. Laid out like the block in `GLSL`. The three
/// lights are linear; the other colours are sRGB.
struct View {
    /// Takes the light and the air from a sky; `sun` multiplies its direct light.
    void SetSky(const SkyColors& sky, Vec3 sun);

    Mat4 WorldToClip{1};
    Mat4 WorldToShadow{1};
    Vec3 Eye{0};
    float Time = 0;
    Vec3 ToLight = UP;
    /// How far a shadowed point is lifted off its surface, against the shadow it would cast on itself.
    float ShadowLift = 0;
    Vec3 Light{0};
    float Unused = 0;
    Vec3 SkyLight{0};
    float HazeStart = 1;
    Vec3 GroundLight{0};
    float HazeDensity = 0;
    Vec3 Horizon{0};
    float Wind = 0;
    Vec3 Middle{0};
    float Night = 0;
    Vec3 Cloud{0};
    float FarClip = 1e9f;
    Vec3 CloudShade{0};
    /// What water mirrors at a low angle.
    alignas(16) Vec3 Sheen{0};
    /// How brightly, and from where, the sun or the moon lays a path on the water.
    float Gleam = 0;
    alignas(16) Vec3 ToGleam = UP;

    static constexpr std::string_view GLSL = R"(
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec3 eye;         float time;
    vec3 toLight;     float shadowLift;
    vec3 light;       float unused;
    vec3 skyLight;    float hazeStart;
    vec3 groundLight; float hazeDensity;
    vec3 horizon;     float wind;
    vec3 middle;      float night;
    vec3 cloud;       float farClip;
    vec3 cloudShade;
    vec3 sheen;       float gleam;
    vec3 toGleam;
};

float hazeAt(float range) {
    float depth = max(range - hazeStart, 0.0) * hazeDensity;
    return max(depth / (1.0 + depth), clamp(range / farClip * 4.0 - 2.4, 0.0, 1.0));
}
)";
};

/// What the shaders share: the current `View`, and two tiling noise textures. One has cloud shapes in red, the slopes
/// of ripples in green and blue, and a net of cells in alpha; the other the same clouds, with their slopes across and
/// along in green and blue, so that one lookup shades them.
class SharedInputs {
public:
    static constexpr int NOISE_SIZE = 256;
    /// The clouds' slopes are the change from one texel to the next, magnified so much.
    static constexpr float CLOUD_SLOPE_SCALE = 8;
    /// The two above, for a shader that reads the clouds' texture.
    static constexpr std::string_view CLOUDS_GLSL = "const float CLOUD_TEXELS = 256.0, CLOUD_SLOPE_SCALE = 8.0;\n";

    SharedInputs();
    void Use(const View& view);

private:
    struct Noise {
        std::vector<uint32_t> Pixels;
        std::vector<uint32_t> Clouds;
    };
    static Noise MakeNoise();

    GlObject buffer{GlObject::Kind::Buffer};
    GlObject noise;
    GlObject clouds;
    /// Worked out beside the first frames, which show no world, and uploaded by the first `Use`.
    std::future<Noise> noisePixels;
};
