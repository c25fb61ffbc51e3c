#pragma once

#include "engine/scene/Node.h"

/// One eye of a figure, showing one of its six expressions.
class EyeBall : public Component {
public:
    enum class eSide { Left, Right };
    enum class eEmotion { Normal, Faint, Flesh, Love, Relax, Sad };

    void ChangeEyeBall(eEmotion emotion);
    void InActiveAllEyes();

    eSide EyeBallSide = eSide::Left;
    Handle<Node> Normal;
    Handle<Node> Faint;
    Handle<Node> Flesh;
    Handle<Node> Love;
    Handle<Node> Relax;
    Handle<Node> Sad;
};
