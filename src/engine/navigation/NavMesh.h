#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

class dtNavMeshQuery;

/// A gap that agents cross by their own means, in either direction. In world space.
struct OffMeshLink {
    Vec3 Start{0};
    Vec3 End{0};
};

/// Where agents can walk, baked from the ground's triangles. A scene has one at most.
class NavMesh final : public Component {
public:
    struct Settings {
        float CellSize = 0.2f;
        float CellHeight = 0.05f;
        float AgentRadius = 0.2f; ///< The margin kept from every edge.
        float AgentHeight = 0.6f;
        float MaxClimb = 0.3f;
        float MaxSlope = 45;
    };

    NavMesh();
    ~NavMesh() override;

    /// `ground` and `obstacles` hold three world points for each triangle, wound either way. Agents walk on the ground
    /// and keep out of what stands on it: an obstacle blocks the ground below it wherever it rises more than a climb
    /// above it, so that pebbles and flat patches leave it walkable. The ends of a link must lie within half a unit of
    /// the mesh. False, with an error logged, when nothing is walkable.
    bool Bake(std::span<const Vec3> ground, std::span<const Vec3> obstacles, std::span<const OffMeshLink> links,
              const Settings& settings);

    /// The nearest point of the scene's mesh within that distance.
    static std::optional<Vec3> Sample(Vec3 point, float maxDistance);

private:
    friend class NavAgent;
    struct Baked;

    /// Every polygon has the first flag, or the second when it is a link.
    enum Flag : unsigned short { GROUND = 1, LINK = 2 };

    /// Null without a baked mesh.
    static dtNavMeshQuery* Query();

    std::unique_ptr<Baked> baked;
};
