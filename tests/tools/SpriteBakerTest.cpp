/*
 * Turns small SVG sources into sprites and checks what gets drawn and how faults are reported. The
 * fixture makes a folder of its own, each test writes sources into it, and
 * SpriteSource::ReadFolder reads them back; Draw then renders one sprite at a given scale.
 */
#include "bake/sprites/SpriteBaker.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/sprites/SpriteSource.h"

namespace {

class SpriteBakerTest : public testing::Test {
protected:
    SpriteBakerTest() { std::filesystem::create_directories(folder); }
    ~SpriteBakerTest() override { std::filesystem::remove_all(folder); }

    // Initialised before the constructor body that creates the folder; the process id keeps test
    // processes that run side by side apart.
    const std::filesystem::path folder = testing::TempDir() + "skyvine-sprites-" + std::to_string(getpid());
};

TEST_F(SpriteBakerTest, DrawsEachSpriteAloneWithTheSharedStyles) {
    WriteFile(folder / "_style.svg", "<svg><style>.warm { fill: #F00 }</style></svg>");
    WriteFile(folder / "a.svg", R"(<svg data-size="8"><!-- <g id="old"/> -->
        <g id="half" data-border="2 1"><rect id="inner" class="warm" width="4" height="8"/></g>
        <rect id="wide" data-size="16 8" width="16" height="8" fill="#00F"/></svg>)");

    const auto sprites = SpriteSource::ReadFolder(folder);
    // Neither "inner", nested in "half", nor "old", inside the XML comment, counts as a sprite.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_THAT(sprites[0].Border, testing::ElementsAre(2, 1, 2, 1));
    const Picture half = sprites[0].Draw(2);
    // At scale 2 the 4 wide rect covers columns 0 to 7, so column 9 lies outside it.
    EXPECT_EQ(half.At(7, 8), Picture::Pixel(255, 0, 0, 255));
    EXPECT_EQ(half.At(9, 8), Picture::Pixel(255, 0, 0, 0)) << "clear, but red, so that no dark fringe shows";
    EXPECT_EQ(sprites[1].Draw(2).Width, 32);
}

TEST_F(SpriteBakerTest, ABadSourceFailsWithItsFile) {
    for (const char* source : {R"(<svg><g id="unsized"/></svg>)", R"(<svg data-size="8"><g id="a"/><g id="a"/></svg>)",
                               R"(<svg data-size="8"><g id="a" data-border="5"/></svg>)", R"(<svg><g id="open">)",
                               R"(<svg data-size="8"><g id="a" x=unquoted/></svg>)"}) {
        WriteFile(folder / "bad.svg", source);
        EXPECT_THAT([&] { SpriteSource::ReadFolder(folder).at(0).Draw(1); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bad.svg")))
            << source;
    }
}

} // namespace
