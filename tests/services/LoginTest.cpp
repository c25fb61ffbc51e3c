/*
 * Drives the login chain and checks which patches reach the disk, which versions are stored and
 * that the scene changes once. RunChain launches the game, hands SendLogin a counting routine in
 * place of the scene change, and runs frames. StartServers serves packs from the test's folder,
 * while StartFake answers with texts chosen by the test, to try malformed, missing and stalled
 * answers. StoredVersions reads back what the chain saved.
 */
#include <fmt/core.h>

#include <latch>

#include "data/save/FileAccesser.h"
#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"
#include "services/ServicesTest.h"

namespace {

Routine Count(int* count) {
    ++*count;
    co_return;
}

Bytes Pack(Bytes (*write)(const PackEntries&), const std::string& name, std::string_view content) {
    PackEntries entries;
    entries[name] = Bytes(content.begin(), content.end());
    return write(entries);
}

// Patches that load, and their contents as they arrive in the table folder.
constexpr std::string_view ADS = "1;Gem;5;60#";
constexpr std::string_view TEXTS = "greeting;안녕;Hello;;;;;;#";
// Must stay above TABLE_PACK, which is built from it: constants of one file are initialised in the
// order they are defined. Tables are encrypted before packing, texts are not.
const Bytes ADS_CIPHER = Encryption::AESEncrypt128(AsBytes(ADS), Encryption::TablePassword());
const std::string TABLE_PACK(AsText(Pack(Packer::WriteTablePack, "AdsInfo.bytes", AsText(ADS_CIPHER))));
const std::string TEXT_PACK(AsText(Pack(Packer::WriteLocalizePack, "LanguagePack.bytes", TEXTS)));

class LoginTest : public ServicesTest {
protected:
    /// Runs the login scene's chain, and gives the number of scene changes.
    int RunChain(double seconds = 1) {
        Launch();
        int changes = 0;
        NetworkManager::Instance->SendLogin(Count(&changes));
        Run(seconds);
        return changes;
    }

    /// One server for both roles. It answers a path with the text given here, where "PORT" stands for its port.
    void StartFake(std::map<std::string, std::string> answers) {
        fake.reset();
        // Keeps an answer the test gave for this path, and otherwise names this same server as the
        // game server of group QA.
        answers.try_emplace("/api/ServiceGroup", R"({"1":"QA","2":"127.0.0.1","3":PORT})");
        fake.emplace(0, [this, answers](const HttpListener::Request& request) -> std::optional<std::string> {
            if (!answers.contains(request.Path)) return std::nullopt;
            std::string body = answers.at(request.Path);
            // Blocks the server's thread until TearDown opens the latch; without that it would
            // wait for ever.
            if (body == "STALL") testOver.wait();
            // Filled in per request, since the port is not known until the listener exists. The
            // loop replaces each occurrence, and a version answer may hold two.
            for (size_t at; (at = body.find("PORT")) != body.npos;) body.replace(at, 4, std::to_string(fake->Port()));
            return body;
        });
        ServiceSettings::Current.VersionServerPorts.fill(fake->Port());
    }

    void TearDown() override { testOver.count_down(); }

    static std::pair<int, int> StoredVersions() {
        TableFileInfo info;
        FileAccesser::LoadToMemory(PathBinder::TableFileInfoPath(), info);
        return {info.Revision, info.LocalizeVersion};
    }

