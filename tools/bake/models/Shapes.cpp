/*
 * Turns one piece of a recipe into a function that meshes it at a requested detail. ReadShape
 * picks a reader by key; the readers here take their options and chance at once and return a
 * lambda that holds them by value, so meshing later needs no recipe. Those lambdas build rows of
 * points for Surface::Loft, by Revolve about y, by Sweep along a line or by Cushion around a
 * centre. Deform wraps the result and computes the normals. Rows of a turned shape run bottom
 * first and anticlockwise seen from above, or its faces would look inwards.
 */
#include "bake/models/Shapes.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bake/models/Curves.h"

namespace {

using Rows = std::vector<std::vector<glm::vec3>>;

// A spine is stored as this many steps, so 97 points, whatever the mesh detail.
constexpr int SPINE_STEPS = 96;

// 10 sides at a detail of 0.5 give 5; at 0.25 they round to 3, which a `least` of 4 raises to 4.
int Reduced(int count, float detail, int least) {
    return std::max(least, static_cast<int>(std::round(static_cast<float>(count) * detail)));
}

// Too few points throw here, while the recipe is read, and not later during meshing.
std::vector<glm::vec4> ReadPoints(Fields& piece, const char* key, size_t numbers, size_t least) {
    std::vector<glm::vec4> points = piece.Rows(key, numbers, numbers);
    if (points.size() < least) throw std::runtime_error(fmt::format("\"{}\" needs {} points or more", key, least));
    return points;
}

// Loft spaces Along by row number, however far apart the rows are; this measures it by height
// instead, 0 at the bottom and 1 at the top. A flat surface keeps what it had, as its height
// cannot be divided by.
void SetAlongByHeight(Surface& surface) {
    const Extent extent = surface.Bounds();
    if (extent.Size().y < 1e-6f) return;
    for (SurfacePoint& point : surface.Points) point.Along = (point.Position.y - extent.Min.y) / extent.Size().y;
}

/// Turns a profile of (radius, height), bottom first, about the y axis.
Surface Revolve(const std::vector<glm::vec2>& profile, int sides) {
    Rows rows;
    for (const glm::vec2 stop : profile) {
        auto& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Side 0 looks along +z and the next ones turn towards +x. A radius of 0, or a
            // negative one raised to 0, puts the whole row in one place, which Loft makes a single
            // point.
            const float angle = FULL_TURN * Share(side, sides), radius = std::max(stop.x, 0.0f);
            row.emplace_back(std::sin(angle) * radius, stop.y, std::cos(angle) * radius);
        }
    }
    Surface surface = Surface::Loft(rows, true);
    SetAlongByHeight(surface);
    return surface;
}

/// A ball of radius 1 that `square` pushes towards a cube.
Surface UnitBall(int sides, int steps, float square) {
    std::vector<glm::vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = FULL_TURN / 2 * Share(step, steps);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Surface ball = Revolve(profile, sides);
    for (SurfacePoint& point : ball.Points) {
        const glm::vec3 size = glm::abs(point.Position);
        // The power runs from 2, where the divisor is 1 and the ball stays round, to 8 at `square`
        // = 1. There the diagonal point (0.577, 0.577, 0.577) is divided by about 0.66 and moves
        // out to 0.87 on each axis, while the poles stay at 1.
        const float power = 2 + 6 * square * square;
        point.Position /= std::pow(glm::dot(glm::pow(size, glm::vec3(power)), glm::vec3(1)), 1 / power);
    }
    return ball;
}

ShapeMaker Ball(Fields& piece) {
    const glm::vec3 radii = piece.Vector("ball", {});
    // About two steps for three sides: 10 sides give 21 / 3 = 7 steps.
    const int sides = piece.Count("sides", 10), steps = piece.Count("steps", (sides * 2 + 1) / 3);
    const float square = piece.Number("square", 0);
    return {[=](float detail) {
        // The smaller of `sides` and 4 is the floor, so that a ball of 3 sides does not gain one.
        Surface ball = UnitBall(Reduced(sides, detail, std::min(sides, 4)), Reduced(steps, detail, 2), square);
        for (SurfacePoint& point : ball.Points) point.Position *= radii;
        return ball;
    }};
}

