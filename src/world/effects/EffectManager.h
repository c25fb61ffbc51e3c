#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Node.h"
#include "world/environment/SurfaceInfo.h"

class IPSGenerator;
class ParticleSystem;

/// Plays the garden's particle effects at points of the world. Each is placed once, then moved and replayed.
class EffectManager : public Component {
public:
    static inline Handle<EffectManager> Instance;

    /// The scale at which a burst has its usual size on screen.
    static float ScaleForCamera();

    /// Only red, yellow, green and starlight have a burst.
    void Play_ResEff(Enum_ResourceType resType, Vec3 position, float scale);
    /// Only grass, water, ice and sand have a puff.
    void Play_EnvTouchEff(Vec3 position, SurfaceInfo::eSurfaceInfo info);

    void Play_PlantLevelUp(Vec3 position) { Play(OnLevelUp, position); }
    void Play_PlantGradeUp(Vec3 position) { Play(OnGradeUp, position); }
    void Play_CreateUnit(Vec3 position) { Play(OnCreateUnit, position); }
    void Play_StarInTheSky(Vec3 position) { Play(StarInTheSky, position); }
    void Play_CrashToWaterSurface(Vec3 position) { Play(CrashToWaterSurface, position); }
    void Play_StarExplode(Vec3 position) { Play(StarExplode01, position); }
    void Play_IntoGrowUp(Vec3 position) { Play(Intro_Click, position); }
    void Play_SonicBoom(Vec3 position) { Play(SonicBoom, position); }
    void Play_WaterEff(Vec3 position) { Play(Eff_Water, position); }

    Handle<IPSGenerator> Cost_Red_Generator_os;
    Handle<IPSGenerator> Cost_Yellow_Generator;
    Handle<IPSGenerator> Cost_Green_Generator;
    Handle<IPSGenerator> Cost_StarLight_Generator;

    Handle<IPSGenerator> Tap_Grass;
    Handle<IPSGenerator> Tap_Water;
    Handle<IPSGenerator> Tap_Snow;
    Handle<IPSGenerator> Tap_Sand;

    Handle<ParticleSystem> OnLevelUp;
    Handle<ParticleSystem> OnGradeUp;
    Handle<ParticleSystem> OnCreateUnit;
    Handle<ParticleSystem> StarInTheSky;
    Handle<ParticleSystem> SonicBoom;
    Handle<ParticleSystem> CrashToWaterSurface;
    Handle<ParticleSystem> StarExplode01;
    Handle<ParticleSystem> Intro_Click;
    Handle<ParticleSystem> Eff_Water;

protected:
    void OnAwake() override { Instance = this; }

private:
    static void Play(const Handle<ParticleSystem>& effect, Vec3 position);
};
