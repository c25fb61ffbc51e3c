/*
 * Turns the placing keys of a piece into positions, turns and ground colours. ReadCopies comes
 * first and yields a list of spots; ReadSpot then takes one of them and moves it further. Both
 * measure against the enclosing shape, and throw when a key needs one and there is none.
 * Scattering draws from the piece's scope, so the number and order of draws decide where copies
 * land.
 */
#include "bake/models/Placing.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bake/models/Curves.h"
#include "bake/models/Mask.h"

namespace {

const HostShape& Require(const HostShape* host, std::string_view key) {
    if (!host) throw std::runtime_error(fmt::format("\"{}\" needs an enclosing piece with a shape", key));
    return *host;
}

/// [x, y, z] as it stands, or [x, z] on top of the host.
CopySpot SpotAt(const std::vector<float>& place, const HostShape* host) {
    // The ray climbs from y = -100, so the last hit along it is the topmost surface at that x and
    // z.
    constexpr float FAR_BELOW = -100;
    // Needs no host and leaves Ground empty, by which ReadSpot tells the two forms apart.
    if (place.size() == 3) return {{place[0], place[1], place[2]}};
    if (place.size() != 2) throw std::runtime_error("a place is [x, y, z] or [x, z]");
    const auto top = Require(host, "[x, z]").Painted.LastHit({place[0], FAR_BELOW, place[1]}, Y_AXIS);
    if (!top) throw std::runtime_error(fmt::format("there is no ground at [{}, {}]", place[0], place[1]));
    return {.Position = top->Position, .Ground = top->Colour};
}

/// Draws points from the part of a surface that lies inside a mask, evenly by area.
class SurfaceSampler {
public:
    SurfaceSampler(const Surface& whole, const Surface::Field& mask) : surface(whole.Split(mask).first), mask(mask) {
        float total = 0;
        for (const glm::uvec3 triangle : surface.Triangles) {
            // Running totals: areas 1, 3 and 2 are stored as 1, 4 and 6.
            areaUpTo.push_back(total += glm::length(surface.AreaVector(triangle)));
        }
        // An empty list ends here too, so Draw can rely on areaUpTo.back().
        if (total == 0) throw std::runtime_error("\"where\" leaves no room to scatter on");
    }

    SurfacePoint Draw(Scope& scope) const {
        // A hole in the mask that is smaller than a triangle survives the cut, so each point is checked too.
        constexpr int MOST_TRIES = 20;
        for (int tries = 1;; ++tries) {
            // Picks a triangle in proportion to its area: with totals 1, 4, 6 and a chance of 0.5
            // the target is 3, and the first total not below it is the second.
            const auto index = std::ranges::lower_bound(areaUpTo, scope.Chance() * areaUpTo.back()) - areaUpTo.begin();
            // Without the square root, points would crowd at the first corner. The weights sum to
            // 1: chances of 0.25 and 0.5 give 0.5, 0.25 and 0.25.
            const float far = std::sqrt(scope.Chance()), side = scope.Chance();
            const SurfacePoint point =
                surface.PointIn(surface.Triangles[index], {1 - far, far * side, far * (1 - side)});
            // The last try is accepted even outside the mask, so the loop ends.
            if (tries == MOST_TRIES || mask(point) > 0) return point;
        }
    }

private:
    Surface surface;
    Surface::Field mask;
    std::vector<float> areaUpTo;
};

/// Each copy takes the loneliest of several candidates, which spreads them without a visible pattern.
std::vector<CopySpot> Scatter(Fields& piece, const HostShape& host) {
    Scope& scope = piece.Names();
    const Surface::Field anywhere = [](const SurfacePoint&) { return 1.0f; };
    const SurfaceSampler sampler(host.Painted, piece.Has("where") ? ReadMask(piece["where"], scope) : anywhere);
    const int count = piece.Count("scatter", 0), candidates = std::max(1, piece.Count("even", 4));
    const float align = piece.Number("align", 0), swivel = piece.Number("swivel", 180);
    const bool outward = piece.Flag("outward");

    std::vector<CopySpot> spots;
    for (int i = 0; i < count; ++i) {
        SurfacePoint best;
        // Lower than a real distance, so the first candidate is taken even when it has no room.
        float mostRoom = -1;
        for (int c = 0; c < candidates; ++c) {
            const SurfacePoint candidate = sampler.Draw(scope);
            float room = std::numeric_limits<float>::max();
            for (const CopySpot& spot : spots) room = std::min(room, glm::distance(spot.Position, candidate.Position));
            if (room <= mostRoom) continue;
            mostRoom = room;
            best = candidate;
        }
        // With "align" 0 the copy stays upright, with 1 it follows the normal. The mix vanishes
        // for a normal straight down at 0.5, hence the fallback.
        const glm::quat lean(Y_AXIS, UnitOr(glm::mix(Y_AXIS, best.Normal, align), Y_AXIS));
        const glm::quat turn =
            outward ? TurnTowards(best.Normal) : lean * TurnOf({0, swivel * (2 * scope.Chance() - 1), 0});
        spots.push_back({best.Position, turn, best.Colour});
    }
    return spots;
}

} // namespace

// The first key present decides, in the order "scatter", "places", "ring", "repeat".
std::vector<CopySpot> ReadCopies(Fields& piece, const HostShape* host) {
    if (piece.Has("scatter")) return Scatter(piece, Require(host, "scatter"));
    std::vector<CopySpot> spots;
    if (piece.Has("places")) {
        for (const RecipeJson* place : piece.Items("places")) {
            spots.push_back(SpotAt(piece.Names().Numbers(*place), host));
        }
    } else if (piece.Has("ring")) {
        const int count = piece.Count("ring", 0);
        // Four copies stand 90 degrees apart by default. They share the origin and differ in turn
        // alone; a three-number "at" moves them outwards in ReadSpot.
        const float step = piece.Number("step", 360 * Share(1, count));
        for (int i = 0; i < count; ++i) spots.push_back({.Turn = TurnOf({0, step * static_cast<float>(i), 0})});
    } else {
        spots.resize(piece.Count("repeat", 1));
    }
    return spots;
}

CopySpot ReadSpot(Fields& piece, const HostShape* host, CopySpot copy) {
    if (const auto angles = piece.Numbers("on", 2, 2); !angles.empty()) {
        const Surface& surface = Require(host, "on").Painted;
        // The copy's own turn takes part, so the copies of a ring land on different sides. The
        // second angle is negated so that a positive one aims upwards.
        const glm::vec3 direction = copy.Turn * TurnOf({-angles[1], angles[0], 0}) * Z_AXIS;
        const auto hit = surface.LastHit(surface.Bounds().Centre(), direction);
        if (!hit) throw std::runtime_error("\"on\" misses the enclosing shape");
        copy = {hit->Position, TurnTowards(hit->Normal), hit->Colour};
    }
    if (piece.Has("along")) {
        const std::vector<glm::vec3>& spine = Require(host, "along").Spine;
        if (spine.empty()) throw std::runtime_error("\"along\" needs an enclosing tube, tendril or leaf");
        copy.Position += LinearAt(spine, piece.Number("along", 0));
    }
    if (piece.Has("at")) {
        const CopySpot at = SpotAt(piece.Numbers("at", 2, 3), host);
        // A ground hit is already in the host's space. Three numbers are an offset in the copy's
        // own frame: after a quarter turn about y, [0, 0, 2] moves it along x.
        copy.Position += at.Ground ? at.Position : copy.Turn * at.Position;
        if (at.Ground) copy.Ground = at.Ground;
    }
    return copy;
}