// The seed is drawn once while reading, not in the lambda, so that each level of detail samples
// the same lumps.
ShapeMaker Rock(Fields& piece) {
    const glm::vec3 radii = piece.Vector("rock", {});
    const int sides = piece.Count("sides", 6), steps = piece.Count("steps", 4);
    const float square = piece.Number("square", 0.35f), seed = piece.Names().Chance() * 100;
    const auto make = [=](float detail) {
        Surface rock = UnitBall(Reduced(sides, detail, 4), Reduced(steps, detail, 3), square);
        for (SurfacePoint& point : rock.Points) {
            // Noise is sampled on the unit ball, before the radii, so the lumps stretch with the
            // rock. The offsets read distant places in the noise, or the three axes would shift
            // alike.
            const glm::vec3 p = point.Position * 1.3f + seed;
            const glm::vec3 shift(NoiseAt(p), NoiseAt(p + 31.7f), NoiseAt(p + 63.1f));
            point.Position = (point.Position + shift * 0.42f) * radii;
        }
        return rock;
    };
    return {.Make = make, .Faceted = true};
}

ShapeMaker Box(Fields& piece) {
    const glm::vec3 half = piece.Vector("box", {}) / 2.0f;
    // More than half the smallest side would push the inner corners past the middle: a box of 2 x
    // 1 x 2 with `round` 0.8 gets 0.5.
    const float round = std::min({piece.Number("round", 0), half.x, half.y, half.z});
    const auto make = [=](float detail) {
        const float bevel = detail < 1 ? 0 : round;
        // Eight corners, two for each upright edge. With `out` 0 the pairs fall together into the
        // rectangle that the flat ends fit; with `out` equal to the bevel the ring has the full
        // width.
        const auto ring = [&](float height, float out) {
            const glm::vec3 in = half - bevel;
            const float x = in.x + out, z = in.z + out;
            return std::vector<glm::vec3>{{in.x, height, z},  {x, height, in.z},   {x, height, -in.z},
                                          {in.x, height, -z}, {-in.x, height, -z}, {-x, height, -in.z},
                                          {-x, height, in.z}, {-in.x, height, z}};
        };
        // Without a bevel the outer rings repeat their neighbours, and Loft drops the empty faces
        // between them.
        Surface box = Surface::Loft(
            {ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel), ring(half.y, 0)}, true);
        for (const float side : {-1.0f, 1.0f}) {
            // Multiplying z by `side` too reverses the rows of the lower end, so that it faces
            // down.
            const glm::vec3 in(half.x - bevel, half.y * side, (half.z - bevel) * side);
            box.Append(Surface::Loft({{{-in.x, in.y, in.z}, in}, {{-in.x, in.y, -in.z}, {in.x, in.y, -in.z}}}, false));
        }
        // Has to follow Append, because the ends bring an Along from their own lofts.
        SetAlongByHeight(box);
        return box;
    };
    return {.Make = make, .Faceted = true};
}

ShapeMaker Lathe(Fields& piece) {
    const std::vector<glm::vec4> stops = ReadPoints(piece, "lathe", 2, 2);
    const int sides = piece.Count("sides", 10), steps = piece.Count("steps", 0);
    return {[=](float detail) {
        std::vector<glm::vec2> profile(stops.begin(), stops.end());
        // With steps, the stops only guide a smooth curve; without, they are the rings themselves
        // and survive at any detail.
        if (steps > 0) {
            profile.resize(Reduced(steps, detail, 2) + 1);
            const int last = static_cast<int>(profile.size()) - 1;
            for (int i = 0; i <= last; ++i) profile[i] = SmoothAt(stops, Share(i, last));
        }
        return Revolve(profile, Reduced(sides, detail, std::min(sides, 4)));
    }};
}

