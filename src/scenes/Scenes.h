#pragma once

#include <string_view>

/// The scene that a run starts with.
inline constexpr std::string_view FIRST_SCENE = "Splash";

/// Registers the four scenes and every object template. The switch turns the developer aids on.
void RegisterScenes(bool isDevBuild = false);
