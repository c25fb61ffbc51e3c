/*
 * Fills the garden node part by part, each on a child of its own.
 */
#include "scenes/garden/Garden.h"

#include "scenes/MainScene.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/effects/GifBoxManager.h"
#include "world/environment/Ground.h"
#include "world/units/UnitCreator.h"

namespace {

/// Enough for hold-tap at full speed.
constexpr int DROPS = 20;

} // namespace

void BuildGarden(Node& area) {
    BuildIsland(area.AddChild("Land"));
    BuildEnvironment(area.AddChild("Environment"));
    BuildEffects(area.AddChild("Effects"));
    area.AddChild("Drops").Add<ColorResUnitManager>().PoolSize = DROPS;
    area.AddChild("GiftBoxes").Add<GifBoxManager>();

    Node& ground = area.AddChild("Ground");
    // BuildIsland creates PickingPlane under Land, so the land has to come first or nothing is
    // found here.
    ground.Add<Ground>().plane = area.Find("PickingPlane");
    ground.Add<UnitCreator>();
}