ShapeMaker Cone(Fields& piece) {
    const std::vector<float> size = piece.Numbers("cone", 2, 3);
    const float foot = size[0], height = size[1], top = size.size() > 2 ? size[2] : 0;
    const int sides = piece.Count("sides", 8);
    std::vector<glm::vec2> profile{{foot, 0}, {top, height}};
    // A centre point closes each end. The rims are listed twice because Loft does not merge points
    // of different rows: side and end then get separate normals and a sharp edge between them.
    if (piece.Flag("caps", true)) profile = {{0, 0}, {foot, 0}, {foot, 0}, {top, height}, {top, height}, {0, height}};
    return {[=](float detail) { return Revolve(profile, Reduced(sides, detail, 3)); }};
}

ShapeMaker Disc(Fields& piece) {
    const float radius = piece.Number("disc", 0), dome = piece.Number("dome", 0);
    const int sides = piece.Count("sides", 10), steps = piece.Count("steps", 1);
    return {[=](float detail) {
        std::vector<glm::vec2> profile;
        const int rings = Reduced(steps, detail, 1);
        // Goes from the rim to the centre, so that even a flat disc looks up.
        for (int i = rings; i >= 0; --i) {
            const float out = Share(i, rings);
            // A parabola: with a `dome` of 0.2, the ring half way out stands at 0.2 * (1 - 0.25) =
            // 0.15.
            profile.emplace_back(radius * out, dome * (1 - out * out));
        }
        Surface disc = Revolve(profile, Reduced(sides, detail, 3));
        // Along runs from 0 at the centre to 1 at the rim, since a flat disc has no height to
        // measure.
        for (SurfacePoint& point : disc.Points) point.Along = std::hypot(point.Position.x, point.Position.z) / radius;
        return disc;
    }};
}

/// Axes that follow a line without twisting: y runs along it.
std::vector<glm::mat3> FramesAlong(const std::vector<glm::vec3>& line) {
    std::vector<glm::mat3> frames;
    glm::vec3 side = X_AXIS;
    for (size_t i = 0; i < line.size(); ++i) {
        const glm::vec3 ahead = UnitOr(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0], Y_AXIS);
        // Removes from the previous side its part along the new direction, so a frame turns no
        // more than the line bends. Where nothing is left, as on a line that starts along x, z
        // steps in.
        side = UnitOr(side - ahead * glm::dot(side, ahead), Z_AXIS);
        frames.emplace_back(side, ahead, glm::cross(side, ahead));
    }
    return frames;
}

// Moves the points in place and needs SPINE_STEPS + 1 of them.
void WindAround(std::vector<glm::vec3>& spine, Fields& piece) {
    const std::vector<float> reach = piece.Numbers("coil", 1);
    const float turns = piece.Number("turns", 1), phase = glm::radians(piece.Number("phase", 0));
    // Taken before any point moves, so that the coil winds around the original line.
    const std::vector<glm::mat3> frames = FramesAlong(spine);
    for (int i = 0; i <= SPINE_STEPS; ++i) {
        const float t = Share(i, SPINE_STEPS), angle = phase + FULL_TURN * turns * t;
        spine[i] += frames[i] * glm::vec3(std::sin(angle), 0, std::cos(angle)) * SmoothAt(reach, t);
    }
}

