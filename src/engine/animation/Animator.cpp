/*
 * Plays a state machine of clips by writing sampled key frames to nodes. The assembly calls fill
 * the states, transitions and hooks; the first `Step` binds the clips' tracks to channels. Each
 * step then takes at most one transition, advances the clip while firing its events, and writes
 * the pose. `current` is `NONE` while nothing plays, and since a hook can bring that about, it is
 * reread after hooks run. `transitionsDue` and `poseDue` spare quiet steps the work.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Scenes.h"

namespace {

using Property = AnimationClip::Property;

LiveList<Animator> animators;

constexpr float MOST_PASSES = 1000;

Vec4 Read(const Node& piece, Property property) {
    if (property == Property::Position) return {piece.LocalPosition(), 0};
    if (property == Property::Scale) return {piece.LocalScale(), 0};
    const Quat rotation = piece.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(Node& piece, Property property, Vec4 value) {
    switch (property) {
        case Property::Position: return piece.SetLocalPosition(value);
        case Property::Rotation:
            // `Quat` takes w first, while the tracks and `Read` keep it last. Blending component
            // by component changes a quaternion's length, hence the normalising.
            return piece.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Property::Scale: return piece.SetLocalScale(Vec3(value));
    }
}

Vec4 Blend(Vec4 from, Vec4 to, float factor, Property property) {
    // A quaternion and its negative are the same rotation. Between (0, 0, 0, 1) and (0, 0, 0, -1)
    // the dot product is -1; negating the target keeps the piece still, where a plain blend would
    // pass through zero.
    const bool longWayRound = property == Property::Rotation && glm::dot(from, to) < 0;
    return Lerp(from, longWayRound ? -to : to, factor);
}

// Needs at least one key and as many values as times, which `Bind` sees to. Outside the keys the
// first or last value holds. With times 0, 1 and 3, a time of 1.5 gives `after` = 2 and a factor
// of 0.5 / 2 = 0.25 between the second and third values. The key at `after` is strictly later than
// `time`, so the divisor is never zero, even where two keys share a time.
Vec4 Sample(const AnimationClip::Track& track, float time) {
    const auto after = static_cast<size_t>(std::ranges::upper_bound(track.Times, time) - track.Times.begin());
    if (after == 0) return track.Values.front();
    if (after == track.Times.size()) return track.Values.back();
    const float factor = (time - track.Times[after - 1]) / (track.Times[after] - track.Times[after - 1]);
    return Blend(track.Values[after - 1], track.Values[after], factor, track.Moves);
}

} // namespace

Animator& Animator::AddState(std::string name) {
    states.push_back({std::move(name), nullptr, 1, false});
    // The new state has no tracks yet, so the next step binds again.
    bound = false;
    return *this;
}

Animator& Animator::AddState(std::string name, const AnimationClip* clip, float speed) {
    states.push_back({std::move(name), clip, speed, !clip});
    bound = false;
    return *this;
}

Animator& Animator::WhenBool(std::string_view from, std::string_view to, std::string_view parameter, bool value,
                             float fade) {
    transitions.push_back(
        {StateIndex(from), StateIndex(to), Transition::Cause::Bool, ParameterIndex(parameter), value, fade});
    return *this;
}

Animator& Animator::WhenTrigger(std::string_view from, std::string_view to, std::string_view parameter, float fade) {
    transitions.push_back(
        {StateIndex(from), StateIndex(to), Transition::Cause::Trigger, ParameterIndex(parameter), true, fade});
    return *this;
}

Animator& Animator::WhenFinished(std::string_view from, std::string_view to, float fade) {
    transitions.push_back({StateIndex(from), StateIndex(to), Transition::Cause::Finished, NONE, true, fade});
    return *this;
}

Animator& Animator::OnState(std::string_view name, Hook enter, Hook exit) {
    // `ANY_STATE` takes no hooks: its index of -1 becomes a huge one, and `at` throws.
    State& state = states.at(StateIndex(name));
    state.Enter = std::move(enter);
    state.Exit = std::move(exit);
    return *this;
}

Animator& Animator::OnEvent(std::string name, Hook hook) {
    eventHooks.emplace_back(std::move(name), std::move(hook));
    return *this;
}

// Transitions and hooks look their states up as they are added, so those states must have been
// added before.
int Animator::StateIndex(std::string_view name) const {
    if (name == ANY_STATE) return NONE;
    const auto found = std::ranges::find(states, name, &State::Name);
    if (found == states.end()) throw std::logic_error("the animator has no state " + std::string(name));
    return static_cast<int>(found - states.begin());
}

// A parameter comes into being when a transition first names it. `SetBool` only looks it up, which
// is why it ignores a name that no transition uses.
int Animator::ParameterIndex(std::string_view name) {
    const auto index = std::ranges::find(parameters, name, &Parameter::Name) - parameters.begin();
    if (index == std::ssize(parameters)) parameters.push_back({std::string(name)});
    return static_cast<int>(index);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::Name);
    if (found != parameters.end()) found->Value = value;
    transitionsDue = true;
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::Name);
    return found != parameters.end() && found->Value;
}

std::string_view Animator::StateName() const {
    // Before the first step nothing is current yet, and the state it will begin in is given.
    return states.empty() ? std::string_view() : states[std::max(current, 0)].Name;
}

void Animator::OnEnable() {
    current = NONE;
    animators.Add(*this);
}

void Animator::OnDisable() {
    animators.Remove(*this);
    for (Parameter& parameter : parameters) parameter.Value = false;
    // No step follows that would pose the pieces, so the rest pose is written here.
    for (const Channel& channel : channels) {
        if (channel.Piece) Write(*channel.Piece, channel.Moves, channel.Rest);
    }
    current = NONE;
}

// Gives each moved property of a piece one channel, shared by all states. Channels outlast a
// rebinding, so their rest values stay those read at first and are not taken from a pose in play.
void Animator::Bind() {
    for (State& state : states) {
        state.Tracks.clear();
        if (!state.Clip) continue;
        for (const AnimationClip::Track& track : state.Clip->Tracks) {
            Node* piece = track.Piece.empty() ? &Owner() : Owner().Find(track.Piece);
            // A piece below the node that bears the same name wins over the node itself.
            if (!piece && track.Piece == Owner().Name) piece = &Owner();
            if (!piece || track.Times.empty() || track.Values.size() != track.Times.size()) continue;
            const auto isSame = [&](const Channel& other) {
                return other.Piece == piece && other.Moves == track.Moves;
            };
            const auto index = static_cast<size_t>(std::ranges::find_if(channels, isSame) - channels.begin());
            if (index == channels.size()) channels.push_back({piece, track.Moves, Read(*piece, track.Moves)});
            state.Tracks.resize(channels.size());
            state.Tracks[index] = &track;
        }
    }
    // Later states may have added channels. If the first state uses two and the second adds a
    // third, the first state's list grows to three with a null at the end, so that `Pose` can
    // index it by channel.
    for (State& state : states) state.Tracks.resize(channels.size());
    bound = true;
}

void Animator::StepAll(bool willDraw) {
    animators.ForEach([&](Animator& animator) {
        if (!Scenes::IsLeaving(animator.Owner())) animator.Guarded([&] { animator.Step(Time::Delta(), willDraw); });
    });
}

// Every hook may deactivate or destroy the animator, which shows as `current` being NONE again.
void Animator::Step(float seconds, bool willDraw) {
    if (states.empty()) return;
    if (!bound) Bind();
    if (current == NONE) Enter(0, 0);
    if (current != NONE && transitionsDue) TakeTransition();
    if (current != NONE) Advance(seconds);
    if (current == NONE || !poseDue) return;
    const AnimationClip* clip = states[current].Clip;
    // A looping clip that is not drawn leaves `poseDue` set, so the next drawn frame poses it.
    if (willDraw || !clip || !clip->Loops) Pose();
}

bool Animator::IsFinished() const {
    const AnimationClip* clip = states[current].Clip;
    return !clip || time >= clip->Length;
}

void Animator::TakeTransition() {
    // Cleared before any hook runs, so that what a hook or `Enter` makes due is looked at in the
    // next step.
    transitionsDue = false;
    for (const Transition& transition : transitions) {
        if (transition.From != current && transition.From != NONE) continue;
        // Otherwise a bool that stays set would, from `ANY_STATE`, restart its own target again
        // and again.
        if (transition.When != Transition::Cause::Trigger && transition.To == current) continue;
        const bool finishes = transition.When == Transition::Cause::Finished;
        // A `Finished` transition has no parameter, so its index of `NONE` must not reach the
        // array.
        if (finishes ? !IsFinished() : parameters[transition.Parameter].Value != transition.Value) continue;

        // Used up before the hooks, so a hook that sets the trigger again is heard.
        if (transition.When == Transition::Cause::Trigger) parameters[transition.Parameter].Value = false;
        if (states[current].Exit) states[current].Exit(*this);
        if (current != NONE) Enter(transition.To, transition.Fade);
        return;
    }
}

void Animator::Enter(int state, float fade) {
    current = state;
    time = 0;
    nextEvent = 0;
    fadeLength = fadeLeft = fade;
    poseDue = transitionsDue = true;
    // The fade starts from the pieces as they stand, even halfway through another fade, so they do
    // not jump.
    for (Channel& channel : channels) {
        if (channel.Piece) channel.FadeFrom = Read(*channel.Piece, channel.Moves);
    }
    if (states[state].Enter) states[state].Enter(*this);
    if (current == state && states[state].IsClipLost) FireLooseEvents();
}

void Animator::FireLooseEvents() {
    const auto isHeld = [&](const std::string& event) {
        return std::ranges::any_of(states, [&](const State& state) {
            return state.Clip && std::ranges::find(state.Clip->Events, event, &AnimationClip::Event::Name) !=
                                     state.Clip->Events.end();
        });
    };
    // By index, on a copy of each hook, and rereading `current`: a hook may add hooks, or deactivate the animator.
    for (size_t i = 0; i < eventHooks.size() && current != NONE; ++i) {
        if (isHeld(eventHooks[i].first)) continue;
        const Hook hook = eventHooks[i].second;
        Guarded([&] { hook(*this); });
    }
}

void Animator::Advance(float seconds) {
    // A step that is not finite never runs out below, whatever speed made it.
    const float played = seconds * Speed * states[current].Speed;
    if (!std::isfinite(seconds) || !std::isfinite(played)) return;
    // Tested before the fade is shortened, so the step that ends it still writes the pose without
    // any of the old one. The fade runs on plain seconds, whatever the playback speed.
    poseDue |= fadeLeft > 0;
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    const AnimationClip* clip = states[current].Clip;
    if (!clip || (!clip->Loops && time > clip->Length)) return;

    poseDue = true;
    time += played;
    // Far more passes than any frame plays are dropped whole, unheard: so many could not be counted off in a float.
    if (clip->Loops && clip->Length > 0 && time > MOST_PASSES * clip->Length) {
        time = std::fmod(time, clip->Length);
        nextEvent = 0;
    }
    // One round for each pass of the clip. With a length of 1 and an event at 0.2, going from 0.9
    // to 1.4 wraps to 0.4 and fires the event in the second round. An event set later than the
    // clip's end fires at the end.
    while (true) {
        while (nextEvent < clip->Events.size() && std::min(clip->Events[nextEvent].Time, clip->Length) <= time) {
            const std::string& name = clip->Events[nextEvent++].Name;
            for (const auto& [event, hook] : eventHooks) {
                if (event == name) Guarded([&] { hook(*this); });
            }
            if (current == NONE) return;
        }
        if (time < clip->Length) return;
        transitionsDue |= !clip->Loops;
        // A looping clip of no length would never leave the loop.
        if (!clip->Loops || clip->Length <= 0) return;
        time -= clip->Length;
        nextEvent = 0;
    }
}

void Animator::Pose() {
    poseDue = false;
    const State& state = states[current];
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& channel = channels[i];
        Node* piece = channel.Piece;
        if (!piece) continue;
        Vec4 value = state.Tracks[i] ? Sample(*state.Tracks[i], time) : channel.Rest;
        // The factor is the old pose's share: with 0.03 left of a fade of 0.12 it is 0.25. Time
        // left implies a fade longer than zero, so the division holds.
        if (fadeLeft > 0) value = Blend(value, channel.FadeFrom, fadeLeft / fadeLength, channel.Moves);
        Write(*piece, channel.Moves, value);
    }
}
