#pragma once

#include "world/characters/AITriger.h"

/// Sinks its figure at dawn, keeps it under all day and brings it up at dusk.
class HippoAITriger : public AITriger {
public:
    /// Whether it was day in the last frame.
    bool IsPrevDataTime = false;
    float DefaultPosY = 0;
    float divingDepth = 0;
    /// A puddle that spreads at ground level as the figure sinks, since dawn may find it far from the pond. Optional.
    Handle<Node> Wallow;

protected:
    void OnStart() override;
    void OnFrame() override;
    Routine PlayUniqueBehavior() override;

private:
    Routine Dive();
    Routine GoOutside();
    /// Moves the figure from `start` by the diving depth, in one second.
    Routine Glide(Vec3 start, Vec3 direction);
    void ShowWallow(float sunk);
};
