/*
 * Draws skins in software, in three passes. SunShadows first records how far sunlight reaches,
 * Look then finds the nearest triangle behind each sample, and Shade colours the samples, which
 * Rasterise averages into pixels. Scan fills triangles for the first two passes, and both flip y
 * the same way, so the same winding counts as front for the sun and the camera. Sights point into
 * the caller's skins, which must stay in place until shading is done.
 */
#include "bake/models/Rasteriser.h"

#include "bake/models/Curves.h"

namespace {

// Samples along one side of a pixel, so 2 means four samples per pixel.
constexpr int SUPERSAMPLING = 2;
// Cutting triangles here also keeps the divisions by depth in Look finite.
constexpr float NEAR_PLANE = 0.02f;
constexpr glm::vec3 SUNLIGHT(0.66f, 0.60f, 0.48f), SKY_LIGHT(0.46f, 0.51f, 0.60f), GROUND_LIGHT(0.36f, 0.36f, 0.30f);
constexpr glm::vec3 ZENITH(0.16f, 0.51f, 0.87f), HORIZON(0.78f, 0.91f, 1.0f);

/// Calls `visit(x, y, weights)` for the pixels whose centres a triangle covers, when it is wound clockwise on screen.
template <typename Visit>
void Scan(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::ivec2 size, const Visit& visit) {
    const auto edge = [](glm::dvec2 p, glm::dvec2 q, glm::dvec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // Twice the signed area, positive for clockwise corners because y runs down the screen. Flat
    // triangles leave here too, so the division below is never by zero.
    const double area = edge(a, b, c);
    if (area <= 0) return;
    // The uneven limits make the loops empty for a triangle off the screen: at a width of 100, one
    // spanning x 150 to 160 gives from 100 to 99, and one left of the screen gives from 0 to -1.
    const glm::ivec2 from = glm::clamp(glm::min(a, glm::min(b, c)), glm::vec2(0), glm::vec2(size));
    const glm::ivec2 to = glm::clamp(glm::max(a, glm::max(b, c)), glm::vec2(-1), glm::vec2(size - 1));
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const glm::dvec2 p(x + 0.5, y + 0.5);
            // Each weight belongs to the corner opposite its edge, and together they make up
            // `area`. Zero counts as inside, so triangles that share an edge leave no gap.
            const glm::dvec3 weights(edge(b, c, p), edge(c, a, p), edge(a, b, p));
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) visit(x, y, glm::vec3(weights / area));
        }
    }
}

class SunShadows {
public:
    // The map is square and spans the diagonal of `area`, so the area fits whichever way the sun
    // stands. Texels that nothing covers keep the largest float and so cast no shadow.
    SunShadows(const std::vector<Skin>& skins, glm::vec3 toSun, const Extent& area, int size)
        : size(size),
          centre(area.Centre()),
          texel(glm::length(area.Size()) / static_cast<float>(size)),
          toLight(glm::mat3_cast(glm::inverse(TurnTowards(-toSun)))),
          depths(static_cast<size_t>(size) * size, std::numeric_limits<float>::max()) {
        for (const Skin& skin : skins) {
            if (!skin.CastsShadow) continue;
            for (const glm::uvec3 t : skin.Fine.Triangles) {
                const auto corner = [&](uint32_t i) { return Project(skin.Fine.Points[i].Position); };
                const glm::vec3 a = corner(t.x), b = corner(t.y), c = corner(t.z);
                Scan(a, b, c, glm::ivec2(size), [&](int x, int y, glm::vec3 weights) {
                    float& depth = depths[y * size + x];
                    // Depth can be mixed directly because the projection is parallel; Look has to
                    // correct for perspective.
                    depth = std::min(depth, glm::dot(weights, glm::vec3(a.z, b.z, c.z)));
                });
            }
        }
    }

    float Light(const SurfacePoint& point) const {
        // Counted in texels, since Project scales depth like x and y. It lifts the point off its
        // surface and slackens the comparison; without it surfaces would shadow themselves in
        // patches.
        constexpr float BIAS = 3;
        const glm::vec3 p = Project(point.Position + point.Normal * (texel * BIAS));
        int lit = 0;
        for (int tap = 0; tap < 9; ++tap) {
            const int x = static_cast<int>(p.x) + tap % 3 - 1, y = static_cast<int>(p.y) + tap / 3 - 1;
            // Nine neighbouring texels vote, which softens edges: six lit ones give 6/9. Those
            // outside the map count as lit, so nothing beyond the shadowed area turns dark.
            lit += x < 0 || y < 0 || x >= size || y >= size || depths[y * size + x] > p.z - BIAS;
        }
        return Share(lit, 9);
    }

private:
    glm::vec3 Project(glm::vec3 position) const {
        return toLight * (position - centre) * glm::vec3(1, -1, 1) / texel + static_cast<float>(size) / 2;
    }

    int size;
    glm::vec3 centre;
    float texel;
    glm::mat3 toLight;
    std::vector<float> depths;
};

/// What a sample sees.
struct Sight {
    // Zero stands for infinitely far, so the first hit on a sample always wins.
    float Nearness = 0; ///< One over the depth.
    const Skin* Seen = nullptr;
    glm::uvec3 Triangle{0};
    glm::vec3 Weights{0};
};

