/*
 * Turns renderers into items, one for each section with a shown piece, and draws chosen spans of
 * them with few GL calls. `Add` writes matrices into `poses` and notes in the item where its
 * renderer's matrices begin; `UploadPoses` copies them to a float texture; `Draw` sorts a span and
 * cuts it into batches. A batch goes out either as instances of a mesh kept on the section or as
 * vertices copied into one common mesh. In both cases the vertex shader finds a matrix at
 * `firstPose + piece`. The order is `Clear`, `Add`, `UploadPoses`, then `Draw` as often as needed.
 */
#include "engine/render/gl/MeshPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <tuple>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/gl/MeshShaders.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Node.h"

namespace {

/// The vertex shader counts on this number.
constexpr int POSES_PER_ROW = 256;
/// How far a fine mesh is taken to lie inside its coarse one.
constexpr float LEEWAY_OF_GRAIN = 0.6f;
// Caps the leeway of coarse sections: a grain of 0.5 gives 0.3, but a grain of 1 gives 0.4 instead
// of 0.6.
constexpr float MOST_LEEWAY = 0.4f;
constexpr int MAX_GATHERED_TRIANGLES = 300;
// Must equal the location of `firstPose` in the vertex shader, the next one after the four
// attributes of `MakeMesh`.
constexpr GLuint FIRST_POSE_ATTRIBUTE = 4;
/// A software rasteriser starts on what it has been sent only when told to; handing it work in parts of about this
/// many triangles lets it fill the first part while the rest is still being set up.
constexpr int TRIANGLES_PER_HANDOVER = 5000;

bool IsBlended(const Material& material) {
    return material.RenderQueue >= Material::TRANSPARENT_QUEUE;
}

/// Whether copying its vertices into a common mesh each frame is cheaper than a call of its own: a call would draw
/// it alone, or only its shadow.
bool IsGathered(const MeshPass::Item& item) {
    const bool small = item.Section->Triangles[item.Detail] <= MAX_GATHERED_TRIANGLES;
    // `Alone` has to be up to date here, so `FindLoners` must have run on the same span.
    return item.Section->Loose || (small && (item.Alone || item.Detail == Section::SHADOW));
}

auto InstanceOrder(const MeshPass::Item& item) {
    // Compares addresses, so the order itself means nothing; it just brings equal items together.
    return std::tuple(item.Section, item.Detail, item.Material);
}

/// Marks the items whose section, detail and material no other item shares.
void FindLoners(std::span<MeshPass::Item> chosen) {
    // The scan below compares neighbours, so equal items must be adjacent first.
    std::ranges::sort(chosen, {}, InstanceOrder);
    for (size_t first = 0, end; first < chosen.size(); first = end) {
        for (end = first + 1; end < chosen.size() && InstanceOrder(chosen[first]) == InstanceOrder(chosen[end]);) ++end;
        // A run of three items marks them all false, a run of one marks it true; older marks are
        // overwritten.
        for (size_t i = first; i < end; ++i) chosen[i].Alone = end - first == 1;
    }
}

/// How far the shadow is looked up towards the light, in units of the distance from the pose's origin.
float LeewayOf(const MeshPass::Item& item) {
    const auto& counts = item.Section->Triangles;
    const bool castsCoarsely = item.CastsShadow && counts[Section::COARSE] < counts[item.Detail];
    // Takes the section's own grain and not the item's scaled one, because the vertex shader
    // multiplies by the length of the matrix's first row.
    return castsCoarsely ? std::min(item.Section->Grain * LEEWAY_OF_GRAIN, MOST_LEEWAY) : 0;
}

/// Small things come before large ones, which they mostly stand in front of; what is blended comes from far to near.
auto DrawOrder(const MeshPass::Item& item) {
    const bool gathered = IsGathered(item);
    // Negating the distance puts the farthest first: distances 10 and 4 rank as -10 and -4.
    const float rank = IsBlended(*item.Material) ? -item.Distance : gathered ? 0 : item.Section->Size;
    // Gathered items hide their section behind null, so that different sections with one material
    // and leeway become neighbours and `ShareACall` can join them. The key must keep apart what
    // that function keeps apart, or batches break up.
    return std::tuple(item.Material->RenderQueue, rank, gathered ? nullptr : item.Section, item.Material,
                      gathered ? LeewayOf(item) : 0, item.Detail);
}

bool ShareACall(const MeshPass::Item& a, const MeshPass::Item& b) {
    if (a.Material != b.Material) return false;
    // Leeway is a uniform set once per batch, so gathered items must agree on it. In the other
    // case `b` need not be tested for gathering: the same section, detail and material give it the
    // same `Alone` and so the same answer.
    return IsGathered(a) ? IsGathered(b) && LeewayOf(a) == LeewayOf(b) : a.Section == b.Section && a.Detail == b.Detail;
}

float LargestScale(const glm::mat3x4& rows) {
    // Sums the squares down each column of the pose, and the cut to three components drops the
    // translation. Scales of 2, 1 and 3 give 4, 1 and 9, hence a result of 3.
    const Vec3 squares = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return std::sqrt(std::max({squares.x, squares.y, squares.z}));
}

} // namespace

