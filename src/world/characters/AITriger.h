#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

class ZQCharacter;

/// The leading side of a group behaviour: it decides when a scene starts, and leads it.
class AITriger : public Component {
public:
    static constexpr std::string_view PLAY_UNIQUE_BEHAVIOR = "PlayUniqueBehavior";

    /// Of the root figure; zero without one.
    virtual Vec3 Position() const;
    virtual void Attach();
    virtual void Detach();
    /// Starts the routine that `UniqueBehaviorMethodName` names, if any.
    RoutineHandle StartUniqueBehavior();

    /// The bounds of the wait between two scenes.
    float MinSecond = 300;
    float MaxSecond = 600;
    Handle<ZQCharacter> rootCharacter;
    std::string UniqueBehaviorMethodName;

protected:
    virtual Routine PlayUniqueBehavior() = 0;
    /// On the device's local clock.
    DateTime DrawNextCheckTime() const;
};

/// The following side of a group behaviour, acting on the figure of its own node.
class AIListener : public Component {
public:
    virtual void Detach();
    virtual void Ready() {}
    virtual void UpdateBehaviour() {}

    Handle<ZQCharacter> rootCharacter;

protected:
    void OnStart() override;
    /// Stops the routine that runs, if any, and starts this one.
    void ReplaceRoutine(Routine routine);

    RoutineHandle listenerCoroutine;
};
