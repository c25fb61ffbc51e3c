/*
 * Keeps a tree of nodes consistent while pieces are merged, moved or mirrored. A node's matrix
 * holds only a position and a rotation, so whatever else a transform contains is pushed down into
 * the vertices of the skins.
 */
#include "bake/models/BuiltNode.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

glm::mat4 BuiltNode::Matrix() const {
    return glm::translate(glm::mat4(1), Position) * glm::mat4_cast(Rotation);
}

void BuiltNode::AddSkin(Skin skin) {
    // A skin without fine triangles is dropped, even if it has coarse ones.
    if (skin.Fine.Triangles.empty()) return;
    const auto alike = std::ranges::find_if(Skins, [&](const Skin& own) {
        return own.Material == skin.Material && own.CastsShadow == skin.CastsShadow && own.Occlusion == skin.Occlusion;
    });
    if (alike == Skins.end()) {
        Skins.push_back(std::move(skin));
        return;
    }
    alike->Fine.Append(skin.Fine);
    alike->Coarse.Append(skin.Coarse);
}

void BuiltNode::Absorb(BuiltNode other) {
    for (Skin& skin : other.Skins) AddSkin(std::move(skin));
    std::ranges::move(other.Children, std::back_inserter(Children));
}

void BuiltNode::TransformContents(const glm::mat4& matrix, glm::quat turn) {
    for (Skin& skin : Skins) {
        skin.Fine.Transform(matrix);
        skin.Coarse.Transform(matrix);
    }
    for (BuiltNode& child : Children) {
        const glm::mat4 moved = matrix * child.Matrix();
        child.Position = moved[3];
        child.Rotation = glm::normalize(turn * child.Rotation);
        // Passes on what position and rotation cannot hold: doubling moves a child from x = 1 to x
        // = 2, then doubles its skins.
        child.TransformContents(glm::inverse(child.Matrix()) * moved, glm::quat(1, 0, 0, 0));
    }
}

void BuiltNode::MirrorContents() {
    const glm::mat4 reflection = glm::scale(glm::mat4(1), {-1, 1, 1});
    for (Skin& skin : Skins) {
        skin.Fine.Transform(reflection);
        skin.Coarse.Transform(reflection);
    }
    for (BuiltNode& child : Children) {
        child.Position.x = -child.Position.x;
        // Reflecting in x keeps a turn about x and reverses those about y and z.
        child.Rotation = glm::quat(child.Rotation.w, child.Rotation.x, -child.Rotation.y, -child.Rotation.z);
        child.Mirrored = !child.Mirrored;
        child.MirrorContents();
    }
}
