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
        /// Kept from the rim of the ground as well, where it ends in a drop or grows steeper than `MaxSlope`, so that
        /// nobody stands on a cliff's edge. Where it ends under an obstacle or water, or round a hole, only
        /// `AgentRadius` is kept.
        float EdgeMargin = 0;
    };

    NavMesh();
    ~NavMesh() override;

    /// `ground`, `obstacles` and `water` hold three world points for each triangle, wound either way. Agents walk on
    /// the ground and keep out of what stands on it: an obstacle blocks the ground below it wherever it rises more than
    /// a climb above it, so that pebbles and flat patches leave it walkable. The ground below a water surface is water,
    /// which only agents that wade walk in; the others keep `AgentRadius` away from it. The ends of a link must lie
    /// within half a unit of the mesh. False, with an error logged, when nothing is walkable.
    bool Bake(std::span<const Vec3> ground, std::span<const Vec3> obstacles, std::span<const OffMeshLink> links,
              const Settings& settings, std::span<const Vec3> water = {});

    /// The nearest point of the scene's mesh within that distance: on land, or in water as well.
    static std::optional<Vec3> Sample(Vec3 point, float maxDistance, bool inWater = false);

private:
    friend class NavAgent;
    struct Baked;

    /// Every polygon has one: ground, a link, or ground under water.
    enum Flag : unsigned short { GROUND = 1, LINK = 2, WATER = 4 };
    /// Recast's area of the ground under water; all other ground has the library's walkable area.
    static constexpr unsigned char WATER_AREA = 1;

    /// Null without a baked mesh.
    static dtNavMeshQuery* Query();

    std::unique_ptr<Baked> baked;
};
