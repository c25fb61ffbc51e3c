#pragma once

#include <compare>
#include <concepts>
#include <memory>
#include <string>

struct bignum_st;

/// An integer of unlimited size. Values never change, so copies share their digits.
class BigInteger {
public:
    BigInteger(std::integral auto number) : BigInteger(std::to_string(number)) {}
    /// Cuts towards zero; throws for infinity and NaN.
    explicit BigInteger(double number);
    /// From decimal digits with an optional minus sign; throws for anything else.
    explicit BigInteger(const std::string& digits);

    std::string ToString() const;
    /// Infinite beyond the range of a double.
    double ToDouble() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Cuts towards zero; throws when `b` is 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return std::is_eq(a <=> b); }

private:
    BigInteger();
    /// A new value, filled by an operation that answers whether it succeeded.
    static BigInteger Compute(const auto& operation);

    std::shared_ptr<bignum_st> value;
};
