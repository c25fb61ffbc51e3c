/*
 * Grows two saves once by launching scripted games, then gives each visit a copy of its own, so
 * that no benchmark changes what the next one starts from. `GrowGardens` has to succeed before the
 * first `Visit`, whose constructor reads the options it leaves in `grown`.
 */
#include "speed/Gardens.h"

#include <sstream>

#include "data/tables/TableDataManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Enum.h"

namespace {

const std::filesystem::path SCRIPTS = SKYVINE_PLAY_SCRIPTS;
constexpr double BUFF_SECONDS = 1e6;

std::array<Phone::Options, 2> grown;

Phone::Options CopyOf(Garden garden, const std::filesystem::path& folder) {
    Phone::Options options = grown[ToInt(garden)];
    copy(options.DataFolder, folder, std::filesystem::copy_options::recursive);
    options.DataFolder = folder;
    options.Development = false;
    return options;
}

} // namespace

bool GrowGardens() {
    const TemporaryFolder& saves = *new TemporaryFolder;
    grown = {{{.DataFolder = saves.Path / "early"}, {.DataFolder = saves.Path / "full", .Development = true}}};
    // The second garden is not grown if the first fails.
    const bool isGrown = LaunchScript(grown[0], ReadScript(SCRIPTS / "first-garden.play")) &&
                         LaunchScript(grown[1], ReadScript(SCRIPTS / "full-garden.play"));
    // Only now, or the exit of each launched game would delete it.
    static const std::unique_ptr<const TemporaryFolder> keeper(&saves);
    return isGrown;
}

// `folder` is declared before `phone`, so it already exists when the save is copied into it.
Visit::Visit(Garden garden) : phone(CopyOf(garden, folder.Path)) {}

Visit& Visit::Enter() {
    Play("include steps/return.play\nwait 5");
    for (const auto& row : TableDataManager::Rows<TableHeader_BuffInfo>())
        BuffManager::AddBuff(&row, BUFF_SECONDS, false);
    // A hundred taps, so that measuring starts in a garden already in play.
    for (int i = 0; i < 600; ++i) TapFrame();
    return *this;
}

void Visit::Play(const std::string& script) {
    std::istringstream text(script);
    // Throws, so that nothing is measured in a state the script failed to reach.
    if (!RunCommands(phone, ReadScript(text, SCRIPTS / "bench"))) throw std::runtime_error("A script failed.");
}

void Visit::TapFrame(bool draw) {
    const Vec2 place(0.25f, 0.55f);
    // A tap takes six frames, pressed on the first and released on the fourth.
    if (frame % 6 == 0) Input::Feed::Press(0, place);
    if (frame % 6 == 3) Input::Feed::Release(0, place);
    ++frame;
    phone.RunFrame(draw);
}