// Lays rings across the spine for Tube and Tendril. The coil comes first, so the returned Spine
// follows it and pieces placed there sit on the coiled tube.
ShapeMaker Sweep(Fields& piece, std::vector<glm::vec3> spine, int usualSteps) {
    if (piece.Has("coil")) WindAround(spine, piece);
    const std::vector<float> radii = piece.Has("radius") ? piece.Numbers("radius", 1) : std::vector{0.05f};
    const int sides = piece.Count("sides", 6), steps = piece.Count("steps", usualSteps);
    const float flatten = piece.Number("flatten", 1);
    const bool caps = piece.Flag("caps", true);
    const auto make = [=](float detail) {
        const int around = Reduced(sides, detail, 3), last = Reduced(steps, detail, 1);
        std::vector<glm::vec3> line;
        for (int i = 0; i <= last; ++i) line.push_back(LinearAt(spine, Share(i, last)));
        // Uses the resampled line, so that the rings stand square to the segments that are meshed.
        const std::vector<glm::mat3> frames = FramesAlong(line);
        Rows rows;
        // `beyond` is the angle over a round end, in quarter turns.
        const auto addRing = [&](int i, float beyond) {
            // At `beyond` = 1 the ring shrinks to a point 0.8 radii past the end; at 0.5 it is
            // 0.71 radii wide and 0.57 past it.
            const float radius = std::max(SmoothAt(radii, Share(i, last)), 0.0f), tilt = beyond * FULL_TURN / 4;
            auto& row = rows.emplace_back();
            for (int side = 0; side < around; ++side) {
                const float angle = FULL_TURN * Share(side, around), out = std::cos(tilt);
                const glm::vec3 offset(std::sin(angle) * out, std::sin(tilt) * 0.8f, std::cos(angle) * out * flatten);
                row.push_back(line[i] + frames[i] * offset * radius);
            }
        };
        const bool capped = caps && detail >= 1, domed = capped && around >= 7;
        if (capped) addRing(0, -1);
        if (domed) addRing(0, -0.5f);
        for (int i = 0; i <= last; ++i) addRing(i, 0);
        if (domed) addRing(last, 0.5f);
        if (caps) addRing(last, 1);

        Surface tube = Surface::Loft(rows, true);
        // Takes the end rings out of Along again. With 2 rings before, 6 on the line and 2 after,
        // `all` is 9 and `last` 5: row 2 becomes 0, row 7 becomes 1, and the end rings clamp to 0
        // or 1.
        const auto before = static_cast<float>(capped + domed), all = static_cast<float>(rows.size() - 1);
        for (SurfacePoint& point : tube.Points) {
            point.Along = glm::clamp((point.Along * all - before) / static_cast<float>(last), 0.0f, 1.0f);
        }
        return tube;
    };
    return {make, spine};
}

ShapeMaker Tube(Fields& piece) {
    const std::vector<glm::vec4> stops = ReadPoints(piece, "tube", 3, 2);
    std::vector<glm::vec3> spine;
    for (int i = 0; i <= SPINE_STEPS; ++i) spine.emplace_back(SmoothAt(stops, Share(i, SPINE_STEPS)));
    // Two stops give 1 step, enough for a straight line; 4 give 5.
    return Sweep(piece, std::move(spine), static_cast<int>(stops.size()) * 2 - 3);
}

/// Rises along y and rolls up towards +z. Its steps shorten as it tightens, so that the curl stays round.
ShapeMaker Tendril(Fields& piece) {
    const std::vector<float> size = piece.Numbers("tendril", 2, 2);
    // Falls from 1 to about 0.08. Dividing by the total below makes the strides add up to the
    // length, size[0].
    const auto stride = [](int i) { return std::exp(-2.6f * Share(i, SPINE_STEPS)); };
    float total = 0;
    for (int i = 0; i < SPINE_STEPS; ++i) total += stride(i);
    std::vector<glm::vec3> spine{glm::vec3(0)};
    for (int i = 0; i < SPINE_STEPS; ++i) {
        // The power keeps the foot straighter: half way through the steps, only 0.31 of the
        // size[1] turns is done.
        const float angle = FULL_TURN * size[1] * std::pow(Share(i, SPINE_STEPS), 1.7f);
        spine.push_back(spine.back() + glm::vec3(0, std::cos(angle), std::sin(angle)) * (stride(i) * size[0] / total));
    }
    return Sweep(piece, std::move(spine), 14);
}

