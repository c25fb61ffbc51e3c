#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

class Sprite;

/// The star that twinkles for a second where a great shot has gone.
class StarEffect : public Component {
public:
    void SetActive(bool value) { Owner().SetActive(value); }
    /// Also starts its second.
    void InitPosition(Vec2 screenPosition);

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Sprite> sprite;
    DateTime startTime;
};
