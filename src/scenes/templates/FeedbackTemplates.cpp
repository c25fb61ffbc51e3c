#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/Figure.h"
#include "scenes/templates/WorldTemplates.h"
#include "ui/main/controls/FlowUp.h"
#include "world/effects/ColorResUnitManager.h"
#include "world/effects/EffectAids.h"
#include "world/effects/GifBoxManager.h"
#include "world/effects/ObtainedByTap.h"
#include "world/effects/TouchEffect.h"

namespace {

/// Before the pool scales it.
constexpr float DROP_SIZE = 1.5f;
/// Brisk enough that five taps a second make separate lines.
constexpr float LABEL_SECONDS = 0.65f;

template <class Kind>
void RegisterDrops() {
    for (int number = 0; number < ToInt(Kind::Max); ++number) {
        const auto kind = static_cast<Kind>(number);
        Templates::Register(ColorResUnitManager::TemplateKey(kind), [kind](Node& root) {
            Figure(root, EnumName(kind)).Root.SetLocalScale(DROP_SIZE);
            root.Add<SphereCollider>(DROP_SIZE * 0.48f);
            root.Add<RigidBody>().Bounciness = 0.5f;
            root.Add<Tumble>().MaxSpin = 10;
            root.Add<ColorRes3D>();
        });
    }
}

void BuildGiftBox(Node& root) {
    Models::Attach("GiftBox", root);
    root.Add<BoxCollider>(Vec3(0.85f));
    root.Add<RigidBody>().Mass = 1.5f;
    auto& tumble = root.Add<Tumble>();
    tumble.MaxSpin = 7;
    tumble.Drift = 0.9f;
    root.Add<ResGiftBox>();
}

void BuildTapLabel(Node& root) {
    auto& label = root.Add<Label>();
    // Small enough that amounts of seven characters, which one tick raises 150 units apart, stand clear of each other.
    label.SetFontSize(32);
    // The amounts come in the deep colours that suit a card, so they get a rim of its cream.
    label.OutlineWidth = 4;
    label.OutlineColor = Theme::CREAM;
    label.Alpha = 0;

    root.Add<TweenPosition>(Vec3(0), Vec3(0), LABEL_SECONDS, Ease::Linear);
    root.Add<TweenAlpha>(1.0f, 0.0f, LABEL_SECONDS, Ease::In);
    root.Add<TweenScale>(Vec3(0.5f), Vec3(1), 0.22f, Ease::Back);
    root.Add<TweenPlayer>();
    root.Add<FlowUp>();
}

void BuildSpark(Node& root) {
    root.Add<Sprite>("Eff_Spark").SetSize({80, 80});
    root.Add<RandomSpread>();
}

} // namespace

void RegisterFeedbackTemplates() {
    RegisterDrops<ColorResUnitManager::eFruitResNormal>();
    RegisterDrops<ColorResUnitManager::eStartLight>();
    Templates::Register(std::string(GifBoxManager::TEMPLATE), BuildGiftBox);
    Templates::Register(std::string(ObtainedByTap::TEMPLATE), BuildTapLabel);
    Templates::Register(std::string(TouchEffect::TEMPLATE), BuildSpark);
}
