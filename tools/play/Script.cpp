/*
 * Reads play scripts into a flat list of commands and runs them on a phone. ReadInto expands
 * includes and repeats while it reads, so RunCommands only walks the list, looks up each first
 * word in COMMANDS and hands over the words after it. Problems travel as exceptions: those met
 * while reading leave ReadScript, those of a command end in RunCommands, which reports them with
 * the game's state. Targets are located anew for each use, because the game moves on between
 * frames.
 */
#include "play/Script.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "play/GameState.h"
#include "play/Phone.h"
#include "play/Target.h"

namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;
constexpr double PATIENCE_SECONDS = 60;
constexpr double GLANCE_SECONDS = 0.1;

using Words = std::span<const std::string>;

/// In one write, after what waits in the buffer: when standard output and standard error go to one file, the log's
/// lines would otherwise land inside a long line wherever the buffer happened to fill.
void PrintWhole(const std::string& text) {
    std::fflush(stdout);
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR) return;
        // A write may take only part of the text, and the loop goes on from there. An interrupted
        // one returns -1, which counts as 0 and is tried again.
        written += std::max<ssize_t>(count, 0);
    }
}

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// A quoted word keeps its quotes and may hold blanks: `tap "New Game" 2` gives three words. The
// quotes let CompareField tell the text "5" from the number 5. A quote that is never closed is
// split at blanks like any other word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // With nothing but blanks left the search gives npos, which the minimum turns into the
        // rest of the line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        if (line.empty()) return words;
        const size_t close = line[0] == '"' ? line.find('"', 1) : line.npos;
        words.emplace_back(line.substr(0, close != line.npos ? close + 1 : line.find_first_of(" \t\r")));
        line.remove_prefix(words.back().size());
    }
}

const std::string& Word(Words words, size_t index) {
    if (index >= words.size()) Fail("an argument is missing");
    return words[index];
}

double Number(Words words, size_t index, std::optional<double> fallback = {}) {
    // The fallback stands in only for an absent word; one that is there but malformed, such as
    // "3s", still fails below.
    if (index >= words.size() && fallback) return *fallback;
    const std::string& word = Word(words, index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) Fail(word + " is not a number");
    return number;
}

void ReadInto(std::vector<Command>& commands, std::istream& text, const std::filesystem::path& name, int depth) {
    // The stack belongs to one file, so a block must end in the file that opened it.
    std::vector<std::pair<size_t, int>> repeats; // Where each open block starts, and how often it runs.
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const Command command{fmt::format("{}:{}", name.string(), number), line, SplitWords(line)};
        const Words words = command.Words;
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words[0] == "include") {
            const std::filesystem::path other = name.parent_path() / Word(words, 1);
            std::ifstream file(other);
            // The limit stops a file that includes itself. The first script has depth 0, so 16
            // includes can nest below it.
            if (!file || depth == MAX_INCLUDE_DEPTH) Fail(command.Where + ": cannot include " + other.string());
            ReadInto(commands, file, other, depth + 1);
        } else if (words[0] == "repeat") {
            repeats.emplace_back(commands.size(), Truncate(Number(words, 1)));
        } else if (words[0] == "end" && !repeats.empty()) {
            const auto [start, count] = repeats.back();
            repeats.pop_back();
            // Copied out first, since a vector cannot insert a range of its own elements. Inner
            // blocks close first and are already expanded here: a block run twice that holds `a`
            // and a block of three `b` becomes `a b b b a b b b`. A count of 0 drops the block. As
            // the list is flat, LaunchScript also finds a restart that stood in a repeat.
            const std::vector<Command> block(commands.begin() + start, commands.end());
            commands.resize(start);
            for (int i = 0; i < count; ++i) commands.insert(commands.end(), block.begin(), block.end());
        } else {
            commands.push_back(command);
        }
    }
    if (!repeats.empty()) Fail(name.string() + ": a repeat has no end");
}

/// "TARGET", "not TARGET" or "FIELD OP VALUE" at the start of some words.
class Condition {
public:
    explicit Condition(Words all) : negated(Word(all, 0) == "not") {
        const bool compares = all.size() >= 3 && !negated;
        // `negated` counts as 0 or 1 word to skip. "tree.level >= 3 20" takes three words and
        // leaves "20" in Rest; "not Shop 5" skips one, takes "Shop" and leaves "5". A lone "not"
        // leaves no words, which Complaint reports as a missing argument.
        words = all.subspan(negated, compares ? 3 : std::min<size_t>(all.size() - negated, 1));
        Rest = all.subspan(negated + words.size());
    }

