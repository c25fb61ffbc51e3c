/*
 * Draws an overlay in two steps that share `cells` and `sheet`. `DrawPortraits` packs the
 * portraits into cells, poses their models through the given `MeshPass` and renders each cell's
 * items into the sheet. `Draw` then points the portraits' quads at those cells and sends the
 * overlay's batches to the window. The cells must come from the same overlay, so `DrawPortraits`
 * has to run first whenever there are portraits.
 */
#include "engine/render/gl/OverlayPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sky.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/View.h"

namespace {

constexpr float SUPERSAMPLING = 2;
constexpr int SHEET_STEP = 256;
// Where a row of cells wraps. A single portrait wider than this still gets its place, as the sheet
// grows to fit.
constexpr float SHEET_WIDTH = 4 * SHEET_STEP;
constexpr float SHEET_DEPTH = 8192;
const Vec3 PORTRAIT_LIGHT{-0.4f, 0.6f, -0.7f};

// Maps pixels to clip space with `pixelSize` as 2 over the overlay's size: in a width of 800, x =
// 200 becomes -0.5.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerFill;
uniform vec4 pixelSize;
out vec2 uv;
out vec4 color;
flat out int fill;

void main() {
    gl_Position = vec4(position * pixelSize.xy - 1.0, 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
    fill = int(cornerFill);
}
)";

// The cases are those of Overlay::Fill. The bias keeps a sprite on its sharpest level down to half its size. A
// software rasteriser takes every case for every pixel, so only batches with models look at their sheet.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec2 uv;
in vec4 color;
flat in int fill;
out vec4 result;
uniform sampler2D picture, glyphs, portraits;

void main() {
    result = color;
    if (fill == 1) result *= texture(picture, uv, -0.5);
    if (fill == 2) result *= textureLod(glyphs, uv, 0.0).r;
#ifdef MODELS
    if (fill == 3) result *= textureLod(portraits, uv, 0.0);
#endif
}
)";

void Clip(const OverlayRect& area, glm::ivec2 origin = glm::ivec2(0)) {
    const glm::ivec2 min = glm::ivec2(glm::round(area.Min)) + origin;
    // Rounds both edges before subtracting, so areas that share an edge neither overlap nor leave
    // a gap. An area from 10.4 to 20.6 starts at 10 and is 11 wide.
    const glm::ivec2 size = glm::ivec2(glm::round(area.Max)) - glm::ivec2(glm::round(area.Min));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

/// Full daylight whatever the hour, and no haze or wind.
View PortraitView(Vec2 sheetSize) {
    View view;
    view.SetSky(SkyColors::Of(*Materials::Find(Materials::SKY_DAY)), Vec3(1));
    // One unit is one pixel of the sheet, with z = 0 in the middle of the depth range.
    view.WorldToClip = glm::orthoLH_NO(0.0f, sheetSize.x, 0.0f, sheetSize.y, -SHEET_DEPTH, SHEET_DEPTH);
    // So far back that directions to the eye are nearly parallel, as suits an orthographic view.
    view.Eye = -FORWARD * SHEET_DEPTH * 100.0f;
    view.ToLight = Normalized(PORTRAIT_LIGHT);
    return view;
}

} // namespace

OverlayPass::OverlayPass()
    : flat({}, {VERTEX_SHADER}, {FRAGMENT_SHADER}),
      withModels({"#define MODELS\n"}, {VERTEX_SHADER}, {FRAGMENT_SHADER}),
      mesh(sizeof(Overlay::Vertex), {{2, offsetof(Overlay::Vertex, Position)},
                                     {2, offsetof(Overlay::Vertex, Uv)},
                                     {4, offsetof(Overlay::Vertex, Color), true},
                                     {1, offsetof(Overlay::Vertex, Fill)}}) {}

glm::ivec2 OverlayPass::Arrange(const Overlay& overlay) {
    cells.clear();
    Vec2 next(0);
    Vec2 used(0);
    for (const Overlay::Portrait& portrait : overlay.portraits) {
        const Vec2 size = (portrait.Area.Max - portrait.Area.Min) * SUPERSAMPLING;
        // Starts a new row below the tallest cell so far. After a cell of 600 by 300, one of 500
        // by 200 would reach 1100 and goes to (0, 300) instead.
        if (next.x + size.x > SHEET_WIDTH) next = {0, used.y};
        cells.push_back({{next, next + size}});
        used = glm::max(used, next + size);
        next.x += size.x;
    }
    // Rounds up in steps, so a used area of 600 by 500 needs 768 by 512. The sheet does not
    // shrink, which spares making it anew when portraits come and go.
    return glm::max(sheet.Size(), (glm::ivec2(used) / SHEET_STEP + 1) * SHEET_STEP);
}

