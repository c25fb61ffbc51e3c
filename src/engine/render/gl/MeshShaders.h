/*
 * Holds the GLSL text of the mesh programs, in which defines select the parts that `MeshPass`
 * needs for each. The vertex stage fetches three matrix rows at `firstPose + piece`, sways the
 * point where `traits.y` is positive, and works out finished colours, so that fragments mostly mix
 * interpolated values. Under SHADOWED it passes a lit and a shaded colour along with the point to
 * look up in the shadow map. Outputs and inputs sit behind matching defines and must change
 * together. Names such as `time`, `eye` and `worldToClip` are not declared here; they rely on the
 * `View::GLSL` text that `MeshPass` puts in front.
 */
#pragma once

#include <string_view>

// Meshes are lit at their vertices, twice: in the sun and in the shade. A fragment only chooses between the two, which
// keeps even a software rasteriser quick.

inline constexpr std::string_view MESH_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float piece;
layout(location = 4) in float firstPose;

uniform sampler2D poses;
uniform vec4 grain;
uniform vec4 tint;
uniform vec4 traits; // self-lighting, sway, recolouring

#ifndef CASTER
out vec4 sunlit;
#endif
#ifdef SHADOWED
out vec3 shaded;
out vec3 shadowPoint;
#endif
#ifdef WATER
out vec3 ray;
#endif

vec4 poseRow(float pose, int row) {
    int index = int(pose);
    return texelFetch(poses, ivec2((index & 255) * 3 + row, index >> 8), 0);
}

vec3 toDisplay(vec3 linear) {
    return pow(linear, vec3(0.4545));
}

void main() {
    vec4 x = poseRow(firstPose + piece, 0), y = poseRow(firstPose + piece, 1), z = poseRow(firstPose + piece, 2);
    vec3 world = vec4(position, 1.0) * mat3x4(x, y, z);
    if (traits.y > 0.0) {
        float height = max(world.y - poseRow(firstPose, 1).w, 0.0);
        float phase = time * 1.5 + dot(world, vec3(0.9, 0.5, 0.7)) / (1.0 + height * 0.25);
        float gust = sin(phase) + 0.4 * sin(phase * 2.3 + world.z);
        world += vec3(1.0, 0.25, 0.5) * gust * traits.y * color.a * wind * (length(x.xyz) + height * 0.25);
    }
    gl_Position = worldToClip * vec4(world, 1.0);

#ifndef CASTER
    // The cofactors turn normals correctly under squash and stretch.
    vec3 n = normal * mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
    n *= inversesqrt(max(dot(n, n), 1e-30));
    float range = distance(eye, world);
    float edge = 1.0 - abs(dot(n, eye - world)) / range;
    float facing = dot(n, toLight);
    float luminance = dot(color.rgb, vec3(0.3, 0.55, 0.15));
    vec3 albedo = mix(color.rgb, vec3(0.6 + 0.45 * luminance), traits.z) * tint.rgb;
    float haze = hazeAt(range);

#if defined(UNLIT)
    sunlit.rgb = mix(albedo, horizon, haze * 0.5);
#elif defined(CLOUD)
    float brightness = smoothstep(-0.9, 0.6, 0.55 * facing + 0.45 * n.y) + 0.35 * edge * edge;
    sunlit.rgb = mix(albedo * mix(cloudShade, cloud, min(brightness, 1.0)), horizon, haze * 0.7);
#else
    // Self-lighting is a warm pool in the middle of the view, as if the player held a lantern.
    float far = range / hazeStart;
    float lantern = smoothstep(0.8, 1.0, gl_Position.w / range) / (1.0 + far * far * far) * (1.0 - 0.75 * edge);
    vec3 ambient = mix(groundLight, skyLight, 0.5 + 0.5 * n.y) + traits.x * lantern * vec3(0.62, 0.52, 0.24);
    // Moonlight drains colours towards blue.
    albedo = mix(albedo, dot(albedo, vec3(0.3, 0.55, 0.15)) * vec3(0.8, 0.95, 1.15), 0.12 * night);
    vec3 direct = light * clamp((facing + 0.35) / 1.35, 0.0, 1.0);
    vec3 rim = (skyLight + light * 0.4) * (0.14 + 0.3 * night) * edge * edge * edge * (1.0 - 0.8 * n.y * n.y);
#ifdef WATER
    ray = world - eye;
    haze = 0.0;
#endif
    sunlit.rgb = mix(albedo * toDisplay(ambient + direct) + rim, horizon, haze);
#ifdef SHADOWED
    // Where the light grazes, its wrap is kept in the shade too, or the shadow's edge would show every facet.
    float kept = mix(0.75, 0.2, smoothstep(-0.1, 0.45, facing));
    shaded = mix(albedo * toDisplay(ambient + direct * kept) + rim * 0.7, horizon, haze);
    // What casts the shadow of a fine mesh is mostly its coarse one, which pokes through it here and there.
    float leeway = grain.x * length(x.xyz);
    shadowPoint = (worldToShadow * vec4(world + (n + toLight) * shadowLift + toLight * leeway, 1.0)).xyz;
#endif
#endif

#ifdef WATER
    sunlit.a = color.r;
#else
    sunlit.a = color.a * tint.a;
#endif
#endif
}
)";

