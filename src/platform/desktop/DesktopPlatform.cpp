/*
 * Fills in the options once, before anything else of the platform is built, and then answers
 * questions about the machine and opens links. The gallery comes from the desktop's own
 * configuration unless the caller chose one. Links pass a list of schemes first, and reach the
 * desktop only when the options allow the session to be used.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view LINK_SCHEMES[] = {"http://", "https://", "mailto:", "file://"};

/// The folder that the desktop's "user-dirs.dirs" names, since its name depends on the user's language.
std::filesystem::path PicturesFolder(const std::filesystem::path& home) {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME/";
    const char* configuration = std::getenv("XDG_CONFIG_HOME");
    std::ifstream file((configuration && *configuration ? configuration : home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        // Comments and the entries for other folders are passed over; the first matching line
        // wins.
        if (!line.starts_with(ENTRY) || !line.ends_with('"')) continue;
        const std::string folder = line.substr(ENTRY.size(), line.size() - ENTRY.size() - 1);
        // With a home of /home/ann, "$HOME/Bilder" becomes /home/ann/Bilder. An absolute path such
        // as /data/pics stays itself, because joining an absolute path replaces the left side.
        return home / (folder.starts_with(HOME) ? folder.substr(HOME.size()) : folder);
    }
    return home / "Pictures";
}

DesktopOptions Prepare(DesktopOptions options) {
    const char* home = std::getenv("HOME");
    // A gallery set by the caller is kept. Without HOME it stays empty.
    if (options.Gallery.empty() && home) options.Gallery = PicturesFolder(home) / "Skyvine";
    std::error_code reportedOnFirstWrite;
    std::filesystem::create_directories(options.Folder, reportedOnFirstWrite);
    return options;
}

// Zeroed first, so that the texts are empty if uname fails.
utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

DesktopPlatform::DesktopPlatform(DesktopOptions wanted) : options(Prepare(std::move(wanted))) {}

Activity* DesktopPlatform::FindActivity(const std::string& className) {
    return className == options.ActivityClass ? &activity : nullptr;
}

std::string DesktopPlatform::DeviceModel() const {
    return fmt::format("Desktop ({})", System().machine);
}

std::string DesktopPlatform::OperatingSystem() const {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

void DesktopPlatform::Open(const std::string& url) {
    if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return Log::Error("Not a link that the game opens: {}", url);
    }
    Log::Info("Opening {}", url);
    // SDL hands the link to the desktop's opener as one argument, with no shell between.
    if (options.UseSession && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open it: {}", SDL_GetError());
}
