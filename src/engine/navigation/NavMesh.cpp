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
/// In cells: ground this little above a water surface counts as under it, since heights are rounded up to a cell.
constexpr int SHORE_HEIGHT = 1;

Handle<NavMesh> current;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Polygons {
    Owned<rcPolyMesh> Outline{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> Heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// The highest of the surfaces over each column of the field, in its cells; -1 where there is none.
bool FindTops(rcContext& context, std::span<const Vec3> surfaces, const rcHeightfield& solid, std::vector<int>& tops) {
    tops.assign(static_cast<size_t>(solid.width) * solid.height, -1);
    if (surfaces.empty()) return true;
    float top = solid.bmax[1];
    for (Vec3 corner : surfaces) top = std::max(top, corner.y);
    const Vec3 highest(solid.bmax[0], top, solid.bmax[2]);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const int triangles = static_cast<int>(surfaces.size() / 3);
    const std::vector<unsigned char> areas(triangles, RC_NULL_AREA);
    if (!rcCreateHeightfield(&context, *field, solid.width, solid.height, solid.bmin, &highest.x, solid.cs, solid.ch) ||
        !rcRasterizeTriangles(&context, &surfaces[0].x, areas.data(), triangles, *field, 1)) {
        return false;
    }
    for (size_t column = 0; column < tops.size(); ++column) {
        for (const rcSpan* span = field->spans[column]; span; span = span->next) {
            tops[column] = std::max(tops[column], static_cast<int>(span->smax));
        }
    }
    return true;
}

/// Each obstacle is taken as solid from its every surface down: an obstacle is a shell, and ground under its top would
/// otherwise be walkable with room enough above it, and a rail thinner than a cell would let agents through. After the
/// ground, since a blocking span that swallows a walkable one keeps its own area only when its top lies more than a
/// climb higher.
bool FillUnder(rcContext& context, const std::vector<int>& obstacleTops, rcHeightfield& solid, int climb) {
    for (int z = 0; z < solid.height; ++z) {
        for (int x = 0; x < solid.width; ++x) {
            const int top = obstacleTops[x + z * solid.width];
            if (top > 0 && !rcAddSpan(&context, solid, x, z, 0, static_cast<unsigned short>(top), RC_NULL_AREA, climb))
                return false;
        }
    }
    return true;
}

/// A span of a compact field, and its column.
struct Place {
    int X, Z, Index;
};

/// The walkable span next to `from` that way, when they are connected.
std::optional<Place> Neighbour(const rcCompactHeightfield& open, Place from, int direction) {
    const rcCompactSpan& span = open.spans[from.Index];
    if (rcGetCon(span, direction) == RC_NOT_CONNECTED) return std::nullopt;
    const int x = from.X + rcGetDirOffsetX(direction), z = from.Z + rcGetDirOffsetY(direction);
    const int i = static_cast<int>(open.cells[x + z * open.width].index) + rcGetCon(span, direction);
    if (open.areas[i] == RC_NULL_AREA) return std::nullopt;
    return Place{x, z, i};
}

/// The walkable spans within `reach` steps of the seeds, seeds included, from span to connected span. Every other step
/// may also go diagonally, so that the reach is nearly round.
std::vector<Place> Spread(const rcCompactHeightfield& open, std::vector<Place> seeds, int reach) {
    std::vector<bool> seen(open.spanCount, false);
    for (const Place& seed : seeds) seen[seed.Index] = true;
    std::vector<Place> reached = seeds, frontier = std::move(seeds), next;
    const auto add = [&](std::optional<Place> place) {
        if (!place || seen[place->Index]) return;
        seen[place->Index] = true;
        next.push_back(*place);
    };
    for (int step = 1; step <= reach && !frontier.empty(); ++step) {
        next.clear();
        for (const Place& from : frontier) {
            for (int direction = 0; direction < 4; ++direction) {
                const std::optional<Place> straight = Neighbour(open, from, direction);
                if (straight && step % 2 == 0) add(Neighbour(open, *straight, (direction + 1) % 4));
                add(straight);
            }
        }
        reached.insert(reached.end(), next.begin(), next.end());
        std::swap(frontier, next);
    }
    return reached;
}

/// The walkable spans of the field that pass the test, which is given a span and its column.
template <class Test>
std::vector<Place> FindSpans(const rcCompactHeightfield& open, const Test& test) {
    std::vector<Place> found;
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[x + z * open.width];
            for (int i = static_cast<int>(cell.index); i < static_cast<int>(cell.index + cell.count); ++i) {
                if (open.areas[i] != RC_NULL_AREA && test(Place{x, z, i})) found.push_back({x, z, i});
            }
        }
    }
    return found;
}

