#pragma once

#include <cstdint>
#include <string_view>

using LayerMask = uint32_t;

/// Names for up to 32 groups of nodes that rays can tell apart. A name gets its number when it is first used.
class Layers {
public:
    static constexpr int DEFAULT = 0;        ///< "Default"
    static constexpr int IGNORE_RAYCAST = 1; ///< "Ignore Raycast"
    /// What a ray tests unless told otherwise.
    static constexpr LayerMask HITTABLE = ~(1u << IGNORE_RAYCAST);

    static int Named(std::string_view name);
    static LayerMask Mask(std::string_view name) { return 1u << Named(name); }
};
