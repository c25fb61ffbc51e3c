#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

/// The settings' row for the graphics quality, which takes effect when the main scene next starts.
class GraphicsOption : public Component {
public:
    static inline Enum_GraphicsOption SelectQuality = Enum_GraphicsOption::Medium;
};