    /// Empty when it holds.
    std::string Complaint(const Phone& phone) const {
        if (words.size() == 3) {
            const Comparison result = CompareField(phone, words[0], words[1], words[2]);
            return result.Holds ? "" : words[0] + " is " + result.Actual;
        }
        // Holds when the target is visible without "not", or hidden with it.
        if (LocateTarget(Word(words, 0)).has_value() != negated) return "";
        return words[0] + (negated ? " is visible" : " is not visible");
    }

    Words Rest;

private:
    bool negated;
    Words words;
};

Vec2 Place(Words words, size_t index) {
    const std::optional<Vec2> place = LocateTarget(Word(words, index));
    if (!place) Fail(words[index] + " is not visible");
    return *place;
}

/// Does `action` again and again until the condition in `words` holds; a number after it limits the seconds.
void Until(Phone& phone, Words words, const auto& action) {
    const Condition condition(words);
    const double seconds = Number(condition.Rest, 0, PATIENCE_SECONDS);
    const DateTime deadline = phone.TrueTime().AddSeconds(seconds);
    // The condition is checked before the first action and again after each, so one that already
    // holds costs nothing and a limit of 0 still gets one look. The deadline is in simulated time,
    // which moves only while the phone runs: an action that runs no frame would loop forever.
    for (std::string complaint; !(complaint = condition.Complaint(phone)).empty(); action()) {
        if (phone.TrueTime() >= deadline) Fail(fmt::format("after {} s, {}", seconds, complaint));
    }
}

void Tap(Phone& phone, Words words) {
    if (words.size() > 1 && words[1] == "until") {
        return Until(phone, words.subspan(2), [&] {
            const std::optional<Vec2> place = LocateTarget(words[0]);
            // A target that is out of sight is no failure here, unlike in Place; a short wait
            // gives it time to appear.
            place ? phone.Tap(*place) : phone.Wait(GLANCE_SECONDS);
        });
    }
    // The place is looked up before each tap, so a target that moves is followed and one that
    // vanishes fails the command.
    for (int count = Truncate(Number(words, 1, 1)); count > 0; --count) phone.Tap(Place(words, 0));
}

/// A player whose hold met a friend that walked in front closes that friend's card and holds again.
void Hold(Phone& phone, Words words) {
    if (words.size() > 2 && words[2] == "until") {
        const double seconds = Number(words, 1);
        return Until(phone, words.subspan(3), [&] {
            // Until gets here only while the condition fails, so a close-up that fulfils it stays
            // open.
            if (FramedUnit()) {
                phone.PressKey(Key::Escape);
                phone.Wait(1.5);
            }
            const std::optional<Vec2> place = LocateTarget(words[0]);
            place ? phone.Hold(*place, seconds) : phone.Wait(GLANCE_SECONDS);
        });
    }
    phone.Hold(Place(words, 0), Number(words, 1));
}

/// WxH, as `--size` takes it.
void Resize(Phone& phone, Words words) {
    const std::string& size = Word(words, 0);
    const size_t cross = size.find('x');
    if (cross == size.npos) Fail(size + " is not a size, as WxH");
    // Number reads from a list of words, so each half becomes a list of one and must be a number
    // as a whole: "1280x" fails on its empty height.
    const std::array<std::string, 1> width{size.substr(0, cross)}, height{size.substr(cross + 1)};
    const glm::ivec2 pixels(Truncate(Number(width, 0)), Truncate(Number(height, 0)));
    // Clamping changes the size if either side is out of range: 800x10 becomes 800x16 and is
    // refused.
    if (pixels != glm::clamp(pixels, 16, 8192)) Fail(size + " is not between 16 and 8192 on each side");
    phone.Resize(pixels);
}

void Expect(Phone& phone, Words words) {
    // Looks once, without waiting; `until` is the command that waits.
    if (const std::string complaint = Condition(words).Complaint(phone); !complaint.empty()) Fail(complaint);
}

void PressKey(Phone& phone, Words words) {
    static const std::map<std::string, Key> KEYS{
        {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"`", Key::BackQuote}, {"r", Key::R}, {"t", Key::T}};
    const auto key = KEYS.find(Word(words, 0));
    if (key == KEYS.end()) Fail("there is no key " + words[0]);
    phone.PressKey(key->second);
}

