/*
 * Builds the garden's particle effects and stores a handle to each in the EffectManager. An effect
 * is a list of layers, made by the recipes of Particles, and three helpers turn such a list into
 * nodes: OneShot gives each layer a particle system, ScaledBurst adds generators to the nodes
 * OneShot made, and SurfacePuff leaves the amount to manual bursts. The puffs and the celebrations
 * also enter their nodes in the ZoomScaler on the same area, so that component has to be there
 * before they are built.
 */
#include <initializer_list>

#include "scenes/garden/Garden.h"
#include "scenes/garden/Particles.h"
#include "world/effects/EffectAids.h"
#include "world/effects/EffectManager.h"
#include "world/effects/IPSGenerator.h"

namespace {

using enum ParticleShape;
using P = Particles;
using Layered = std::initializer_list<ParticleSettings>;

// Packed without alpha; the recipes convert them, and one that wants transparency sets it itself,
// as Flash does with 0.6. A recipe with two colours takes the main one first and the other second.
constexpr uint32_t WHITE = 0xFFFFFF, CREAM = 0xFFF4C8, GOLD = 0xF7C548, AMBER = 0xFFA94D, RED = 0xF0605D,
                   PINK = 0xFFA3B4, PALE_LIME = 0xDDF58C, LIME = 0xB5E37A, LEAF = 0x62C370, DEEP_LEAF = 0x2F8A4C,
                   VIOLET = 0x9C8CF5, LILAC = 0xE0D8FF, AQUA = 0x9FE4F0, ICE = 0xE6F6FB, SAND = 0xF1DDA4,
                   OCHRE = 0xD4B06C;

// Adds to the height the recipe chose instead of replacing it. The settings come by value, so the
// caller's are left alone.
ParticleSettings Lifted(ParticleSettings settings, float height) {
    settings.ShapePosition.y += height;
    return settings;
}

/// The first layer sits on the new node and the others beneath it, so that they play together.
ParticleSystem& OneShot(Node& area, std::string name, Layered layers) {
    Node& node = area.AddChild(std::move(name));
    for (const ParticleSettings& layer : layers) {
        // Comparing addresses picks out the first element, even when two layers hold equal
        // settings. Three layers give a node with one system of its own and two children.
        Node& holder = &layer == layers.begin() ? node : node.AddChild("Layer");
        holder.Add<ParticleSystem>().Settings = layer;
    }
    // The list needs at least one layer, since the system returned here is the first layer's. Its
    // Owner is the node of the whole effect.
    return *node.Get<ParticleSystem>();
}

IPSGenerator& ScaledBurst(Node& area, std::string name, Layered layers) {
    Node& node = OneShot(area, std::move(name), layers).Owner();
    auto& generator = node.Add<PSGenerator_Scale>();
    // The node is new, so its children are just the layers after the first: RedBurst has three
    // layers, hence one generator on the node and two in Childrens. The loop adds components, not
    // nodes, so the list it walks does not change.
    for (Node* layer : node.Children()) generator.Childrens.emplace_back(layer->Add<PSGenerator_Scale>());
    return generator;
}

/// Each layer's burst becomes the most that a tap emits.
IPSGenerator& SurfacePuff(Node& area, std::string name, Layered layers) {
    Node& node = area.AddChild(std::move(name));
    auto& generator = node.Add<PSGenerator_ShapeEmit>();
    for (ParticleSettings layer : layers) {
        // Unlike in OneShot, the first layer gets a child too, so the node itself holds the
        // generator and no particle system.
        Node& holder = node.AddChild("Layer");
        auto& burst = holder.Add<PSManualBurst>();
        // The count moves to the manual burst and leaves 0 behind, or the system would have a
        // burst of its own as well. Only Burst moves: a recipe that also streams by Rate, such as
        // Rise, would keep that part in the system.
        burst.Burst_Max = std::exchange(layer.Burst, 0);
        // Integer division rounds the cut down: 8 gives 6 to 8, 4 gives 3 to 4, and a single
        // ripple stays at 1.
        burst.Burst_Min = burst.Burst_Max - burst.Burst_Max / 3;
        // MaxParticles was set from the full count before the burst was taken out, so a layer of 8
        // still has room for 96.
        holder.Add<ParticleSystem>().Settings = layer;
        generator.ParticleList.emplace_back(burst);
        area.Get<ZoomScaler>()->Effects.emplace_back(holder);
    }
    return generator;
}

void AddResourceBursts(Node& area, EffectManager& effects) {
    effects.Cost_Red_Generator_os = ScaledBurst(area, "RedBurst",
                                                {
                                                    P::Fountain(Heart, RED, PINK, 5, 0.38f, 3.8f),
                                                    P::Scatter(Dot, RED, CREAM, 7, 0.11f, 3),
                                                    P::Flash(PINK, 1),
                                                });
    effects.Cost_Yellow_Generator = ScaledBurst(area, "YellowBurst",
                                                {
                                                    P::Fountain(Dot, GOLD, AMBER, 10, 0.2f, 4),
                                                    P::Rise(Sparkle, CREAM, GOLD, 8, 0.4f, 0.4f),
                                                    P::Flash(GOLD, 1.4f),
                                                });
    effects.Cost_Green_Generator = ScaledBurst(area, "GreenBurst",
                                               {
                                                   P::Flutter(Leaf, PALE_LIME, DEEP_LEAF, 10, 0.6f),
                                                   P::Scatter(Sparkle, CREAM, LIME, 4, 0.4f, 4),
                                               });
    effects.Cost_StarLight_Generator = ScaledBurst(area, "StarlightBurst",
                                                   {
                                                       P::Rise(Sparkle, LILAC, VIOLET, 6, 0.42f, 0.25f),
                                                       P::Scatter(Glow, VIOLET, AQUA, 7, 0.28f, 3),
                                                       P::Flash(VIOLET, 1.4f),
                                                   });
}

void AddSurfacePuffs(Node& area, EffectManager& effects) {
    effects.Tap_Grass = SurfacePuff(area, "GrassPuff",
                                    {
                                        P::Fountain(Leaf, PALE_LIME, DEEP_LEAF, 8, 0.18f, 2.4f),
                                        P::Fountain(Petal, WHITE, CREAM, 4, 0.12f, 2.6f),
                                    });
    effects.Tap_Water = SurfacePuff(area, "WaterPuff",
                                    {
                                        P::Fountain(Drop, WHITE, AQUA, 9, 0.15f, 2.6f),
                                        P::Ripple(WHITE, 1),
                                    });
    effects.Tap_Snow = SurfacePuff(area, "SnowPuff",
                                   {
                                       P::Fountain(Flake, WHITE, AQUA, 8, 0.18f, 2.2f),
                                       P::Dust(WHITE, 5, 0.2f),
                                   });
    effects.Tap_Sand = SurfacePuff(area, "SandPuff",
                                   {
                                       P::Fountain(Dot, SAND, OCHRE, 12, 0.07f, 2.3f),
                                       P::Dust(SAND, 5, 0.22f),
                                   });
}

void AddCelebrations(Node& area, EffectManager& effects) {
    effects.OnLevelUp = OneShot(area, "LevelUpBurst",
                                {
                                    P::Rise(Sparkle, CREAM, GOLD, 10, 0.24f, 0.45f),
                                    P::Rise(Leaf, LIME, LEAF, 4, 0.13f, 0.4f),
                                    P::Ripple(CREAM, 1.5f),
                                });
    // The gold ring is smaller and starts 0.15 later, so with a lifetime of 0.7 it ends at 0.85,
    // after the cream one.
    effects.OnGradeUp = OneShot(area, "GradeUp",
                                {
                                    Lifted(P::Scatter(Star, GOLD, CREAM, 14, 0.2f, 5), 0.6f),
                                    P::Rise(Petal, WHITE, PINK, 18, 0.13f, 0.7f),
                                    P::Rise(Sparkle, WHITE, GOLD, 12, 0.3f, 0.6f),
                                    P::Ripple(CREAM, 2.6f),
                                    P::Ripple(GOLD, 1.9f, 0.15f),
                                    Lifted(P::Flash(GOLD, 1.6f), 0.5f),
                                });
    effects.OnCreateUnit = OneShot(area, "Arrival",
                                   {
                                       P::Dust(WHITE, 10, 0.34f),
                                       P::Rise(Heart, PINK, RED, 6, 0.2f, 0.35f),
                                       Lifted(P::Scatter(Sparkle, WHITE, GOLD, 10, 0.26f, 3.5f), 0.35f),
                                   });
    effects.Intro_Click = OneShot(area, "GrowUp",
                                  {
                                      P::Rise(Glow, LIME, CREAM, 8, 0.14f, 0.25f),
                                      P::Rise(Leaf, LIME, LEAF, 4, 0.12f, 0.2f),
                                      P::Ripple(LIME, 1.1f),
                                  });
    effects.StarExplode01 = OneShot(area, "StarExplode",
                                    {
                                        Lifted(P::Scatter(Star, GOLD, CREAM, 22, 0.24f, 6), 0.4f),
                                        Lifted(P::Scatter(Sparkle, WHITE, AQUA, 16, 0.32f, 4.5f), 0.4f),
                                        Lifted(P::Halo(CREAM, 2.4f), 0.4f),
                                        Lifted(P::Flash(CREAM, 1.8f), 0.4f),
                                    });
    // This has to follow the assignments above, since the list copies the handles as they are now.
    // The owner is the effect's top node, with its remaining layers as children. A new celebration
    // is entered only if it is named here too.
    for (const auto& effect :
         {effects.OnLevelUp, effects.OnGradeUp, effects.OnCreateUnit, effects.Intro_Click, effects.StarExplode01}) {
        area.Get<ZoomScaler>()->Effects.emplace_back(effect->Owner());
    }
}

// These stay out of the ZoomScaler, so unlike the puffs and celebrations they do not need it to
// exist.
void AddSeaAndSky(Node& area, EffectManager& effects) {
    effects.StarInTheSky = OneShot(area, "StarInTheSky",
                                   {
                                       P::Scatter(Star, GOLD, CREAM, 12, 0.4f, 7),
                                       P::Scatter(Sparkle, WHITE, CREAM, 8, 0.7f, 4),
                                       P::Flash(CREAM, 2),
                                   });
    effects.SonicBoom = OneShot(area, "SonicBoom",
                                {
                                    P::Halo(WHITE, 3),
                                    P::Scatter(Puff, WHITE, ICE, 10, 0.5f, 6),
                                });
    effects.CrashToWaterSurface = OneShot(area, "Splash",
                                          {
                                              P::Fountain(Drop, WHITE, AQUA, 26, 0.24f, 5),
                                              P::Dust(WHITE, 9, 0.5f),
                                              P::Ripple(WHITE, 3.6f),
                                              P::Ripple(ICE, 2.4f, 0.2f),
                                          });
    effects.Eff_Water = OneShot(area, "Sprinkle",
                                {
                                    P::Fountain(Drop, WHITE, AQUA, 12, 0.14f, 2.6f),
                                    P::Ripple(WHITE, 1.4f),
                                });
}

} // namespace

void BuildEffects(Node& area) {
    auto& effects = area.Add<EffectManager>();
    // AddSurfacePuffs and AddCelebrations look this up with Get and use the result at once, so it
    // must be added before them.
    area.Add<ZoomScaler>();
    AddResourceBursts(area, effects);
    AddSurfacePuffs(area, effects);
    AddCelebrations(area, effects);
    AddSeaAndSky(area, effects);
}