MeshPass::MeshPass() : gatheredMesh(MakeMesh()) {
    // The entries follow the order of `Shader`, whose values index `programs`.
    constexpr std::string_view DEFINES[SHADER_COUNT] = {
        "#define CASTER\n",
        "#define UNLIT\n",
        "#define CLOUD\n",
        "",
        "#define SHADOWED\n",
        "#define WATER\n",
        "#define WATER\n#define SHADOWED\n",
    };
    for (std::string_view defines : DEFINES) {
        // The size is the index of the program about to be added, so the first one alone gets the
        // empty fragment shader.
        const std::string_view fragment = programs.size() == CASTER ? CASTER_FRAGMENT_SHADER : MESH_FRAGMENT_SHADER;
        programs.push_back(Program({defines, View::GLSL}, {MESH_VERTEX_SHADER}, {fragment}));
    }
}

// The attributes stand in the order of the vertex shader's locations 0 to 3.
GpuMesh MeshPass::MakeMesh() {
    return GpuMesh(sizeof(Vertex), {{3, offsetof(Vertex, Position)},
                                    {3, offsetof(Vertex, Normal)},
                                    {4, offsetof(Vertex, Color), true},
                                    {1, offsetof(Vertex, Piece)}});
}

void MeshPass::Clear() {
    // `FirstPose` indexes `poses`, so both lists are emptied together.
    items.clear();
    poses.clear();
}

void MeshPass::Add(const MeshRenderer& renderer, const Mat4* transform) {
    const Model& model = *renderer.GetModel();
    const int firstPose = static_cast<int>(poses.size());
    const int pieceCount = static_cast<int>(model.Pieces().size());

    // A piece that does not show keeps a matrix of zeros, which shrinks its triangles to nothing.
    poses.resize(firstPose + pieceCount, glm::mat3x4(0));
    // Scratch space for this one renderer; boxes of pieces that are not shown stay empty.
    pieceBoxes.assign(pieceCount, Bounds());
    for (int piece = 0; piece < pieceCount; ++piece) {
        // Piece 0 is looked up even without geometry, since its matrix gives the scale below and
        // the height from which the shader measures sway.
        const Node* node = piece == 0 || !model.PieceBounds(piece).IsEmpty() ? renderer.ShownPiece(piece) : nullptr;
        if (!node) continue;
        const Mat4 pose = transform ? *transform * node->WorldMatrix() : node->WorldMatrix();
        // Transposing makes the pose's rows into columns, of which the first three are kept; the
        // fourth, 0 0 0 1, carries nothing.
        poses[firstPose + piece] = glm::transpose(pose);
        pieceBoxes[piece] = model.PieceBounds(piece).Transformed(pose);
    }

    const float scale = LargestScale(poses[firstPose]);
    for (const Section& section : model.Sections()) {
        Bounds box;
        for (const Section::Member& member : section.Members) box.Include(pieceBoxes[member.Piece]);
        if (box.IsEmpty()) continue;
        const Material& material = renderer.MaterialFor(*section.Material);
        const bool castsShadow = renderer.CastsShadow && section.Triangles[Section::SHADOW] > 0 &&
                                 material.Kind != Material::Shading::Water &&
                                 material.Kind != Material::Shading::Cloud && !IsBlended(material);
        // The item holds bare pointers, so model, section and material must live until the last
        // `Draw`. Detail, distance and `Alone` start at their defaults.
        items.push_back({&model, &section, &material, box, firstPose, section.Grain * scale, castsShadow});
    }
}

