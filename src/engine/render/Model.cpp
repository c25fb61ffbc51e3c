/*
 * Prepares a model once so that its instances can share the work. The constructor derives rest
 * poses and bounds from the pieces and then groups their surfaces into sections, the units that
 * are culled, coarsened and drawn. `AttachTo` turns the piece tree into nodes and gives the
 * renderer a list of them in the order of the pieces, so one index serves for both.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr int MAX_LOOSE_TRIANGLES = 400;

/// A heavy surface is worth a draw call of its own, so that it can be culled and coarsened by itself.
bool DeservesOwnSection(const Mesh& mesh) {
    // Measured by the diagonal in the piece's own space, before any scaling. A surface of 700
    // triangles gets its own section when it is 12 units across, but not when it is 2.
    const bool isScenery = glm::length(mesh.Measure().Size()) > 10;
    return mesh.TriangleCount() >= (isScenery ? 600 : 2500);
}

float Area(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

// The leg of a right-angled triangle of average area, as two of them make a square: area 1 in 2
// triangles gives 1. The lower limit of one triangle avoids a division by zero for an empty mesh.
float TypicalEdge(float area, int triangles) {
    return std::sqrt(2 * area / static_cast<float>(std::max(triangles, 1)));
}

} // namespace

Model::Model(std::string name, std::vector<Piece> pieceList, std::vector<AnimationClip> clips)
    : name(std::move(name)), pieces(std::move(pieceList)), clips(std::move(clips)) {
    for (int index = 0; index < std::ssize(pieces); ++index) {
        const Piece& piece = pieces[index];
        // Parents come before their children, so the parent's pose is already in the list. The
        // first piece's own placement is ignored, here as in `AttachTo`, because the instance's
        // node takes its place.
        restPoses.push_back(
            index == 0 ? Mat4(1) : restPoses[piece.Parent] * Compose(piece.Position, piece.Rotation, piece.Scale));
        Bounds& bounds = pieceBounds.emplace_back();
        for (const Surface& surface : piece.Surfaces) bounds.Include(surface.Fine.Measure());
        if (!StartsHidden(index)) restBounds.Include(bounds.Transformed(restPoses.back()));
    }
    // Has to come last: measuring the sections reads the rest poses and bounds of the pieces.
    BuildSections();
}

std::shared_ptr<const Model> Model::FromMesh(std::string name, Mesh mesh, std::string_view materialKey) {
    std::shared_ptr<Material> material = Materials::Find(materialKey);
    std::vector<Piece> pieces(1);
    // An unknown key falls back to the standard material. There is no coarse mesh, so the fine one
    // serves at every distance, and no collision mesh either.
    pieces[0].Surfaces.push_back({material ? material : Materials::Find(Materials::STANDARD), std::move(mesh), {}});
    return std::make_shared<Model>(std::move(name), std::move(pieces));
}

MeshRenderer& Model::AttachTo(Node& root) const {
    // Runs parallel to `pieces`: the node at an index belongs to the piece at that index, and the
    // root stands for piece 0 with its own placement untouched.
    std::vector<Handle<Node>> nodes{root};
    for (size_t index = 1; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        Node& node = nodes[piece.Parent]->AddChild(piece.Name);
        node.SetLocalPosition(piece.Position);
        node.SetLocalRotation(piece.Rotation);
        node.SetLocalScale(piece.Scale);
        node.SetActive(!piece.Hidden);
        nodes.push_back(node);
    }

    MeshRenderer& renderer = root.Add<MeshRenderer>();
    // Needs a model that a shared_ptr owns; for any other this throws.
    renderer.model = shared_from_this();
    renderer.pieces = std::move(nodes);
    const auto largest =
        std::ranges::max_element(sections, {}, [](const Section& s) { return s.Triangles[Section::FINE]; });
    if (largest != sections.end()) renderer.SetSharedMaterial(largest->Material);
    // Must follow the call above, which sets `replaced` to null for any material but the standard
    // one, and that would spread the largest part's material over the whole model. A model without
    // sections keeps the renderer's standard material.
    renderer.replaced = renderer.SharedMaterial().get();
    return renderer;
}

int Model::FindPiece(std::string_view pieceName) const {
    const auto found = std::ranges::find(pieces, pieceName, &Piece::Name);
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

// Pieces stand in their rest poses, whatever an instance's nodes are doing, and hidden pieces are
// included. An unknown name gives an empty mesh.
Mesh Model::CollisionMesh(std::string_view pieceName) const {
    Mesh mesh;
    for (size_t index = 0; index < pieces.size(); ++index) {
        if (pieceName.empty() || pieces[index].Name == pieceName)
            mesh.Append(pieces[index].Collision, restPoses[index]);
    }
    return mesh;
}

bool Model::StartsHidden(int piece) const {
    // A piece is hidden with any of its ancestors. The climb ends at the first piece, whose own
    // flag is not looked at.
    return piece > 0 && (pieces[piece].Hidden || StartsHidden(pieces[piece].Parent));
}

// Hidden and heavy surfaces get a section each, since a hidden piece may appear without the
// others. The rest are merged by material, to be drawn together.
void Model::BuildSections() {
    std::vector<Section> shared;
    for (int index = 0; index < std::ssize(pieces); ++index) {
        const Piece& piece = pieces[index];
        const bool hidden = StartsHidden(index);
        for (int number = 0; number < std::ssize(piece.Surfaces); ++number) {
            const Surface& surface = piece.Surfaces[number];
            Section* section = nullptr;
            if (hidden || DeservesOwnSection(surface.Fine)) {
                // The pointer holds only until the next section is added, as the vector may then
                // move; it is fetched anew for each surface.
                section = &sections.emplace_back();
            } else {
                const auto found = std::ranges::find(shared, surface.Material, &Section::Material);
                section = found != shared.end() ? &*found : &shared.emplace_back();
            }
            section->Material = surface.Material;
            // A hidden surface of 300 triangles is loose and casts no shadow; one of 500 is not
            // loose and casts one if its piece does. Merged sections are never loose, because
            // nothing hidden enters them.
            section->Loose = hidden && surface.Fine.TriangleCount() <= MAX_LOOSE_TRIANGLES;
            section->Members.push_back({index, number, piece.CastsShadow && !section->Loose});
        }
    }
    std::ranges::move(shared, std::back_inserter(sections));
    for (Section& section : sections) Measure(section);
}

// Sums up triangles, size and grain at rest. If every coarse mesh is empty, the coarse edge is 0
// and the grain becomes 1.5 times the fine edge.
void Model::Measure(Section& section) const {
    Bounds bounds;
    float fineArea = 0;
    float coarseArea = 0;
    for (const Section::Member& member : section.Members) {
        const Surface& surface = pieces[member.Piece].Surfaces[member.Surface];
        const Mesh& coarse = surface.At(Section::COARSE);
        section.Triangles[Section::FINE] += surface.Fine.TriangleCount();
        section.Triangles[Section::COARSE] += coarse.TriangleCount();
        section.Triangles[Section::SHADOW] += member.CastsShadow ? coarse.TriangleCount() : 0;
        // Area grows with the square of the scale: at scale 2 the x axis has the squared length 4.
        // One axis speaks for all three, so this is exact only for an even scale.
        const Vec3 axis = restPoses[member.Piece][0];
        fineArea += Area(surface.Fine) * glm::dot(axis, axis);
        coarseArea += Area(coarse) * glm::dot(axis, axis);
        bounds.Include(pieceBounds[member.Piece].Transformed(restPoses[member.Piece]));
    }
    // A coarse mesh that leaves most things out says little, so the fine one sets a lower bound.
    section.Grain = std::max(TypicalEdge(coarseArea, section.Triangles[Section::COARSE]),
                             TypicalEdge(fineArea, section.Triangles[Section::FINE]) * 1.5f);
    section.Size = glm::length(bounds.Size());
}
