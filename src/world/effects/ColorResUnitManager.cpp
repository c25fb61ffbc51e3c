/*
 * Fills a pool of falling drops and reuses them. ReCreatePool empties the slots and starts a
 * routine that refills them one by one; Generate wakes an idle drop, which counts itself down in
 * fixed steps, hides and plays its burst. The two classes share one sign of idleness, a
 * LifeTimeNow of exactly 0.
 */
#include "world/effects/ColorResUnitManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "world/effects/EffectManager.h"

namespace {

/// Spreads the refill, so that dawn and dusk do not stall a frame.
constexpr float CREATION_INTERVAL = 0.2f;

/// The key of any kind but the last.
template <class Kind>
std::string DrawTemplateKey() {
    return ColorResUnitManager::TemplateKey(static_cast<Kind>(Random::Range(0, ToInt(Kind::Max) - 1)));
}

} // namespace

void ColorRes3D::OnAwake() {
    rigidBody = Owner().Get<RigidBody>();
}

void ColorRes3D::Initialize() {
    LifeTimeNow = 0;
    Owner().SetActive(false);
}

void ColorRes3D::Reset(float lifeTime, Vec3 position) {
    LifeTime = LifeTimeNow = lifeTime;
    Owner().SetPosition(position);
    Owner().SetLocalRotation(NO_ROTATION);
    // The drop is reused, so it may still carry the speed of its last fall.
    if (rigidBody) rigidBody->Velocity = Vec3(0);
    Owner().SetActive(true);
}

void ColorRes3D::OnFixedStep() {
    LifeTimeNow -= Time::Delta();
    if (LifeTimeNow > 0) return;
    // The countdown usually ends a little below 0. Initialize sets it to exactly 0, without which
    // Generate's equality test would not find this drop again.
    Initialize();
    EffectManager::Instance->Play_ResEff(ResType, Owner().Position(), EffectManager::ScaleForCamera());
}

std::string ColorResUnitManager::TemplateKey(eFruitResNormal kind) {
    return Format("PreFab/Units/Food/Normal/{0}", kind);
}

std::string ColorResUnitManager::TemplateKey(eStartLight kind) {
    return Format("PreFab/Units/Food/Night/{0}", kind);
}

void ColorResUnitManager::OnAwake() {
    Instance = this;
    // The slots start out null, so Generate finds nothing to launch until a refill has begun to
    // fill them.
    ResPool.resize(PoolSize);
}

void ColorResUnitManager::Generate(Vec3 position) {
    const auto isIdle = [](const ColorRes3D* drop) { return drop && drop->LifeTimeNow == 0; };
    if (const auto idle = std::ranges::find_if(ResPool, isIdle); idle != ResPool.end()) {
        (*idle)->Reset(LifeTime, position);
    }
}

void ColorResUnitManager::ReCreatePool(int /*grade*/, float scale, bool isDayTime, bool isForce) {
    if (PrevCreatingResCoroutine) {
        if (!isForce) return Log::Info("PrevCreatingResCoroutine != null");
        // The old routine must end before the slots are emptied, or two routines would write to
        // the same slots.
        PrevCreatingResCoroutine.Stop();
        Log::Info("PrevCreatingResCoroutine != null but Force!!");
    }
    Log::Info("scaleBySVGrade : {}", scale);
    RemoveAllResPool();
    PrevCreatingResCoroutine = StartRoutine(CreateResourcePool(scale, isDayTime));
}

void ColorResUnitManager::RemoveAllResPool() {
    for (ColorRes3D* drop : ResPool) {
        if (drop) drop->Owner().Destroy();
    }
}

Routine ColorResUnitManager::CreateResourcePool(float scale, bool isDayTime) {
    co_await NextFrame();
    // The reference into ResPool is held across the waits below, so the vector must not be resized
    // while a refill runs.
    for (Handle<ColorRes3D>& drop : ResPool) {
        const std::string key = isDayTime ? DrawTemplateKey<eFruitResNormal>() : DrawTemplateKey<eStartLight>();
        drop = Templates::Instantiate<ColorRes3D>(key, &Owner());
        if (drop) {
            drop->Owner().SetLocalScale(scale);
            // A new drop has a LifeTimeNow of 0 and would burst on its first fixed step if it
            // stayed active, so it is hidden at once.
            drop->Initialize();
            drop->ResType = isDayTime ? Enum_ResourceType::Red : Enum_ResourceType::Starlight;
        }
        // A pool of 10 takes about two seconds to fill. Drops that are already in place can be
        // launched meanwhile.
        co_await Seconds(CREATION_INTERVAL);
    }
}
