#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/Log.h"

// The library only needs y to be up; handedness shows in the winding of triangles alone, which Bake evens out.

struct NavMesh::Baked {
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
};

namespace {

constexpr float LINK_REACH = 0.5f;
constexpr int MAX_SEARCH_NODES = 2048;

Handle<NavMesh> current;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Polygons {
    Owned<rcPolyMesh> Outline{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> Heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// Each obstacle is taken as solid from its every surface down: an obstacle is a shell, and ground under its top would
/// otherwise be walkable with room enough above it, and a rail thinner than a cell would let agents through. After the
/// ground, since a blocking span that swallows a walkable one keeps its own area only when its top lies more than a
/// climb higher.
bool FillUnder(rcContext& context, std::span<const Vec3> obstacles, rcHeightfield& solid, int climb) {
    if (obstacles.empty()) return true;
    float top = solid.bmax[1];
    for (Vec3 corner : obstacles) top = std::max(top, corner.y);
    const Vec3 highest(solid.bmax[0], top, solid.bmax[2]);
    const Owned<rcHeightfield> shells(rcAllocHeightfield(), rcFreeHeightField);
    const int triangles = static_cast<int>(obstacles.size() / 3);
    const std::vector<unsigned char> areas(triangles, RC_NULL_AREA);
    if (!rcCreateHeightfield(&context, *shells, solid.width, solid.height, solid.bmin, &highest.x, solid.cs, solid.ch) ||
        !rcRasterizeTriangles(&context, &obstacles[0].x, areas.data(), triangles, *shells, climb)) {
        return false;
    }
    for (int z = 0; z < solid.height; ++z) {
        for (int x = 0; x < solid.width; ++x) {
            unsigned int reach = 0;
            for (const rcSpan* span = shells->spans[x + z * solid.width]; span; span = span->next) {
                reach = std::max(reach, static_cast<unsigned int>(span->smax));
            }
            const auto below = static_cast<unsigned short>(reach);
            if (reach > 0 && !rcAddSpan(&context, solid, x, z, 0, below, RC_NULL_AREA, climb)) return false;
        }
    }
    return true;
}

bool TracePolygons(std::span<const Vec3> ground, std::span<const Vec3> obstacles, const NavMesh::Settings& settings,
                   Polygons& polygons) {
    Bounds bounds;
    for (Vec3 corner : ground) bounds.Include(corner);
    const int triangles = static_cast<int>(ground.size() / 3);
    if (triangles == 0) return false;
    bounds.Max.y += settings.AgentHeight;

    std::vector<unsigned char> areas(triangles);
    for (int i = 0; i < triangles; ++i) {
        const Vec3* corner = &ground[i * 3];
        const Vec3 normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
        areas[i] = std::abs(normal.y) > std::cos(settings.MaxSlope * DEG_TO_RAD) ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }

    const float cell = settings.CellSize, step = settings.CellHeight;
    const int height = static_cast<int>(std::ceil(settings.AgentHeight / step));
    const int climb = static_cast<int>(settings.MaxClimb / step);
    const int margin = static_cast<int>(std::ceil(settings.AgentRadius / cell));
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.Min.x, &bounds.Max.x, cell, &width, &depth);

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    return rcCreateHeightfield(&context, *solid, width, depth, &bounds.Min.x, &bounds.Max.x, cell, step) &&
           rcRasterizeTriangles(&context, &ground[0].x, areas.data(), triangles, *solid, climb) &&
           FillUnder(context, obstacles, *solid, climb) && rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
           rcErodeWalkableArea(&context, margin, *open) && rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, 4, 400) &&
           rcBuildContours(&context, *open, 1.1f, static_cast<int>(4 / cell), *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons.Outline) &&
           rcBuildPolyMeshDetail(&context, *polygons.Outline, *open, cell * 4, step, *polygons.Heights) &&
           polygons.Outline->npolys > 0;
}

} // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Bake(std::span<const Vec3> ground, std::span<const Vec3> obstacles, std::span<const OffMeshLink> links,
                   const Settings& settings) {
    Polygons polygons;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (TracePolygons(ground, obstacles, settings, polygons)) {
        const rcPolyMesh& outline = *polygons.Outline;
        rcPolyMeshDetail& heights = *polygons.Heights;
        std::fill_n(outline.flags, outline.npolys, GROUND);
        // Heights are rounded up to the next cell, which would leave the agents hovering.
        for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= settings.CellHeight * 1.5f;

        const std::vector<float> reaches(links.size(), LINK_REACH);
        const std::vector<unsigned short> flags(links.size(), LINK);
        const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
        const std::vector<unsigned char> directions(links.size(), DT_OFFMESH_CON_BIDIR);
        dtNavMeshCreateParams params{.verts = outline.verts,
                                     .vertCount = outline.nverts,
                                     .polys = outline.polys,
                                     .polyFlags = outline.flags,
                                     .polyAreas = outline.areas,
                                     .polyCount = outline.npolys,
                                     .nvp = outline.nvp,
                                     .detailMeshes = heights.meshes,
                                     .detailVerts = heights.verts,
                                     .detailVertsCount = heights.nverts,
                                     .detailTris = heights.tris,
                                     .detailTriCount = heights.ntris,
                                     .offMeshConVerts = links.empty() ? nullptr : &links[0].Start.x,
                                     .offMeshConRad = reaches.data(),
                                     .offMeshConFlags = flags.data(),
                                     .offMeshConAreas = areas.data(),
                                     .offMeshConDir = directions.data(),
                                     .offMeshConCount = static_cast<int>(links.size()),
                                     .walkableHeight = settings.AgentHeight,
                                     .walkableRadius = settings.AgentRadius,
                                     .walkableClimb = std::max(settings.MaxClimb, LINK_REACH),
                                     .cs = outline.cs,
                                     .ch = outline.ch,
                                     .buildBvTree = true};
        std::copy_n(outline.bmin, 3, params.bmin);
        std::copy_n(outline.bmax, 3, params.bmax);
        params.bmin[1] -= settings.CellHeight * 0.5f;
        dtCreateNavMeshData(&params, &data, &dataSize);
    }

    baked = std::make_unique<Baked>();
    if (!data || dtStatusFailed(baked->Mesh.init(data, dataSize, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(baked->Query.init(&baked->Mesh, MAX_SEARCH_NODES))) {
        Log::Error("No navigation mesh could be baked for {}", Owner().Name);
        baked.reset();
        return false;
    }
    current = this;
    return true;
}

dtNavMeshQuery* NavMesh::Query() {
    return current && current->baked ? &current->baked->Query : nullptr;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance) {
    const dtNavMeshQuery* query = Query();
    if (!query) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(GROUND);
    const Vec3 reach(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    query->findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x);
    if (!polygon || glm::distance(point, nearest) > maxDistance) return std::nullopt;
    return nearest;
}
