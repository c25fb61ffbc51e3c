#include "engine/input/Screen.h"
#include "flow/game/ZQGameManager.h"
#include "scenes/MainScene.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/UIPosConverter.h"
#include "world/effects/ObtainedByTap.h"
#include "world/effects/TouchEffect.h"

namespace {

/// Stretches the reference screen over the real one, so that sparks start under the finger in any window.
class ReferenceScreen : public Component {
public:
    void OnFrame() override {
        if (std::exchange(version, Screen::Version()) == Screen::Version()) return;
        UIPosConverter::Initialize();
        Owner().SetLocalScale({Canvas::ScreenSize().x / UIPosConverter::ScreenFixedWidth, 1, 1});
    }

private:
    int version = -1;
};

} // namespace

void BuildTapFeedback(Piece layer, const MainScene& scene) {
    Node& sparks = layer->AddChild("Sparks");
    sparks.Add<ReferenceScreen>();
    scene.Game.TapEffectResRed = sparks.Add<TouchEffect>();
    scene.Game.TapEffectResRed->PoolSize = 32;

    scene.Game.ResEffectText = Kit::Group(layer, "Amounts", At::Center(0, 168, 0, 0)).Add<ObtainedByTap>();
    scene.Game.ResEffectText->PoolSize = 20;
}
