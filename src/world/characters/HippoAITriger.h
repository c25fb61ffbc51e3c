#pragma once

#include "world/characters/AITriger.h"

/// Sinks its figure at dawn, keeps it under all day and brings it up at dusk.
class HippoAITriger : public AITriger {
public:
    /// Whether it was day in the last frame.
    bool IsPrevDataTime = false;
    float DefaultPosY = 0;
    float divingDepth = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    Routine PlayUniqueBehavior() override;

private:
    Routine Dive();
    Routine GoOutside();
    /// Moves the figure from `start` by the diving depth, in one second.
    Routine Glide(Vec3 start, Vec3 direction);
};
