#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

class Node;

/// Where a player would see a script's target, as a fraction of the window from its top left; nothing while it is not
/// visible. A target is a place (0.5,0.3), a text in double quotes that a label contains, or a node's name, which the
/// names of its ancestors can narrow (Row101/Buy). Of several matches, one that a touch would reach is preferred.
std::optional<Vec2> LocateTarget(std::string_view target);

/// The same, but nothing for a node or text that another widget covers.
std::optional<Vec2> LocateReachableTarget(std::string_view target);

/// Where the camera sees the middle of something in the garden, as a fraction of the window from its top left; nothing
/// while that is off screen.
std::optional<Vec2> PlaceInWorld(const Node& node);
