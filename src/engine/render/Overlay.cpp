/*
 * Collects a frame's flat drawing as quads in window coordinates, grouped into batches. `Begin`
 * has to come first, as it lays down the clip that later calls rely on. Quads keep the order in
 * which they were added. Models shown in the overlay are recorded as portraits, each tied to the
 * quad that shows it.
 */
#include "engine/render/Overlay.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

void Overlay::Begin(glm::ivec2 windowSize) {
    size = windowSize;
    // The whole window is the bottom clip. `PopClip` never removes it, so there is always a
    // current one.
    clips.assign(1, {Vec2(0), Vec2(size)});
    vertices.clear();
    batches.clear();
    portraits.clear();
    portraitModels.clear();
}

void Overlay::SetTextures(const Texture* spriteTexture, const Texture* glyphTexture) {
    // Applies to quads added from now on; those already batched keep their textures. `Begin` does
    // not reset this.
    sprites = spriteTexture;
    glyphs = glyphTexture;
}

void Overlay::PushClip(const OverlayRect& area) {
    const Vec2 min = glm::max(area.Min, clips.back().Min);
    // Areas that do not meet give an empty clip, not an inverted one: 150 to 200 inside 0 to 100
    // becomes 150 to 150.
    clips.push_back({min, glm::max(min, glm::min(area.Max, clips.back().Max))});
}

void Overlay::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void Overlay::AddQuad(Fill fill, const std::array<Corner, 4>& corners) {
    const OverlayRect& clip = clips.back();
    OverlayRect area{corners[0].Position, corners[0].Position};
    for (const Corner& corner : corners)
        area = {glm::min(area.Min, corner.Position), glm::max(area.Max, corner.Position)};
    // Compares the box around the corners with the clip. The test is strict, so a quad that merely
    // touches the edge, or has no width, is dropped, and an empty clip lets nothing through.
    if (!glm::all(glm::lessThan(glm::max(area.Min, clip.Min), glm::min(area.Max, clip.Max)))) return;
    if ((fill == Fill::Sprite && !sprites) || (fill == Fill::Glyph && !glyphs)) return;

    // Only the latest batch may be extended. Joining an earlier one would draw this quad beneath
    // those added in between.
    if (batches.empty() || batches.back().Sprites != sprites || batches.back().Glyphs != glyphs ||
        batches.back().Clip != clip) {
        batches.push_back({sprites, glyphs, clip, QuadCount(), 0});
    }
    ++batches.back().Quads;
    batches.back().HasModels |= fill == Fill::Model;
    for (const Corner& corner : corners) {
        const float alpha = Clamp01(corner.Color.a);
        // Colours are stored multiplied by their alpha: red at half alpha becomes (0.5, 0, 0,
        // 0.5).
        const std::uint32_t color = glm::packUnorm4x8(Vec4(Vec3(corner.Color) * alpha, alpha));
        vertices.push_back({corner.Position, corner.Uv, color, static_cast<float>(fill)});
    }
}

void Overlay::AddRect(Fill fill, const OverlayRect& area, const OverlayRect& uv, const glm::vec4& color) {
    // The v coordinate runs against y: the edge with the smaller y takes the larger v.
    AddQuad(fill, {{{area.Min, {uv.Min.x, uv.Max.y}, color},
                    {{area.Max.x, area.Min.y}, uv.Max, color},
                    {area.Max, {uv.Max.x, uv.Min.y}, color},
                    {{area.Min.x, area.Max.y}, uv.Min, color}}});
}

void Overlay::AddModels(Node& root, const glm::mat4& worldToWindow, float alpha) {
    const int firstModel = static_cast<int>(portraitModels.size());
    CollectModels(root);
    const int endModel = static_cast<int>(portraitModels.size());
    Bounds box;
    for (int i = firstModel; i < endModel; ++i)
        box.Include(portraitModels[i]->WorldBounds().Transformed(worldToWindow));
    // Nothing to show, or nothing that would be visible.
    if (box.IsEmpty() || alpha <= 0) return;

    // Clipped first and then rounded outwards to whole pixels, so 10.3 to 20.6 becomes 10 to 21.
    const OverlayRect area{glm::floor(glm::max(Vec2(box.Min), clips.back().Min)),
                           glm::ceil(glm::min(Vec2(box.Max), clips.back().Max))};
    if (area.Min.x >= area.Max.x || area.Min.y >= area.Max.y) return;
    const int quad = QuadCount();
    AddRect(Fill::Model, area, {}, {1, 1, 1, alpha});
    // The quad may have been turned away, so the count is compared before a portrait is recorded.
    // `quad` is then the index of the new quad, and the models are those from `firstModel` up to
    // but not including `endModel`.
    if (QuadCount() > quad) portraits.push_back({firstModel, endModel, worldToWindow, area, box.Center().z, quad});
}

void Overlay::CollectModels(const Node& node) {
    // Asks for the node's own state, not that of the tree above it, so a root beneath an inactive
    // parent can still be pictured. An inactive node leaves out everything below it.
    if (!node.IsActive()) return;
    const MeshRenderer* renderer = node.Get<MeshRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->GetModel()) portraitModels.push_back(renderer);
    for (int i = 0; i < node.ChildCount(); ++i) CollectModels(node.Child(i));
}
