#include "engine/render/gl/WorldPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayRoot.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Node.h"

namespace {

/// Shader time starts over after this many seconds, before floats get too coarse. Whatever scrolls is then back at its
/// start.
constexpr double TIME_PERIOD = 8000;
constexpr float WIND = 0.016f;

const Vec3 DEFAULT_TO_SUN{0, 0.7f, -0.7f};
/// Added to the sun's direction: light from the front left models a shape best.
const Vec3 LIGHT_LEAN{-0.55f, 0, -0.42f};
constexpr float LOWEST_LIGHT = 0.62f;

// The higher the camera, the farther it looks: shadows and clear air reach a base distance plus so much a unit of
// height.
constexpr float SHADOW_REACH = 9;
constexpr float SHADOW_REACH_PER_HEIGHT = 3.5f;
constexpr float HAZE_START = 14;
constexpr float HAZE_START_PER_HEIGHT = 2;
constexpr float HAZE_DENSITY = 1.0f / 330;

/// The shadowed area grows in steps of this factor, so that its texels stay put between them.
constexpr float SHADOW_SIZE_STEP = 1.15f;
constexpr float SHADOW_LIFT_TEXELS = 1.6f;
constexpr int SHADOW_MAP_SIZE = 1024;
constexpr float FINE_SHADOW_TEXELS = 7;
constexpr int FINE_SHADOW_TRIANGLES = 2000;

/// A coarse mesh serves while its typical edge is at most this share of the view's height; more while the frame is
/// over its budget of triangles.
constexpr float COARSE_GRAIN = 0.01f;
constexpr float COARSEST_GRAIN = 0.06f;
constexpr int TRIANGLE_BUDGET = 140'000;

/// The six planes around what a matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 6; ++i) planes[i] = i < 3 ? rows[3] + rows[i] : rows[3] - rows[i - 3];
    }

    bool Touches(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 extents = box.Extents();
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

bool IsInOverlay(const Node& node) {
    const Node* top = &node;
    while (top->Parent()) top = top->Parent();
    return top->Get<OverlayRoot>() != nullptr;
}

Vec3 ToSun() {
    return Light::Sun ? -Light::Sun->Owner().Forward() : Normalized(DEFAULT_TO_SUN);
}

float HeightOf(const Camera& camera) {
    return std::abs(camera.Owner().Position().y);
}

SkyColors ColorsOf(const Sky* sky, const Camera& camera) {
    SkyColors colors = sky ? sky->Colors() : SkyColors::Of(*Materials::Find(Materials::SKY_DAY));
    if (!sky) colors.Horizon = camera.Background;
    // The tint is only a wash: a sky's own clouds already suit its hour.
    const Vec3 tint = Lerp(Vec3(1), Materials::Find(Materials::SKY_TINT)->GetColor("_Color"), 0.3f);
    colors.Cloud *= tint;
    colors.CloudShade *= tint;
    return colors;
}

View ViewOf(const Camera& camera, const SkyColors& colors) {
    View view;
    view.SetSky(colors, Light::Sun ? Vec3(Light::Sun->Color) * Light::Sun->Intensity / Light::DAYLIGHT : Vec3(1));
    view.WorldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    view.Eye = camera.Owner().Position();
    view.Time = static_cast<float>(std::fmod(Time::Now(), TIME_PERIOD));
    const Vec3 toSun = ToSun();
    view.ToLight = Normalized(Vec3(toSun.x, std::max(std::abs(toSun.y), LOWEST_LIGHT), toSun.z * 0.4f) + LIGHT_LEAN);
    view.HazeStart = HAZE_START + HAZE_START_PER_HEIGHT * HeightOf(camera);
    view.HazeDensity = HAZE_DENSITY;
    view.FarClip = camera.FarClip;
    view.Wind = WIND;
    return view;
}

/// A light model in view whose coarse outline would show in its shadow casts that with its fine mesh. Of one out of
/// view, only the end of its shadow can reach into the picture, where a coarser edge does not show.
Section::Detail CasterDetail(const MeshPass::Item& item, float texel, bool inView) {
    const auto& counts = item.Section->Triangles;
    const bool allCast = counts[Section::SHADOW] == counts[Section::COARSE];
    const bool fine =
        inView && allCast && item.Grain > FINE_SHADOW_TEXELS * texel && counts[Section::FINE] <= FINE_SHADOW_TRIANGLES;
    return fine ? Section::FINE : Section::SHADOW;
}

Mat4 ClipToRay(const Camera& camera) {
    const Vec2 half = camera.HalfViewAt(1) / (camera.Orthographic ? camera.OrthographicSize : 1);
    return Compose(Vec3(0), camera.Owner().Rotation(), Vec3(half, 1));
}

} // namespace

