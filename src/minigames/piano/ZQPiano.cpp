/*
 * Listens for the opening or any other run of a known song and then plays that song through the
 * same keys. A pressed key reports to ChecksSongs_ByKey, which gathers letters in Note_KeyInput
 * and looks through the song table. A match switches PianoMode to PlaySong, starts DoPlaySong and
 * grants the buff. Playback also goes through OnClick, so the mode is what keeps its notes from
 * being recorded as the player's.
 */
#include "minigames/piano/ZQPiano.h"

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "services/facade/APIManager.h"
#include "ui/main/popups/UI_Popup.h"
#include "world/sound/ZQKilnSoundPlayer.h"

namespace {

// The jingle takes four steps of 0.3 seconds, about 1.2 in all, so some 0.4 seconds of quiet are
// left before the song.
constexpr float INTRO_SECONDS = 1.6f;
constexpr float CHORD_SECONDS = 0.3f;
constexpr float TEST_NOTE_SECONDS = 0.5f;

float WaitOf(char digit) {
    switch (digit) {
        case '1': return 2;
        case '2': return 1;
        case '4': return 0.5f;
        case '8': return 0.25f;
        case '6': return 0.125f;
        case '9': return 0.375f;
        default: return ZQPiano::NO_WAIT;
    }
}

} // namespace

bool ZQPiano::ActiveSystem(bool flag) {
    // If the base class refuses the change, the keys and the caption stay as they were.
    if (!SubSystem::ActiveSystem(flag)) return false;
    IsActiveSystem = flag;
    ActivePianoKeys(flag);
    return true;
}

void ZQPiano::ActivePianoKeys(bool flag) {
    for (ZQPianoKey* key : PianoKeys) key->Owner().SetActive(flag);
    if (Caption) Caption->SetActive(flag);
}

void ZQPiano::OnFrame() {
    if (Input::KeyPressed(Key::R)) ResetInputedKey();
    if (Input::KeyPressed(Key::T)) StartRoutine(PlayTestMusic());
}

void ZQPiano::ChecksSongs_ByKey(ZQPianoKey::eScaleNote note) {
    if (PianoMode == ePianoMode::PlaySong) return;
    if (const auto index = static_cast<size_t>(note); index < ZQPianoKey::LETTERS.size()) {
        Note_KeyInput += ZQPianoKey::LETTERS[index];
    }

    for (const auto& song : TableDataManager::Rows<TableHeader_SongInfo>()) {
        // Rows are tried in table order and the first match wins. Waits are stripped first because
        // the recorded presses hold letters alone.
        if (!CheckNotes(RemoveSpecialChar(song.Notes), Note_KeyInput, MatchKeyNumber)) continue;
        Log::Info("Song Match! \nName is {}", song.Name);
        // Must be set before the routine starts, since the jingle and the song press keys that
        // call back into this method.
        PianoMode = ePianoMode::PlaySong;
        StartRoutine(DoPlaySong(&song));
        CreateBuff(song.BuffIndex);
        return;
    }
}

bool ZQPiano::CheckNotes(std::string_view target, std::string_view input, int matchNumber) {
    if (std::ssize(input) < matchNumber) return false;
    // With matchNumber 5, the input "ccdefg" gives the probe "cdefg", so wrong notes before the
    // last five do no harm.
    const std::string_view probe = input.substr(input.size() - matchNumber);
    const size_t place = target.find(probe);
    if (place == std::string_view::npos) return false;

    // The log has to come before the reset: probe may be a view into Note_KeyInput, which the
    // reset clears.
    Log::Info("Found! : {}\nInputSubString : {}", target.substr(place, probe.size()), probe);
    ResetInputedKey();
    return true;
}

const std::string& ZQPiano::RemoveSpecialChar(std::string_view input) {
    ReplecedString = input;
    std::erase_if(ReplecedString, [](char note) { return note == ' ' || WaitOf(note) != NO_WAIT; });
    return ReplecedString;
}

Routine ZQPiano::DoPlaySong(const TableHeader_SongInfo* song) {
    // The routine keeps its own copy of the notes, so it does not read the table row again after
    // its first wait.
    const std::string notes = song->Notes;
    StartRoutine(PlayStartMusic());
    co_await RealSeconds(INTRO_SECONDS);

    for (const char note : notes) {
        // In "ce4" the letters c and e sound one frame apart, then the 4 holds for half a second.
        // Letters and skipped characters cost a single frame.
        if (const float wait = PlayNote(note); wait != NO_WAIT) co_await RealSeconds(wait);
        co_await NextFrame();
    }
    co_await RealSeconds(1);
    // Until this line runs, a second after the last note, the player's presses sound but are not
    // recorded.
    PianoMode = ePianoMode::InputPiano;
    co_await NextFrame();
}

Routine ZQPiano::PlayStartMusic() {
    static constexpr std::array<std::string_view, 3> CADENCE{"ceg", "cfa", "dgb"};
    for (const std::string_view chord : CADENCE) {
        PlayChord(chord);
        co_await RealSeconds(CHORD_SECONDS);
    }
    PlayChord("ceg");
    for (int i = 0; i < 3; ++i) ZQKilnSoundPlayer::Instance->PlayKey_Do_1();
    co_await RealSeconds(CHORD_SECONDS);
    co_await NextFrame();
}

Routine ZQPiano::PlayTestMusic() {
    ZQKilnSoundPlayer::Instance->PlayKey_Do();
    co_await RealSeconds(TEST_NOTE_SECONDS);
    ZQKilnSoundPlayer::Instance->PlayKey_Do_1();
    co_await RealSeconds(TEST_NOTE_SECONDS);
}

float ZQPiano::PlayNote(char note) {
    // The place of a letter in LETTERS is used as the index into PianoKeys, so both must keep the
    // same order; "C" is 7, the last key.
    if (const size_t key = ZQPianoKey::LETTERS.find(note); key != std::string_view::npos) PianoKeys[key]->OnClick();
    return WaitOf(note);
}

void ZQPiano::PlayChord(std::string_view letters) {
    for (const char letter : letters) PlayNote(letter);
}

void ZQPiano::CreateBuff(int buffIndex) {
    const auto* buff = TableDataManager::GetValueOrNull<TableHeader_BuffInfo>(buffIndex);
    if (!buff) {
        Log::Error("Can`t find buffInfo.");
    } else if (APIManager::Instance && APIManager::Instance->IsValidServerTime()) {
        BuffManager::AddBuff(buff, buff->ActiveTime, false);
    } else if (UI_Popup::Instance) {
        const auto text = LocalLanguageManager::GetLocalString;
        UI_Popup::Instance->ShowPopup(text("require_internet_title"), text("require_internet_msg"), text("answer_ok"));
    }
}
