#pragma once

#include <string>
#include <string_view>

#include "data/common/BigInteger.h"

/// An amount of unlimited size, with a display form in unit letters.
class IGNumber {
public:
    static constexpr std::string_view NumberUnitString = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    IGNumber(BigInteger number = 0) : BigBigNumber(std::move(number)) {}
    /// 1 for an exponent of 0 or less.
    static BigInteger PowerOf(const BigInteger& base, int exponent);

    const BigInteger& ExportNumber() const { return BigBigNumber; }
    explicit operator BigInteger() const { return BigBigNumber; }
    float GetFloat() const { return static_cast<float>(BigBigNumber.ToDouble()); }
    /// As the 96-bit whole part of a 128-bit decimal, whose largest value stands for all above it.
    __int128 ToDecimal() const;
    /// "999", "1.234A", "12.345B".
    std::string ConvertToString() const;

    void Add(const BigInteger& other) { BigBigNumber = BigBigNumber + other; }
    void Subtract(const BigInteger& other) { BigBigNumber = BigBigNumber - other; }
    void Subtract(const IGNumber& other) { Subtract(other.BigBigNumber); }
    void Multiply(int factor) { BigBigNumber = BigBigNumber * factor; }
    IGNumber Divide(int divisor) { return BigBigNumber = BigBigNumber / divisor; }
    void CopyTo(IGNumber& target) const { target = *this; }
    /// From any number; a fraction is cut towards zero.
    void CopyFrom(const auto& number) { BigBigNumber = BigInteger(number); }

    IGNumber operator+(const IGNumber& other) const { return BigBigNumber + other.BigBigNumber; }
    IGNumber operator*(const IGNumber& other) const { return BigBigNumber * other.BigBigNumber; }
    IGNumber operator*(const BigInteger& factor) const { return BigBigNumber * factor; }
    IGNumber operator*(int factor) const { return BigBigNumber * factor; }
    /// Only as exact as a double.
    IGNumber operator*(double factor) const { return BigInteger(BigBigNumber.ToDouble() * factor); }
    IGNumber operator/(const IGNumber& other) const { return BigBigNumber / other.BigBigNumber; }
    IGNumber operator/(int divisor) const { return BigBigNumber / divisor; }
    friend IGNumber operator*(int factor, const IGNumber& number) { return number * factor; }
    friend BigInteger operator+(const BigInteger& a, const IGNumber& b) { return a + b.BigBigNumber; }

    std::strong_ordering operator<=>(const IGNumber&) const = default;
    /// -1, 0 or 1.
    int CompareTo(const IGNumber& other) const { return (*this > other) - (*this < other); }

    BigInteger BigBigNumber;
};
