/*
 * Logs in against files laid out on disk, then compares the table folder and the recorded revision
 * with what is expected. Both login tests run the scene twice, since the second login meets the
 * files and the revision that the first one left. NetworkManager sits on a node of its own, so its
 * revision outlasts the destroyed scene.
 */
#include "data/common/PathBinder.h"
#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "engine/input/Screen.h"
#include "flow/FlowTest.h"
#include "flow/scenes/ZQLoginScene.h"
#include "flow/scenes/ZQProcess.h"
#include "services/bridge/NativePlugin.h"
#include "services/facade/APIManager.h"
#include "services/server/NetworkManager.h"
#include "ui/main/menu/GraphicsOption.h"

namespace {

/// The platform's two lasting objects are there but asleep, so nothing leaves the process.
class OpeningTest : public FlowTest {
protected:
    OpeningTest() {
        Node& platform = Node::Create("Platform");
        // Put to sleep before the components are added, so that neither joins an active node.
        platform.SetActive(false);
        NativePlugin::Instance = platform.Add<NativePlugin>();
        APIManager::Instance = platform.Add<APIManager>();
    }
    ~OpeningTest() override { Folders::Shipped = shipped; }

    /// Runs the login scene as far as its consent panel.
    void LogIn() {
        Node& panel = Node::Create("Consent");
        // Hidden first, so finding it active two seconds later proves that the scene opened it.
        panel.SetActive(false);
        Node& scene = Node::Create("Login");
        scene.Add<ZQLoginScene>().ConsentPanel = panel;
        RunSeconds(2);
        EXPECT_TRUE(panel.IsActive());
        scene.Destroy();
    }

    // Read while the fixture is being built, before a test can point the folder elsewhere, so the
    // destructor can put it back.
    const std::filesystem::path shipped = Folders::Shipped;
};

TEST_F(OpeningTest, LoginReplacesOutdatedTablesKeepsPatchedOnesAndSurvivesBrokenShippedFiles) {
    Folders::Shipped = folder / "shipped";
    const auto source = PathBinder::StreamingAssetsPath();
    const auto tables = PathBinder::TableDataPath();
    const std::string table(AsText(Packer::WrapTable(AsBytes("ciphertext"))));
    Write(source / "AdsInfo.bytes", table);
    // This is no wrapped table, so it must not reach the table folder, nor keep the other files
    // from being copied.
    Write(source / "BuffInfo.bytes", "no table");
    Write(source / "LanguagePack.bytes", "shipped");
    Write(tables / "LanguagePack.bytes", "outdated");
    Node::Create("Network").Add<NetworkManager>();

    LogIn();
    EXPECT_EQ(Read(tables / "LanguagePack.bytes"), "shipped");
    EXPECT_FALSE(std::filesystem::exists(tables / "BuffInfo.bytes"));
    EXPECT_EQ(NetworkManager::Instance->Revision(), 3500);
    EXPECT_TRUE(std::filesystem::exists(PathBinder::TableFileInfoPath()));

    Write(tables / "LanguagePack.bytes", "patched");
    std::filesystem::remove(tables / "AdsInfo.bytes");
    // The revision is 3500 by now, so the differing text stays, while the removed file is copied
    // again.
    LogIn();
    EXPECT_EQ(Read(tables / "LanguagePack.bytes"), "patched");
    EXPECT_EQ(Read(tables / "AdsInfo.bytes"), table);
}

TEST_F(OpeningTest, LoginSetsDamagedTablesAsideForTheShippedOnesAndKeepsThePatchedOnes) {
    const auto tables = PathBinder::TableDataPath();
    const std::string patched(
        AsText(Packer::WrapTable(Encryption::AESEncrypt128(AsBytes("1;Gem;5;60#"), Encryption::TablePassword()))));
    Node::Create("Network").Add<NetworkManager>();
    LogIn();
    Write(tables / "AdsInfo.bytes", patched);
    Write(tables / "SkillInfo.bytes", "damaged");
    // Number 1 is taken, so the newly damaged file has to become number 2 and leave this one as it
    // is.
    Write(tables / "SkillInfo.bytes.unreadable-1", "damaged before");
    NetworkManager::Instance->SetRevision(3600);

    LogIn();
    EXPECT_EQ(Read(tables / "AdsInfo.bytes"), patched);
    EXPECT_EQ(Read(tables / "SkillInfo.bytes"), Read(PathBinder::StreamingAssetsPath() / "SkillInfo.bytes"));
    EXPECT_EQ(Read(tables / "SkillInfo.bytes.unreadable-1"), "damaged before");
    EXPECT_EQ(Read(tables / "SkillInfo.bytes.unreadable-2"), "damaged");
    EXPECT_EQ(NetworkManager::Instance->Revision(), 3500);
}

TEST_F(OpeningTest, TheGraphicsOptionScalesTheWindowsSizeHoweverOftenItIsApplied) {
    using enum Enum_GraphicsOption;
    // Low comes twice because scaling the current width instead of the window's would give 320 the
    // second time. Medium is two thirds of 1280, cut to 853, although the width before it is 640.
    for (const auto& [quality, width] : {std::pair{Low, 640}, {Low, 640}, {Medium, 853}, {High, 1280}}) {
        GraphicsOption::SelectQuality = quality;
        ZQProcess::ApplyGraphicsOption();
        EXPECT_EQ(Screen::Width(), width);
    }
}

} // namespace
