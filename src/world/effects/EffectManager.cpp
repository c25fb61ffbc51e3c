/*
 * Maps a resource or a touched surface to its generator, or takes a single particle system, and
 * plays it at a point. Kinds without a case, and slots left empty, show nothing.
 */
#include "world/effects/EffectManager.h"

#include "engine/render/ParticleSystem.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "world/effects/IPSGenerator.h"

float EffectManager::ScaleForCamera() {
    const ZQGameManager* game = ZQGameManager::Instance;
    // A zoom of 10 gives 1, which is also the answer while there is no game or camera manager.
    return game && game->CameraManager ? game->CameraManager->GetCameraZoom() * 0.1f : 1;
}

void EffectManager::Play_ResEff(Enum_ResourceType resType, Vec3 position, float scale) {
    IPSGenerator* generator = nullptr;
    switch (resType) {
        case Enum_ResourceType::Red: generator = Cost_Red_Generator_os; break;
        case Enum_ResourceType::Yellow: generator = Cost_Yellow_Generator; break;
        case Enum_ResourceType::Green: generator = Cost_Green_Generator; break;
        case Enum_ResourceType::Starlight: generator = Cost_StarLight_Generator; break;
        default: break;
    }
    // Calls the overload with a scale. A generator that overrides just the other one inherits an
    // empty body here and stays silent.
    if (generator) generator->GenerateParticle(position, scale);
}

void EffectManager::Play_EnvTouchEff(Vec3 position, SurfaceInfo::eSurfaceInfo info) {
    IPSGenerator* generator = nullptr;
    switch (info) {
        case SurfaceInfo::eSurfaceInfo::Grass: generator = Tap_Grass; break;
        case SurfaceInfo::eSurfaceInfo::Water: generator = Tap_Water; break;
        case SurfaceInfo::eSurfaceInfo::Ice: generator = Tap_Snow; break;
        case SurfaceInfo::eSurfaceInfo::Sand: generator = Tap_Sand; break;
        default: break;
    }
    if (generator) generator->GenerateParticle(position);
}

// There is one system for each effect, so a second call moves the same node, even if the first
// burst is still playing.
void EffectManager::Play(const Handle<ParticleSystem>& effect, Vec3 position) {
    if (!effect) return;
    effect->Owner().SetPosition(position);
    effect->Play();
}
