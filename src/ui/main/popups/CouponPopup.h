#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
class TextInput;
class TweenPlayer;

/// Takes a coupon code. Every error doubles the wait before the next attempt.
class CouponPopup : public Component {
public:
    static constexpr int MIN_CODE_LENGTH = 12;

    /// `errCode` in lower case is the key of its text.
    void SetErrCode(std::string_view errCode);
    void OnUse();

    Handle<Label> title;
    Handle<Label> subDescription;
    Handle<Label> rewardDescription;
    Handle<Label> errDescription;
    Handle<Label> getDescription;
    /// The input's display; its text is what is sent.
    Handle<Label> code;
    Handle<TextInput> input;
    Handle<Sprite> button;
    Handle<TweenPlayer> tweener;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool IsCodeLongEnough() const;

    /// The earliest next attempt, by the device's local clock.
    DateTime activeTime;
    /// Seconds to wait after the next error.
    double intervalCall = 1;
};
