#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The stork that brings every new friend, one at a time.
class ZQCinematics : public Component {
public:
    static inline Handle<ZQCinematics> Instance;

    /// `createPos` is local to the ground. The callback creates the friend and brings the interface back.
    void StartCreateFriendSequence(Vec3 createPos, std::function<void()> OnCreateSequenceEnd);
};
