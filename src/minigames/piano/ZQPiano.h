#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "flow/stages/SubSystem.h"
#include "minigames/piano/ZQPianoKey.h"

struct TableHeader_SongInfo;

/// The piano stage. Five notes of a known song make it play the whole song and grant the song's buff.
///
/// A song is written in the keys' letters, and digits that wait after them: 1 for two seconds, 2 for one, 4 for a
/// half, 8 for a quarter, 6 for an eighth and 9 for three eighths. Playback skips everything else.
class ZQPiano : public SubSystem {
public:
    enum class ePianoMode { InputPiano, PlaySong };

    static constexpr float NO_WAIT = std::numeric_limits<float>::lowest();

    void Initialize() override { ActivePianoKeys(false); }
    bool ActiveSystem(bool flag) override;
    void ActivePianoKeys(bool flag);

    /// Records a press and starts the first song that holds the latest notes. Does nothing while one plays.
    void ChecksSongs_ByKey(ZQPianoKey::eScaleNote note);
    /// Whether the last `matchNumber` letters of `input` occur in `target`; if so, the recorded presses are forgotten.
    bool CheckNotes(std::string_view target, std::string_view input, int matchNumber);
    /// Leaves out the spaces and waits. The result is good until the next call.
    const std::string& RemoveSpecialChar(std::string_view input);
    void InputKey(std::string_view key) { Note_KeyInput += key; }
    void ResetInputedKey() { Note_KeyInput.clear(); }

    Routine DoPlaySong(const TableHeader_SongInfo* song);
    /// The jingle that announces a song.
    Routine PlayStartMusic();
    Routine PlayTestMusic();
    /// Presses a letter's key, or gives a digit's wait in seconds; `NO_WAIT` for all but the digits.
    float PlayNote(char note);
    static float ConvertLengthToTime(char) { return 0.5f; }
    /// Needs trusted time; without it the player is asked to go online.
    static void CreateBuff(int buffIndex);

    int MatchKeyNumber = 5;
    std::string Note_KeyInput;
    std::string ReplecedString;
    ePianoMode PianoMode = ePianoMode::InputPiano;
    /// In scale order, from low Do to high Do.
    std::array<Handle<ZQPianoKey>, 8> PianoKeys;
    /// Says how to play, and comes and goes with the keys; may be null.
    Handle<Node> Caption;

    void OnFrame() override;

private:
    void PlayChord(std::string_view letters);
};
