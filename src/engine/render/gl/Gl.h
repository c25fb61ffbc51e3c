#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/render/GpuObject.h"
#include "engine/render/Renderer.h"

class Texture;

/// Owns one GL object. Meshes and textures outlive contexts, so an object of an earlier context reads as none.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    operator unsigned() const { return context == currentContext ? name : 0; }

    /// Call it when the context is about to go.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    Kind kind = Kind::Buffer;
    unsigned name = 0;
    int context = 0;
};

/// Each sampler has its own texture unit, the same in every program.
enum TextureUnit { PICTURE_UNIT, GLYPH_UNIT, PORTRAIT_UNIT, DEPTH_UNIT, NOISE_UNIT, CLOUD_UNIT, SHADOW_UNIT, POSE_UNIT };

/// A linked pair of shaders.
class Program {
public:
    using Sources = std::initializer_list<std::string_view>;

    /// Each stage is the listed texts after `common`. Throws std::runtime_error with the driver's complaint.
    Program(Sources common, Sources vertex, Sources fragment);

    void Use() const;
    /// The program must be in use.
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GlObject program;
};

/// Somewhere to draw other than the window.
class Target {
public:
    enum class Layout { Color, ColorAndDepth, Multisampled, ShadowDepth };

    explicit Target(Layout layout) : layout(layout) {}

    /// Draws go here from now on; what it held is lost when the size changes.
    void Bind(glm::ivec2 newSize);
    /// Averages the samples into `other`.
    void ResolveTo(Target& other, bool withDepth) const;
    void BindColor(TextureUnit unit) const;
    void BindDepth(TextureUnit unit) const;
    glm::ivec2 Size() const { return size; }

private:
    void Allocate();

    Layout layout;
    glm::ivec2 size{0};
    GlObject framebuffer, color, depth;
};

/// Vertices and indices, with where each attribute lies in a vertex.
class GpuMesh : public GpuObject {
public:
    struct Attribute {
        int Components;
        size_t Offset;
        /// Four bytes read as 0 to 1, instead of floats.
        bool Packed = false;
    };

    GpuMesh(size_t vertexSize, std::initializer_list<Attribute> attributes);

    bool IsValid() const { return array != 0; }
    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);
    /// Indexes the vertices as `count` quads of four.
    void IndexQuads(int count);
    void Bind() const;

private:
    GlObject array, vertexBuffer, indexBuffer;
    int indexedQuads = 0;
};

/// The GL side of a `Texture`. Colour is uploaded with its alpha multiplied in, so that filtering leaves no dark rims.
class GpuTexture : public GpuObject {
public:
    /// Uploads what changed.
    static void Bind(const Texture& texture, TextureUnit unit);

private:
    GlObject object;
};

/// The calls that all passes share.
class Gl {
public:
    enum class Depth { Off, Test, TestAndWrite };

    /// Blending takes colours with their alpha multiplied in.
    static void SetState(Depth depth, bool blend, bool cullBacks = false);
    /// Draws into that part of the window.
    static void BindWindow(const PixelRect& area);
    static void Clear(Color color);
    /// Clears only the depths, where whatever is drawn next covers every pixel.
    static void ClearDepth();
    static void BindTexture(TextureUnit unit, unsigned texture);
    /// A new texture, bound to `unit`, with a filter such as GL_LINEAR and clamped edges.
    static GlObject MakeTexture(TextureUnit unit, unsigned format, glm::ivec2 size, unsigned filter, int levels = 1);

    /// From the bound mesh.
    static void DrawTriangles(int first, int count, int instances = 1);
    /// With no vertices: the vertex shader calls `screenCorner()` of `SCREEN_CORNER`.
    static void DrawScreen();

    static constexpr std::string_view SCREEN_CORNER =
        "vec2 screenCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }\n";

    static inline FrameStats Stats;
};
