/*
 * Builds an island mesh from a recipe: rings of ground around a centre point, then rings of a
 * skirt around the rim. ReadTerrain checks the numbers once and returns a maker that owns its copy
 * of the plan, so it can run later and at several levels of detail. MakeTerrain asks the plan for
 * positions and stitches each new ring to the one before it, from the centre outwards.
 */
#include <stdexcept>

#include "bake/models/Curves.h"
#include "bake/models/Mask.h"
#include "bake/models/Shapes.h"

namespace {

/// Levels the ground of a region, or raises it.
struct Earthwork {
    Surface::Field Where;
    float Soft;
    bool Levels;
    float Height;
};

/// Rings of points from the centre out to an irregular outline, then the rings of a skirt that falls to the sea.
struct TerrainPlan {
    std::vector<float> Outline;
    std::vector<float> Spacing;
    std::vector<Earthwork> Earthworks;
    /// Per ring: how far out, how high, how craggy, and how much the reach varies round the island.
    std::vector<glm::vec4> Skirt;

    // `around` is a share of a full turn, from +Z at 0 to +X at 0.25; `out` is a share of the
    // outline's distance, 1 being the rim.
    glm::vec3 GroundAt(float around, float out) const {
        const float angle = FULL_TURN * around;
        SurfacePoint point{glm::vec3(std::sin(angle), 0, std::cos(angle)) * (SmoothAt(Outline, around, true) * out)};
        float height = 0;
        for (const Earthwork& work : Earthworks) {
            // Works build on each other in the order listed. At height 4 and weight 0.5, levelling
            // to 10 gives 7, while raising by 10 gives 9.
            height += MaskWeight(work.Where(point), work.Soft) * (work.Levels ? work.Height - height : work.Height);
        }
        return point.Position + Y_AXIS * height;
    }

    glm::vec3 SkirtAt(float around, glm::vec4 ring) const {
        constexpr float BAY_SIZE = 11, CRAG_SIZE = 1.7f, EDGE_INFLUENCE = 5;
        const glm::vec3 edge = GroundAt(around, 1), flat(edge.x, 0, edge.z), outward = glm::normalize(flat);
        // The rim's own height fades out of rings away from sea level: a ring at 0 takes all of
        // it, one at -2.5 half, one at -5 or lower none.
        const float height = ring.y + edge.y * std::max(0.0f, 1 - std::abs(ring.y) / EDGE_INFLUENCE);
        const glm::vec3 crags = (flat + Y_AXIS * (height * 0.4f)) / CRAG_SIZE;
        const float reach = ring.x + ring.z * NoiseAt(crags) + ring.w * NoiseAt(flat / BAY_SIZE);
        return flat + outward * reach + Y_AXIS * (height + 0.5f * ring.z * NoiseAt(crags * 0.6f + 40.0f));
    }
};

struct Ring {
    uint32_t First = 0;
    int Count = 1;

    // The wrap lets At(Count) name the first point again, which closes the ring.
    uint32_t At(int i) const { return First + static_cast<uint32_t>(i % Count); }
};

/// Joins two rings of any counts, always advancing on the one whose next point comes first.
void Stitch(Surface& surface, Ring inner, Ring outer) {
    for (int i = 0, o = 0; i < inner.Count || o < outer.Count;) {
        // Compares the middles of the two next edges, multiplied out to stay in integers. From the
        // centre (count 1) to a ring of 6, three outer steps come first, then an inner step whose
        // triangle has no area and is dropped, then the other three.
        if (i == inner.Count || (o < outer.Count && (2 * o + 1) * inner.Count <= (2 * i + 1) * outer.Count)) {
            surface.AddTriangle(inner.At(i), outer.At(o), outer.At(o + 1));
            ++o;
        } else {
            surface.AddTriangle(inner.At(i), outer.At(o), inner.At(i + 1));
            ++i;
        }
    }
}

Surface MakeTerrain(const TerrainPlan& plan, float detail) {
    float radius = 0;
    for (const float reach : plan.Outline) radius += reach / static_cast<float>(plan.Outline.size());

    // The centre is point 0, which is what a default Ring names, so the first ring fans out from
    // it.
    Surface surface{{{plan.GroundAt(0, 0)}}, {}};
    Ring last;
    const auto addRing = [&](int count, float along, const auto& positionAt) {
        const Ring ring{static_cast<uint32_t>(surface.Points.size()), count};
        for (int i = 0; i < count; ++i) {
            surface.Points.push_back({.Position = positionAt(Share(i, count)), .Along = along});
        }
        Stitch(surface, std::exchange(last, ring), ring);
    };
    for (float out = 0; out < 1;) {
        const float step = LinearAt(plan.Spacing, out) / detail / radius;
        // Less than one and a half steps from the rim it goes straight there, so no thin ring is
        // left over. A step of 0.3 gives rings at 0.3, 0.6 and 1.
        out = out + 1.5f * step > 1 ? 1 : out + step;
        // Spaces the points round the ring about as far apart as the rings themselves: 12 points
        // at 0.6 with a step of 0.3.
        addRing(std::max(6, static_cast<int>(FULL_TURN * out / step)), out,
                [&](float around) { return plan.GroundAt(around, out); });
    }
    const int skirtCount = last.Count;
    float along = 1;
    for (const glm::vec4 ring : plan.Skirt) {
        // Skirt rings carry Along 2, 3 and so on, past the ground's range that ends at 1.
        addRing(skirtCount, ++along, [&](float around) { return plan.SkirtAt(around, ring); });
    }
    return surface;
}

} // namespace

ShapeMaker ReadTerrain(Fields& piece) {
    TerrainPlan plan{piece.Numbers("terrain", 1), piece.Numbers("spacing", 1), {}, piece.Rows("skirt", 2, 4)};
    if (plan.Spacing.empty()) plan.Spacing = {1};
    // The default above must come first, since min needs a range that is not empty. A spacing of
    // zero would keep the ring loop from ever reaching the rim.
    if (std::ranges::min(plan.Spacing) <= 0 || std::ranges::min(plan.Outline) <= 0) {
        throw std::runtime_error("a terrain's outline and spacing must be positive");
    }
    for (const RecipeJson* item : piece.Items("heights")) {
        Fields work(*item, piece.Names());
        const bool levels = work.Has("level");
        plan.Earthworks.push_back(
            {ReadMask(work), work.Number("soft", 1), levels, work.Number(levels ? "level" : "raise", 0)});
        work.RejectUnread();
    }
    return {[plan](float detail) { return MakeTerrain(plan, detail); }};
}
