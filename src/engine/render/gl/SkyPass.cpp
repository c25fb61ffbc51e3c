/*
 * Draws the sky as one full-screen shape on the far plane, colouring each pixel by the direction
 * it is seen in. The fragment shader layers a height gradient, the sun, the stars and moon, and
 * last the clouds. `Draw` sets what only the sky needs; time, eye and the remaining colours come
 * from the `View` block, so `SharedInputs::Use` has to run first.
 */
#include "engine/render/gl/SkyPass.h"

#include "engine/render/Sky.h"
#include "engine/render/gl/View.h"

namespace {

// With z equal to w the depth is 1, the farthest there is. The ray stays unnormalised, since only
// then does it interpolate correctly across the screen.
constexpr std::string_view VERTEX_SHADER = R"(
uniform mat4 clipToRay;
out vec3 ray;

void main() {
    gl_Position = vec4(screenCorner(), 1.0, 1.0);
    ray = (clipToRay * gl_Position).xyz;
}
)";

// Whatever moves must come round when `time` restarts after `TIME_PERIOD`: in 8000 s the clouds
// drift 0.00125 * 8000 = 10 whole tiles and the twinkle runs 2000 whole cycles, so neither jumps.
// `rise` undoes the scaling of the stored slopes, 256 / 8 = 32, to get the change in density over
// a small step away from the zenith. The moon is a crescent because a second disc, shifted by
// about 0.65 radii, darkens the first.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec3 ray;
out vec4 result;
uniform sampler2D clouds;
uniform vec4 top, glow, toSun, toMoon;

#ifdef NIGHT
vec3 stars(vec3 direction) {
    vec3 point = direction * 64.0;
    vec3 seed = fract(floor(point) * vec3(0.1031, 0.1030, 0.0973));
    seed += dot(seed, seed.yxz + 33.33);
    seed = fract((seed.xxy + seed.yxx) * seed.zyx);
    vec3 offset = fract(point) - 0.25 - 0.5 * seed;
    float spot = max(1.0 - dot(offset, offset) * (18.0 + 60.0 * seed.y), 0.0);
    float twinkle = 0.55 + abs(fract(time * 0.25 + seed.x * 7.0) - 0.5) * 1.3;
    return mix(vec3(0.75, 0.85, 1.0), vec3(1.0, 0.93, 0.75), seed.z) * spot * spot * twinkle;
}

vec3 withMoon(vec3 color, vec3 direction) {
    const float RADIUS = 0.024;
    float away = distance(direction, toMoon.xyz) / RADIUS;
    float bite = distance(direction, normalize(toMoon.xyz + vec3(-0.55, 0.28, 0.2) * RADIUS)) / RADIUS;
    float disc = 1.0 - smoothstep(0.96, 1.02, away);
    color += glow.rgb * 0.4 / (1.0 + away * away * 0.3);
    return mix(color, vec3(1.0, 0.97, 0.84), disc * mix(0.06, 1.0, smoothstep(0.84, 0.92, bite)));
}
#endif

void main() {
    vec3 direction = normalize(ray);
    // The world fades out at a finite distance, so its horizon sinks as the eye rises.
    float height = max(direction.y + max(eye.y, 0.0) / (farClip * 0.6), 0.0);
    vec3 color = mix(mix(horizon, middle, min(height / (height + 0.05) * 1.3, 1.0)), top.rgb,
                     smoothstep(0.0, 0.42, height));
    float aloft = min(height * 28.0, 1.0);

    vec3 fromSun = direction - toSun.xyz;
    float sunAway = dot(fromSun, fromSun);
    color = mix(color, glow.rgb, toSun.w * aloft * 0.8 / (1.0 + sunAway * 14.0));
    color = mix(color, vec3(1.0, 0.99, 0.92), toSun.w * aloft * (1.0 - smoothstep(0.0009, 0.0022, sunAway)));
#ifdef NIGHT
    color = mix(color, withMoon(color + stars(direction) * aloft, direction), night);
#endif

    // Clouds lie on a shallow dome. Where they thin out towards its top, their undersides are in the shade.
    vec2 point = direction.xz / (max(direction.y, -0.2) + 0.36) * 0.42;
    vec2 drift = time * vec2(0.00125, 0.0);
    vec4 clouds = textureLod(clouds, point + drift, 0.0);
    float density = clouds.r;
    float rise = dot(point, clouds.gb - 0.5) * (0.012 * CLOUD_TEXELS / CLOUD_SLOPE_SCALE);
    float cover = smoothstep(0.565, 0.62, density) * smoothstep(0.0, 0.05, height);
    vec3 puff = mix(cloudShade, cloud, clamp(0.7 + rise * 5.0, 0.0, 1.0));
    result = vec4(mix(color, puff, cover * (0.92 - 0.55 * night)), 1.0);
}
)";

// `defines` leads the sources, because `#ifdef` sees only what stands before it.
Program MakeProgram(std::string_view defines) {
    return Program({defines, View::GLSL, SharedInputs::CLOUDS_GLSL}, {Gl::SCREEN_CORNER, VERTEX_SHADER}, {FRAGMENT_SHADER});
}

} // namespace

SkyPass::SkyPass() : day(MakeProgram("")), night(MakeProgram("#define NIGHT\n")) {}

void SkyPass::Draw(const SkyColors& colors, const Mat4& clipToRay, Vec3 toSun, Vec3 toMoon) const {
    // At 0 the night layer would get no weight, so the shorter shader gives the same picture.
    const Program& program = colors.Night > 0 ? night : day;
    program.Use();
    program.Set("clipToRay", clipToRay);
    program.Set("top", Vec4(colors.Top, 1));
    program.Set("glow", Vec4(colors.Glow, 1));
    // The w dims the sun's glow and disc: a night of 0.25 leaves 0.75. The shader compares `toSun`
    // with a unit vector, so it must arrive with length 1; only the moon's direction is normalised
    // here.
    program.Set("toSun", Vec4(toSun, 1 - colors.Night));
    program.Set("toMoon", Vec4(Normalized(toMoon), 0));
    Gl::SetState(Gl::Depth::Test, false);
    Gl::DrawScreen();
}
