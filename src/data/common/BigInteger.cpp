/*
 * Keeps an integer in an OpenSSL BIGNUM. Arithmetic goes through `Compute`, which hands a fresh
 * result to the operation and turns failure into an exception; the operands, whose digits copies
 * may share, are never written. Conversions from and to other types pass through decimal text.
 */
#include "data/common/BigInteger.h"

#include <fmt/core.h>
#include <openssl/bn.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

BigInteger::BigInteger() : value(BN_new(), BN_free) {
    if (!value) throw std::bad_alloc();
}

// After `trunc` there is no fraction left for the format to round: 2.7 gives "2" and -2.7 gives
// "-2". Infinity and NaN print as words, which the digit parser rejects.
BigInteger::BigInteger(double number) : BigInteger(fmt::format("{:.0f}", std::trunc(number))) {}

BigInteger::BigInteger(const std::string& digits) : BigInteger() {
    BIGNUM* target = value.get();
    // `BN_dec2bn` answers how many characters it used, sign included: "-5" uses 2 of 2 and passes,
    // "12a" uses 2 of 3 and throws. Empty text would match at 0 of 0, hence its own test.
    if (digits.empty() || BN_dec2bn(&target, digits.c_str()) != std::ssize(digits)) {
        throw std::invalid_argument(digits + " is not an integer");
    }
}

BigInteger BigInteger::Compute(const auto& operation) {
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> scratch(BN_CTX_new(), BN_CTX_free);
    BigInteger result;
    // Division by zero makes `BN_div` fail and so ends here.
    if (!scratch || !operation(result.value.get(), scratch.get())) throw std::domain_error("no such integer");
    return result;
}

std::string BigInteger::ToString() const {
    // OpenSSL allocates this text, so it has to be freed with `OPENSSL_free`, a macro that needs
    // the lambda around it.
    const std::unique_ptr<char, void (*)(char*)> digits(BN_bn2dec(value.get()), [](char* text) { OPENSSL_free(text); });
    if (!digits) throw std::bad_alloc();
    return digits.get();
}

double BigInteger::ToDouble() const {
    return std::strtod(ToString().c_str(), nullptr);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Compute([&](BIGNUM* sum, BN_CTX*) { return BN_add(sum, a.value.get(), b.value.get()); });
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Compute([&](BIGNUM* rest, BN_CTX*) { return BN_sub(rest, a.value.get(), b.value.get()); });
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Compute(
        [&](BIGNUM* product, BN_CTX* scratch) { return BN_mul(product, a.value.get(), b.value.get(), scratch); });
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Compute([&](BIGNUM* quotient, BN_CTX* scratch) {
        return BN_div(quotient, nullptr, a.value.get(), b.value.get(), scratch);
    });
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return BN_cmp(a.value.get(), b.value.get()) <=> 0;
}
