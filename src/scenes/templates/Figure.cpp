#include "scenes/templates/Figure.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/input/PickingRay.h"

namespace {

constexpr float TOUCH_MARGIN = 1.3f;
constexpr float SMALLEST_TOUCH_AREA = 0.36f;

struct SquashKey {
    float Time, Width, Height;
};

// Builds a clip with a single scale track. The last key's time becomes the length, so the list
// must not be empty and its times must rise.
AnimationClip Squash(std::string_view piece, std::initializer_list<SquashKey> keys) {
    AnimationClip::Track track;
    track.Piece = piece;
    track.Moves = AnimationClip::Property::Scale;
    for (const SquashKey& key : keys) {
        track.Times.push_back(key.Time);
        // Width serves both x and z, so {0.14, 0.55, 0.85} becomes a scale of (0.55, 0.85, 0.55).
        track.Values.emplace_back(key.Width, key.Height, key.Width, 0);
    }
    AnimationClip clip;
    clip.Length = track.Times.back();
    clip.Tracks = {track};
    return clip;
}

} // namespace

Figure::Figure(Node& parent, std::string_view model, std::string_view nodeName)
    : Root(parent.AddChild(std::string(nodeName))), Source(Models::Find(model).get()) {
    if (Source) Source->AttachTo(Root);
}

const AnimationClip* Figure::Clip(std::string_view name) const {
    if (!Source) return nullptr;
    const auto found = std::ranges::find(Source->Clips(), name, &AnimationClip::Name);
    return found == Source->Clips().end() ? nullptr : &*found;
}

Bounds Figure::Extent() const {
    return Source ? Source->RestBounds() : Bounds{{-0.2f, 0, -0.2f}, {0.2f, 0.4f, 0.2f}};
}

void Figure::AddTouchArea(Node& unit) const {
    unit.Layer = Layers::Named(PickingRay::SELECTABLE_LAYER);
    // The colliders sit on the unit and not on the turned child, so the box has to take over that
    // child's rotation, which must therefore be set before this call.
    Bounds box = Extent().Transformed(glm::mat4_cast(Root.LocalRotation()));
    // Stretches the box to the unit's origin, so a model that hovers can also be touched at its
    // foot.
    box.Include(Vec3(0));
    // A side of 0.2 grows to 0.26 and is then raised to 0.36, while a side of 0.5 becomes 0.65.
    const Vec3 size = glm::max(box.Size() * TOUCH_MARGIN, Vec3(SMALLEST_TOUCH_AREA));
    unit.Add<BoxCollider>(size, box.Center());

    // A preview loses its box, but the camera frames things by their collider: this one gives the same distance.
    unit.Add<SphereCollider>(glm::length(size) / glm::length(Vec3(2)), box.Center()).SetEnabled(false);
}

std::vector<Vec3> Figure::SolidCorners(bool castingShadows) const {
    std::vector<Vec3> corners;
    if (!Source) return corners;
    const std::vector<Model::Piece>& pieces = Source->Pieces();
    for (int index = 0; index < std::ssize(pieces); ++index) {
        if (pieces[index].CastsShadow != castingShadows) continue;
        const Mat4& pose = Source->RestPose(index);
        for (const Model::Surface& surface : pieces[index].Surfaces) {
            const bool isSolid = surface.Material && surface.Material->Kind == Material::Shading::Lit &&
                                 surface.Material->RenderQueue < Material::TRANSPARENT_QUEUE;
            if (!isSolid) continue;
            // Follows the indices instead of the vertex list, so shared vertices are repeated and
            // every three entries form a triangle.
            for (uint32_t corner : surface.Fine.Indices) {
                corners.emplace_back(pose * Vec4(surface.Fine.Vertices[corner].Position, 1));
            }
        }
    }
    return corners;
}

void Figure::AddScenery(std::span<const Vec3> corners) const {
    if (corners.empty()) return;
    Node& node = Root.AddChild("Scenery");
    node.Layer = Layers::Named(ZQCameraClicker::SCENERY_LAYER);
    node.Add<MeshCollider>(corners);
}

const AnimationClip& Squashes::Sprout() {
    // Built on the first call and kept for good, so animators may hold its address.
    static const AnimationClip CLIP = Squash(
        Figure::NODE, {{0, 0.05f, 0.05f}, {0.14f, 0.55f, 0.85f}, {0.26f, 0.88f, 1.2f}, {0.4f, 1.1f, 0.92f}, {0.55f, 1, 1}});
    return CLIP;
}

const AnimationClip& Squashes::Pop() {
    static const AnimationClip CLIP = Squash(
        Figure::NODE, {{0, 1, 1}, {0.06f, 1.12f, 0.86f}, {0.17f, 0.93f, 1.14f}, {0.28f, 1.03f, 0.96f}, {0.38f, 1, 1}});
    return CLIP;
}

const AnimationClip& Squashes::Blink() {
    // Stays at 0.12 of its height until 0.05 s, then opens fully by 0.14 s.
    static const AnimationClip CLIP = Squash({}, {{0, 1, 0.12f}, {0.05f, 1, 0.12f}, {0.14f, 1, 1}});
    return CLIP;
}
