#pragma once

#include <memory>

#include "engine/scene/Node.h"

class Material;
class MeshRenderer;

// Small components that keep scenery moving or in place by themselves.

/// Turns its node slowly about its own vertical axis.
class CloudRotation : public Component {
public:
    /// Degrees a second.
    float RotSpeed = 0;
    /// The last step's turn.
    float RotAngleY = 0;

protected:
    void OnFixedStep() override;
};

/// Faces one far point, so that all billboards show the same side wherever they stand.
class BillbordMesher : public Component {
protected:
    void OnFrame() override { Owner().LookAt({0, 0, -30000}); }
};

/// Scrolls the ripples of its renderer's own material.
class WaterFlow : public Component {
public:
    std::shared_ptr<Material> WaterFlowMaterial;
    float FlowSpeed = 0;
    float Offset = 0;

protected:
    void OnAwake() override;
    void OnFixedStep() override;
};

/// Scrolls a line's material sideways.
class ZQLineUVAni : public Component {
public:
    std::shared_ptr<Material> MaterialForAni;
    float offsetX = 0;
    float unitPerSec = 1;

protected:
    void OnFixedStep() override;
};

/// Sets a material's place in the drawing order during the scene's first frame, and then removes itself.
class LV0_RQChanger : public Component {
public:
    std::shared_ptr<Material> _mat;
    int _renderQueue = 0;
    Handle<MeshRenderer> _meshRender;

protected:
    void OnFrame() override;
};

/// A backdrop for an orthographic camera.
class ZQBGSpace : public Component {
public:
    /// Fits a unit quad to the view.
    void SetRatio(float orthographicSize);
};
