#pragma once

#include "engine/widgets/Widget.h"

/// A widget that stands for all its children: disabling it hides them, and it can clip them to its rectangle.
class Panel : public Widget {
public:
    bool Clips = false;
};
