// The whole game over a table folder that something outside it damaged.

#include <map>

#include "app/ScriptedRunTest.h"
#include "data/save/FileAccesser.h"
#include "data/save/TableFileInfo.h"

namespace {

using DamagedTablesTest = ScriptedRunTest;

TEST_F(DamagedTablesTest, TheShippedCopyTakesThePlaceOfADamagedTableAndThePatchesComeAgain) {
    ASSERT_TRUE(Play("include skip-tutorial.play"));
    const std::filesystem::path tables = "Resources/Text";
    const std::string friends = Read(tables / "FriendsInfo.bytes");
    const std::pair<std::string, std::string> damages[] = {
        {"SkillInfo.bytes", "garbage"},
        {"FriendsInfo.bytes", friends.substr(0, friends.size() / 2)},
        {"LanguagePack.bytes", "\x89PNG\r\n\x1a\n not the texts"},
        {"LanguagePack.bytes", ""},
    };
    std::map<std::string, int> setAside;
    for (const auto& [name, damaged] : damages) {
        const std::string aside = name + ".unreadable-" + std::to_string(++setAside[name]);
        SCOPED_TRACE(aside);
        const std::string whole = Read(tables / name);
        Write(tables / name, damaged);
        ASSERT_TRUE(FileAccesser::SaveToFile(folder / "TableFileInfo.bin", TableFileInfo{3600, 25}));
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

} // namespace