/// The columns without ground that are no drop: those under an obstacle or under water, whose banks keep agents back
/// as obstacles and water do, and those closed in by ground or by such columns. The other columns without ground lie
/// beyond the rim.
std::vector<bool> FindBanks(const rcHeightfield& solid, const std::vector<int>& waterTops,
                            const std::vector<int>& obstacleTops) {
    const int width = solid.width, depth = solid.height;
    std::vector<bool> beyond(static_cast<size_t>(width) * depth, false);
    std::vector<int> open;
    const auto reach = [&](int x, int z) {
        const int column = x + z * width;
        if (x < 0 || z < 0 || x >= width || z >= depth || beyond[column] || solid.spans[column] ||
            waterTops[column] >= 0 || obstacleTops[column] >= 0) {
            return;
        }
        beyond[column] = true;
        open.push_back(column);
    };
    for (int x = 0; x < width; ++x) reach(x, 0), reach(x, depth - 1);
    for (int z = 0; z < depth; ++z) reach(0, z), reach(width - 1, z);
    while (!open.empty()) {
        const int column = open.back();
        open.pop_back();
        const int x = column % width, z = column / width;
        reach(x - 1, z), reach(x + 1, z), reach(x, z - 1), reach(x, z + 1);
    }
    std::vector<bool> banks(beyond.size());
    for (size_t column = 0; column < banks.size(); ++column) banks[column] = !solid.spans[column] && !beyond[column];
    return banks;
}

/// Leaves out the ground within `edge` cells of its rim: where it ends in a drop, or grows too steep to walk.
void KeepFromRim(const rcHeightfield& solid, const std::vector<int>& waterTops, const std::vector<int>& obstacleTops,
                 rcCompactHeightfield& open, int edge) {
    const std::vector<bool> banks = FindBanks(solid, waterTops, obstacleTops);
    const auto isOnRim = [&](Place place) {
        for (int direction = 0; direction < 4; ++direction) {
            if (rcGetCon(open.spans[place.Index], direction) != RC_NOT_CONNECTED) continue;
            const int x = place.X + rcGetDirOffsetX(direction), z = place.Z + rcGetDirOffsetY(direction);
            if (x < 0 || z < 0 || x >= open.width || z >= open.height || !banks[x + z * open.width]) return true;
        }
        return false;
    };
    for (const Place& place : Spread(open, FindSpans(open, isOnRim), edge - 1)) open.areas[place.Index] = RC_NULL_AREA;
}

/// Gives `area` to the ground that lies under water, and to the ground within `reach` cells of it.
void MarkWater(const std::vector<int>& waterTops, rcCompactHeightfield& open, int reach, unsigned char area) {
    const auto isWet = [&](Place place) {
        const int top = waterTops[place.X + place.Z * open.width];
        return top >= 0 && open.spans[place.Index].y < top + SHORE_HEIGHT;
    };
    for (const Place& place : Spread(open, FindSpans(open, isWet), reach)) open.areas[place.Index] = area;
}

/// Settles the ground's own areas while the field holds nothing else, so that its neighbours are those of the bare
/// ground: within `edge` cells of its rim it is left out, and under water and within `margin` cells of it it becomes
/// `wet`. Obstacles come later, and keep only the agents' margin round them.
bool MarkGround(rcContext& context, const std::vector<int>& waterTops, const std::vector<int>& obstacleTops,
                rcHeightfield& solid, int height, int climb, int edge, int margin, unsigned char wet) {
    const Owned<rcCompactHeightfield> bare(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, height, climb, solid, *bare)) return false;
    if (edge > 0) KeepFromRim(solid, waterTops, obstacleTops, *bare, edge);
    MarkWater(waterTops, *bare, margin, wet);
    // The compact field holds the walkable spans of each column in their order in the heightfield.
    for (int column = 0; column < solid.width * solid.height; ++column) {
        unsigned int i = bare->cells[column].index;
        for (rcSpan* span = solid.spans[column]; span; span = span->next) {
            if (span->area != RC_NULL_AREA) span->area = bare->areas[i++];
        }
    }
    return true;
}

bool TracePolygons(std::span<const Vec3> ground, std::span<const Vec3> obstacles, std::span<const Vec3> water,
                   const NavMesh::Settings& settings, unsigned char wet, Polygons& polygons) {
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
    const int edge = static_cast<int>(std::ceil(settings.EdgeMargin / cell));
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.Min.x, &bounds.Max.x, cell, &width, &depth);

    rcContext context(false);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    std::vector<int> waterTops, obstacleTops;
    return rcCreateHeightfield(&context, *solid, width, depth, &bounds.Min.x, &bounds.Max.x, cell, step) &&
           rcRasterizeTriangles(&context, &ground[0].x, areas.data(), triangles, *solid, climb) &&
           FindTops(context, water, *solid, waterTops) && FindTops(context, obstacles, *solid, obstacleTops) &&
           ((edge == 0 && water.empty()) ||
            MarkGround(context, waterTops, obstacleTops, *solid, height, climb, edge, margin, wet)) &&
           FillUnder(context, obstacleTops, *solid, climb) &&
           rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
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
                   const Settings& settings, std::span<const Vec3> water) {
    Polygons polygons;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (TracePolygons(ground, obstacles, water, settings, WATER_AREA, polygons)) {
        const rcPolyMesh& outline = *polygons.Outline;
        rcPolyMeshDetail& heights = *polygons.Heights;
        for (int i = 0; i < outline.npolys; ++i) outline.flags[i] = outline.areas[i] == WATER_AREA ? WATER : GROUND;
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

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance, bool inWater) {
    const dtNavMeshQuery* query = Query();
    if (!query) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(inWater ? GROUND | WATER : GROUND);
    const Vec3 reach(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest(0);
    query->findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x);
    if (!polygon || glm::distance(point, nearest) > maxDistance) return std::nullopt;
    return nearest;
}
