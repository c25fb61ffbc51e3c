#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "flow/input/TouchInfo.h"

namespace ZQTouchSystem {

/// Follows up to five fingers. The dispatcher calls `CheckInput` before a frame's picking and `SaveInput` after it,
/// and neither while the pointer is over the interface.
class ZQTouch : public Component {
public:
    static constexpr int MaxTouchNum = 5;
    static inline Handle<ZQTouch> Instance;

    void CheckInput();
    void CheckTouchAll();
    void CheckTouch_Mobile();
    void SaveInput() { PrevTouchInfoSet = TouchInfoSet; }

    /// The finger's slot of the previous frame, or null.
    const TouchInfo* FindTouchInfo(int fingerID) const;
    /// Whether that finger is gone or no longer holds.
    bool IsHoldClear(int fingerID) const;
    bool IsDraggingObject() const;
    /// Game seconds since the last press on the garden.
    float GetDeltaTime() const;
    /// True once after each press on the garden.
    bool GetInputCheck();
    std::string GetTouchInputInfo_Debug() const;

    // The pointer variants
    float GetAxisX() const;
    float GetAxisY() const;
    float GetZoom() const;
    bool IsMouseInput() const { return Input::PointerHeld(); }
    bool IsMouseLeftClickUp() const { return Input::PointerReleased(); }
    void CheckTouch_Mouse();
    void CheckTouch_Mobile_Simple();

    double Time_LastInput = 0;
    bool Flag_LastInput = false;
    std::array<TouchInfo, MaxTouchNum> TouchInfoSet;
    std::array<TouchInfo, MaxTouchNum> PrevTouchInfoSet;
    float HoldThreshouldTime = 0.3f;
    float HoldThreshouldLength = 10;
    TouchInfo TouchInfoNow;
    Vec2 NowMousePos{0};
    Vec2 FirstScreenPosition{0};
    Vec2 PrevScreenPosition{0};
    Vec2 MouseInputDeltaPosition{0};

    void OnAwake() override;
};

} // namespace ZQTouchSystem

using ZQTouchSystem::TouchInfo;
using ZQTouchSystem::ZQTouch;
