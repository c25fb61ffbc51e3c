#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Section.h"

class MeshRenderer;
class Node;

/// A tree of named pieces with their meshes and clips, shared by all its instances and never changed once made.
class Model : public std::enable_shared_from_this<Model> {
public:
    /// One piece's triangles of one material.
    struct Surface {
        const Mesh& At(Section::Detail detail) const { return detail != Section::FINE && Coarse ? *Coarse : Fine; }

        std::shared_ptr<::Material> Material;
        Mesh Fine;
        /// For shadows and for the distance. With none the fine one serves; an empty one leaves the surface out.
        std::optional<Mesh> Coarse;
    };

    struct Piece {
        std::string Name;
        /// An earlier piece; -1 for the first, which stands for the instance's own node.
        int Parent = -1;
        Vec3 Position{0};
        Quat Rotation = NO_ROTATION;
        Vec3 Scale{1};
        bool Hidden = false;
        bool CastsShadow = true;
        /// A piece with none is a marker.
        std::vector<Surface> Surfaces;
        /// Never drawn: for colliders and navigation. In the piece's own space, like the surfaces.
        Mesh Collision;
    };

    Model(std::string name, std::vector<Piece> pieces, std::vector<AnimationClip> clips = {});
    /// A model of one piece.
    static std::shared_ptr<const Model> FromMesh(std::string name, Mesh mesh,
                                                 std::string_view materialKey = Materials::STANDARD);

    /// Makes `root` an instance: adds a node for each further piece beneath it, and the renderer of them all.
    MeshRenderer& AttachTo(Node& root) const;

    const std::string& Name() const { return name; }
    const std::vector<Piece>& Pieces() const { return pieces; }
    const std::vector<AnimationClip>& Clips() const { return clips; }
    const std::vector<Section>& Sections() const { return sections; }

    /// The first of that name, or -1.
    int FindPiece(std::string_view pieceName) const;
    /// From a piece's space to the model's, at rest.
    const Mat4& RestPose(int piece) const { return restPoses[piece]; }
    /// Around what a piece draws, in its own space.
    const Bounds& PieceBounds(int piece) const { return pieceBounds[piece]; }
    /// Around what is shown at rest.
    const Bounds& RestBounds() const { return restBounds; }
    /// The collision triangles of every piece of that name, or with no name of all pieces, in the model's space.
    Mesh CollisionMesh(std::string_view pieceName = {}) const;

private:
    bool StartsHidden(int piece) const;
    void BuildSections();
    void Measure(Section& section) const;

    std::string name;
    std::vector<Piece> pieces;
    std::vector<AnimationClip> clips;
    std::vector<Mat4> restPoses;
    std::vector<Bounds> pieceBounds;
    Bounds restBounds;
    std::vector<Section> sections;
};

/// The shipped models, by name. Each is read when first asked for and then kept.
class Models {
public:
    /// A missing or damaged model logs one line, once, and gives null.
    static std::shared_ptr<const Model> Find(std::string_view name);
    /// `Model::AttachTo` by name; null, with `root` untouched, when there is no such model.
    static MeshRenderer* Attach(std::string_view name, Node& root);
    /// Adds or replaces a model made in code.
    static void Register(std::shared_ptr<const Model> model);
};
