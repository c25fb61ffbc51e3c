/*
 * Checks the words that describe a reward, from its amount or buff id through the language table
 * to the coloured text. The first text is made before a TextColor exists and has no colour.
 */
#include "data/DataTest.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/LocalLanguageManager.h"
#include "data/text/TextColor.h"
#include "engine/scene/Node.h"

namespace {

using RewardTextsTest = DataTest;

TEST_F(RewardTextsTest, RewardsAreDescribedInTheirColours) {
    using enum Enum_RewardType;
    LocalLanguageManager::SelectCode = LocalLanguageManager::CountryCode::US;
    TableDataManager::LoadTexts({{"LanguagePack", "res_name_red;;Red;;;;;;#title;;Sunshine;;;;;;"},
                                 {"BuffInfo", "10001;BoostRed;True;2;60;True;;title"}});
    EXPECT_EQ(ExtensionMethods::TakeRewardItemLocalText(Red, 1500), "Red 1.50A");

    TextColor& colors = Node::Create("Colors").Add<TextColor>();
    colors.Colors.front() = "[red]";
    colors.Colors.back() = "[gray]";
    // The id arrives as a number and is cut to 10001. The last argument picks the last colour
    // instead of the first.
    EXPECT_EQ(ExtensionMethods::TakeRewardItemLocalText(Buff, 10001.9, true), "[gray]\"Sunshine\"");
    // Two hours of 3600 s at an income of 1 are 7200, written as 7.20A.
    EXPECT_EQ(ExtensionMethods::TakeRewardItemLocalText(TimeRed, 2), "[red]Red 7.20A") << "no income counts as 1";
    // Buff is among these because no BuffInfo row has the id 3.
    for (Enum_RewardType wordless : {Production, RandomBox, Package, Buff, Friend, Plant, Max}) {
        EXPECT_EQ(ExtensionMethods::TakeRewardItemLocalText(wordless, 3), "") << EnumName(wordless);
    }
}

} // namespace
