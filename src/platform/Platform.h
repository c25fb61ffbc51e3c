#pragma once

#include <filesystem>
#include <string>

class Activity;
class AdNetwork;
class Analytics;
class GamesService;
class Preferences;

/// What the game needs of the device it runs on. A port derives from this; its one object is the current platform
/// for as long as it lives. Every answer comes on the main thread between frames, never inside the call.
class Platform {
public:
    static bool Exists() { return current != nullptr; }
    /// Only while a platform exists.
    static Platform& Current() { return *current; }

    /// Opens a web page or a mail link. Does nothing without a platform.
    static void OpenUrl(const std::string& url);
    /// Whether the player is signed in to the games service; false without a platform.
    static bool IsSignedIn();

    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    /// The running activity of that class; null when there is none.
    virtual Activity* FindActivity(const std::string& className) = 0;
    virtual AdNetwork& GetAdNetwork() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual GamesService& GetGamesService() = 0;
    virtual Preferences& GetPreferences() = 0;

    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// Where saved photos go.
    virtual std::filesystem::path GalleryFolder() const = 0;

protected:
    virtual void Open(const std::string& url) = 0;

private:
    static inline Platform* current = nullptr;
};
