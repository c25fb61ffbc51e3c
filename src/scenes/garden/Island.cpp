#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/input/PickingRay.h"
#include "scenes/garden/Garden.h"
#include "scenes/templates/Figure.h"
#include "world/characters/PatrolPointManager.h"
#include "world/environment/Decorations.h"
#include "world/environment/SurfaceInfo.h"

namespace {

using Surface = SurfaceInfo::eSurfaceInfo;

/// Within reach of a picking ray in every direction.
constexpr float SKY_BOX_SIZE = 1000;
/// Covers the meadow; a tap beyond it drops its fruit from the tree.
const Vec3 PICKING_PLANE_SIZE{24, 0.02f, 24};
/// How far friends keep from the rim of the walkable ground, over what they keep from the scenery.
constexpr float EDGE_MARGIN = 1.0f;

std::vector<Vec3> Corners(const Mesh& mesh, float scale = 1) {
    std::vector<Vec3> corners;
    corners.reserve(mesh.Indices.size());
    for (uint32_t index : mesh.Indices) corners.push_back(mesh.Vertices[index].Position * scale);
    return corners;
}

std::vector<Vec3> CollisionOf(const Figure& figure, std::string_view piece) {
    return figure.Source ? Corners(figure.Source->CollisionMesh(piece)) : std::vector<Vec3>();
}

/// Something to tap and to hold, and unless it is the sky, for drops to land on.
void AddSurface(Node& parent, std::string name, Surface kind, const std::vector<Vec3>& corners) {
    if (corners.empty()) return;
    Node& node = parent.AddChild(std::move(name));
    node.Layer = Layers::Named(PickingRay::SELECTABLE_LAYER);
    node.Add<MeshCollider>(corners).Solid = kind != Surface::Sky;
    node.Add<SurfaceInfo>().Info = kind;
}

void AddSurfaces(Node& area, const Figure& island, const Figure& sea) {
    AddSurface(area, "GrassSurface", Surface::Grass, CollisionOf(island, "Grass"));
    AddSurface(area, "SandSurface", Surface::Sand, CollisionOf(island, "Sand"));
    AddSurface(area, "IceSurface", Surface::Ice, CollisionOf(island, "Ice"));
    AddSurface(area, "PondSurface", Surface::Water, CollisionOf(island, "Water"));
    AddSurface(area, "SeaSurface", Surface::Water, CollisionOf(sea, "Water"));
    AddSurface(area, "SkySurface", Surface::Sky, Corners(Mesh::Cube(), SKY_BOX_SIZE));

    Node& plane = area.AddChild("PickingPlane");
    plane.Layer = Layers::Named(PickingRay::PLANE_LAYER);
    plane.Add<BoxCollider>(PICKING_PLANE_SIZE);
}

/// The island's markers of one name, which are numbered from 1.
PatrolPointManager::Points Markers(const Node& island, std::string_view name) {
    PatrolPointManager::Points markers;
    while (Node* marker = island.Find(Format("{0}{1}", name, markers.size() + 1))) markers.emplace_back(marker);
    return markers;
}

/// Friends walk round the scenery, keep back from the island's rim and its steep slopes, and out of the water, which
/// only those that dive go into.
void AddNavigation(Node& area, const Figure& island, const Figure& sea, const std::vector<Vec3>& scenery) {
    const auto starts = Markers(island.Root, "LinkA");
    const auto ends = Markers(island.Root, "LinkB");
    std::vector<OffMeshLink> links;
    for (size_t i = 0; i < std::min(starts.size(), ends.size()); ++i) {
        links.push_back({starts[i]->Position(), ends[i]->Position()});
    }
    std::vector<Vec3> water = CollisionOf(island, "Water");
    std::ranges::copy(CollisionOf(sea, "Water"), std::back_inserter(water));
    area.Add<NavMesh>().Bake(CollisionOf(island, "Walkable"), scenery, links,
                             {.CellSize = 0.12f, .AgentRadius = 0.12f, .EdgeMargin = EDGE_MARGIN}, water);
}

void AddPatrols(Node& area, const Node& island) {
    auto& patrols = area.Add<PatrolPointManager>();
    patrols.GreenPatrolPoints = Markers(island, "PatrolGreen");
    patrols.IceBergPatrolPoints = Markers(island, "PatrolIceBerg");
    patrols.FlowerPatrolPoints = Markers(island, "PatrolFlower");
    patrols.ChickenPatrolPoints = Markers(island, "PatrolChicken");
    patrols.Tree02PatrolPoints = Markers(island, "PatrolTree");
    patrols.RaceStartLine = Markers(island, "RaceStart");
    patrols.RacePatrolPoints = Markers(island, "PatrolRace");
    patrols.ChickenNest = island.Find("ChickenNest");
}

} // namespace

void BuildIsland(Node& area) {
    const Figure island(area, "Island", "Island");
    island.Root.Add<Animator>().AddState("Idle", island.Clip("Idle"));
    const Figure sea(area, "Sea", "Sea");
    sea.Root.Add<WaterFlow>().FlowSpeed = 0.02f;

    AddSurfaces(area, island, sea);
    const std::vector<Vec3> scenery = island.SolidCorners();
    island.AddScenery(scenery);
    // Too small to walk round, but not to hide a small friend from a camera that comes near.
    island.AddScenery(island.SolidCorners(false));
    AddNavigation(area, island, sea, scenery);
    AddPatrols(area, island.Root);
}
