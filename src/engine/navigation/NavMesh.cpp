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

/// Whether the point lies in the triangle, all seen from above; never in one seen edge-on.
bool Covers(const Vec3* corner, Vec2 point) {
    const auto side = [&](int from, int to) {
        const Vec2 edge(corner[to].x - corner[from].x, corner[to].z - corner[from].z);
        const Vec2 away(point.x - corner[from].x, point.y - corner[from].z);
        return edge.x * away.y - edge.y * away.x;
    };
    const float a = side(0, 1), b = side(1, 2), c = side(2, 0);
    return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
}

/// Each obstacle is taken as solid from its every surface down: an obstacle is a shell, and ground under its top would
/// otherwise be walkable with room enough above it. After the ground, since a blocking span that swallows a walkable
/// one keeps its own area only when its top lies more than a climb higher.
bool FillUnder(rcContext& context, std::span<const Vec3> obstacles, rcHeightfield& solid, int climb) {
    const Vec3 origin(solid.bmin[0], solid.bmin[1], solid.bmin[2]);
    const float cell = solid.cs;
    for (size_t first = 0; first + 2 < obstacles.size(); first += 3) {
        const Vec3* corner = &obstacles[first];
        const Vec3 low = glm::min(glm::min(corner[0], corner[1]), corner[2]) - origin;
        const Vec3 high = glm::max(glm::max(corner[0], corner[1]), corner[2]) - origin;
        if (high.y <= 0) continue;
        const auto top = static_cast<unsigned short>(std::min<float>(std::ceil(high.y / solid.ch), RC_SPAN_MAX_HEIGHT));
        const int left = std::max(0, static_cast<int>(low.x / cell));
        const int right = std::min(solid.width - 1, static_cast<int>(high.x / cell));
        const int back = std::max(0, static_cast<int>(low.z / cell));
        const int front = std::min(solid.height - 1, static_cast<int>(high.z / cell));
        for (int z = back; z <= front; ++z) {
            for (int x = left; x <= right; ++x) {
                const Vec2 middle = Vec2(origin.x, origin.z) + (Vec2(x, z) + 0.5f) * cell;
                if (Covers(corner, middle) && !rcAddSpan(&context, solid, x, z, 0, top, RC_NULL_AREA, climb)) {
                    return false;
                }
            }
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
