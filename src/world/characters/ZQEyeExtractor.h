#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

struct Mesh;

/// One triangle of a mesh, with its neighbours.
struct PGTriangle {
    enum class eTriangleState { Activate, DarkSpace, Hover, Moving };

    void Set(int a, int b, int c) { Indices = {a, b, c}; }
    int CountNearTris() const;
    /// The first neighbour, or null.
    const PGTriangle* GetOnlyFriend() const;

    int UniqueIndex = 0;
    eTriangleState TriState = eTriangleState::Activate;
    std::array<int, 3> Indices{};
    std::array<const PGTriangle*, 3> NearTris{};
    std::array<bool, 3> NearCheck{};
    bool IsChecked = false;
};

/// A modeller's aid: at creation it puts markers on the first vertices of a model's first mesh.
class ZQEyeExtractor : public Component {
public:
    static constexpr size_t MAX_POSITIONS = 36;

    ZQEyeExtractor() = default;
    /// The triangles point at each other.
    ZQEyeExtractor(const ZQEyeExtractor&) = delete;

    Handle<Node> TargetObject;
    std::vector<Handle<Node>> EyesPosObject;
    std::vector<Vec3> EyePos;
    std::vector<PGTriangle> _PGTriangles;

protected:
    void OnAwake() override;

private:
    void BuildTriangles(const Mesh& mesh);
};
