#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

class MeshRenderer;
class Node;
class Texture;

/// An upright rectangle, in the picture's pixels or in texture coordinates.
struct OverlayRect {
    glm::vec2 Min{0};
    glm::vec2 Max{0};

    bool operator==(const OverlayRect&) const = default;
};

/// What is drawn over the 3D view, back to front, in the picture's pixels from its bottom left. The interface refills
/// it for each drawn frame and hands it to `Renderer::Draw`; it keeps its memory between frames. Sprites, text and
/// models share one draw call, which only a change of clip or of textures ends. Colours are sRGB with straight alpha.
class Overlay {
public:
    /// What a quad's colour is multiplied by.
    enum class Fill : std::uint8_t { Solid, Sprite, Glyph, Model };

    struct Corner {
        glm::vec2 Position{0};
        glm::vec2 Uv{0};
        glm::vec4 Color{1};
    };

    /// Empties the list and lifts the clip.
    void Begin(glm::ivec2 windowSize);
    glm::ivec2 Size() const { return size; }

    /// The textures of the `Sprite` and `Glyph` quads that follow. Either may be null; both must outlive the drawing.
    void SetTextures(const Texture* sprites, const Texture* glyphs);
    /// What a drawing that sets textures of its own puts back, for whatever is drawn after it.
    const Texture* SpriteTexture() const { return sprites; }
    const Texture* GlyphTexture() const { return glyphs; }

    /// Limits what follows to the part of `area` inside the current clip, until the matching `PopClip`.
    void PushClip(const OverlayRect& area);
    void PopClip();

    /// Corners in order around the quad, either way. A quad wholly outside the clip is dropped.
    void AddQuad(Fill fill, const std::array<Corner, 4>& corners);
    /// `uv.Min` is the texture's top left of the picture and lands on the top left of `area`.
    void AddRect(Fill fill, const OverlayRect& area, const OverlayRect& uv, const glm::vec4& color);

    /// Draws the active models at and under `root`, lit and seen along +z without perspective. `worldToWindow` takes
    /// their world positions to window pixels and should scale z like x and y. See also `OverlayRoot`.
    void AddModels(Node& root, const glm::mat4& worldToWindow, float alpha);

private:
    friend class OverlayPass;

    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Uv;
        std::uint32_t Color;
        float Fill;
    };
    struct Batch {
        const Texture* Sprites;
        const Texture* Glyphs;
        OverlayRect Clip;
        int FirstQuad;
        int Quads;
        bool HasModels = false;
    };
    /// Models that are drawn aside first and then shown by the quad.
    struct Portrait {
        int FirstModel;
        int EndModel;
        glm::mat4 WorldToWindow;
        OverlayRect Area;
        float Depth;
        int Quad;
    };

    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
    void CollectModels(const Node& node);

    glm::ivec2 size{0};
    const Texture* sprites = nullptr;
    const Texture* glyphs = nullptr;
    std::vector<OverlayRect> clips{OverlayRect()};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Portrait> portraits;
    std::vector<const MeshRenderer*> portraitModels;
};
