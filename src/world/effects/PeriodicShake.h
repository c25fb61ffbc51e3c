#pragma once

#include "engine/scene/Node.h"

/// Sways a node gently, as a hand-held camera does, for `duration` seconds.
class PeriodicShake : public Component {
public:
    /// Starts over from where the target is now. Does nothing unless the component is live.
    void PlayShake();

    Handle<Node> target;
    float TotalPlayTimeSec = 60000;
    float duration = 0.5f;
    /// Radians of sway over the whole duration.
    float speed = 3;
    float magnitude = 0.1f;
    float LerpScale = 1;
    /// Set it to try the shake.
    bool test = false;

protected:
    void OnFixedStep() override;

private:
    Routine Shake();

    RoutineHandle shaking;
};
