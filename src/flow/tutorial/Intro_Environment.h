#pragma once

#include "engine/scene/Node.h"

/// The patch of bare soil in which the first seed is planted.
class Intro_Environment : public Component {
public:
    /// Without the soil's model there is no cover to remove.
    void RemoveCover() {
        if (SoilSequence_Cover) SoilSequence_Cover->SetActive(false);
    }

    /// Covers the hole until the seed drops.
    Handle<Node> SoilSequence_Cover;
};

/// Marks the soil's model.
class Intro_Soil : public Component {};
