#pragma once

#include <deque>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;

/// Receives the two events of the stork's animation.
class ZQStorkEvent : public Component {
public:
    void OnDropBag();
    /// The callback is used up, so a friend is created once.
    void OnCreateFriend();

    std::function<void()> OnDropBagCallBack;
    std::function<void()> OnCreateFriendCallBack;
};

/// The stork that brings every new friend, one at a time.
class ZQCinematics : public Component {
public:
    static inline Handle<ZQCinematics> Instance;

    /// `createPos` is local to the ground. The callback creates the friend and brings the interface back. While the
    /// stork is out, further friends wait their turn.
    void StartCreateFriendSequence(Vec3 createPos, std::function<void()> OnCreateSequenceEnd);
    void OnBagDropped();

    /// Active from the start of a flight until two seconds after the drop.
    Handle<Node> StorkSeqRoot;
    Handle<Animator> StorkAni;
    Handle<ZQStorkEvent> StorkEvent;
    /// What the camera follows during the flight.
    Handle<Node> StorkTargetObject;

    void OnAwake() override;

private:
    struct Delivery {
        Vec3 Place;
        std::function<void()> Create;
    };

    void FlyNext();
    Routine Land();

    std::deque<Delivery> waiting;
};
