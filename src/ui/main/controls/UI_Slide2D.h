#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Sprite;

/// Slides its sprite out of an anchored base sprite to a place measured from the screen's edges, growing as it goes,
/// and back again.
class UI_Slide2D : public Component {
public:
    enum class Mode { FadeOut, FadeIn };
    enum class HorizontalAnchors { Left, Right, Center };
    enum class VerticalAnchors { Top, Bottom, Center };

    static constexpr float MOVE_TIME = 0.5f;

    /// Slides to the other place. Once tucked away, its node is inactive.
    void ChangeMode(std::function<void(Mode)> callback = {});

    Mode mode = Mode::FadeOut;
    HorizontalAnchors horizontalType = HorizontalAnchors::Left;
    int horizontalAnchorsValue = 0;
    VerticalAnchors verticalType = VerticalAnchors::Top;
    int verticalAnchorsValue = 0;
    Handle<Node> baseObject;

    void OnAwake() override;
    void OnStart() override;

private:
    Routine Slide(Mode goal, std::function<void(Mode)> callback);

    Vec2 basePosition{0};
    Vec2 targetPosition{0};
    float speed = 0;
    float distancetoTarget = 0;
    Handle<Sprite> sprite;
    bool isStarting = false;
};
