#pragma once

#include "engine/scene/Component.h"

class Tween;
class UI_FadeInOut;

/// A panel of the detail layer. It swings and fades in, and is inactive from the end of its fade-out on.
class DetailPanel : public Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;

    Handle<UI_FadeInOut> UI_PanelFadeInOut;
    /// The rotation tween on its own node.
    Handle<Tween> Tween_OnOpen;

    void OnAwake() override;
    void OnEnable() override;

protected:
    void Show();
    void Hide();
};