ShapeMaker Leaf(Fields& piece) {
    const std::vector<float> size = piece.Numbers("leaf", 2, 2);
    const std::vector<float> outline =
        piece.Has("outline") ? piece.Numbers("outline", 2) : std::vector{0.0f, 0.85f, 1.0f, 0.65f, 0.0f};
    const float bend = glm::radians(piece.Number("bend", 0)), fold = glm::radians(piece.Number("fold", 0));
    const int steps = piece.Count("steps", 4);
    std::vector<glm::vec3> spine{glm::vec3(0)};
    for (int i = 0; i < SPINE_STEPS; ++i) {
        const float angle = bend * Share(i, SPINE_STEPS);
        // Equal steps keep a bent leaf as long as a flat one. It sets out along +z, and a positive
        // bend turns it downwards.
        spine.push_back(spine.back() + glm::vec3(0, -std::sin(angle), std::cos(angle)) * (size[0] / SPINE_STEPS));
    }
    const auto make = [=](float detail) {
        // The floor is 2, or 1 for a leaf that asks for one step or none, so `last` cannot be 0.
        const int last = Reduced(steps, detail, std::clamp(steps, 1, 2));
        Rows rows;
        for (int i = 0; i <= last; ++i) {
            const float t = Share(i, last), half = std::max(SmoothAt(outline, t), 0.0f) * size[1] / 2;
            const glm::vec3 up(0, std::cos(bend * t), std::sin(bend * t)), rib = LinearAt(spine, t);
            // Raising the edge by sin(fold) and drawing it in by cos(fold) keeps each half as wide
            // as it was when flat.
            const glm::vec3 edge = rib + up * (half * std::sin(fold)), out = X_AXIS * (half * std::cos(fold));
            // The rib gets its own column only for a fold at full detail. The choice holds for the
            // whole mesh, as Loft needs rows of equal length.
            rows.push_back(fold != 0 && detail >= 1 ? std::vector{edge + out, rib, edge - out}
                                                    : std::vector{edge + out, edge - out});
        }
        return Surface::Loft(rows, false);
    };
    return {.Make = make, .Spine = spine, .TwoSided = !piece.Flag("single")};
}

/// An outline in the xy plane, puffed up along z like a cushion. Without depth it is one face that looks along +z.
ShapeMaker Cushion(Fields& piece, std::vector<glm::vec2> stops) {
    const float depth = piece.Number("depth", 0) / 2;
    const int steps = piece.Count("steps", 0), rings = piece.Count("rings", 1);
    glm::vec2 centre(0);
    float area = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        const glm::vec2 a = stops[i], b = stops[(i + 1) % stops.size()];
        area += a.x * b.y - a.y * b.x;
        centre += a / static_cast<float>(stops.size());
    }
    // A negative area means clockwise seen from +z. Reversing it makes the faces look outwards
    // whichever way the recipe lists the stops.
    if (area < 0) std::ranges::reverse(stops);
    return {[=](float detail) {
        std::vector<glm::vec2> outline = stops;
        if (steps > 0) {
            const int count = Reduced(steps, detail, 4);
            outline.resize(count);
            // Divides by `count`, not `count` - 1: the curve is closed, and its last point must
            // not repeat the first.
            for (int i = 0; i < count; ++i) outline[i] = SmoothAt(stops, Share(i, count), true);
        }
        Rows rows;
        const int last = Reduced(rings, detail, 1);
        // With depth, the rows go from the back centre over the outline to the front centre: one
        // ring gives -90, 0 and 90 degrees. Without it they start at the outline.
        for (int ring = depth > 0 ? -last : 0; ring <= last; ++ring) {
            const float angle = FULL_TURN / 4 * Share(ring, last);
            auto& row = rows.emplace_back();
            for (const glm::vec2 p : outline) {
                row.emplace_back(glm::mix(centre, p, std::cos(angle)), depth * std::sin(angle));
            }
        }
        Surface cushion = Surface::Loft(rows, true);
        SetAlongByHeight(cushion);
        return cushion;
    }};
}

