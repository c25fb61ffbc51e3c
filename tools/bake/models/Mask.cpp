/*
 * Turns the keys of a mask into one function from a surface point to a signed number, positive
 * inside. ReadConditions makes a field for each key present, and ReadMask joins them by taking the
 * least, so the region is where all of them hold. Most fields are scaled to approximate a
 * distance, which lets "grow" and "wobble" shift the edge by lengths. The recipe is read once, up
 * front; the resulting functions keep copies of the numbers they need.
 */
#include "bake/models/Mask.h"

#include <stdexcept>

#include "bake/models/Curves.h"

namespace {

using Field = Surface::Field;

// The starting value for the searches for a least or greatest field. A mask without conditions
// keeps it and so holds everywhere.
constexpr float EVERYWHERE = 1e6f;

/// An ellipsoid about [x, y, z], or an upright column about [x, z].
Field Near(const std::vector<float>& place, glm::vec3 radii) {
    const bool column = place.size() == 2;
    const glm::vec3 centre = column ? glm::vec3(place[0], 0, place[1]) : glm::vec3(place[0], place[1], place[2]);
    // A zero scale on y removes height from the distance, which makes the column endless.
    const glm::vec3 scale = glm::vec3(1, column ? 0 : 1, 1) / radii;
    const float least = std::min({radii.x, column ? radii.x : radii.y, radii.z});
    // The scaled length is 1 on the surface, and the smallest radius turns it back into a length.
    // With radii 2, 1, 2, a point 1 from the centre along x gives (1 - 0.5) * 1 = 0.5.
    return [=](const SurfacePoint& point) { return (1 - glm::length((point.Position - centre) * scale)) * least; };
}

Field Path(const std::vector<glm::vec4>& stops, float radius) {
    constexpr int STEPS_A_SPAN = 4;
    if (stops.size() < 2) throw std::runtime_error("\"path\" needs two points or more");
    const int steps = static_cast<int>(stops.size() - 1) * STEPS_A_SPAN;
    std::vector<glm::vec2> line;
    // The curve is flattened to straight pieces once, so that each point is tested against lines
    // alone. Three stops give 8 steps and 9 points.
    for (int i = 0; i <= steps; ++i) line.emplace_back(SmoothAt(stops, Share(i, steps)));
    return [=](const SurfacePoint& point) {
        float nearest = EVERYWHERE;
        for (size_t i = 1; i < line.size(); ++i) {
            const glm::vec2 from = glm::vec2(point.Position.x, point.Position.z) - line[i - 1];
            const glm::vec2 span = line[i] - line[i - 1];
            // Clamping keeps the nearest spot within the piece of line. The small floor covers two
            // equal points, where t becomes 0 and the distance is to the point itself.
            const float t = glm::clamp(glm::dot(from, span) / std::max(glm::dot(span, span), 1e-12f), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(from - span * t));
        }
        return radius - nearest;
    };
}

// The greatest field is a union, and a sign of -1 turns it into everything outside. An empty list
// therefore holds nowhere for "in" and everywhere for "not".
Field AnyOf(Fields& fields, const char* key, float sign) {
    std::vector<Field> masks;
    for (const RecipeJson* item : fields.Items(key)) masks.push_back(ReadMask(*item, fields.Names()));
    return [=](const SurfacePoint& point) {
        float most = -EVERYWHERE;
        for (const Field& mask : masks) most = std::max(most, mask(point));
        return most * sign;
    };
}

std::vector<Field> ReadConditions(Fields& fields) {
    std::vector<Field> all;
    if (fields.Has("near")) all.push_back(Near(fields.Numbers("near", 2, 3), fields.Vector("radius", glm::vec3(1))));
    if (fields.Has("path")) all.push_back(Path(fields.Rows("path", 2, 2), fields.Number("radius", 1)));
    int axis = 0;
    for (const char* key : {"x", "y", "z", "along"}) {
        if (const auto range = fields.Numbers(key, 2, 2); !range.empty()) {
            all.push_back([=](const SurfacePoint& point) {
                // The first three keys index the position, and the fourth, "along", reads the
                // point's place along its shape. The counter has to advance for absent keys too.
                const float value = axis < 3 ? point.Position[axis] : point.Along;
                return std::min(value - range[0], range[1] - value);
            });
        }
        ++axis;
    }
    if (fields.Has("facing")) {
        const glm::vec3 direction = UnitOr(fields.Vector("facing", Y_AXIS), Y_AXIS);
        const float least = std::cos(glm::radians(fields.Number("within", 60)));
        // This is a difference of cosines, not a distance. Within 60 degrees, a normal straight
        // along the direction gives 1 - 0.5 = 0.5.
        all.push_back([=](const SurfacePoint& point) { return glm::dot(point.Normal, direction) - least; });
    }
    if (const auto noise = fields.Numbers("noise", 2, 3); !noise.empty()) {
        const float seed = noise.size() > 2 ? noise[2] * 7.3f : 0;
        all.push_back([=](const SurfacePoint& point) {
            // The noise is stretched by its size, so the result is multiplied by that size to be a
            // length again.
            return (NoiseAt(point.Position / noise[0] + seed) - noise[1]) * noise[0];
        });
    }
    if (fields.Has("stripes")) {
        const glm::vec3 period = fields.Vector("stripes", Y_AXIS);
        const float length = glm::length(period);
        if (length == 0) throw std::runtime_error("\"stripes\" needs a direction");
        all.push_back([=](const SurfacePoint& point) {
            // The vector's length is the distance from stripe to stripe. The last factor makes the
            // slope 1 at the edges: a period of 2 along y puts edges at y = 0.5 and -0.5, with
            // about 0.32 midway.
            return std::cos(FULL_TURN * glm::dot(point.Position, period) / (length * length)) * length / FULL_TURN;
        });
    }
    if (const int spokes = fields.Count("spokes", 0); spokes > 0) {
        all.push_back([=](const SurfacePoint& point) {
            const glm::vec3 p = point.Position;
            const auto count = static_cast<float>(spokes);
            // Angles start at +z, so one spoke lies along it. Four spokes are each 45 degrees
            // wide, with gaps of the same width.
            return std::cos(count * std::atan2(p.x, p.z)) * std::hypot(p.x, p.z) / count;
        });
    }
    if (fields.Has("in")) all.push_back(AnyOf(fields, "in", 1));
    if (fields.Has("not")) all.push_back(AnyOf(fields, "not", -1));
    return all;
}

} // namespace

Field ReadMask(Fields& fields) {
    const std::vector<Field> conditions = ReadConditions(fields);
    const std::vector<float> wobble = fields.Numbers("wobble", 2, 2);
    const float grow = fields.Number("grow", 0);
    const bool bothSides = fields.Flag("mirror");
    return [=](SurfacePoint point) {
        // Points on the negative side are judged as their mirror images, normal included, so the
        // region and its wobble are the same on both sides.
        if (bothSides && point.Position.x < 0) {
            point.Position.x = -point.Position.x;
            point.Normal.x = -point.Normal.x;
        }
        float least = EVERYWHERE;
        for (const Field& condition : conditions) least = std::min(least, condition(point));
        return least + grow + (wobble.empty() ? 0 : NoiseAt(point.Position / wobble[0]) * wobble[1]);
    };
}

Field ReadMask(const RecipeJson& value, Scope& scope) {
    Fields fields(scope.Picked(value), scope);
    Field mask = ReadMask(fields);
    // Called once the mask has read its keys, so that what remains is a key the mask does not
    // know.
    fields.RejectUnread();
    return mask;
}
