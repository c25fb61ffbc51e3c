#pragma once

#include "engine/scene/Component.h"

/// The splash scene: a jingle, three seconds, and on to the login.
class ZQCIScene : public Component {
public:
    enum class eSceneFlow { Dev, Release };

    eSceneFlow SceneFlow = eSceneFlow::Release;

    void OnAwake() override;
    void OnStart() override { StartRoutine(ShowSplash()); }

private:
    static Routine ShowSplash();
};
