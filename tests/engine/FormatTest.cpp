/*
 * Pins down text formatting, enum names, dates and number conversion by comparing results with
 * fixed values. The tests are independent of one another, and several run through a table of
 * inputs. Many inputs sit where a conversion is at its limits: halves, gaps, overflow, NaN and
 * malformed text.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace {
// Unlisted values count on from the one before: First is 0 and Next is 11.
NAMED_ENUM(eSample, None = -1, First, Tenth = 10, Next);
}

TEST(FormatTest, FillsPatterns) {
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}-{0:D2}:{0:000}", 7, "a", "unused"), "a-07:007"},
        {Format("{0:F2} {1:F2} {2:F0}", 1.005, -0.001, 999.5), "1.01 0.00 1000"},
        {Format("{0:N2} {1:0.##}", 1234567.891, 2.5f), "1,234,567.89 2.5"},
        {Format("{0:G5} {1:G5} {2}", 1234.567, 1234567.0, 0.1f), "1234.6 1.2346E+06 0.1"},
        {Format("{ {x} {3} } {0", 1), "{ {x} {3} } {0"},
        {Format("{0} {1} {2}", true, eSample::Next, INT64_MIN), "True Next -9223372036854775808"},
    };
    // Among these, 1.005 becomes 1.01 although the nearest double lies just below it, -0.001 loses
    // its sign, and placeholders that are malformed or lack an argument stay as written.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, EnumerationsKeepTheirDeclaredValues) {
    EXPECT_EQ(ParseEnum<eSample>("None"), eSample::None);
    EXPECT_EQ(ParseEnum<eSample>("Next"), eSample::Next);
    EXPECT_EQ(ParseEnum<eSample>("first"), std::nullopt);
    // 5 falls in the gap between First and Tenth, so it has no name.
    EXPECT_EQ(EnumName(static_cast<eSample>(5)), "");
}

TEST(FormatTest, DatesCountFromYearOne) {
    // A tick is 100 nanoseconds: 62,135,596,800 seconds lie between year 1 and 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58Z")->AddSeconds(3).ToString("yyMMdd_HHmmss"), "240301_000001");
    EXPECT_TRUE(DateTime().AddDays(-1).IsNever());
    for (const char* bad : {"", "2025-02-29", "2025-01-01 25:00", "2025-01-01x"}) EXPECT_FALSE(DateTime::Parse(bad));
}

TEST(FormatTest, NumbersHoldAtTheirEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(1e300), INT32_MAX);
    EXPECT_EQ(Truncate(-1e300), INT32_MIN);
    EXPECT_EQ(Truncate<int64_t>(9.3e18), INT64_MAX);
    EXPECT_EQ(Truncate(nan), 0);
    EXPECT_EQ(Clamp01(static_cast<float>(nan)), 0);
    EXPECT_EQ(Clamp(2, 3, 1), 3) << "with the bounds crossed, the lower is tried first";
    // 5 is not below 3, so the upper bound of 1 decides.
    EXPECT_EQ(Clamp(5, 3, 1), 1);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1), 2);
}

TEST(FormatTest, RoundingTakesAHalfToTheEvenNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, int> cases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},   {12.5, 12}, {13.5, 14},         {12.49, 12},         {12.51, 13},
        {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {nan, 0},   {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {HUGE_VAL, INT32_MAX}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;

    // A friend's share in percent, worked out from its factor as the game stores it, in single precision.
    const std::pair<float, int> shares[] = {{1.125f, 12}, {1.12f, 12},  {1.13f, 13},
                                            {1.15f, 15},  {1.375f, 38}, {1.0625f, 6}};
    // 1.125f gives exactly 12.5, a tie that goes to 12, and 1.375f gives 37.5, which goes to 38;
    // 1.15f is inexact but must still come to 15.
    for (const auto& [factor, percent] : shares) EXPECT_EQ(RoundHalfEven((factor - 1) * 100), percent) << factor;
    EXPECT_EQ(RoundHalfEven<int64_t>(9.3e18), INT64_MAX);
}
