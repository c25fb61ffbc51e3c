/*
 * Adds two pooled effects under the layer, the sparks and the amounts, and stores them in the
 * scene's Game.
 */
#include "flow/game/ZQGameManager.h"
#include "scenes/MainScene.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/ReferenceScreen.h"
#include "world/effects/ObtainedByTap.h"
#include "world/effects/TouchEffect.h"

void BuildTapFeedback(Element layer, const MainScene& scene) {
    Node& sparks = layer->AddChild("Sparks");
    sparks.Add<ReferenceScreen>();
    scene.Game.TapEffectResRed = sparks.Add<TouchEffect>();
    scene.Game.TapEffectResRed->PoolSize = 32;

    // The group has no size: it is a bare point 168 units above the layer's centre.
    scene.Game.ResEffectText = Kit::Group(layer, "Amounts", At::Center(0, 168, 0, 0)).Add<ObtainedByTap>();
    scene.Game.ResEffectText->PoolSize = 20;
}