void Type(Phone& phone, Words words) {
    std::string text = Word(words, 0);
    // Words are joined by single spaces, so a wider gap between them in the script is typed as one
    // space.
    for (const std::string& word : words.subspan(1)) text += " " + word;
    phone.Type(text);
}

void SetNetwork(Phone& phone, Words words) {
    if (Word(words, 0) != "on" && words[0] != "off") Fail("the network is either on or off");
    phone.SetNetwork(words[0] == "on");
}

void TakeShot(Phone& phone, Words words) {
    const std::optional<Image> picture = phone.TakeShot();
    if (!picture || !picture->SavePng(Word(words, 0))) Fail("the picture could not be made");
}

/// Named by their order and, unless named in the script, by the unit that is close up. Without a folder it lets one
/// frame pass undrawn, as a picture does, so that a run plays the same with pictures and without.
void TakePicture(Phone& phone, Words words) {
    static int taken = 0;
    if (phone.PicturesFolder().empty()) return phone.RunFrame();
    // The name is settled before TakeShot runs its frame.
    const Node* framed = FramedUnit();
    const std::string name = !words.empty() ? words[0] : framed ? framed->Name : "Garden";
    const std::optional<Image> picture = phone.TakeShot();
    const std::filesystem::path file = phone.PicturesFolder() / fmt::format("{:03}-{}.png", ++taken, name);
    std::filesystem::create_directories(phone.PicturesFolder());
    if (!picture || !picture->SavePng(file)) Fail("the picture could not be made");
}

// Plain function pointers, so the lambdas here cannot capture. "restart" has no entry because
// LaunchScript cuts the list there, and ReadInto has used up "include" and "repeat" by then.
const std::map<std::string, void (*)(Phone&, Words)> COMMANDS{
    {"tap", Tap},
    {"hold", Hold},
    {"drag", [](Phone& phone, Words words) { phone.Drag(Place(words, 0), Place(words, 1), Number(words, 2)); }},
    {"rub", [](Phone& phone, Words words) { phone.Rub(Place(words, 0), Number(words, 1)); }},
    {"pinch", [](Phone& phone, Words words) { phone.Pinch(static_cast<float>(Number(words, 0))); }},
    {"wheel",
     [](Phone& phone, Words words) { phone.TurnWheel(Place(words, 0), static_cast<float>(Number(words, 1))); }},
    {"back", [](Phone& phone, Words) { phone.PressKey(Key::Escape); }},
    {"key", PressKey},
    {"type", Type},
    {"wait", [](Phone& phone, Words words) { phone.Wait(Number(words, 0)); }},
    {"until", [](Phone& phone, Words words) { Until(phone, words, [&] { phone.Wait(GLANCE_SECONDS); }); }},
    {"away", [](Phone& phone, Words words) { phone.GoAway(Number(words, 0)); }},
    {"clock", [](Phone& phone, Words words) { phone.ShiftClock(Number(words, 0)); }},
    {"network", SetNetwork},
    {"window", Resize},
    {"expect", Expect},
    {"shot", TakeShot},
    {"picture", TakePicture},
    {"state", [](Phone& phone, Words) { PrintWhole(DescribeState(phone) + "\n"); }},
};

} // namespace

// The name appears in messages, and its folder is where relative includes are looked for.
std::vector<Command> ReadScript(std::istream& text, const std::filesystem::path& name) {
    std::vector<Command> commands;
    ReadInto(commands, text, name, 0);
    return commands;
}

std::vector<Command> ReadScript(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) Fail("The script " + file.string() + " cannot be read.");
    return ReadScript(text, file);
}

// Stops at the first failure. Because that comes back as false and not as an exception, the code
// that LaunchScript and Launch run after it still saves the phone's clock and network and the
// closing time.
bool RunCommands(Phone& phone, std::span<const Command> commands) {
    for (const Command& command : commands) {
        try {
            // The first word exists, since ReadInto drops blank lines.
            const auto found = COMMANDS.find(command.Words[0]);
            if (found == COMMANDS.end()) Fail("there is no such command");
            found->second(phone, Words(command.Words).subspan(1));
        } catch (const std::exception& failure) {
            PrintWhole(fmt::format("{}: {}\nFailed: {}\n{}\n", command.Where, command.Line, failure.what(),
                                   DescribeState(phone)));
            return false;
        }
    }
    return true;
}
