#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// Shows a flight's distance and fish. Collecting it pays starlight and brings penguin and camera back.
class UIPenguinResult : public Component {
public:
    static constexpr double STARLIGHT_PER_METRE = 100;

    void SetActive(bool value);
    void Init(float flown, std::string_view spriteName, std::string_view name);
    void OnClickChangeUI();

    Handle<Label> distance;
    Handle<Label> rewardName;
    Handle<Sprite> rewardIcon;

private:
    float flightDistcne = 0;
};
