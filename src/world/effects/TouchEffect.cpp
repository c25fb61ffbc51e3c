/*
 * Creates hidden sparks at the start and launches an idle one for each tap. A launched spark
 * moves, turns and fades in its own fixed steps until its time is 0, which makes it available
 * again.
 */
#include "world/effects/TouchEffect.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "ui/main/UIPosConverter.h"

void RandomSpread::Initialize() {
    ImageToFadeOut = Owner().Get<Sprite>();
    ImageToFadeOut->Alpha = 0;
    LifeTimeNow = 0;
}

void RandomSpread::Reset(float lifeTime, float distance, Vec2 position) {
    LifeTime = LifeTimeNow = lifeTime;
    Distance = distance;
    StartPos = NowPos = position;
    Direction = {Random::Range(-distance, distance), Random::Range(-distance, distance)};
}

void RandomSpread::OnFixedStep() {
    if (LifeTimeNow <= 0) return;
    // Runs from 1 towards 0; the inner test avoids dividing by a LifeTime of 0.
    LifeTimeRatio = LifeTimeNow / (LifeTime == 0 ? 1 : LifeTime);
    NowPos += Direction;
    const float heading = Direction.x == 0 ? 0 : std::atan2(Direction.y, Direction.x) * RAD_TO_DEG;
    Owner().SetLocalPosition({UIPosConverter::MousePosToUILocalPos(NowPos), 0});
    // The 90 degrees are taken off because an unrotated spark stands for a heading straight up:
    // direction (1, 1) has heading 45 and is turned by -45.
    Owner().SetLocalRotation(AngleAxis(heading - 90, FORWARD));

    // Clamped to exactly 0, the value that Generate searches for.
    LifeTimeNow = std::max(LifeTimeNow - Time::Delta(), 0.0f);
    ImageToFadeOut->Alpha = LifeTimeNow > 0 ? LifeTimeRatio : 0;
}

void TouchEffect::OnAwake() {
    for (int i = 0; i < PoolSize; ++i) {
        auto* spark = Templates::Instantiate<RandomSpread>(TEMPLATE, &Owner());
        // Stopping here keeps null handles out of the pool, which Generate relies on.
        if (!spark) return;
        spark->Initialize();
        SpritePool.emplace_back(spark);
    }
}

void TouchEffect::Generate(Vec2 screenPosition) {
    const auto idle = std::ranges::find(SpritePool, 0.0f, &RandomSpread::LifeTimeNow);
    if (idle != SpritePool.end()) (*idle)->Reset(LifeTime, Distance, screenPosition);
}
