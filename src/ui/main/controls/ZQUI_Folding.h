#pragma once

#include "engine/scene/Component.h"
#include "ui/main/UIMode.h"

class Widget;

enum class eUIFolidingState { FoldingIn, ShowOut };
enum class eUIFlodingDirection { Horizontal, Vertical };

/// A shop drawer that folds out of view by shifting its anchors.
class ZQUI_Folding : public Component {
public:
    void Fold(eUIFolidingState state);
    void OnClick();
    void ChangeUIMode(eUIMode mode);

    Handle<Widget> Anchor;
    eUIFolidingState State = eUIFolidingState::FoldingIn;
    int SlideValue = 0;
    eUIFlodingDirection FoldingDirection = eUIFlodingDirection::Horizontal;
    // The anchors' offsets while it is shown.
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;

    void OnAwake() override;
};
