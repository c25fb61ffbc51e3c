#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "bake/models/Surface.h"

inline const std::string MAIN_MATERIAL = "Material/Skyvine_Texture01";

/// The triangles of a piece that are treated alike, at both levels of detail.
struct Skin {
    std::string Material;
    bool CastsShadow = true;
    float Occlusion = 1; ///< Strength of the baked ambient occlusion.
    Surface Fine;
    Surface Coarse;
};

/// A named node of a built model. Nameless pieces of the recipe have been merged into it, and any scale into its skins.
struct BuiltNode {
    std::string Name;
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    bool Hidden = false;
    bool Collision = false;
    bool Mirrored = false; ///< The left one of a pair, or inside it.
    std::vector<Skin> Skins;
    std::vector<BuiltNode> Children;

    glm::mat4 Matrix() const;
    void AddSkin(Skin skin);
    /// Takes over the skins and children of a piece, which must already be in this one's space.
    void Absorb(BuiltNode other);
    /// Moves the skins and children. `turn` is the rotation within `matrix`.
    void TransformContents(const glm::mat4& matrix, glm::quat turn);
    /// Reflects the skins and children in the plane x = 0.
    void MirrorContents();

    /// Calls `visit(piece, matrix)` for this piece and all below it, with each one's matrix into this one's space.
    template <typename Self, typename Visit>
    static void Walk(Self& piece, const Visit& visit, const glm::mat4& matrix = glm::mat4(1)) {
        visit(piece, matrix);
        for (auto& child : piece.Children) Walk(child, visit, matrix * child.Matrix());
    }
};

/// The evenly timed poses of one piece in a clip. A list that is empty is not animated.
struct NodeMotion {
    size_t NodeIndex = 0; ///< In the order of `BuiltNode::Walk`.
    std::vector<glm::vec3> Positions;
    std::vector<glm::quat> Rotations;
    std::vector<glm::vec3> Scales;
};

struct BuiltClip {
    std::string Name;
    bool Loops = false;
    std::vector<float> Times;
    std::vector<NodeMotion> Motions;
    std::vector<std::pair<float, std::string>> Events;
};

struct BuiltModel {
    BuiltNode Root;
    std::vector<BuiltClip> Clips;
    float FrontYaw = 0; ///< The way it faces, which only contact sheets care about.
};