// Shadow casting needs depth alone, which the rasteriser writes without help, so the body is
// empty. It declares no inputs because the vertex shader has no outputs of its own under CASTER.
// The vertex shader still applies sway there, so a shadow moves with the thing that casts it.
// Nothing has to be discarded by alpha either, as `MeshPass::Add` does not let blended materials
// cast.
inline constexpr std::string_view CASTER_FRAGMENT_SHADER = "void main() {}";

// Picks between the two vertex colours by a shadow lookup. Depth is held to 0.9999, so that points
// past the far end still compare as nearer than a cleared map. `beyond` fades shadows out at the
// map's border: 0.45 from the centre gives 0, and 0.5 gives 1, fully sunlit. Water keeps at least
// 0.45 of the sun, reads `sunlit.a` as shallowness and writes alpha 1. Other surfaces write colour
// multiplied by alpha. Without blending, alpha is forced to 1, because the vertex alpha also holds
// the strength of sway and says nothing about opacity then.
inline constexpr std::string_view MESH_FRAGMENT_SHADER = R"(
in vec4 sunlit;
out vec4 result;

#ifdef SHADOWED
in vec3 shaded;
in vec3 shadowPoint;
uniform sampler2DShadow shadowMap;

vec3 surface() {
    // One lookup blends a square of four texels, which is soft enough at the size the view is drawn.
    float sun = texture(shadowMap, vec3(shadowPoint.xy, min(shadowPoint.z, 0.9999)));
#ifdef WATER
    sun = 0.45 + 0.55 * sun;
#endif
    vec2 fromCenter = abs(shadowPoint.xy - 0.5);
    float beyond = clamp(max(fromCenter.x, fromCenter.y) * 20.0 - 9.0, 0.0, 1.0);
    return mix(shaded, sunlit.rgb, max(sun, beyond));
}
#else
vec3 surface() {
    return sunlit.rgb;
}
#endif

#ifdef WATER
in vec3 ray;
uniform sampler2D noise;
uniform vec4 placement; // tiling, offset

void main() {
    vec2 point = (eye.xz + ray.xz) * placement.xy + placement.zw;
    vec4 swell = texture(noise, point * vec2(0.016, 0.024) + time * vec2(0.0025, 0.005));
    vec4 ripple = texture(noise, point * vec2(0.045, 0.085) + swell.gb * 0.035 - time * vec2(0.0075, 0.005));
    float range = length(ray);
    float steepness = abs(ray.y) / range;
    float slope = swell.b + ripple.g - 1.0;
    vec3 bright = mix(vec3(1.0), cloud * 1.5, night);

    vec3 color = surface() * (1.0 + 0.06 * slope + 0.1 * (swell.r - 0.5));
    float mirror = clamp(1.0 - steepness * 2.4 + slope * 0.12, 0.0, 1.0);
    color = mix(color, sheen, 0.7 * mirror * mirror);
    vec3 aside = vec3(ray.x, -ray.y, ray.z) / range - toGleam;
    float path = gleam / (1.0 + dot(aside * aside, vec3(320.0, 14.0, 120.0)));
    color = mix(color, vec3(1.0, 0.93, 0.76), path * (0.18 + 0.6 * smoothstep(0.0, 0.3, slope)));

    // Paler vertices mean shallower water: a net of light shows there, and lines of foam roll in.
    float shallow = smoothstep(0.28, 0.55, sunlit.a);
    float net = smoothstep(0.5, 0.85, ripple.a) * (0.05 + 0.14 * shallow);
    float glint = smoothstep(0.2, 0.08, ripple.a + 0.3 * swell.g) * 0.7;
    float roll = abs(fract(sunlit.a * 5.0 - time * 0.125 + slope * 0.3) - 0.5);
    float foam = (1.0 - smoothstep(0.04, 0.13, roll)) * smoothstep(0.48, 0.68, sunlit.a) * 0.55;
    color = mix(color, bright, min(net + glint + foam, 0.8));

    float nearHorizon = clamp(1.0 - steepness * 22.0, 0.0, 1.0) * clamp(range * 0.02 - 0.3, 0.0, 1.0);
    // The haze starts from the sheen: blue straight into an amber horizon would pass through grey.
    float haze = max(hazeAt(range), nearHorizon * nearHorizon);
    result = vec4(mix(color, mix(sheen, horizon, haze), haze), 1.0);
}
#else
uniform vec4 blending; // 1 when blended

void main() {
    float alpha = mix(1.0, sunlit.a, blending.x);
    result = vec4(surface() * alpha, alpha);
}
#endif
)";
