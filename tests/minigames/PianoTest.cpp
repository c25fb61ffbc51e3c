/*
 * Plays notes on the piano and watches whether they start a song. Most tests hand letters straight
 * to the piano; one presses a key through the camera and the picking code instead. The piano
 * collects the letters it is given, and the tests read that string, the mode and the log.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "flow/FlowTest.h"
#include "minigames/piano/ZQInput_InGame_Piano.h"
#include "minigames/piano/ZQPiano.h"
#include "scenes/minigames/MiniGames.h"

namespace {

using testing::ElementsAre;

class PianoTest : public FlowTest {
protected:
    PianoTest() {
        // Both songs hold cdefg, so the order of the rows decides between them. Buff 7 is in no
        // loaded table, which lets a test see a song play without it.
        TableDataManager::LoadTexts({{"SongInfo",
                                      "1;First;;c4d4 e8f8g6a9b1C2;7;0#"
                                      "2;Second;;cdefg gg3ggg;7;0#"}});
        Node::Create("Stage", [this](Node& stage) { piano = BuildPianoStage(stage); });
    }

    void Play(std::string_view letters) {
        for (const char letter : letters) piano->PlayNote(letter);
    }
    bool IsPlaying() const { return piano->PianoMode == ZQPiano::ePianoMode::PlaySong; }

    Handle<ZQPiano> piano;
};

TEST_F(PianoTest, TheLastFiveNotesPickTheFirstSongThatHoldsThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"cdef", ""},  {"cdefg", "First"},  {"bbbfgabC", "First"},
        {"fgabc", ""}, {"defgg", "Second"}, {"ggggg", ""}, // The 3 is no wait, so it breaks the run.
    };
    for (const auto& [letters, song] : cases) {
        SCOPED_TRACE(letters);
        log.clear();
        // The presses of the case before would otherwise count towards the last five.
        piano->ResetInputedKey();
        Play(letters);
        EXPECT_EQ(IsPlaying(), !song.empty());
        if (!IsPlaying()) continue;
        EXPECT_THAT(LinesStarting("Song Match"), ElementsAre("Song Match! \nName is " + song));
        // Lets the song finish, since notes played during it are not taken for the next case.
        RunSeconds(10);
    }
}

TEST_F(PianoTest, ASongPlaysToItsEndUnheardEvenWithoutItsBuffOrItsKeys) {
    piano->Initialize();
    Play("cdefg");
    EXPECT_THAT(LinesStarting("Can`t find buff"), ElementsAre("Can`t find buffInfo."));

    // 1.6 s of jingle, 5 s of waits and 1 s of rest, and a frame or two for each character.
    Time::Scale = 0;
    // The game's time stands still, so the song has to run on real time. It still plays after the
    // 7.6 seconds of waits and ends within the extra 0.6.
    RunSeconds(7.6);
    Play("cde");
    EXPECT_TRUE(IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(IsPlaying());
    // The cde played during the song must leave nothing behind.
    EXPECT_EQ(piano->Note_KeyInput, "");
    Time::Scale = 1;
}

TEST_F(PianoTest, AKeySoundsWhenTheFingerLiftsAndComesBackUpByItself) {
    const Node& mi = piano->PianoKeys[2]->Owner();
    const Vec3 top = mi.Position() + FORWARD * 0.18f;
    Node& view = Node::Create("View");
    view.SetPosition(top + Vec3(0.4f, 1.5f, -2));
    view.LookAt(top);
    view.Add<Camera>();
    auto& picking = Node::Create("Picking").Add<ZQInput_InGame_Piano>();
    RunFrames();

    const Vec2 point = Vec2(Camera::Main->WorldToScreenPoint(top)) / Screen::Size();
    // Screen points and presses measure height from opposite edges.
    const Vec2 place{point.x, 1 - point.y};
    Press(place);
    // Picking is called by hand after the press and again after the release; only the second call
    // may add a note.
    picking.CheckObjectPicking_Piano();
    EXPECT_EQ(piano->Note_KeyInput, "");
    Release(place);
    picking.CheckObjectPicking_Piano();
    EXPECT_EQ(piano->Note_KeyInput, "e");

    const Animator& key = *mi.Get<Animator>();
    RunFrames();
    EXPECT_EQ(key.StateName(), "Pressed");
    RunSeconds(1);
    EXPECT_EQ(key.StateName(), "Rest");
}

TEST_F(PianoTest, TheRKeyForgetsThePresses) {
    Play("cdef");
    Input::Feed::SetKey(Key::R, true);
    // Had the four notes been kept, the g would complete cdefg and start the first song.
    RunFrames();
    Play("g");
    EXPECT_EQ(piano->Note_KeyInput, "g");
}

} // namespace
