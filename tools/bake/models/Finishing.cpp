/*
 * Finishes a built model by darkening its vertex colours where surroundings block the light,
 * cutting the root's skins into a grid of chunks, and moving shadowless skins into nodes of their
 * own. BakeOcclusion gathers the visible fine triangles in the root's space, builds an Occluders
 * tree from them, and casts a fan of rays from each vertex. It has to run before
 * SeparateShadowCasters, which sets the occlusion strength of all skins to zero and would leave it
 * nothing to darken.
 */
#include "bake/models/Finishing.h"

#include <fmt/core.h>

#include <span>

#include "bake/models/Curves.h"

namespace {

constexpr int OCCLUSION_RAYS = 32;
constexpr glm::vec3 OCCLUDED_TINT(0.46f, 0.50f, 0.64f);

/// A bounding-volume hierarchy that answers how near the first front face is along a ray. Back faces let the ray
/// through, so that a vertex buried in a neighbouring shape does not smear darkness over what is in view.
class Occluders {
public:
    explicit Occluders(const Surface& surface) {
        for (const glm::uvec3 t : surface.Triangles) {
            faces.push_back({surface.Points[t.x].Position, surface.Points[t.y].Position, surface.Points[t.z].Position,
                             surface.AreaVector(t)});
        }
        // The leaves keep spans into `faces`, so the list must be complete before dividing and
        // must not change afterwards. Without faces there are no boxes, and Distance returns its
        // full reach.
        if (!faces.empty()) Divide(faces);
    }

    float Distance(glm::vec3 origin, glm::vec3 direction, float reach) const {
        const glm::vec3 inverse = 1.0f / direction;
        for (size_t i = 0; i < boxes.size();) {
            const Volume& box = boxes[i];
            const glm::vec3 a = (box.Bounds.Min - origin) * inverse, b = (box.Bounds.Max - origin) * inverse;
            const glm::vec3 enter = glm::min(a, b), leave = glm::max(a, b);
            // The ray misses a box if it enters on one axis after leaving on another. Since each
            // hit shortens `reach`, boxes beyond the nearest hit so far are passed over as well,
            // with all that lies inside them.
            if (std::max({enter.x, enter.y, enter.z, 0.0f}) > std::min({leave.x, leave.y, leave.z, reach})) {
                i = box.Skip;
                continue;
            }
            for (const Face& face : box.Faces) {
                if (glm::dot(face.Front, direction) >= 0) continue;
                const auto hit = IntersectTriangle(origin, direction, face.A, face.B, face.C);
                if (hit && hit->x > 0) reach = std::min(reach, hit->x);
            }
            ++i;
        }
        return reach;
    }

private:
    struct Face {
        glm::vec3 A, B, C, Front;
    };
    /// Boxes lie in depth-first order; `Skip` is the first one that is not inside this one. Only leaves have faces.
    struct Volume {
        Extent Bounds;
        size_t Skip = 0;
        std::span<const Face> Faces;
    };

    // Halves the group at the median along its longest side until at most four faces are left. Ten
    // faces split into 5 and 5, then each into 2 and 3, giving seven boxes; box 1, the first half,
    // has a Skip of 4. Sorting only reorders faces within the group, so spans of finished leaves
    // stay valid.
    void Divide(std::span<Face> group) {
        constexpr size_t LEAF_FACES = 4;
        Extent bounds;
        for (const Face& face : group) {
            for (const glm::vec3 corner : {face.A, face.B, face.C}) bounds.Add(corner);
        }
        const size_t index = boxes.size();
        boxes.push_back({bounds});
        if (group.size() <= LEAF_FACES) {
            // Reached by index, because adding boxes may move the list in memory.
            boxes[index].Faces = group;
        } else {
            const glm::vec3 size = bounds.Size();
            const int axis = size.x > size.y && size.x > size.z ? 0 : (size.y > size.z ? 1 : 2);
            const size_t half = group.size() / 2;
            // The sum of the corners orders faces just as their centres would, without dividing by
            // three.
            std::ranges::nth_element(group, group.begin() + static_cast<ptrdiff_t>(half), {},
                                     [axis](const Face& face) { return face.A[axis] + face.B[axis] + face.C[axis]; });
            Divide(group.first(half));
            Divide(group.subspan(half));
        }
        boxes[index].Skip = boxes.size();
    }

    std::vector<Face> faces;
    std::vector<Volume> boxes;
};

/// A golden-angle spiral of directions about +z, denser where light counts for more.
std::vector<glm::vec3> SkyDirections() {
    constexpr float GOLDEN_ANGLE = 2.399963f;
    std::vector<glm::vec3> directions;
    for (int i = 0; i < OCCLUSION_RAYS; ++i) {
        // Even steps in the squared radius make the rays favour the normal, as light falling
        // straight on counts most. The first has share 1/64 and z of about 0.99, the last 63/64
        // and z = 0.125.
        const float share = Share(2 * i + 1, 2 * OCCLUSION_RAYS), angle = GOLDEN_ANGLE * static_cast<float>(i);
        directions.emplace_back(glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(share), std::sqrt(1 - share));
    }
    return directions;
}

void GatherOccluders(const BuiltNode& piece, const glm::mat4& matrix, Surface& all) {
    // Returning here leaves out the children too, so nothing below a hidden or collision piece
    // blocks light.
    if (piece.Hidden || piece.Collision) return;
    for (const Skin& skin : piece.Skins) {
        if (skin.Occlusion == 0) continue;
        Surface placed = skin.Fine;
        placed.Transform(matrix);
        all.Append(placed);
    }
    for (const BuiltNode& child : piece.Children) GatherOccluders(child, matrix * child.Matrix(), all);
}

} // namespace

