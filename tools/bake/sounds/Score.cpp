/*
 * Parses score files into Score values, turning beats into seconds on the way. ReadScores splits
 * each line into words for a ScoreReader, which carries state from line to line: notes go to the
 * last part of the last score, under the current voice, tempo and meter. A track or effect line
 * must therefore precede its parts, and a part its notes. Phrases are stored as plain words and
 * interpreted when called, in the voice of the calling part.
 */
#include "bake/sounds/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "bake/Baker.h"

namespace {

// SoundFonts keep percussion in this bank.
constexpr int DRUM_BANK = 128;
// Orchestra plays each part on a MIDI channel of its own, and MIDI has 16.
constexpr int MAX_PARTS = 16;

// General MIDI programs.
const std::map<std::string, int> INSTRUMENTS{
    {"piano", 0},         {"celesta", 8},  {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13},    {"guitar", 24},  {"bass", 32},        {"cello", 42},    {"pizzicato", 45},  {"harp", 46},
    {"timpani", 47},      {"strings", 49}, {"voice", 53},       {"trumpet", 56},  {"trombone", 57},   {"tuba", 58},
    {"mutedtrumpet", 59}, {"horn", 60},    {"oboe", 68},        {"bassoon", 70},  {"clarinet", 71},   {"piccolo", 72},
    {"flute", 73},        {"whistle", 78}, {"ocarina", 79},     {"saw", 81},      {"pad", 89},        {"kalimba", 108},
    {"woodblock", 115},   {"breath", 121}, {"seashore", 122},   {"bird", 123},
};

using Words = std::vector<std::string>;

// Drops empty words, so repeated separators count as one and a blank line gives no words.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double ParseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is checked too; "1x" and
    // an empty text are both refused.
    if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("bad number " + text);
    return number;
}

/// "C4" is middle C; "F#3", "Bb5", or a key number for drums.
int ParseKey(const std::string& text) {
    // The position in this string is the semitone above C: D at 2, F at 5, B at 11, with spaces
    // for the black keys.
    const size_t step = std::string_view("C D EF G A B").find(text.at(0));
    if (step == std::string::npos) return static_cast<int>(ParseNumber(text));
    const int accidental = text.size() < 3 ? 0 : text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const int octave = static_cast<int>(ParseNumber(text.substr(accidental ? 2 : 1)));
    // "C4" gives 5 * 12 + 0 = 60, and "F#3" gives 4 * 12 + 5 + 1 = 54.
    return (octave + 1) * 12 + static_cast<int>(step) + accidental;
}

/// Cuts off and returns what follows `mark`.
std::string TakeSuffix(std::string& word, char mark) {
    // Returns an empty string both without the mark and with nothing after it, so callers treat
    // "C4:" like "C4".
    const size_t at = word.find(mark);
    if (at == std::string::npos) return {};
    std::string suffix = word.substr(at + 1);
    word.resize(at);
    return suffix;
}

class ScoreReader {
public:
    // Needs at least one word; ReadScores skips blank lines.
    void ReadLine(const Words& words) {
        if (words[0] == "effect" || words[0] == "track") return BeginScore(words);
        if (words[0] == "part") return BeginPart(words);
        if (words[0] == "phrase") {
            // Further lines with the same name extend the phrase. at(1) throws when the name is
            // missing, which keeps begin() + 2 within the words.
            Words& phrase = phrases[words.at(1)];
            phrase.insert(phrase.end(), words.begin() + 2, words.end());
            return;
        }
        for (const std::string& word : words) Play(word);
    }

    std::vector<Score> Scores;

private:
    // Options are pairs of name and value after the first two words. A name without a value fails,
    // as does a pair that `apply` refuses.
    static void ForEachOption(const Words& words, const auto& apply) {
        for (size_t i = 2; i < words.size(); i += 2) {
            if (i + 1 == words.size() || !apply(words[i], words[i + 1])) {
                throw std::runtime_error("bad option " + words[i]);
            }
        }
    }

    static void ReadNumbers(const Words& words, const std::map<std::string, double*>& options) {
        ForEachOption(words, [&](const std::string& name, const std::string& value) {
            if (options.contains(name)) *options.at(name) = ParseNumber(value);
            // An arpeggio is a pattern and not a number, so it is let through here and picked up
            // by BeginPart.
            return options.contains(name) || name == "arpeggio";
        });
    }

    void BeginScore(const Words& words) {
        Score& score = Scores.emplace_back(words.at(1), words[0] == "track");
        // Reset so that a score does not inherit the tempo or meter of the one before it.
        tempo = 120;
        meter = 4;
        ReadNumbers(words, {{"tempo", &tempo},
                            {"meter", &meter},
                            {"tail", &score.Tail},
                            {"level", &score.Level},
                            {"reverb", &score.Reverb}});
    }

    void BeginPart(const Words& words) {
        if (Scores.empty() || Scores.back().Parts.size() == MAX_PARTS) throw std::runtime_error("no room for a part");
        const std::string& instrument = words.at(1);
        if (instrument != "drums" && !INSTRUMENTS.contains(instrument)) {
            throw std::runtime_error("unknown instrument " + instrument);
        }
        Score::Part& part = Scores.back().Parts.emplace_back();
        (instrument == "drums" ? part.Bank : part.Program) =
            instrument == "drums" ? DRUM_BANK : INSTRUMENTS.at(instrument);
        // Also puts Beat back to 0, so each part starts at the beginning of the score and the
        // parts sound together.
        voice = {};
        ReadNumbers(words, {{"velocity", &voice.Velocity},
                            {"octave", &voice.Octave},
                            {"step", &voice.Step},
                            {"ring", &voice.Ring},
                            {"pan", &part.Pan}});
        // ReadNumbers has already refused unknown names, so this pass may accept whatever it
        // meets.
        ForEachOption(words, [&](const std::string& name, const std::string& value) {
            if (name == "arpeggio") voice.Arpeggio = value;
            return true;
        });
    }

