#pragma once

#include "engine/scene/Node.h"

/// The panel for the skipping part of a flight, which has no controls of its own.
class UIPenguinStoneSkipping : public Component {
public:
    void SetActive(bool value) { Owner().SetActive(value); }
};
