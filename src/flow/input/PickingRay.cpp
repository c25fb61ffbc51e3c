#include "flow/input/PickingRay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "world/units/IGUnit.h"

namespace {

/// Enough for a crowd standing one behind another.
constexpr int MOST_HITS = 16;
/// In world units: how far past a hit the ray goes on.
constexpr float PAST = 0.01f;

/// Where the ray meets the triangle, in lengths of its direction; none when it misses it or meets it behind.
std::optional<float> TriangleHit(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec3 from = origin - a;
    const float u = glm::dot(from, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(from, ab);
    const float v = glm::dot(direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float along = glm::dot(ac, up) / determinant;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

template <class Visit>
void ForEachRenderer(const Node& node, Visit& visit) {
    node.ForEach<MeshRenderer>(visit);
    for (int i = 0; i < node.ChildCount(); ++i) ForEachRenderer(node.Child(i), visit);
}

/// How far along the ray it first meets the unit's models as drawn now, pose included; none when it passes them by.
std::optional<float> ModelHit(const Ray& ray, const IGUnit& unit) {
    std::optional<float> nearest;
    auto test = [&](const MeshRenderer& renderer) {
        if (!renderer.IsEnabled() || renderer.IsConcealed() || !renderer.Owner().IsActiveInTree()) return;
        if (!renderer.GetModel()) return;
        const std::vector<Model::Piece>& pieces = renderer.GetModel()->Pieces();
        for (int index = 0; index < std::ssize(pieces); ++index) {
            const Node* piece = renderer.ShownPiece(index);
            if (!piece) continue;
            // In the piece's own space the lengths along the ray stay those of the world.
            const Mat4 toPiece = glm::inverse(piece->WorldMatrix());
            const Vec3 origin = toPiece * Vec4(ray.Origin, 1);
            const Vec3 direction = glm::mat3(toPiece) * ray.Direction;
            for (const Model::Surface& surface : pieces[index].Surfaces) {
                const Mesh& mesh = surface.At(Section::COARSE);
                for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
                    const std::optional<float> along = TriangleHit(
                        origin, direction, mesh.Vertices[mesh.Indices[i]].Position,
                        mesh.Vertices[mesh.Indices[i + 1]].Position, mesh.Vertices[mesh.Indices[i + 2]].Position);
                    if (along && (!nearest || *along < *nearest)) nearest = along;
                }
            }
        }
    };
    ForEachRenderer(unit.Owner(), test);
    return nearest;
}

} // namespace

Node* PickingRay::Cast(Vec2 screenPosition, std::string_view layer) {
    ClickHit.reset();
    if (!Camera::Main) return nullptr;
    ClickRay = Camera::Main->ScreenPointToRay(screenPosition);
    RayOri = ClickRay.Origin;
    RayDest = ClickRay.At(RayDistance);
    const LayerMask mask = Layers::Mask(layer);
    ClickHit = Physics::Raycast(ClickRay, mask, RayDistance);
    if (!ClickHit || layer != SELECTABLE_LAYER) return ClickHit ? &ClickHit->Owner() : nullptr;

    // A unit's touch area is wider than its model, so a big friend's may hold a chest or a small friend that stands
    // by it, in front of it or between its legs. Of the units whose touch areas the ray meets before the ground, the
    // one whose model it meets first takes the touch; when it meets none of their models, the nearest touch area does.
    struct Met {
        const IGUnit* Unit;
        RayHit Hit;
    };
    std::vector<Met> met;
    Ray onward = ClickRay;
    float travelled = 0;
    for (std::optional<RayHit> hit = ClickHit; hit && std::ssize(met) < MOST_HITS;) {
        const IGUnit* unit = hit->Owner().GetInParents<IGUnit>();
        if (!unit) break;
        if (std::ranges::find(met, unit, &Met::Unit) == met.end()) {
            met.push_back({unit, *hit});
            met.back().Hit.Distance += travelled;
        }
        travelled += hit->Distance + PAST;
        onward.Origin = hit->Point + onward.Direction * PAST;
        hit = Physics::Raycast(onward, mask, RayDistance - travelled);
    }
    if (met.size() < 2) return &ClickHit->Owner();
    float nearest = std::numeric_limits<float>::max();
    for (const Met& candidate : met) {
        if (const std::optional<float> along = ModelHit(ClickRay, *candidate.Unit); along && *along < nearest) {
            nearest = *along;
            ClickHit = candidate.Hit;
        }
    }
    return &ClickHit->Owner();
}
