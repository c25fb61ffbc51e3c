/*
 * Turns, scrolls, orders and sizes pieces of scenery; each component works alone, on its own node
 * or on a material it holds.
 */
#include "world/environment/Decorations.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"

void CloudRotation::OnFixedStep() {
    RotAngleY = Time::Delta() * RotSpeed;
    Owner().Rotate(AngleAxis(RotAngleY, UP));
}

void WaterFlow::OnAwake() {
    if (auto* drawable = Owner().Get<Drawable>()) WaterFlowMaterial = drawable->OwnMaterial();
}

void WaterFlow::OnFixedStep() {
    Offset = static_cast<float>(Time::Now()) * FlowSpeed;
    if (Offset > 10) Offset -= 10;
    if (WaterFlowMaterial) WaterFlowMaterial->SetTextureOffset("_MainTex", {0, Offset});
}

void ZQLineUVAni::OnFixedStep() {
    offsetX -= Time::Delta();
    if (MaterialForAni) MaterialForAni->SetTextureOffset("_MainTex", {offsetX * unitPerSec, 0});
    if (offsetX < -1) offsetX += 1;
}

void LV0_RQChanger::OnFrame() {
    if (_meshRender) _mat = _meshRender->OwnMaterial();
    if (!_mat) return;
    // Tested after the material, so a component without one stays and waits for it.
    if (Time::SinceSceneLoad() > 0) return Destroy();
    _mat->RenderQueue = _renderQueue;
}

void ZQBGSpace::SetRatio(float orthographicSize) {
    // An orthographic size is half the view's height: size 5 at an aspect of 1.6 gives a quad 16
    // wide and 10 high.
    Owner().SetLocalScale({2 * orthographicSize * Screen::Aspect(), 2 * orthographicSize, 1});
}