void BakeOcclusion(BuiltNode& root, Fields settings) {
    Surface all;
    GatherOccluders(root, glm::mat4(1), all);
    // The default is a quarter of the model's diagonal: a size of 2 by 3 by 6 has a diagonal of 7
    // and a reach of 1.75.
    const float reach = settings.Number("reach", all.Points.empty() ? 1 : glm::length(all.Bounds().Size()) / 4);
    const bool floor = settings.Flag("floor", true);
    settings.RejectUnread();
    const Occluders occluders(all);
    const std::vector<glm::vec3> directions = SkyDirections();

    const auto hiddenShare = [&](glm::vec3 position, glm::vec3 normal) {
        constexpr float LIFT = 0.02f, FLOOR_WEIGHT = 0.6f;
        const glm::mat3 frame = glm::mat3_cast(TurnTowards(normal));
        // Starts the ray a little off the surface, so that it does not hit the faces around its
        // own vertex.
        const glm::vec3 origin = position + normal * (reach * LIFT);
        float hidden = 0;
        for (const glm::vec3 local : directions) {
            const glm::vec3 direction = frame * local;
            const float nearness = 1 - occluders.Distance(origin, direction, reach) / reach;
            // The floor is the plane y = 0. With a reach of 2, a ray from y = 0.5 with direction y
            // of -0.5 meets it after 1, which hides 0.6 * (1 - 1/2) = 0.3. The nearer obstacle's
            // larger share counts, not the sum.
            const float toFloor = floor && direction.y < 0 ? std::max(origin.y, 0.0f) / -direction.y : reach;
            hidden += std::max(nearness, FLOOR_WEIGHT * (1 - toFloor / reach));
        }
        return hidden / OCCLUSION_RAYS;
    };
    BuiltNode::Walk(root, [&](BuiltNode& piece, const glm::mat4& matrix) {
        for (Skin& skin : piece.Skins) {
            if (piece.Collision || skin.Occlusion == 0) continue;
            for (Surface* surface : {&skin.Fine, &skin.Coarse}) {
                for (SurfacePoint& point : surface->Points) {
                    // Node matrices hold no scale, so their upper 3x3 part turns normals without
                    // changing their length. Coarse points are also tested against the fine
                    // triangles.
                    const float hidden =
                        hiddenShare(matrix * glm::vec4(point.Position, 1), glm::mat3(matrix) * point.Normal);
                    // Multiplies the existing colour, so a second pass would darken it again. Half
                    // hidden at strength 1 gives a red factor of 0.73.
                    point.Colour *= glm::mix(glm::vec3(1), OCCLUDED_TINT, std::min(hidden * skin.Occlusion, 1.0f));
                }
            }
        }
    });
}

void SplitIntoChunks(BuiltNode& root, Fields lines) {
    const std::vector<float> xs = lines.Numbers("x", 1), zs = lines.Numbers("z", 1);
    lines.RejectUnread();
    const auto cellOf = [](const std::vector<float>& edges, float value) {
        // Counts the lines at or below the value, so they must be in rising order: with lines at 0
        // and 10, -3 falls in cell 0, 0 in cell 1 and 12 in cell 2.
        return static_cast<size_t>(std::ranges::upper_bound(edges, value) - edges.begin());
    };
    const std::vector<Skin> skins = std::exchange(root.Skins, {});
    for (size_t row = 0; row <= zs.size(); ++row) {
        for (size_t column = 0; column <= xs.size(); ++column) {
            const auto inCell = [&](const SurfacePoint& point) {
                return cellOf(xs, point.Position.x) == column && cellOf(zs, point.Position.z) == row ? 1.0f : -1.0f;
            };
            // Rows are letters and columns count from 1, so row 1, column 2 is "ChunkB3". The
            // chunk has no position or rotation of its own, so its points stay in the root's
            // space.
            BuiltNode chunk{fmt::format("Chunk{}{}", static_cast<char>('A' + row), column + 1)};
            for (const Skin& skin : skins) {
                chunk.AddSkin({skin.Material, skin.CastsShadow, skin.Occlusion, skin.Fine.Select(inCell),
                               skin.Coarse.Select(inCell)});
            }
            // AddSkin drops skins without fine triangles, so an empty cell makes no node.
            if (!chunk.Skins.empty()) root.Children.push_back(std::move(chunk));
        }
    }
}

void SeparateShadowCasters(BuiltNode& root) {
    BuiltNode::Walk(root, [](BuiltNode& piece, const glm::mat4&) {
        const bool anyCasts = std::ranges::any_of(piece.Skins, &Skin::CastsShadow);
        BuiltNode shadowless{piece.Name + "Details"};
        // The skins are taken out first, because AddSkin refills the same list. With their
        // occlusion set to zero, skins that differed only in its strength now merge.
        for (Skin& skin : std::exchange(piece.Skins, {})) {
            skin.Occlusion = 0;
            (anyCasts && !skin.CastsShadow ? shadowless : piece).AddSkin(std::move(skin));
        }
        // Walk goes on to visit this new child, but none of its skins casts a shadow, so it is not
        // split again.
        if (!shadowless.Skins.empty()) piece.Children.push_back(std::move(shadowless));
    });
}
