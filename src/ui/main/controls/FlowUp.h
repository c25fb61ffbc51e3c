#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;
class TweenPlayer;
class TweenPosition;

/// A label that rises and fades.
class FlowUp : public Component {
public:
    /// Starts over with this text, rising from (`offsetX`, 0) to (`offsetX`, `distance`).
    void Reset(std::string_view text, float distance, float offsetX);

    Handle<Label> UI_Text;
    Handle<TweenPosition> UI_TweenPosion;
    Handle<TweenPlayer> UI_PlayTween;

    void OnAwake() override;
};
