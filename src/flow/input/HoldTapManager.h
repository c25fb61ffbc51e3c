#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// Turns a finger held on the garden into a stream of taps, for a player who has been granted that. It lasts across
/// scenes.
class HoldTapManager : public Component {
public:
    NAMED_MEMBER_ENUM(Mode, None, TimeLimit, FullTime, Max);

    static inline Handle<HoldTapManager> Instance;

    bool IsStart() const { return isCheckStart; }
    Mode CurrentMode() const { return mode; }
    /// `FullTime` was paid for, so no other mode replaces it. 0 seconds means no end time.
    void SetMode(Mode newMode, int activeSecond);
    /// False without a mode, or while another finger is at it.
    bool CheckStart(int fingerID);
    void AddHoldTime(float time);
    void ClearHold();

    /// Seconds of holding for each tap.
    float TAP_INTERVAL = 0.14f;
    int StartFingerID = -1;

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Mode mode = Mode::None;
    bool isCheckStart = false;
    float holdTime = 0;
    DateTime endTime; ///< UTC.
};
