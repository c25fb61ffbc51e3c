// The whole game over a table folder that something outside it damaged.

#include <limits>
#include <map>

#include "app/ScriptedRunTest.h"
#include "data/save/FileAccesser.h"
#include "data/save/TableFileInfo.h"
#include "data/tables/Packer.h"

namespace {

using DamagedTablesTest = ScriptedRunTest;

TEST_F(DamagedTablesTest, TheShippedCopyTakesThePlaceOfADamagedTableAndThePatchesComeAgain) {
    ASSERT_TRUE(Play("include skip-tutorial.play"));
    const std::filesystem::path tables = "Resources/Text";
    const std::string friends = Read(tables / "FriendsInfo.bytes");
    // The tables break in different ways: foreign bytes, a stream cut in the middle, a file of
    // another format and an empty file.
    const std::pair<std::string, std::string> damages[] = {
        {"SkillInfo.bytes", "garbage"},
        {"FriendsInfo.bytes", friends.substr(0, friends.size() / 2)},
        {"LanguagePack.bytes", "\x89PNG\r\n\x1a\n not the texts"},
        {"LanguagePack.bytes", ""},
    };
    // Counts the damages per table, since a kept copy takes the next number for its name: the
    // second damage to LanguagePack.bytes is expected under ".unreadable-2", the first one to each
    // table under ".unreadable-1".
    std::map<std::string, int> setAside;
    for (const auto& [name, damaged] : damages) {
        const std::string aside = name + ".unreadable-" + std::to_string(++setAside[name]);
        SCOPED_TRACE(aside);
        const std::string whole = Read(tables / name);
        Write(tables / name, damaged);
        // The stored 3600 and 25 claim patches that the shipped copy does not contain. They must
        // fall back to 3500 and 20, or the game would not ask for those patches again.
        ASSERT_TRUE(FileAccesser::SaveToFile(folder / "TableFileInfo.bin", TableFileInfo{3600, 25}));
        // Errors are checked after the restart, when the game starts from the table that the first
        // start put back.
        EXPECT_TRUE(Play(R"(
            include steps/return.play
            expect wallet.Gem == 20
            restart
            include steps/return.play
            expect wallet.Gem == 20
            expect errors == 0
        )"));
        EXPECT_EQ(Read(tables / name), whole);
        EXPECT_EQ(Read(tables / aside), damaged);
        TableFileInfo versions;
        FileAccesser::LoadToMemory(folder / "TableFileInfo.bin", versions);
        EXPECT_EQ(std::pair(versions.Revision, versions.LocalizeVersion), std::pair(3500, 20));
    }
}

TEST_F(DamagedTablesTest, AStoredVersionPastTheServersCountsAsDamagedAndThePatchesComeAgain) {
    ASSERT_TRUE(Play("include skip-tutorial.play"));
    const std::filesystem::path tables = "Resources/Text";
    const std::string shippedTexts = Read(tables / "LanguagePack.bytes");
    std::string patchedTexts = shippedTexts;
    // Without the label in the texts, find gives npos and replace throws, so the test cannot go on
    // with an unchanged patch.
    patchedTexts.replace(patchedTexts.find(";Explore;"), 9, ";Wander;");
    PackEntries tablePack, textPack;
    // Patch 3601 carries SkillInfo as shipped, while patch 21 changes a label that can be seen on
    // the screen.
    tablePack["SkillInfo.bytes"] = Packer::UnwrapTable(ReadBytes(folder / tables / "SkillInfo.bytes"));
    textPack["LanguagePack.bytes"] = Bytes(patchedTexts.begin(), patchedTexts.end());
    Write("services/patches/3601.pack", AsText(Packer::WriteTablePack(tablePack)));
    Write("services/patches/21.zpack", AsText(Packer::WriteLocalizePack(textPack)));

    constexpr int FAR = std::numeric_limits<int>::max();
    const struct {
        TableFileInfo Stored;
        const char* Label;
    } cases[] = {
        {{FAR, 21}, "Wander"},
        {{3601, FAR}, "Wander"},
        // Those of the server's patches, which do not come again.
        {{3601, 21}, "Explore"},
    };
    // One version out of range voids both. With FAR and 21 the text version alone looks current,
    // yet "Wander" must appear, so the text patch was fetched again.
    for (const auto& [stored, label] : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", stored.Revision, stored.LocalizeVersion));
        // Each round begins with the shipped label, so "Wander" has to come from a patch applied
        // in that round.
        Write(tables / "LanguagePack.bytes", shippedTexts);
        ASSERT_TRUE(FileAccesser::SaveToFile(folder / "TableFileInfo.bin", stored));
        EXPECT_TRUE(Play(fmt::format(R"(
            include steps/return.play
            expect "{}"
            expect errors == 0
        )",
                                     label)));
        TableFileInfo versions;
        FileAccesser::LoadToMemory(folder / "TableFileInfo.bin", versions);
        EXPECT_EQ(std::pair(versions.Revision, versions.LocalizeVersion), std::pair(3601, 21));
    }
}

} // namespace