    // Declared before the listener, so it is destroyed after it and a handler never waits on a
    // dead latch.
    std::latch testOver{1};
    std::optional<HttpListener> fake;
};

TEST_F(LoginTest, TheNewestPatchesArriveOnceEvenWhenAnUpdateIsDemanded) {
    Write("server/patches/3501.pack", "older and never fetched");
    Write("server/patches/3502.pack", TABLE_PACK);
    Write("server/patches/21.zpack", TEXT_PACK);
    // 0.0.10 is above the 0.0.7 that the support mail carries only when the parts are compared as
    // numbers; as text it would sort below.
    StartServers(R"({"minimumVersion": "0.0.10"})");

    EXPECT_EQ(RunChain(), 1);
    EXPECT_TRUE(NetworkManager::IsForceUpdateVersion);
    EXPECT_EQ(StoredVersions(), std::pair(3502, 21));
    // The table is stored still wrapped and encrypted, the texts below as plain bytes.
    EXPECT_EQ(Packer::UnwrapTable(ReadBytes(PathBinder::TableDataPath() / "AdsInfo.bytes")), ADS_CIPHER);
    EXPECT_EQ(AsText(ReadBytes(PathBinder::TableDataPath() / "LanguagePack.bytes")), TEXTS);

    EXPECT_EQ(RunChain(), 1);
    // One download for each of the two packs, both from the first run. The second finds the stored
    // versions up to date.
    EXPECT_EQ(CountLines("Download size"), 2);
}

TEST_F(LoginTest, AnUnusableAnswerSetsNothingAndTheSceneChangesOnce) {
    // The last body is complete but names an unknown group, so the name alone must be enough to
    // reject it.
    for (const char* body : {"", "null", "<html>", "{}", R"({"1":7})", R"({"1":"Beta","2":"127.0.0.1","3":PORT})"}) {
        StartFake({{"/api/ServiceGroup", body}});
        EXPECT_EQ(RunChain(), 1) << body;
        EXPECT_FALSE(NetworkManager::IsCheckServiceGroup) << body;
    }
    StartFake({{"/api/Version", "[51]"}});
    EXPECT_EQ(RunChain(), 1);
    EXPECT_EQ(NetworkManager::ServiceGroupType, ServiceGroupString::QA);
    EXPECT_FALSE(NetworkManager::IsCheckVersion);

    fake.reset();
    EXPECT_EQ(RunChain(), 1) << "with nobody listening";
}

TEST_F(LoginTest, ABadPatchKeepsItsOldVersionAndTheOtherStillArrives) {
    Write("local.pack", TABLE_PACK);
    const std::string server = "http://127.0.0.1:PORT/";
    const struct {
        std::string Tables, Texts;
        // The version expected after the row. Rows share one folder, so the 21 stored by the third
        // must survive the two after it.
        int TextVersion;
    } cases[] = {
        {server + "missing", server + "latest.zpack", 0},
        {server + "empty", server + "20.zpack", 0},
        {server + "rubbish", server + "21.zpack?v=1", 21},
        {"file://" + (folder / "local.pack").string(), "", 21},
        // Packs that unpack, of tables that do not load.
        {server + "undecryptable", server + "22.zpack", 21},
    };
    for (const auto& [tablesUrl, textsUrl, textVersion] : cases) {
        StartFake(
            {{"/api/Version", fmt::format(R"({{"1":4000,"2":"{}","5":"{}"}})", tablesUrl, textsUrl)},
             {"/empty", ""},
             {"/rubbish", "rubbish"},
             {"/latest.zpack", TEXT_PACK},
             {"/20.zpack", "rubbish"},
             {"/21.zpack", TEXT_PACK},
             {"/undecryptable", std::string(AsText(Pack(Packer::WriteTablePack, "AdsInfo.bytes", "cipher")))},
             {"/22.zpack", std::string(AsText(Pack(Packer::WriteLocalizePack, "LanguagePack.bytes", "no cells")))}});
        EXPECT_EQ(RunChain(), 1) << tablesUrl;
        // The answers promise revision 4000, but none of these table packs loads, so the revision
        // stays 0 while the texts advance on their own.
        EXPECT_EQ(StoredVersions(), std::pair(0, textVersion)) << tablesUrl;
        EXPECT_FALSE(std::filesystem::exists(PathBinder::TableDataPath() / "AdsInfo.bytes")) << tablesUrl;
    }
    EXPECT_EQ(AsText(ReadBytes(PathBinder::TableDataPath() / "LanguagePack.bytes")), TEXTS);
}

TEST_F(LoginTest, FramesGoOnWhileADownloadStallsAndItIsGivenUpAfter15Seconds) {
    StartFake({{"/api/Version", R"({"1":4000,"2":"http://127.0.0.1:PORT/pack"})"}, {"/pack", "STALL"}});
    Launch();
    int changes = 0;
    NetworkManager::Instance->SendLogin(Count(&changes));
    Run(14.5);
    // Run returning at all shows that frames go on during the stall. No change at 14.5 s and one
    // at 15.5 s put the limit between them.
    EXPECT_EQ(changes, 0);
    Run(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(LoginTest, TheLoopOutlastsFailuresAndNeverCreatesAnAccount) {
    StartFake({{"/api/ServiceGroup", R"({"1":"Beta"})"}});
    Reachability::SetDisconnected(true);
    LaunchGarden();
    // Without a connection the loop does not even try, so no failure is logged.
    EXPECT_EQ(CountLines("failed ServiceGroup 1"), 0);
    Reachability::SetDisconnected(false);
    Run(6);
    // Exactly two failures in 6 s: the loop tries again, but with a pause rather than on each
    // frame.
    EXPECT_EQ(CountLines("failed ServiceGroup 1"), 2);

    // Working servers replace the fake one without a new launch, so the running loop has to
    // recover by itself.
    StartServers();
    Run(10);
    EXPECT_TRUE(NetworkManager::IsCheckVersion);
    EXPECT_EQ(Save().UserAccountInfo.AccountID, 0);
    // The save has no account, so the loop checks the version and stops short of a login.
    EXPECT_EQ(logins, 0);
}

} // namespace
