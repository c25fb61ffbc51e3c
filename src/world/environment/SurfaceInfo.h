#pragma once

#include "engine/scene/Component.h"

/// Says what a touchable surface is made of, which decides the puff of a tap on it.
class SurfaceInfo : public Component {
public:
    enum class eSurfaceInfo { Default, Grass, Water, Ice, Sand, Dirt, Mud, Sky, Moon, Sun, Star, Plant, Flower };

    eSurfaceInfo Info = eSurfaceInfo::Default;
};
