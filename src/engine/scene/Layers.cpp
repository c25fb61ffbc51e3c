/*
 * Numbers layer names in order of first use, after the two built-in ones. Numbers stop at 31 to
 * fit a 32-bit mask; a 33rd name throws.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

int Layers::Named(std::string_view name) {
    static std::vector<std::string> names{"Default", "Ignore Raycast"};
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == 32) throw std::length_error("there are too many layers");
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}
