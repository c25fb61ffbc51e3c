/*
 * Manages the GL objects, programs, targets, meshes and textures that passes draw with, and the
 * state they share. A pass binds a target or the window, sets the state, binds a mesh, a program
 * and textures, then draws, which also counts into Stats. Draws use whatever is bound at that
 * moment, and making a texture or allocating a target changes bindings too. Objects remember their
 * context: after ForgetAll they read as 0, and a texture is then built again from its pixels.
 */
#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace {

constexpr int SAMPLES = 4;
constexpr int PICTURE_LEVELS = 3;
// GLSL ES wants the version line first, so this goes before the texts of either stage. It has no
// default precision for sampler2DShadow, nor for floats in a fragment shader.
constexpr std::string_view PREAMBLE =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

constexpr std::pair<const char*, TextureUnit> SAMPLERS[] = {
    {"picture", PICTURE_UNIT}, {"glyphs", GLYPH_UNIT}, {"portraits", PORTRAIT_UNIT}, {"depths", DEPTH_UNIT},
    {"noise", NOISE_UNIT},     {"clouds", CLOUD_UNIT}, {"shadowMap", SHADOW_UNIT},   {"poses", POSE_UNIT},
};

// Keeps only the first line of the driver's log, or all of it when there is no line break. Works
// for shaders and programs alike, given the matching log function.
std::runtime_error Complaint(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    return std::runtime_error(std::string(text.substr(0, text.find('\n'))));
}

void AttachShader(GLuint program, GLenum stage, Program::Sources common, Program::Sources own) {
    std::string source(PREAMBLE);
    for (std::string_view text : common) source += text;
    for (std::string_view text : own) source += text;
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Once attached, the shader survives glDeleteShader until its program goes, so it can still be
    // queried below and needs no owner of its own.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Complaint(shader, glGetShaderInfoLog);
}

GlObject AttachMultisampled(GLenum attachment, GLenum format, glm::ivec2 size) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Leaves the texture bound to DEPTH_UNIT, so that Allocate can still set parameters on it.
GlObject AttachTexture(GLenum attachment, GLenum format, glm::ivec2 size, GLenum filter) {
    GlObject texture = Gl::MakeTexture(DEPTH_UNIT, format, size, filter);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

/// Each pixel the rounded mean of the four it covers; the sides must be even.
std::vector<std::uint8_t> HalveColors(const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    const glm::ivec2 half = size / 2;
    const size_t pitch = size.x * 4;
    std::vector<std::uint8_t> halved(static_cast<size_t>(half.x) * half.y * 4);
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* top = &pixels[y * 2 * pitch];
        std::uint8_t* out = &halved[y * half.x * 4];
        for (int x = 0; x < half.x * 4; ++x) {
            // Maps an output byte to the same channel of the upper left source pixel. Byte 5, the
            // green of pixel 1, comes from byte 9, the green of pixel 2; its neighbours are 4
            // bytes and one pitch further on.
            const int left = x / 4 * 8 + x % 4;
            out[x] = (top[left] + top[left + 4] + top[left + pitch] + top[left + pitch + 4] + 2) / 4;
        }
    }
    return halved;
}

