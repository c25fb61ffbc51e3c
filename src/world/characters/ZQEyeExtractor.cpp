/*
 * Reads the first mesh of TargetObject on waking, copies its leading vertex positions, builds a
 * table of its triangles and places the given objects on the positions. FirstMesh supplies the
 * vertices and indices for all of this, and without a mesh nothing is built. BuildTriangles fills
 * in the whole table before it links neighbours, because the links are pointers into that table.
 */
#include "world/characters/ZQEyeExtractor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace {

const Mesh* FirstMesh(const Node& node) {
    const auto* renderer = node.Get<MeshRenderer>();
    if (!renderer || !renderer->GetModel()) return nullptr;
    for (const Model::Piece& piece : renderer->GetModel()->Pieces()) {
        if (!piece.Surfaces.empty()) return &piece.Surfaces.front().Fine;
    }
    return nullptr;
}

/// Neighbours run through their common edge in opposite directions.
bool SharesFirstEdge(const PGTriangle& triangle, const PGTriangle& other) {
    // Tests only the edge from the triangle's corner 0 to its corner 1. For 0 1 2 the other must
    // hold 1 followed by 0, as 1 0 3 and 0 3 1 do; 0 1 3 does not match.
    for (size_t corner = 0; corner < 3; ++corner) {
        const bool endsMatch = other.Indices[corner] == triangle.Indices[1];
        if (endsMatch && other.Indices[(corner + 1) % 3] == triangle.Indices[0]) return true;
    }
    return false;
}

} // namespace

int PGTriangle::CountNearTris() const {
    return static_cast<int>(std::ssize(NearTris) - std::ranges::count(NearTris, nullptr));
}

const PGTriangle* PGTriangle::GetOnlyFriend() const {
    // With identity as the test, the search stops at the first pointer that is not null.
    const auto found = std::ranges::find_if(NearTris, std::identity());
    return found == NearTris.end() ? nullptr : *found;
}

void ZQEyeExtractor::OnAwake() {
    const Mesh* mesh = FirstMesh(*TargetObject);
    if (!mesh) return;
    for (size_t i = 0; i < std::min(mesh->Vertices.size(), MAX_POSITIONS); ++i) {
        EyePos.push_back(mesh->Vertices[i].Position);
    }
    BuildTriangles(*mesh);
    Log::Info("Done!");
    // The shorter list sets the count, so spare objects stay where they are and spare positions go
    // unshown.
    for (size_t i = 0; i < std::min(EyePos.size(), EyesPosObject.size()); ++i) {
        EyesPosObject[i]->SetLocalPosition(EyePos[i]);
    }
}

void ZQEyeExtractor::BuildTriangles(const Mesh& mesh) {
    // Sized once up front, since growing the table later would move the triangles and leave the
    // pointers in NearTris dangling.
    _PGTriangles.resize(mesh.TriangleCount());
    for (int number = 0; number < mesh.TriangleCount(); ++number) {
        // Three indices in a row make a triangle: number 2 uses indices 6, 7 and 8.
        const auto corner = [&](int which) { return static_cast<int>(mesh.Indices[3 * number + which]); };
        _PGTriangles[number].UniqueIndex = number;
        _PGTriangles[number].Set(corner(0), corner(1), corner(2));
    }
    for (PGTriangle& triangle : _PGTriangles) {
        for (const PGTriangle& other : _PGTriangles) {
            if (&other != &triangle && SharesFirstEdge(triangle, other)) triangle.NearTris[0] = &other;
        }
        triangle.IsChecked = true;
    }
}
