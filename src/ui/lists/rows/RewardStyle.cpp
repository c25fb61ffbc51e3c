/*
 * Looks up the style of a reward kind in CommonConfig under a key built from the kind, so that Red
 * leads to "RedFontColor" and "RedBtnBG". A new kind therefore needs entries named after it.
 */
#include "ui/lists/rows/RewardStyle.h"

#include <charconv>

#include "data/tables/CommonConfig.h"
#include "data/text/ExtensionMethods.h"
#include "engine/core/Format.h"

bool RewardStyle::IsAmount(Enum_RewardType kind) {
    using enum Enum_RewardType;
    return kind == Gem || kind == Red || kind == Green || kind == Yellow || kind == Starlight;
}

Enum_RewardType RewardStyle::PaidIn(Enum_RewardType kind) {
    using enum Enum_RewardType;
    switch (kind) {
        case TimeRed: return Red;
        case TimeYellow: return Yellow;
        case TimeStarlight: return Starlight;
        default: return kind;
    }
}

Color RewardStyle::FontColor(Enum_RewardType kind) {
    uint32_t packed = 0xFFFFFFFF;
    if (IsAmount(kind)) {
        const std::string& digits = CommonConfig::GetValue(Format("{0}FontColor", kind));
        // Text that is no hexadecimal number, or too large a one, leaves packed at its white
        // default. The digits must come without a 0x prefix, as parsing would stop at the x and
        // yield 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16);
    }
    using enum ExtensionMethods::ColorMask;
    // Brings a channel from 0 to 255 into the range 0 to 1, so 51 becomes 0.2.
    const auto channel = [&](auto mask) { return ExtensionMethods::GetColor(packed, mask) / 255.0f; };
    return {channel(RedBits), channel(GreenBits), channel(BlueBits), channel(AlphaBits)};
}

const std::string& RewardStyle::ButtonSprite(Enum_RewardType kind) {
    return CommonConfig::GetValue(Format("{0}BtnBG", kind));
}

const std::string& RewardStyle::PlusSprite(Enum_RewardType kind) {
    return CommonConfig::GetValue(Format("{0}PlusSprite", kind));
}

const std::string& RewardStyle::CostSprite(Enum_RewardType kind) {
    return CommonConfig::GetValue(Format("{0}CostSprite", kind));
}
