/*
 * Turns the node's place and scale into one camera-facing quad on the draw list, or none without a
 * picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

void SpriteRenderer::Submit(DrawList& list) const {
    if (!Texture) return;
    const Vec2 size = Size * Vec2(Owner().WorldScale());
    const Vec3 across = list.Right * size.x;
    const Vec3 up = list.Up * size.y;
    // The quad is built around its centre: a pivot of (0.5, 0) lifts it by half its height.
    const Vec3 center = Owner().Position() + across * (0.5f - Pivot.x) + up * (0.5f - Pivot.y);
    list.Billboards.push_back({
        .Corners = DrawList::CornersAround(center, across / 2.0f, up / 2.0f),
        .Uv = {UvMin, UvMax},
        .Color = Color * SharedMaterial()->GetColor("_Color"),
        .Texture = Texture,
        .Queue = SharedMaterial()->RenderQueue,
        .OnTop = OnTop,
    });
}
