/*
 * Puts each camera rig on a child node of its own and gives them all to one manager, together with
 * a single main camera that sits under the clicker's rig. The manager also receives framing lists,
 * worked out from the height of the tree at each grade. The clicker's rig is built first, since it
 * is both an entry among the manager's cameras and the parent of the main camera.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "flow/camera/ZQCameraClicker.h"
#include "flow/camera/ZQCameraFixedFollow.h"
#include "flow/camera/ZQCameraFreeFly.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/camera/ZQCameraOrbital.h"
#include "flow/camera/ZQCameraStatic.h"
#include "scenes/MainScene.h"

namespace {

/// The height of each grade's model. There is no grade 0.
constexpr float TREE_HEIGHTS[] = {0.7f, 0.7f, 1,  1.35f, 1.8f, 2.3f,  2.9f,  3.6f,  4.4f,  5.3f, 6.3f,
                                  7.4f, 8.6f, 10, 11.5f, 13,   14.7f, 16.5f, 18.5f, 20.5f, 23};

// Every list gains one entry per height, in step, so that the grade is the index into all of them.
void FrameTreeGrades(ZQCameraManager& cameras) {
    for (float height : TREE_HEIGHTS) {
        const float zoom = 2.2f + 2.05f * height;
        cameras.SVCamYOffset.push_back(0.1f + 0.52f * height);
        cameras.SVCamZOffset.push_back(0);
        cameras.SVCamZoom.push_back(zoom);
        cameras.SVCamZoomMin.push_back(0.5f * zoom);
        // At height 23 the zoom is 49.35, just under the cap of 50; a tree of 24 would get 51.4
        // and start beyond its own maximum.
        cameras.SVCamZoomMax.push_back(std::min(50.0f, 3 * zoom + 6));
        cameras.SVCamYAngle.push_back(std::min(10.0f, 8 + 0.5f * height)); // low enough to show the sky
    }
}

/// It keeps above the grass, and tilts about as fast as it turns.
template <class Rig>
Rig& AddOrbitRig(Node& node) {
    Rig& rig = node.Add<Rig>();
    rig.CameraSettings.orbital = {.speedScrool = 10, .speedYAxis = 0.16f, .minDistance = 1.5f, .minAngleY = 6};
    return rig;
}

ZQCameraFreeFly& AddFreeFlyRig(Node& node) {
    node.SetLocalPosition({0, 4, -12});
    auto& rig = node.Add<ZQCameraFreeFly>();
    rig.MoveSpeed = rig.BasicMoveSpeed = 10;
    rig.FastMoveSpeed = 30;
    rig.RotationSpeed = 90;
    return rig;
}

/// The photo mode switches the two effects on.
Camera& AddMainCamera(Node& node) {
    auto& camera = node.Add<Camera>();
    node.Add<DepthOfField>().SetEnabled(false);
    node.Add<ToneMapping>().SetEnabled(false);
    return camera;
}

} // namespace

ZQCameraManager& BuildCameras(Node& area) {
    auto& clicker = AddOrbitRig<ZQCameraClicker>(area.AddChild("ClickerRig"));

    auto& cameras = area.Add<ZQCameraManager>();
    cameras.Cameras = {AddFreeFlyRig(area.AddChild("FreeFlyRig")),
                       area.AddChild("StaticRig").Add<ZQCameraStatic>(),
                       AddOrbitRig<ZQCameraOrbital>(area.AddChild("OrbitalRig")),
                       clicker,
                       AddOrbitRig<ZQCameraFixedTarget>(area.AddChild("FixedTargetRig")),
                       area.AddChild("FixedFollowRig").Add<ZQCameraFixedFollow>()};
    cameras.MainCamera = AddMainCamera(clicker.Owner().AddChild("MainCamera"));
    FrameTreeGrades(cameras);
    return cameras;
}