/// The lower levels of a whole colour texture. Halving on the CPU is much quicker than a software driver's own.
void UploadLevels(std::vector<std::uint8_t> pixels, glm::ivec2 size) {
    for (int level = 1; level < PICTURE_LEVELS; ++level) {
        // An odd side cannot be halved here, so GL makes all the lower levels from level 0. A 12
        // by 8 picture gets 6 by 4 and 3 by 2 from the CPU; a 10 by 10 one gets 5 by 5, then falls
        // back to GL.
        if (size.x % 2 != 0 || size.y % 2 != 0) {
            glGenerateMipmap(GL_TEXTURE_2D);
            return;
        }
        pixels = HalveColors(pixels, size);
        size /= 2;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

} // namespace

GlObject::GlObject(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// Swapping hands the old object to `other`, whose destructor deletes it. The move constructor
// swaps with a default object, so there `other` ends up owning nothing.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    // A name from an earlier context may by now belong to another object in this one, so it must
    // not be deleted.
    if (*this == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

Program::Program(Sources common, Sources vertex, Sources fragment) : program(GlObject::Kind::Program) {
    AttachShader(program, GL_VERTEX_SHADER, common, vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, common, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Complaint(program, glGetProgramInfoLog);

    // glUniform1i writes to the program in use. A sampler that the program lacks has location -1,
    // which GL ignores, so one table serves all programs.
    Use();
    for (const auto& [name, unit] : SAMPLERS) glUniform1i(glGetUniformLocation(program, name), unit);
}

void Program::Use() const {
    glUseProgram(program);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0].x);
}

void Target::Bind(glm::ivec2 newSize) {
    // The size starts at zero, so the first bind with a real size allocates.
    if (size != newSize) {
        size = newSize;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::Allocate() {
    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    switch (layout) {
        case Layout::ColorAndDepth:
            depth = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, GL_NEAREST);
            [[fallthrough]];
        case Layout::Color: color = AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, GL_LINEAR); break;
        // Renderbuffers cannot be sampled, so BindColor and BindDepth do not suit this layout;
        // ResolveTo copies it into a target that has textures.
        case Layout::Multisampled:
            depth = AttachMultisampled(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
            color = AttachMultisampled(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
            break;
        case Layout::ShadowDepth:
            depth = AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size, GL_LINEAR);
            // Makes a sampler2DShadow return the result of a depth comparison, which GL_LINEAR
            // then blends between texels.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
    // A texture must not stay bound for sampling while it is being drawn into.
    Gl::BindTexture(DEPTH_UNIT, 0);
}

void Target::ResolveTo(Target& other, bool withDepth) const {
    // Binding `other` makes it both the read and the draw framebuffer, so the read side has to be
    // set back to this one afterwards. A multisampled blit needs equal rectangles and matching
    // formats, hence the shared size.
    other.Bind(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const GLbitfield planes = GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, planes, GL_NEAREST);
}

void Target::BindColor(TextureUnit unit) const {
    Gl::BindTexture(unit, color);
}

void Target::BindDepth(TextureUnit unit) const {
    Gl::BindTexture(unit, depth);
}

GpuMesh::GpuMesh(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array(GlObject::Kind::VertexArray), vertexBuffer(GlObject::Kind::Buffer), indexBuffer(GlObject::Kind::Buffer) {
    // The vertex array records the attribute pointers and the index buffer, so it must be bound
    // before either is set. Attributes take locations 0, 1, 2 and so on in the order listed.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, attribute.Packed ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.Packed, vertexSize, reinterpret_cast<const void*>(attribute.Offset));
    }
}

void GpuMesh::SetVertices(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);
}

void GpuMesh::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the bound vertex array; without this, another mesh's
    // indices would be overwritten.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void GpuMesh::IndexQuads(int count) {
    if (count <= indexedQuads) return;
    // Indexing twice as many as asked makes rebuilds rare while the count grows: asking for 100
    // covers 200, and the next rebuild comes at 201. Smaller counts reuse the longer list.
    indexedQuads = count * 2;
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < indexedQuads; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    SetIndices(indices);
}

void GpuMesh::Bind() const {
    glBindVertexArray(array);
}

void GpuTexture::Bind(const Texture& texture, TextureUnit unit) {
    const bool colored = texture.channels == 4;
    // Both sides must be at least 8, so the smallest of the three levels is still 2 pixels wide
    // and high.
    const bool mipmapped = colored && std::min(texture.width, texture.height) >= 1 << PICTURE_LEVELS;
    auto* gpu = static_cast<GpuTexture*>(texture.gpu.get());
    // With no GL texture yet, or one from an earlier context, a new one is made and all rows are
    // marked as changed, as its storage starts without content.
    if (!gpu || gpu->object == 0) {
        texture.gpu.reset(gpu = new GpuTexture);
        gpu->object = Gl::MakeTexture(unit, colored ? GL_RGBA8 : GL_R8, {texture.width, texture.height}, GL_LINEAR,
                                      mipmapped ? PICTURE_LEVELS : 1);
        texture.firstChangedRow = 0;
        texture.endChangedRow = texture.height;
    }
    Gl::BindTexture(unit, gpu->object);

    // Taking the span also resets it to empty, so a texture that has not changed since is only
    // bound.
    const int firstRow = std::exchange(texture.firstChangedRow, 0);
    const int rows = std::exchange(texture.endChangedRow, 0) - firstRow;
    if (rows <= 0) return;
    const int pitch = texture.width * texture.channels;
    const auto first = texture.pixels.begin() + firstRow * pitch;
    std::vector<std::uint8_t> changed(first, first + rows * pitch);
    for (size_t i = 0; colored && i < changed.size(); i += 4) {
        const unsigned alpha = changed[i + 3];
        if (alpha == 255) continue;
        // Works on the copy, so the texture keeps its straight alpha and later uploads do not
        // multiply twice. A channel of 200 at alpha 128 becomes 100.
        for (size_t channel = i; channel < i + 3; ++channel) changed[channel] = changed[channel] * alpha / 255;
    }
    // Rows are packed tightly, and one-byte glyph rows need not be a multiple of GL's default
    // alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.width, rows, colored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    changed.data());
    if (!mipmapped) return;
    // Halving needs the whole picture, and after a partial write `changed` holds just some of its
    // rows.
    if (rows == texture.height) {
        UploadLevels(std::move(changed), {texture.width, texture.height});
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Sets every one of these states on each call, so nothing carries over from the pass before.
// GL_LEQUAL lets a surface drawn again at the same depth pass, and clockwise triangles count as
// front faces.
void Gl::SetState(Depth depth, bool blend, bool cullBacks) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, cullBacks);
    glFrontFace(GL_CW);
}

void Gl::BindWindow(const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(area.Min.x, area.Min.y, area.Size.x, area.Size.y);
}

void Gl::Clear(Color color) {
    // glClear leaves the depths alone while depth writes are off, as SetState may have left them.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Gl::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gl::BindTexture(TextureUnit unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlObject Gl::MakeTexture(TextureUnit unit, unsigned format, glm::ivec2 size, unsigned filter, int levels) {
    GlObject texture(GlObject::Kind::Texture);
    BindTexture(unit, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // A mipmapped texture blends within the nearest level, not between two; `filter` then applies
    // to magnifying only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Gl::DrawTriangles(int first, int count, int instances) {
    // `first` and `count` are in triangles, while GL wants a byte offset: triangle 2 starts at
    // index 6, byte 24.
    const auto* offset = reinterpret_cast<const void*>(first * 3 * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, count * 3, GL_UNSIGNED_INT, offset, instances);
    ++Stats.DrawCalls;
    Stats.Triangles += count * instances;
}

void Gl::DrawScreen() {
    // The corners come from gl_VertexID alone: (-1, -1), (3, -1) and (-1, 3), one triangle that
    // covers the whole clip square. The mesh bound before is unbound, so bind it again before
    // DrawTriangles.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Stats.DrawCalls;
    ++Stats.Triangles;
}
