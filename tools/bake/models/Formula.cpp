/*
 * Evaluates a formula while parsing it, without building a tree. Read starts at the loosest level,
 * Comparison, which descends through Sum, Product and Power to Atom; a bracket or a function
 * argument starts again at Comparison. The levels share one view, rest, whose front is cut off as
 * tokens are taken. Scope supplies named values and random numbers, and a parsing error leaves as
 * an exception that quotes the whole formula.
 */
#include "bake/models/Formula.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "bake/models/Scope.h"

namespace {

/// A recursive-descent parser that evaluates as it reads; each method is one level of precedence.
class FormulaReader {
public:
    FormulaReader(std::string_view text, Scope& scope) : text(text), rest(text), scope(scope) {}

    float Read() {
        const float value = Comparison();
        SkipSpaces();
        // Leftover text is refused, so "2 3" fails here instead of giving 2.
        if (!rest.empty()) Fail("unexpected text");
        // The test covers the final value alone: 1 / 0 fails, while 1 / (1 / 0) passes as 0.
        if (!std::isfinite(value)) Fail("no finite result");
        return value;
    }

private:
    float Comparison() {
        const float left = Sum();
        // The longer signs are tried first, or "<" would match the start of "<=" and leave "=" in
        // front of the right-hand side. One comparison is taken at most, so "1 < 2 < 3" ends with
        // unexpected text.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("==")) return left == Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return left;
    }

    float Sum() {
        float value = Product();
        for (;;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        float value = Power();
        for (;;) {
            if (Take("*")) {
                value *= Power();
            } else if (Take("/")) {
                value /= Power();
            } else if (Take("%")) {
                // The remainder takes the sign of the left side: -7 % 3 gives -1.
                value = std::fmod(value, Power());
            } else {
                return value;
            }
        }
    }

    // The minus binds more loosely than the power, so -2 ^ 2 is -4. The exponent recurses, which
    // makes 2 ^ 3 ^ 2 equal 2 ^ 9 and allows 2 ^ -1.
    float Power() {
        if (Take("-")) return -Power();
        const float base = Atom();
        return Take("^") ? std::pow(base, Power()) : base;
    }

    float Atom() {
        if (Take("(")) {
            const float value = Comparison();
            Expect(")");
            return value;
        }
        // Letters are caught before from_chars, which would read "inf" and "nan" as numbers. The
        // Take above has already skipped the spaces.
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0]))) return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail("expected a number");
        rest.remove_prefix(end - rest.data());
        return value;
    }

    float Named() {
        size_t length = 0;
        while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length]))) ++length;
        const std::string_view name = rest.substr(0, length);
        rest.remove_prefix(length);
        if (Take("(")) {
            std::vector<float> arguments{Comparison()};
            while (Take(",")) arguments.push_back(Comparison());
            Expect(")");
            return Call(name, arguments);
        }
        const RecipeJson* value = scope.Find(name);
        if (!value) Fail(fmt::format("unknown name {}", name));
        return scope.Number(*value);
    }

    float Call(std::string_view name, const std::vector<float>& x) {
        // Name and argument count must both match, which lets "rand" have two forms: rand(2) spans
        // -2 to 2, and rand(1, 3) spans 1 to 3.
        const auto is = [&](std::string_view function, size_t count) { return name == function && x.size() == count; };
        if (is("sin", 1)) return std::sin(glm::radians(x[0]));
        if (is("cos", 1)) return std::cos(glm::radians(x[0]));
        if (is("abs", 1)) return std::abs(x[0]);
        if (is("floor", 1)) return std::floor(x[0]);
        if (is("min", 2)) return std::min(x[0], x[1]);
        if (is("max", 2)) return std::max(x[0], x[1]);
        if (is("mix", 3)) return glm::mix(x[0], x[1], x[2]);
        if (is("rand", 1)) return glm::mix(-x[0], x[0], scope.Chance());
        if (is("rand", 2)) return glm::mix(x[0], x[1], scope.Chance());
        Fail(fmt::format("no function {} of {} arguments", name, x.size()));
    }

    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    // Leading spaces are dropped even when the token is not there, so a caller may look at rest[0]
    // after a failed Take.
    bool Take(std::string_view token) {
        SkipSpaces();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(fmt::format("expected {}", token));
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{} in \"{}\"", reason, text));
    }

    std::string_view text;
    std::string_view rest;
    Scope& scope;
};

} // namespace

float EvaluateFormula(std::string_view text, Scope& scope) {
    return FormulaReader(text, scope).Read();
}
