#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Section.h"
#include "engine/render/gl/Gl.h"

class MeshRenderer;
class Model;

/// Draws models. All their pieces' matrices go into one texture, so that every instance of a section that has the
/// same material and detail is drawn by one call, however each is posed.
class MeshPass {
public:
    /// One section of one instance.
    struct Item {
        const ::Model* Model;
        const ::Section* Section;
        const ::Material* Material;
        Bounds Box;
        int FirstPose;
        /// The section's grain in world units.
        float Grain;
        bool CastsShadow;
        ::Section::Detail Detail = ::Section::FINE;
        /// From the eye; orders what is blended.
        float Distance = 0;
        /// Set by `Draw`: the only instance of its section there.
        bool Alone = false;
    };

    enum class Mode { Plain, Shadowed, Caster };

    MeshPass();

    void Clear();
    /// Poses the renderer's pieces, moved by `transform` when there is one, and adds an item for each section shown.
    void Add(const MeshRenderer& renderer, const Mat4* transform = nullptr);
    std::span<Item> Items() { return items; }
    /// Call it between the last `Add` and the first `Draw`.
    void UploadPoses();

    /// Draws with the current view into the current target. Reorders `chosen`.
    void Draw(std::span<Item> chosen, Mode mode);

private:
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        std::uint32_t Color;
        float Piece;
    };
    enum Shader { CASTER, UNLIT, CLOUD, LIT, LIT_SHADOWED, WATER, WATER_SHADOWED, SHADER_COUNT };

    static GpuMesh MakeMesh();
    const Program& UseMaterial(const Material& material, Mode mode);
    void Gather(const Item& item, int poseOffset);
    void Upload(GpuMesh& mesh);
    void DrawInstances(std::span<const Item> batch, size_t firstInstance);
    void DrawGathered(std::span<const Item> batch);

    std::vector<Program> programs;
    std::vector<Item> items;
    /// The three rows of each piece's matrix.
    std::vector<glm::mat3x4> poses;
    std::vector<Bounds> pieceBoxes;
    std::vector<float> instances;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    GpuMesh gatheredMesh;
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    GlObject poseTexture;
    int poseRows = 0;
};
