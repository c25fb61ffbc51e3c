#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The scenery that shows only by day or only by night.
class BGManager : public Component {
public:
    static inline Handle<BGManager> Instance;

    void ActiveDayObjects(bool isDay) {
        for (Node* node : DayOnlyGameObjects) node->SetActive(isDay);
        for (Node* node : NightOnlyGameObjects) node->SetActive(!isDay);
    }

    std::vector<Handle<Node>> NightOnlyGameObjects;
    std::vector<Handle<Node>> DayOnlyGameObjects;

protected:
    void OnAwake() override { Instance = this; }
};
