#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Handlers.h"

/// `Back` overshoots its end a little; `Pulse` goes to the end and returns to the start; `Bounce` lands like a ball.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Pulse };

/// Moves a property of its node between two values, in unscaled time. It is enabled only while it plays, so it costs
/// nothing at rest; played on an inactive node, it runs once that is active.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Tween() { SetEnabled(false); }

    /// Both go on from the current progress.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void ResetToBeginning() { SetProgress(0); }
    /// Forward from the beginning.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled(); }

    /// Ends at exactly 0 or 1.
    float Progress() const { return progress; }
    void SetProgress(float value);

    float Duration = 0.2f;
    /// Waited before it leaves the beginning.
    float Delay = 0;
    Ease Curve = Ease::Out;
    Style Repeat = Style::Once;
    /// Chooses which `TweenPlayer` plays it.
    int Group = 0;
    Handlers<> OnFinished;

    void OnFrame() override;
    bool RunsWhilePaused() const override { return true; }

protected:
    /// The factor can leave 0..1 where the curve overshoots.
    virtual void Apply(float factor) = 0;

private:
    float progress = 0;
    float waited = 0;
    bool forwards = true;
};

/// A tween between two values of one type.
template <class T>
class TweenOf : public Tween {
public:
    TweenOf() = default;
    TweenOf(T from, T to, float seconds, Ease curve = Ease::Out) : From(from), To(to) {
        Duration = seconds;
        Curve = curve;
    }

    T From{};
    T To{};

protected:
    T Blend(float factor) const { return From * (1 - factor) + To * factor; }
};

/// The node's local position.
class TweenPosition : public TweenOf<Vec3> {
    using TweenOf::TweenOf;
    void Apply(float factor) override;
};

class TweenScale : public TweenOf<Vec3> {
    using TweenOf::TweenOf;
    void Apply(float factor) override;
};

/// Pitch, yaw and roll in degrees.
class TweenRotation : public TweenOf<Vec3> {
    using TweenOf::TweenOf;
    void Apply(float factor) override;
};

/// The `Alpha` of the node's widget.
class TweenAlpha : public TweenOf<float> {
    using TweenOf::TweenOf;
    void Apply(float factor) override;
};

/// The `Tint` of the node's widget.
class TweenColor : public TweenOf<Color> {
    using TweenOf::TweenOf;
    void Apply(float factor) override;
};
