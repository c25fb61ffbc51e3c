/*
 * Checks the conversions between game values and the texts shown to the player: amounts, versions,
 * translations and enum names. The translations come from the shared tables and the static
 * SelectCode, so each lookup depends on what was loaded and selected before it.
 */
#include <limits>

#include "data/DataTest.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"

namespace {

using namespace testing;
using Language = LocalLanguageManager;

using TextTest = DataTest;

TEST_F(TextTest, AmountsRoundInDecimalWithAUnitPerThousand) {
    using Limits = std::numeric_limits<double>;
    // clang-format off
    const std::pair<double, const char*> cases[] = {
        {0.5, "0"}, {-0.99, "0"}, {1, "1"}, {100.7, "100"}, {-999.99, "-999"}, {999.99999, "1A"}, {1000, "1A"},
        {1005, "1.01A"}, {1125, "1.13A"}, {1004.9996, "1.01A"}, {1500, "1.50A"}, {-2500, "-2.50A"}, {999999, "1000A"},
        {1234567, "1.23B"}, {12e9, "12C"}, {1e78, "1Z"}, {1e81, "1AA"}, {1e159, "1BA"}, {Limits::max(), "179.77CX"},
        {-Limits::infinity(), "Infinity"}, {Limits::quiet_NaN(), "0"}};
    // clang-format on
    for (const auto& [amount, text] : cases) EXPECT_EQ(ExtensionMethods::ToCurrencyString(amount), text);
    EXPECT_THAT(log, ElementsAre("Failed - ToCurrencyString(NaN)"));
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(2e6, ExtensionMethods::CurrencyType::SI), "2M");
    EXPECT_EQ(ExtensionMethods::SI.back(), "DP");

    EXPECT_EQ(ExtensionMethods::ToCurrencyDouble("-1.50B"), -1.5e6);
    // The first text has no number, and the unit of the second is beyond the range of a double.
    for (const char* text : {"AB", "3ZZ"}) EXPECT_ANY_THROW(ExtensionMethods::ToCurrencyDouble(text));
}

TEST_F(TextTest, VersionsHaveThreeNumbers) {
    // The parts are weighted 10,000,000, 10,000 and 1, so versions compare as numbers while the
    // second stays below 1000 and the third below 10,000. 0 stands for a malformed version.
    EXPECT_EQ(ExtensionMethods::MakeVersion("1.2.3"), 10'020'003u);
    for (const char* text : {"", "1.2", "1.2.3.4", "1.x.3"}) EXPECT_EQ(ExtensionMethods::MakeVersion(text), 0u);
}

TEST_F(TextTest, TextsFollowTheLanguageAndMissingKeysAreRemembered) {
    TableDataManager::LoadTexts({{"LanguagePack",
                                  "hello;안녕;Hi\\nthere\n\\;konnichiwa;;;;;#"
                                  "ability_name_skillpowerup;;{0} power;;;;;;#skill_name_2;;Rain;;;;;;"}});
    Language::SelectCode = Language::CountryCode::KR;
    EXPECT_EQ(Language::GetLocalString("hello"), "안녕");
    Language::SelectCode = Language::CountryCode::JP;
    // JP gets the second text column, not the third. The two characters \n become a line break,
    // while a lone backslash at the end stays.
    EXPECT_EQ(Language::GetLocalString("hello"), "Hi\nthere\n\\");
    // Keys are case-sensitive, and a missing one is returned as its own text.
    EXPECT_EQ(Language::GetLocalString("Hello"), "Hello");
    EXPECT_THAT(Language::MissingKeys(), AllOf(Contains("Hello"), Not(Contains("hello"))));

    const TableHeader_FriendsInfo row{.AbilityType = Enum_Ability::SkillPowerUp, .TargetID = 2};
    // The template "{0} power" is filled with the name of skill 2.
    EXPECT_EQ(ExtensionMethods::ToAbilityNameString(&row), "Rain power");
}

TEST_F(TextTest, KindsConvertToTheirNamesakes) {
    for (const EnumMember& member : EnumMembers<Enum_UserPropertyType>()) {
        const auto property = static_cast<Enum_UserPropertyType>(member.Value);
        const Enum_RewardType reward = ExtensionMethods::ConvertToRewardType(property);
        EXPECT_EQ(EnumName(reward), member.Name);
        EXPECT_EQ(ExtensionMethods::ConvertToProperty(reward), property);
    }
    EXPECT_EQ(ExtensionMethods::ConvertToProperty(Enum_ResourceType::Max), Enum_UserPropertyType::Max);
    EXPECT_EQ(ExtensionMethods::ConvertToResourceType(Enum_UserPropertyType::Gem), Enum_ResourceType::None);
}

} // namespace
