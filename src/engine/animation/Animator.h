#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

/// A state machine that plays clips on the pieces under its node. The first state added is where it begins, and where
/// it returns, with all parameters cleared, whenever it becomes inactive. Pieces that the current clip leaves alone go
/// back to their rest pose. Looping clips only decorate, so their pose is worked out only for frames that are drawn.
class Animator final : public Component {
public:
    using Hook = std::function<void(Animator&)>;
    static constexpr std::string_view ANY_STATE = "*";
    static constexpr float DEFAULT_FADE = 0.12f;

    // Assembly. Clips must outlive the animator.

    /// A still state: it holds the rest pose and is over at once.
    Animator& AddState(std::string name);
    /// A null clip is one that could not be had, as from a missing or damaged model. The state is then still, and on
    /// entering it fires, in the order they were added, the events that no clip of the animator holds, so that
    /// whatever waits on them goes on without the model.
    Animator& AddState(std::string name, const AnimationClip* clip, float speed = 1);
    /// Leaves `from` for `to` while the bool has that value. Transitions are tried in the order they were added.
    Animator& WhenBool(std::string_view from, std::string_view to, std::string_view parameter, bool value,
                       float fade = DEFAULT_FADE);
    /// The trigger stays set until a transition uses it. From `ANY_STATE` it can restart `to`.
    Animator& WhenTrigger(std::string_view from, std::string_view to, std::string_view parameter, float fade = 0);
    /// Only a clip that does not loop finishes.
    Animator& WhenFinished(std::string_view from, std::string_view to, float fade = DEFAULT_FADE);
    Animator& OnState(std::string_view state, Hook enter, Hook exit = {});
    /// A clip's event fires exactly once each time playback passes it, however long the frame, for up to a thousand
    /// passes of a looping clip in one step; the passes beyond are dropped whole. A hook that fails is logged, and the
    /// hooks after it still hear their events.
    Animator& OnEvent(std::string name, Hook hook);

    // Control. Unknown parameters are ignored.

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    std::string_view StateName() const;
    /// Seconds into the current state's clip.
    float StateTime() const { return time; }

    /// Scales the playback of every state. A step that it makes infinite or NaN is not played.
    float Speed = 1;

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's turn: advances every live animator.
    static void StepAll(bool willDraw);

private:
    static constexpr int NONE = -1;

    struct State {
        std::string Name;
        const AnimationClip* Clip;
        float Speed;
        bool IsClipLost;
        Hook Enter;
        Hook Exit;
        std::vector<const AnimationClip::Track*> Tracks; ///< One for each channel, or null.
    };

    struct Transition {
        enum class Cause { Bool, Trigger, Finished };

        int From; ///< NONE stands for any state.
        int To;
        Cause When;
        int Parameter;
        bool Value;
        float Fade;
    };

    struct Parameter {
        std::string Name;
        bool Value = false;
    };

    /// One property of one piece.
    struct Channel {
        Handle<Node> Piece;
        AnimationClip::Property Moves;
        Vec4 Rest;
        Vec4 FadeFrom;
    };

    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name);
    void Bind();
    void Step(float seconds, bool willDraw);
    void TakeTransition();
    void Enter(int state, float fade);
    void FireLooseEvents();
    void Advance(float seconds);
    void Pose();
    bool IsFinished() const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Parameter> parameters;
    std::vector<std::pair<std::string, Hook>> eventHooks;
    std::vector<Channel> channels;
    int current = NONE;
    size_t nextEvent = 0;
    float time = 0;
    float fadeLength = 0;
    float fadeLeft = 0;
    bool bound = false;
    bool poseDue = false;
    bool transitionsDue = true;
};