std::vector<Sight> Look(const std::vector<Skin>& skins, const SheetCamera& camera, glm::ivec2 size, float focal) {
    std::vector<Sight> sights(static_cast<size_t>(size.x) * size.y);
    const glm::mat3 toView = glm::mat3_cast(glm::inverse(camera.Rotation));
    const auto onScreen = [&](glm::vec3 p) { return glm::vec2(p.x, -p.y) * (focal / p.z) + glm::vec2(size) / 2.0f; };
    std::vector<glm::vec3> polygon; // As weights of the triangle's corners, which the near plane may cut off.
    for (const Skin& skin : skins) {
        for (const glm::uvec3 triangle : skin.Fine.Triangles) {
            const glm::mat3 unit(1);
            glm::mat3 view;
            // The columns are the corners in camera space, so `view` times a set of weights is a
            // position.
            for (int i = 0; i < 3; ++i) view[i] = toView * (skin.Fine.Points[triangle[i]].Position - camera.Position);
            polygon.clear();
            for (int i = 0; i < 3; ++i) {
                const float from = view[i].z - NEAR_PLANE, to = view[(i + 1) % 3].z - NEAR_PLANE;
                if (from > 0) polygon.push_back(unit[i]);
                // An edge that crosses the near plane adds its crossing point: distances of 1 and
                // -3 cut it a quarter of the way along.
                if ((from > 0) != (to > 0)) polygon.push_back(glm::mix(unit[i], unit[(i + 1) % 3], from / (from - to)));
            }
            // Splits the polygon into a fan: four corners give two triangles, and an empty polygon
            // gives none.
            for (size_t i = 2; i < polygon.size(); ++i) {
                const glm::mat3 corners(polygon[0], polygon[i - 1], polygon[i]), seen = view * corners;
                const glm::vec3 nearness = 1.0f / glm::vec3(seen[0].z, seen[1].z, seen[2].z);
                Scan(onScreen(seen[0]), onScreen(seen[1]), onScreen(seen[2]), size,
                     [&](int x, int y, glm::vec3 weights) {
                         // One over the depth changes evenly across the screen, depth itself does
                         // not. Halfway between corners at depths 1 and 3 it is 2/3, so the depth
                         // is 1.5 and the true weights are 0.75 and 0.25.
                         const float here = glm::dot(weights, nearness);
                         Sight& sight = sights[y * size.x + x];
                         if (here > sight.Nearness)
                             sight = {here, &skin, triangle, corners * (weights * nearness / here)};
                     });
            }
        }
    }
    return sights;
}

glm::vec3 Shade(const Sight& sight, glm::vec3 ray, glm::vec3 toSun, const SunShadows& shadows) {
    constexpr float WRAP = 0.4f, RIM = 0.12f, HAZE_START = 110, HAZE_END = 400;
    if (!sight.Seen) return glm::mix(HORIZON, ZENITH, glm::smoothstep(0.0f, 0.5f, ray.y));
    const SurfacePoint point = sight.Seen->Fine.PointIn(sight.Triangle, sight.Weights);
    glm::vec3 colour = LinearColour(point.Colour);
    // Glowing skins skip light and shadow but still fade into the haze.
    if (sight.Seen->Material != "Glow") {
        // Wrapping carries light past the edge of the shadow side: a surface at right angles to
        // the sun still gets 0.4 / 1.4, about 0.29.
        const float sun = std::max(0.0f, (glm::dot(point.Normal, toSun) + WRAP) / (1 + WRAP)) * shadows.Light(point);
        const float rim = std::pow(1 - std::min(1.0f, std::abs(glm::dot(point.Normal, ray))), 3.0f) * RIM;
        colour *= SUNLIGHT * sun + glm::mix(GROUND_LIGHT, SKY_LIGHT, point.Normal.y / 2 + 0.5f) + rim;
    }
    // The sky has returned above, so Nearness is not zero here. A depth of 255 is half hazed.
    return glm::mix(colour, HORIZON,
                    glm::clamp((1 / sight.Nearness - HAZE_START) / (HAZE_END - HAZE_START), 0.0f, 1.0f));
}

} // namespace

Picture Rasterise(const std::vector<Skin>& skins, const SheetCamera& camera, const Extent& shadowed, glm::ivec2 size) {
    const glm::ivec2 samples = size * SUPERSAMPLING;
    // The distance of the image plane in samples: 400 rows at 90 degrees give 200.
    const float focal = static_cast<float>(samples.y) / 2 / std::tan(glm::radians(camera.FieldOfView) / 2);
    const glm::vec3 ahead = camera.Rotation * Z_AXIS;
    // The sun follows the camera's heading, 45 degrees to one side, so views from different
    // directions are lit alike.
    const glm::vec3 toSun = TurnOf({48, glm::degrees(std::atan2(ahead.x, ahead.z)) + 45, 0}) * -Z_AXIS;
    const SunShadows shadows(skins, toSun, shadowed, samples.x * 3 / 2);
    const std::vector<Sight> sights = Look(skins, camera, samples, focal);

    Picture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::vec3 sum(0);
            for (int i = 0; i < SUPERSAMPLING * SUPERSAMPLING; ++i) {
                const glm::ivec2 at =
                    glm::ivec2(x, y) * SUPERSAMPLING + glm::ivec2(i % SUPERSAMPLING, i / SUPERSAMPLING);
                const glm::vec2 offset = at - samples / 2;
                const glm::vec3 ray = camera.Rotation * glm::normalize(glm::vec3(offset.x, -offset.y, focal));
                // Capped before averaging, or one very bright sample would swamp the others and
                // leave a jagged edge.
                sum += glm::min(Shade(sights[at.y * samples.x + at.x], ray, toSun, shadows), 1.0f);
            }
            // Averaged while still linear; the gamma curve comes last.
            const glm::vec3 display = glm::pow(sum / float{SUPERSAMPLING * SUPERSAMPLING}, glm::vec3(1 / 2.2f));
            picture.At(x, y) = glm::vec4(display * 255.0f + 0.5f, 255);
        }
    }
    return picture;
}
