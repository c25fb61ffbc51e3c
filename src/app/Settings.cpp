/*
 * Reads JSON files over the current service settings and works out the default data folder. `Load`
 * fills a copy and replaces the shared settings only once the whole file has passed, so files
 * loaded in turn build on each other and a rejected one changes nothing. The test for a version
 * server parses the same text into a struct of one member and leaves the shared settings alone.
 */
#include "app/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Json.h"
#include "services/ServiceSettings.h"

namespace {

/// The one member that says whether a file leads to servers of its own.
struct VersionServerName {
    std::string Host;

    void Describe(Json& json) { json("versionServerHost", Host); }
};

std::string ReadSettingsText(const std::filesystem::path& file) {
    std::ostringstream text;
    // Inserting a stream buffer fails when it yields no characters, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(file).rdbuf())) {
        throw std::runtime_error("The settings file " + file.string() + " cannot be read.");
    }
    return text.str();
}

} // namespace

void Settings::Load(const std::filesystem::path& file) {
    const std::string text = ReadSettingsText(file);
    ServiceSettings read = ServiceSettings::Current;
    if (!Json::Read(text, read) || !read.HasValidPorts()) {
        throw std::runtime_error("The settings file " + file.string() + " is not a JSON object of valid settings.");
    }
    ServiceSettings::Current = std::move(read);
    // A misspelt name would otherwise leave its setting at the default without a word.
    for (const std::string& name : Json::UnknownMembers(text, ServiceSettings::Current)) {
        Log::Warning("The settings file {} has no setting \"{}\"; it is ignored.", file.string(), name);
    }
}

bool Settings::NamesVersionServer(const std::filesystem::path& file) {
    VersionServerName name;
    // Text that `Json::Read` rejects gives false here, where `Load` would throw.
    return Json::Read(ReadSettingsText(file), name) && !name.Host.empty();
}

std::filesystem::path Settings::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // XDG paths must be absolute, so an unset, empty or relative value falls through to HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "skyvine";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/skyvine";
}