ShapeMaker Slab(Fields& piece) {
    const std::vector<glm::vec4> stops = ReadPoints(piece, "slab", 2, 3);
    return Cushion(piece, {stops.begin(), stops.end()});
}

ShapeMaker Star(Fields& piece) {
    const std::vector<float> size = piece.Numbers("star", 3, 3);
    // Cut to a whole number of tips from 2 to 64: 5.9 gives 10 corners, with size[1] and size[2]
    // as radii in turn.
    const int corners = 2 * static_cast<int>(glm::clamp(size[0], 2.0f, 64.0f));
    std::vector<glm::vec2> stops;
    for (int i = 0; i < corners; ++i) {
        const float angle = FULL_TURN * Share(i, corners);
        stops.push_back(glm::vec2(-std::sin(angle), std::cos(angle)) * size[1 + i % 2]);
    }
    return Cushion(piece, std::move(stops));
}

/// Wraps the maker in the deformations that any shape may ask for.
void Deform(ShapeMaker& shape, Fields& piece) {
    const std::vector<float> lobes = piece.Numbers("lobes", 2, 2), rough = piece.Numbers("rough", 2, 2);
    const glm::vec3 taper = piece.Vector("taper", glm::vec3(0));
    const float twist = piece.Number("twist", 0), seed = rough.empty() ? 0 : piece.Names().Chance() * 100;
    // The old maker moves into the lambda because this assignment replaces it. Spine and the flags
    // stay as the reader set them.
    shape.Make = [=, plain = std::move(shape.Make)](float detail) {
        Surface surface = plain(detail);
        const Extent extent = surface.Bounds();
        for (SurfacePoint& point : surface.Points) {
            glm::vec3& p = point.Position;
            // Goes from 1 + taper at the low side to 1 - taper at the high one, and scales the
            // other two axes. A y taper of 0.5 makes the bottom 1.5 times as wide and the top half
            // as wide. The floor of 1e-6 keeps a flat axis from dividing by zero.
            const glm::vec3 shrink = 1.0f - taper * (p - extent.Centre()) / glm::max(extent.Size() / 2.0f, 1e-6f);
            p *= glm::vec3(shrink.y * shrink.z, shrink.x * shrink.z, shrink.x * shrink.y);
            if (!lobes.empty()) {
                const float swell = 1 + lobes[1] * std::cos(lobes[0] * std::atan2(p.x, p.z));
                p *= glm::vec3(swell, 1, swell);
            }
            if (twist != 0) p = TurnOf({0, twist * point.Along, 0}) * p;
        }
        // Roughness pushes along the normals, so they must exist first, and be computed again once
        // the push has tilted the faces.
        surface.SmoothNormals();
        if (rough.empty()) return surface;
        for (SurfacePoint& point : surface.Points) {
            point.Position += point.Normal * (NoiseAt(point.Position / rough[0] + seed) * rough[1]);
        }
        surface.SmoothNormals();
        return surface;
    };
}

} // namespace

std::optional<ShapeMaker> ReadShape(Fields& piece) {
    static constexpr std::pair<const char*, ShapeMaker (*)(Fields&)> READERS[] = {
        {"ball", Ball}, {"rock", Rock}, {"box", Box},   {"lathe", Lathe},
        {"cone", Cone}, {"disc", Disc}, {"tube", Tube}, {"tendril", Tendril},
        {"leaf", Leaf}, {"slab", Slab}, {"star", Star}, {"terrain", ReadTerrain}};
    for (const auto& [key, read] : READERS) {
        // The first key in the order of READERS wins. Has does not mark a key as read, so a second
        // shape key is left for RejectUnread.
        if (!piece.Has(key)) continue;
        ShapeMaker shape = read(piece);
        Deform(shape, piece);
        return shape;
    }
    return std::nullopt;
}