void OverlayPass::DrawPortraits(const Overlay& overlay, MeshPass& meshes, SharedInputs& inputs) {
    if (overlay.portraits.empty()) return;
    sheet.Bind(Arrange(overlay));
    // The sheet must not stay bound for sampling while it is being drawn into.
    Gl::BindTexture(PORTRAIT_UNIT, 0);
    Gl::Clear(Color(0));
    inputs.Use(PortraitView(sheet.Size()));

    // Drops the items and poses of whatever was drawn before, so spans taken from `Items` earlier
    // end here.
    meshes.Clear();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Overlay::Portrait& portrait = overlay.portraits[i];
        // Moves the portrait's corner onto its cell's corner after scaling, and its depth to 0.
        // With the area at x = 100 and the cell at 0, the shift is -200, so window x = 130 lands
        // at 60.
        const Vec3 shift = Vec3(cells[i].Area.Min, 0) - Vec3(portrait.Area.Min, portrait.Depth) * SUPERSAMPLING;
        const Mat4 toSheet = Compose(shift, NO_ROTATION, Vec3(SUPERSAMPLING)) * portrait.WorldToWindow;
        for (int model = portrait.FirstModel; model < portrait.EndModel; ++model) {
            meshes.Add(*overlay.portraitModels[model], &toSheet);
        }
        cells[i].EndItem = meshes.Items().size();
    }
    // Poses go up once for the whole sheet, which is why adding and drawing are separate loops.
    meshes.UploadPoses();

    size_t firstItem = 0;
    for (const Cell& cell : cells) {
        // Keeps a model that is larger than its portrait from spilling into neighbouring cells.
        Clip(cell.Area);
        // `Draw` reorders items just within this span, so the ends of the other cells stay right.
        meshes.Draw(meshes.Items().subspan(firstItem, cell.EndItem - firstItem), MeshPass::Mode::Plain);
        firstItem = cell.EndItem;
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::Draw(const Overlay& overlay, glm::ivec2 origin) {
    if (overlay.batches.empty()) return;
    // The overlay is constant, so the texture coordinates are rewritten in a copy.
    vertices = overlay.vertices;
    for (size_t i = 0; i < overlay.portraits.size(); ++i) {
        const Overlay::Portrait& portrait = overlay.portraits[i];
        // A quad owns four consecutive vertices: quad 3 has vertices 12 to 15.
        for (Overlay::Vertex& vertex : std::span(vertices).subspan(portrait.Quad * 4, 4)) {
            vertex.Uv =
                (cells[i].Area.Min + (vertex.Position - portrait.Area.Min) * SUPERSAMPLING) / Vec2(sheet.Size());
        }
    }
    mesh.SetVertices(std::as_bytes(std::span(vertices)));
    mesh.IndexQuads(overlay.QuadCount());
    mesh.Bind();

    Gl::SetState(Gl::Depth::Off, true);
    // Either program may draw a batch below, so both get the size beforehand.
    for (const Program* program : {&flat, &withModels}) {
        program->Use();
        program->Set("pixelSize", Vec4(2.0f / Vec2(overlay.Size()), 0, 0));
    }
    sheet.BindColor(PORTRAIT_UNIT);
    for (const Overlay::Batch& batch : overlay.batches) {
        (batch.HasModels ? withModels : flat).Use();
        if (batch.Sprites) GpuTexture::Bind(*batch.Sprites, PICTURE_UNIT);
        if (batch.Glyphs) GpuTexture::Bind(*batch.Glyphs, GLYPH_UNIT);
        Clip(batch.Clip, origin);
        // Two triangles make a quad, so quad 3 begins at triangle 6.
        Gl::DrawTriangles(batch.FirstQuad * 2, batch.Quads * 2);
    }
    glDisable(GL_SCISSOR_TEST);
}
