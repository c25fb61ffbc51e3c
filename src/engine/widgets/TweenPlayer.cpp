/*
 * Passes one call on to the tweens of a group. Play and IsPlaying share the selection in
 * ForEachTween, which searches afresh each time, so tweens added later are included.
 */
#include "engine/widgets/TweenPlayer.h"

#include "engine/scene/Node.h"

void TweenPlayer::Play(bool forward) {
    ForEachTween([&](Tween& tween) { forward&& Restarts ? tween.Restart() : tween.Play(forward); });
}

bool TweenPlayer::IsPlaying() const {
    bool playing = false;
    ForEachTween([&](Tween& tween) { playing |= tween.IsPlaying(); });
    return playing;
}

void TweenPlayer::OnEnable() {
    if (PlaysOnEnable) Play();
}

void TweenPlayer::ForEachTween(const std::function<void(Tween&)>& visit) const {
    const Node& target = Target ? *Target : Owner();
    for (Tween* tween : target.GetAllInChildren<Tween>(Node::Search::InactiveToo)) {
        // The search covers the whole subtree; the owner check narrows it.
        if (tween->Group == Group && (IncludesChildren || &tween->Owner() == &target)) visit(*tween);
    }
}