void MeshPass::UploadPoses() {
    // Rounds up, with a spare row at exact multiples: 300 poses take 2 rows, 256 also take 2, and
    // none take 1.
    const int rows = static_cast<int>(poses.size()) / POSES_PER_ROW + 1;
    // The upload reads whole rows, so without this padding it would run past the end of the
    // vector.
    poses.resize(rows * POSES_PER_ROW, glm::mat3x4(0));
    if (rows > poseRows) {
        // Makes room for twice the need, so that a slowly growing scene does not get a new texture
        // each time.
        poseRows = rows * 2;
        poseTexture = Gl::MakeTexture(POSE_UNIT, GL_RGBA32F, {POSES_PER_ROW * 3, poseRows}, GL_NEAREST);
    }
    Gl::BindTexture(POSE_UNIT, poseTexture);
    // A matrix fills three texels of four floats. Pose 300 therefore lies in row 1 from texel 132
    // on, which is where `poseRow` in the shader looks.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, POSES_PER_ROW * 3, rows, GL_RGBA, GL_FLOAT, poses.data());
}

void MeshPass::Draw(std::span<Item> chosen, Mode mode) {
    if (chosen.empty()) return;
    // Must precede the sort, whose key depends on `Alone` through `IsGathered`.
    FindLoners(chosen);
    std::ranges::sort(chosen, {}, DrawOrder);
    instances.clear();
    // Filled after sorting, so that an item's place in `chosen` is also its place in the instance
    // buffer.
    for (const Item& item : chosen) instances.push_back(static_cast<float>(item.FirstPose));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(float), instances.data(), GL_STREAM_DRAW);

    const Program* program = nullptr;
    int unsent = 0;
    for (size_t first = 0, end; first < chosen.size(); first = end) {
        const Item& item = chosen[first];
        for (end = first + 1; end < chosen.size() && ShareACall(item, chosen[end]);) ++end;
        // Neighbouring batches with one material keep the program and its uniforms; the test for
        // the first batch also makes sure `program` is set before its use.
        if (first == 0 || item.Material != chosen[first - 1].Material) program = &UseMaterial(*item.Material, mode);
        program->Set("grain", Vec4(LeewayOf(item)));
        const auto batch = chosen.subspan(first, end - first);
        IsGathered(item) ? DrawGathered(batch) : DrawInstances(batch, first);
        for (const Item& drawn : batch) unsent += drawn.Section->Triangles[drawn.Detail];
        // Batches of 2000 triangles are flushed after the third, at 6000, and the count starts
        // again.
        if (unsent >= TRIANGLES_PER_HANDOVER) {
            glFlush();
            unsent = 0;
        }
    }
}

