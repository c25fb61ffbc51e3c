/*
 * Checks three helpers on their own: big numbers, the debug logger's filters and the file
 * manager's handling of failures. The last two are judged by the exact log lines that the fixture
 * collected.
 */
#include "data/DataTest.h"
#include "data/common/IGNumber.h"
#include "data/common/ZQDebug.h"
#include "data/save/ZQFileManager.h"
#include "engine/scene/Node.h"

namespace {

using namespace testing;

using HelpersTest = DataTest;

TEST_F(HelpersTest, BigNumbersComputeAndPrint) {
    EXPECT_EQ(IGNumber(999).ConvertToString(), "999");
    // A letter stands for a power of 1000 and decimals are cut, not rounded: 12,345,678 is
    // 12.345678 million, B being the second power. 10^81 is the 27th, one past Z, hence AA.
    EXPECT_EQ(IGNumber(12'345'678).ConvertToString(), "12.345B");
    IGNumber huge = IGNumber::PowerOf(10, 81);
    EXPECT_EQ(huge.ConvertToString(), "1.000AA");
    EXPECT_EQ((huge / 4 * 3 + IGNumber(1)).ConvertToString(), "750.000Z");
    EXPECT_EQ(huge.CompareTo(huge * 1.5), -1);
    // Too large for a decimal, the value stops at the maximum of 96 bits.
    EXPECT_TRUE(huge.ToDecimal() == (__int128{1} << 96) - 1);
    EXPECT_ANY_THROW(huge.Divide(0));
    huge.CopyFrom(-7.9f);
    // Half of -7.9 is -3.95, and the cut goes toward zero, not down to -4.
    EXPECT_EQ(huge.Divide(2).GetFloat(), -3);
}

TEST_F(HelpersTest, TheDebugLoggerFiltersByCategoryAndMode) {
    ZQDebug::Log("masked", ZQDebug::eCategory::Buff);
    ZQDebug::Log("shown", ZQDebug::eCategory::Renderer);
    ZQDebug::m_LogMode = ZQDebug::eLogMode::ReleaseNonLog;
    ZQDebug::LogC("silent", "red");
    // The mode is static and would stay silent for later tests.
    ZQDebug::m_LogMode = ZQDebug::eLogMode::Debug;
    EXPECT_THAT(log, ElementsAre("<color=white>shown</color>\n"));
}

TEST_F(HelpersTest, TheFileManagerLogsAFailureAndPassesItOn) {
    auto& files = Node::Create("Files").Add<ZQFileManager>();
    std::vector<int> numbers;
    files.Serialize_SaveFile(folder / "list", std::vector{4, 2});
    files.Deserialize_LoadFile(folder / "list", numbers);
    EXPECT_THROW(files.Deserialize_FromWWW(AsBytes("junk"), numbers), NrbfError);
    EXPECT_THAT(numbers, ElementsAre(4, 2));
    EXPECT_THAT(log, ElementsAre(StartsWith("Failed to deserialize. Reason: ")));
}

} // namespace