    // Takes a copy because TakeSuffix shortens it. Phrases come back through here word by word, so
    // they may hold bar lines and other phrases.
    void Play(std::string word) {
        if (Scores.empty() || Scores.back().Parts.empty()) throw std::runtime_error("notes outside a part");
        if (word == "|") {
            // remainder measures the distance to the nearest multiple of the meter, so a beat of
            // 7.9999999 passes as a full bar of 4, where a plain modulo would leave almost 4.
            if (std::abs(std::remainder(voice.Beat, meter)) > 1e-6) throw std::runtime_error("a bar is not full");
        } else if (word.starts_with('$')) {
            // "$a*3" plays phrase a three times; without a count it plays once.
            const std::string count = TakeSuffix(word, '*');
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end()) throw std::runtime_error("unknown phrase " + word);
            for (int i = 0; i < (count.empty() ? 1 : ParseNumber(count)); ++i) {
                for (const std::string& inner : phrase->second) Play(inner);
            }
        } else {
            PlayChord(std::move(word));
        }
    }

    void PlayChord(std::string word) {
        // Each call cuts off everything after its mark, so the marks must be taken from right to
        // left. "C4+E4~G4:2@90" yields 90, then 2, then G4, and leaves "C4+E4".
        const std::string accent = TakeSuffix(word, '@');
        const std::string beats = TakeSuffix(word, ':');
        const std::string glideTo = TakeSuffix(word, '~');
        // A length holds for the words that follow until another is given; an accent counts for
        // this word alone.
        if (!beats.empty()) voice.Length = ParseNumber(beats);
        const double velocity = accent.empty() ? voice.Velocity : ParseNumber(accent);
        // A rest is a chord without keys: it adds no notes but still moves the beat on.
        const Words keys = word == "r" ? Words() : Split(word, '+');

        if (voice.Arpeggio.empty()) {
            for (const std::string& key : keys) {
                // The whole chord slides by the interval from its first key: "C4+E4~D4" moves both
                // keys up 2.
                const int glide = glideTo.empty() ? 0 : ParseKey(glideTo) - ParseKey(keys[0]);
                AddNote(voice.Beat, voice.Length, ParseKey(key), glide, velocity);
            }
        } else if (!keys.empty()) {
            // The pattern starts afresh with each chord and repeats until the length is filled: 4
            // steps of 0.5 in 2 beats. The small margin keeps rounding from adding a step.
            for (size_t i = 0; static_cast<double>(i) * voice.Step < voice.Length - 1e-6; ++i) {
                const char pick = voice.Arpeggio[i % voice.Arpeggio.size()];
                if (pick == '-') continue;
                const auto index = static_cast<size_t>(pick - '1');
                // Digits beyond the chord's size wrap round, an octave higher each time: with
                // three keys, '4' is the first key plus 12.
                const int key = ParseKey(keys[index % keys.size()]) + 12 * static_cast<int>(index / keys.size());
                AddNote(voice.Beat + static_cast<double>(i) * voice.Step, voice.Step, key, 0,
                        velocity * (i % 2 ? 0.85 : 1));
            }
        }
        voice.Beat += voice.Length;
        // The longest part decides the length, closing rests included: 8 beats at tempo 120 make 4
        // seconds.
        Scores.back().Length = std::max(Scores.back().Length, voice.Beat * 60 / tempo);
    }

    // Ring scales only the sounding time and not the beat: at tempo 120 and a ring of 0.97, one
    // beat sounds for 0.485 s. The octave shift leaves the glide alone, as that is a difference
    // between keys.
    void AddNote(double beat, double beats, int key, int glide, double velocity) {
        const double secondsPerBeat = 60 / tempo;
        Scores.back().Parts.back().Notes.push_back({beat * secondsPerBeat, beats * voice.Ring * secondsPerBeat,
                                                    key + 12 * static_cast<int>(voice.Octave), glide,
                                                    static_cast<int>(velocity)});
    }

    /// How the current part plays, and how far it has come.
    struct Voice {
        // The numeric settings are doubles, even those used as whole numbers, because ReadNumbers
        // writes through pointers to double.
        double Velocity = 80;
        double Octave = 0;
        double Ring = 0.97;
        double Step = 0.5;
        std::string Arpeggio;
        double Beat = 0;
        double Length = 1;
    };

    // Not cleared between scores, so later scores in the file can use the same phrases.
    std::map<std::string, Words> phrases;
    Voice voice;
    double tempo = 120;
    double meter = 4;
};

} // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
    ScoreReader reader;
    std::istringstream text(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        const Words words = Split(line, ' ');
        // Also catches what at() throws for a missing word, so that error gets its file and line
        // as well.
        try {
            if (!words.empty() && !words[0].starts_with('#')) reader.ReadLine(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
    return std::move(reader.Scores);
}
