/*
 * Records the node's positions in late frames and draws a quad between neighbouring points, oldest
 * first, so that each quad starts with the edge the last one ended on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleShape.h"
#include "engine/scene/Node.h"

void TrailRenderer::OnLateFrame() {
    std::erase_if(points, [&](const Point& point) { return Time::Now() - point.Time >= Seconds; });
    const Vec3 position = Owner().Position();
    if (points.empty() || points.back().Position != position) points.push_back({position, Time::Now()});
}

// Points kept while disabled would be joined to the next position by a streak.
void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) const {
    // One column through the middle of the glow gives a ribbon with soft sides.
    Vec4 uv = ParticleAtlas::Uv(ParticleShape::Glow);
    uv.x = uv.z = (uv.x + uv.z) / 2;
    const ::Color color = Color * SharedMaterial()->GetColor("_Color");

    // Starting from zero brings the tail to a point.
    Vec3 previousSide(0);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1].Position;
        const Vec3 to = points[i].Position;
        // With the default 0.6 seconds, a point 0.15 seconds old has a life of 0.75, which scales
        // both width and alpha.
        const float life = Clamp01(1 - static_cast<float>(Time::Now() - points[i].Time) / Seconds);
        // Square to both the path and the line of sight, so the ribbon turns towards the eye.
        const Vec3 side = Normalized(glm::cross(to - from, to - list.Eye)) * Width * life;
        list.Billboards.push_back({
            .Corners = {from - previousSide, to - side, to + side, from + previousSide},
            .Uv = uv,
            .Color = {Vec3(color), color.a * life},
            .Texture = &ParticleAtlas::Pictures(),
            .Queue = SharedMaterial()->RenderQueue,
        });
        previousSide = side;
    }
}
