/*
 * Brings the rendered view to the window, with depth of field and tone mapping when the camera's
 * node has them switched on. The view is first resolved into a plain texture, then blurred into a
 * second one if wanted, and finally tone mapped or copied to the given rectangle. `PICTURE_UNIT`
 * links the steps: it holds whichever image the next one reads.
 */
#include "engine/render/gl/PostPass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

/// The widest blur, as a share of the view's height.
constexpr float BLUR_RADIUS = 0.011f;

constexpr std::string_view VERTEX_SHADER = R"(
out vec2 uv;

void main() {
    gl_Position = vec4(screenCorner(), 0.0, 1.0);
    uv = gl_Position.xy * 0.5 + 0.5;
}
)";

constexpr std::string_view INPUTS = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D picture;
)";

constexpr std::string_view COPY_SHADER = "void main() { result = texture(picture, uv); }";

// Blurs by taking 20 taps on a disc, turned by about 137.5 degrees each time and spaced by square
// roots to cover it evenly. `blurAt` with a sharp range of 8 to 12 gives 0.5 at a distance of 16
// and 1 from 24 on. The sum's alpha adds up the weights and begins at 1, so the last division
// cannot be by zero.
constexpr std::string_view BLUR_SHADER = R"(
uniform sampler2D depths;
uniform mat4 clipToView;
uniform vec4 focus; // the sharp range's near and far end, the blur's radius in x and y

// From -1 close by, through 0 in focus, to 1 far away.
float blurAt(vec2 point) {
    vec4 seen = clipToView * vec4(0.0, 0.0, texture(depths, point).r * 2.0 - 1.0, 1.0);
    float range = seen.z / seen.w;
    return clamp((1.0 - clamp(range, focus.x, focus.y) / range) * 2.0, -1.0, 1.0);
}

void main() {
    const int TAPS = 20;
    const mat2 GOLDEN_TURN = mat2(-0.7374, 0.6755, -0.6755, -0.7374);
    float own = abs(blurAt(uv));
    vec4 sum = vec4(texture(picture, uv).rgb, 1.0);
    vec2 direction = vec2(1.0, 0.0);
    for (int i = 1; i <= TAPS; ++i) {
        float reach = sqrt(float(i) / float(TAPS)) * own;
        vec2 point = uv + direction * reach * focus.zw;
        // What is sharp must not bleed into the blur around it.
        float weight = clamp((abs(blurAt(point)) - reach) * 4.0 + 1.0, 0.0, 1.0);
        sum += vec4(texture(picture, point).rgb, 1.0) * weight;
        direction = GOLDEN_TURN * direction;
    }
    result = sum / sum.a;
}
)";

// Exposes and clips the colour, adds contrast, tints dark tones blue and bright ones warm, then
// darkens the edges: the corners keep 0.775 of their light.
constexpr std::string_view TONE_SHADER = R"(
uniform vec4 exposure;

void main() {
    vec3 color = min(texture(picture, uv).rgb * exposure.x, 1.0);
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.45);
    float luminance = dot(color, vec3(0.3, 0.55, 0.15));
    color = mix(vec3(luminance), color, 1.08) * mix(vec3(0.97, 0.98, 1.08), vec3(1.05, 0.99, 0.93), luminance);
    vec2 fromCenter = uv - 0.5;
    float squared = dot(fromCenter, fromCenter);
    result = vec4(color * (1.0 - 0.9 * squared * squared), 1.0);
}
)";

Program MakeProgram(std::string_view fragment) {
    return Program({}, {Gl::SCREEN_CORNER, VERTEX_SHADER}, {INPUTS, fragment});
}

template <class Effect>
const Effect* SwitchedOn(const Camera& camera) {
    // A missing effect and a disabled one both come back as null.
    const Effect* effect = camera.Owner().Get<Effect>();
    return effect && effect->IsEnabled() ? effect : nullptr;
}

/// The nearest and farthest distance that stays sharp: the whole of the focal object.
Vec2 SharpRange(const DepthOfField& effect, const Camera& camera) {
    float distance = effect.FocalDistance;
    float margin = 0;
    if (const Node* object = effect.FocalObject) {
        const MeshRenderer* renderer = object->GetInChildren<MeshRenderer>();
        Bounds bounds = renderer ? renderer->WorldBounds() : Bounds();
        // Without a renderer the bounds are this point alone, with no extent.
        bounds.Include(object->Position());
        distance = camera.WorldToScreenPoint(bounds.Center()).z;
        margin = std::max(bounds.Extents().x, bounds.Extents().z);
    }
    // Adds 8 percent of the distance: at 10 with a half-width of 1.2 the margin is 2, so 8 to 12
    // stays sharp.
    margin += std::abs(distance) * 0.08f;
    // Neither end may come nearer than the near plane.
    return glm::max(Vec2(distance - margin, distance + margin), camera.NearClip);
}

} // namespace

PostPass::PostPass()
    : copy(MakeProgram(COPY_SHADER)), blur(MakeProgram(BLUR_SHADER)), toneMap(MakeProgram(TONE_SHADER)) {}

void PostPass::Draw(const Target& view, const Camera& camera, const PixelRect& picture) {
    const auto* depthOfField = SwitchedOn<DepthOfField>(camera);
    // Depth is resolved for the blur alone, which is its one reader.
    view.ResolveTo(resolved, depthOfField != nullptr);
    Gl::SetState(Gl::Depth::Off, false);
    resolved.BindColor(PICTURE_UNIT);

    if (depthOfField) {
        const Vec2 size = view.Size();
        blurred.Bind(view.Size());
        resolved.BindDepth(DEPTH_UNIT);
        blur.Use();
        blur.Set("clipToView", glm::inverse(camera.ProjectionMatrix()));
        // Dividing by the size keeps the blur round on screen: at 1600 by 900 the radius is 9.9
        // pixels both ways.
        blur.Set("focus", Vec4(SharpRange(*depthOfField, camera), BLUR_RADIUS * size.y / size));
        Gl::DrawScreen();
        blurred.BindColor(PICTURE_UNIT);
    }

    // Must follow the blur, which leaves its own target bound.
    Gl::BindWindow(picture);
    if (const auto* toneMapping = SwitchedOn<ToneMapping>(camera)) {
        toneMap.Use();
        toneMap.Set("exposure", Vec4(toneMapping->Exposure));
    } else {
        copy.Use();
    }
    Gl::DrawScreen();
}
