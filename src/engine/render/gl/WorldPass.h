#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/BillboardPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/SkyPass.h"

class Camera;
class SharedInputs;
struct View;

/// Draws what a camera sees: the shadow map, the opaque meshes, the sky behind them, and then all that is blended.
class WorldPass {
public:
    WorldPass(MeshPass& meshes, SharedInputs& inputs) : meshes(meshes), inputs(inputs) {}

    /// Gives the picture, multisampled, at the size of `Screen`.
    const Target& Draw(const Camera& camera);

private:
    void Collect(const Camera& camera);
    /// Adds the shadows to `view`; false when nothing casts one.
    bool DrawShadows(View& view, const Camera& camera);
    void ChooseVisible(const View& view, const Camera& camera);

    MeshPass& meshes;
    SharedInputs& inputs;
    SkyPass sky;
    BillboardPass billboards;
    Target shadowMap{Target::Layout::ShadowDepth};
    Target picture{Target::Layout::Multisampled};
    DrawList list;
    std::vector<MeshPass::Item> chosen;
};
