/*
 * Sorts the frame's quads, writes four vertices for each into one buffer, and draws them in runs
 * that share a texture and depth state. Colours leave here with alpha multiplied in, to match the
 * texels that GpuTexture uploads and the blending that Gl::SetState sets.
 */
#include "engine/render/gl/BillboardPass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/gl/View.h"

namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
}
)";

// The bias of -0.5 favours the sharper mipmap level.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec2 uv;
in vec4 color;
out vec4 result;
uniform sampler2D picture;

void main() {
    result = texture(picture, uv, -0.5) * color;
}
)";

/// Pure addition would vanish against a bright sky, so what shines still covers this much.
constexpr float ADDITIVE_COVER = 0.45f;

} // namespace

BillboardPass::BillboardPass()
    : program({View::GLSL}, {VERTEX_SHADER}, {FRAGMENT_SHADER}),
      mesh(sizeof(Vertex),
           {{3, offsetof(Vertex, Position)}, {2, offsetof(Vertex, Uv)}, {4, offsetof(Vertex, Color), true}}) {}

void BillboardPass::Draw(DrawList& list, Vec3 daylight) {
    std::vector<DrawList::Billboard>& quads = list.Billboards;
    if (quads.empty()) return;
    // Quads on top come last, and within that the queue decides. Texture ranks above depth, which
    // keeps the runs long, so far to near holds only among quads of one texture. Opposite corners
    // add up to twice the centre, which sorts just as the centre would.
    std::ranges::sort(quads, {}, [&](const DrawList::Billboard& quad) {
        return std::tuple(quad.OnTop, quad.Queue, quad.Texture,
                          -glm::dot(quad.Corners[0] + quad.Corners[2], list.Forward));
    });

    vertices.clear();
    for (const DrawList::Billboard& quad : quads) {
        const float alpha = Clamp01(quad.Color.a);
        const Vec3 rgb = Vec3(quad.Color) * (quad.Lit ? daylight : Vec3(1)) * alpha;
        // An additive quad with alpha 0.8 writes 0.36, so under an opaque texel 64% of the
        // background stays.
        const std::uint32_t color = glm::packUnorm4x8(Vec4(rgb, quad.Additive ? alpha * ADDITIVE_COVER : alpha));
        vertices.push_back({quad.Corners[0], {quad.Uv.x, quad.Uv.w}, color});
        vertices.push_back({quad.Corners[1], {quad.Uv.z, quad.Uv.w}, color});
        vertices.push_back({quad.Corners[2], {quad.Uv.z, quad.Uv.y}, color});
        vertices.push_back({quad.Corners[3], {quad.Uv.x, quad.Uv.y}, color});
    }
    const int count = static_cast<int>(quads.size());
    mesh.SetVertices(std::as_bytes(std::span(vertices)));
    mesh.IndexQuads(count);
    mesh.Bind();
    program.Use();

    for (int first = 0, end; first < count; first = end) {
        const DrawList::Billboard& quad = quads[first];
        // A run may span several queues, since one call still draws its quads in index order.
        for (end = first + 1; end < count && quads[end].Texture == quad.Texture && quads[end].OnTop == quad.OnTop;)
            ++end;
        Gl::SetState(quad.OnTop ? Gl::Depth::Off : Gl::Depth::Test, true);
        GpuTexture::Bind(*quad.Texture, PICTURE_UNIT);
        Gl::DrawTriangles(first * 2, (end - first) * 2);
    }
}
