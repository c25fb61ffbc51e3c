/*
 * Works on the decimal digits of an amount to give a clamped 128-bit integer or a short display
 * text.
 */
#include "data/common/IGNumber.h"

#include <algorithm>

BigInteger IGNumber::PowerOf(const BigInteger& base, int exponent) {
    BigInteger power = 1;
    for (int i = 0; i < exponent; ++i) power = power * base;
    return power;
}

__int128 IGNumber::ToDecimal() const {
    // Clamping to 96 bits first keeps the loop below from overflowing 128.
    const BigInteger largest = PowerOf(2, 96) - 1;
    const std::string text = std::clamp(BigBigNumber, 0 - largest, largest).ToString();
    __int128 magnitude = 0;
    for (char digit : text) {
        if (digit != '-') magnitude = magnitude * 10 + (digit - '0');
    }
    return text.starts_with('-') ? -magnitude : magnitude;
}

std::string IGNumber::ConvertToString() const {
    const std::string digits = BigBigNumber.ToString();
    // "12345678" has (8 - 1) / 3 = 2 groups behind 2 leading digits, so it shows as "12.345B"; the
    // remaining digits are cut, not rounded.
    const size_t groups = (digits.size() - 1) / 3;
    if (groups == 0) return digits;

    const size_t leading = digits.size() - 3 * groups;
    std::string text = digits.substr(0, leading) + '.' + digits.substr(leading, 3);
    const size_t unit = groups - 1;
    const size_t letters = NumberUnitString.size();
    // Past Z a second letter goes in front: unit 26 gives 26 / 26 - 1 = 0 and 26 % 26 = 0, so
    // "AA".
    if (unit >= letters) text += NumberUnitString.at(unit / letters - 1);
    return text + NumberUnitString[unit % letters];
}
