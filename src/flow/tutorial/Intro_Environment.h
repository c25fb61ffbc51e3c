#pragma once

#include "engine/scene/Node.h"

/// The patch of bare soil in which the first seed is planted.
class Intro_Environment : public Component {
public:
    void RemoveCover() { SoilSequence_Cover->SetActive(false); }

    /// Covers the hole until the seed drops.
    Handle<Node> SoilSequence_Cover;
};

/// Marks the soil's model.
class Intro_Soil : public Component {};
