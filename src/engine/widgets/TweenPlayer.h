#pragma once

#include "engine/widgets/Tween.h"

/// Plays the tweens of one group on a node together.
class TweenPlayer : public Component {
public:
    /// Forward starts from the beginning, unless `Restarts` is off; reverse goes back from where they are.
    void Play(bool forward = true);
    bool IsPlaying() const;

    /// Null means its own node.
    Handle<Node> Target;
    bool IncludesChildren = false;
    int Group = 0;
    bool Restarts = true;
    bool PlaysOnEnable = false;

    void OnEnable() override;

private:
    void ForEachTween(const std::function<void(Tween&)>& visit) const;
};
