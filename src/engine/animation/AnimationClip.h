#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Key frames that move the named pieces of a model, in game space, interpolated linearly.
struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    struct Track {
        std::string Piece; ///< The name of a node under the animator's own; empty for that node itself.
        Property Moves = Property::Position;
        std::vector<float> Times; ///< Seconds, ascending.
        std::vector<Vec4> Values; ///< x, y, z; for a rotation the quaternion's x, y, z, w.
    };

    struct Event {
        float Time = 0;
        std::string Name;
    };

    std::string Name;
    float Length = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<Event> Events; ///< Ascending by time.
};