const Program& MeshPass::UseMaterial(const Material& material, Mode mode) {
    const bool shadowed = mode == Mode::Shadowed;
    Shader shader = UNLIT;
    if (material.Kind == Material::Shading::Lit) shader = shadowed ? LIT_SHADOWED : LIT;
    if (material.Kind == Material::Shading::Water) shader = shadowed ? WATER_SHADOWED : WATER;
    if (material.Kind == Material::Shading::Cloud) shader = CLOUD;
    // In caster mode the kind of material does not matter: one program writes depth for them all.
    const Program& program = programs[mode == Mode::Caster ? CASTER : shader];

    const bool blended = IsBlended(material);
    // Blended surfaces test depth but do not write it, so they cannot hide what is drawn behind
    // them later.
    Gl::SetState(blended ? Gl::Depth::Test : Gl::Depth::TestAndWrite, blended, true);
    program.Use();
    program.Set("tint", material.GetColor("_Color"));
    program.Set("traits",
                Vec4(material.GetFloat("_Lighting"), material.GetFloat("_Sway"), material.GetFloat("_Recolor"), 0));
    program.Set("placement", Vec4(material.TextureTiling(), material.TextureOffset()));
    program.Set("blending", Vec4(blended));
    return program;
}

// Appends to `vertices` and `indices`. The offset is 0 for a mesh shared by instances and the
// item's first pose for the common mesh.
void MeshPass::Gather(const Item& item, int poseOffset) {
    for (const Section::Member& member : item.Section->Members) {
        if (item.Detail == Section::SHADOW && !member.CastsShadow) continue;
        const Mesh& mesh = item.Model->Pieces()[member.Piece].Surfaces[member.Surface].At(item.Detail);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const auto piece = static_cast<float>(poseOffset + member.Piece);
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            vertices.push_back({vertex.Position, vertex.Normal, glm::packUnorm4x8(vertex.Color), piece});
        }
        // Indices count from the start of their own mesh: index 2 of a mesh appended after 40
        // vertices becomes 42.
        for (std::uint32_t index : mesh.Indices) indices.push_back(first + index);
    }
}

void MeshPass::Upload(GpuMesh& mesh) {
    mesh.SetVertices(std::as_bytes(std::span(vertices)));
    mesh.SetIndices(indices);
    // Leaves both lists empty for the next `Gather`, while their memory stays reserved.
    vertices.clear();
    indices.clear();
}

void MeshPass::DrawInstances(std::span<const Item> batch, size_t firstInstance) {
    const Item& item = batch.front();
    std::unique_ptr<GpuObject>& gpu = item.Section->Gpu[item.Detail];
    // The mesh is built at the first draw of this detail and again whenever it is no longer valid;
    // later draws reuse it.
    if (!gpu || !static_cast<GpuMesh&>(*gpu).IsValid()) {
        gpu = std::make_unique<GpuMesh>(MakeMesh());
        Gather(item, 0);
        Upload(static_cast<GpuMesh&>(*gpu));
    }
    static_cast<GpuMesh&>(*gpu).Bind();
    // The attribute pointer refers to whichever array buffer is bound, so this must come before
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glEnableVertexAttribArray(FIRST_POSE_ATTRIBUTE);
    glVertexAttribDivisor(FIRST_POSE_ATTRIBUTE, 1);
    // The byte offset selects the batch's first instance, as OpenGL ES 3.0 has no draw call with a
    // base instance. A batch starting at item 5 reads from byte 20.
    glVertexAttribPointer(FIRST_POSE_ATTRIBUTE, 1, GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(firstInstance * sizeof(float)));
    Gl::DrawTriangles(0, item.Section->Triangles[item.Detail], static_cast<int>(batch.size()));
}

void MeshPass::DrawGathered(std::span<const Item> batch) {
    for (const Item& item : batch) Gather(item, item.FirstPose);
    // Read before `Upload`, which empties the list.
    const int triangles = static_cast<int>(indices.size() / 3);
    Upload(gatheredMesh);
    // The vertices already carry absolute pose numbers, so the first pose is a constant zero.
    glVertexAttrib1f(FIRST_POSE_ATTRIBUTE, 0);
    Gl::DrawTriangles(0, triangles);
}
