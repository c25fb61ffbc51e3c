#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Sprite;

/// A spark of the interface that flies straight from a tap and fades. It reckons in screen pixels.
class RandomSpread : public Component {
public:
    /// Makes it idle and unseen.
    void Initialize();
    void Reset(float lifeTime, float distance, Vec2 position);

    float LifeTime = 1;
    /// Seconds left; 0 while idle.
    float LifeTimeNow = 0;
    float LifeTimeRatio = 0;
    float Distance = 0;
    Vec2 StartPos{0};
    Vec2 NowPos{0};
    /// Its move in each fixed step.
    Vec2 Direction{0};
    Handle<Sprite> ImageToFadeOut;

protected:
    void OnFixedStep() override;
};

/// The fixed pool of sparks.
class TouchEffect : public Component {
public:
    static constexpr std::string_view TEMPLATE = "PreFab/UI/Eff_ResRed";

    /// Launches the first idle spark, if there is one.
    void Generate(Vec2 screenPosition);

    std::vector<Handle<RandomSpread>> SpritePool;
    int PoolSize = 0;
    float LifeTime = 1.5f;
    /// The most pixels that a spark moves along each axis in a fixed step.
    float Distance = 2.5f;

protected:
    void OnAwake() override;
};