const Target& WorldPass::Draw(const Camera& camera) {
    Collect(camera);
    const SkyColors colors = ColorsOf(list.Sky, camera);
    View view = ViewOf(camera, colors);
    if (list.Sky) {
        view.ToGleam = colors.Night > 0.5f ? Normalized(list.Sky->MoonDirection) : ToSun();
        view.Gleam = std::abs(2 * colors.Night - 1);
    }
    const bool shadowed = Light::Sun && Light::Sun->Shadows != Light::ShadowMode::None && DrawShadows(view, camera);
    const MeshPass::Mode mode = shadowed ? MeshPass::Mode::Shadowed : MeshPass::Mode::Plain;

    ChooseVisible(view, camera);
    const auto blended = std::partition(chosen.begin(), chosen.end(), [](const MeshPass::Item& item) {
        return item.Material->RenderQueue < Material::TRANSPARENT_QUEUE;
    });

    // Some drivers lose samples in the last column of an odd width.
    picture.Bind({(Screen::Width() + 1) / 2 * 2, Screen::Height()});
    // The sky fills every pixel that nothing else covers, so with one the colours need no clearing.
    list.Sky ? Gl::ClearDepth() : Gl::Clear(Color(colors.Horizon, 1));
    inputs.Use(view);
    shadowMap.BindDepth(SHADOW_UNIT);
    meshes.Draw({chosen.begin(), blended}, mode);
    if (list.Sky) sky.Draw(colors, ClipToRay(camera), ToSun(), list.Sky->MoonDirection);
    meshes.Draw({blended, chosen.end()}, mode);
    billboards.Draw(list, glm::min(glm::sqrt(view.SkyLight + view.Light) + 0.38f * colors.Night, 1.0f));
    return picture;
}

void WorldPass::Collect(const Camera& camera) {
    list.Eye = camera.Owner().Position();
    list.Right = camera.Owner().Right();
    list.Up = camera.Owner().Up();
    list.Forward = camera.Owner().Forward();
    list.Meshes.clear();
    list.Billboards.clear();
    list.Sky = nullptr;
    for (const Drawable* drawable : Drawable::Shown()) {
        if (!drawable->IsConcealed() && !IsInOverlay(drawable->Owner())) drawable->Submit(list);
    }

    meshes.Clear();
    for (const MeshRenderer* renderer : list.Meshes) meshes.Add(*renderer);
    meshes.UploadPoses();
}

bool WorldPass::DrawShadows(View& view, const Camera& camera) {
    const Mat4 toLightSpace = glm::mat4_cast(glm::conjugate(LookRotation(-view.ToLight)));
    Bounds casters;
    for (const MeshPass::Item& item : meshes.Items()) {
        if (item.CastsShadow) casters.Include(item.Box.Transformed(toLightSpace));
    }
    if (casters.IsEmpty()) return false;

    // A square around the near part of the view, but no larger than the casters need, moved in whole texels.
    const float reach = SHADOW_REACH + SHADOW_REACH_PER_HEIGHT * HeightOf(camera);
    const Vec2 extents = casters.Extents();
    const float wanted = std::min(reach * 0.6f, std::max(extents.x, extents.y) * 1.15f + 0.1f);
    const float radius = std::pow(SHADOW_SIZE_STEP, std::ceil(std::log(wanted) / std::log(SHADOW_SIZE_STEP)));
    const float texel = 2 * radius / SHADOW_MAP_SIZE;
    const Vec2 ahead = toLightSpace * Vec4(list.Eye + list.Forward * reach * 0.45f, 1);
    const Vec2 leeway = glm::max(extents - radius * 0.88f, 0.0f);
    const Vec2 middle = casters.Center();
    const Vec2 center = glm::round(glm::clamp(ahead, middle - leeway, middle + leeway) / texel) * texel;

    View fromLight = view;
    fromLight.WorldToClip = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                            casters.Min.z - 1, casters.Max.z + 1) *
                            toLightSpace;
    view.WorldToShadow = Compose(Vec3(0.5f), NO_ROTATION, Vec3(0.5f)) * fromLight.WorldToClip;
    view.ShadowLift = texel * SHADOW_LIFT_TEXELS;

    const Frustum frustum(fromLight.WorldToClip);
    const Frustum seen(view.WorldToClip);
    chosen.clear();
    for (const MeshPass::Item& item : meshes.Items()) {
        if (item.CastsShadow && frustum.Touches(item.Box))
            chosen.emplace_back(item).Detail = CasterDetail(item, texel, seen.Touches(item.Box));
    }
    Gl::BindTexture(SHADOW_UNIT, 0);
    shadowMap.Bind(glm::ivec2(SHADOW_MAP_SIZE));
    Gl::Clear(Color(1));
    inputs.Use(fromLight);
    meshes.Draw(chosen, MeshPass::Mode::Caster);
    return true;
}

void WorldPass::ChooseVisible(const View& view, const Camera& camera) {
    const Frustum frustum(view.WorldToClip);
    chosen.clear();
    for (const MeshPass::Item& item : meshes.Items()) {
        if (!frustum.Touches(item.Box)) continue;
        chosen.emplace_back(item).Distance = glm::distance(view.Eye, glm::clamp(view.Eye, item.Box.Min, item.Box.Max));
    }

    for (float grain = COARSE_GRAIN; grain <= COARSEST_GRAIN; grain *= 1.3f) {
        int triangles = Gl::Stats.Triangles;
        for (MeshPass::Item& item : chosen) {
            const bool coarse = item.Grain < grain * 2 * camera.HalfViewAt(item.Distance).y;
            const auto& counts = item.Section->Triangles;
            item.Detail = coarse && counts[Section::COARSE] < counts[Section::FINE] ? Section::COARSE : Section::FINE;
            triangles += counts[item.Detail];
        }
        if (triangles <= TRIANGLE_BUDGET) break;
    }
    std::erase_if(chosen, [](const MeshPass::Item& item) { return item.Section->Triangles[item.Detail] == 0; });
}
