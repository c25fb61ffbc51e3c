/*
 * Owns the desktop's services and hands them to the game through the Platform interface. The
 * services share one set of options and one queue of system screens, both held here by value.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopActivity.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopPreferences.h"
#include "platform/desktop/LocalGamesService.h"
#include "platform/desktop/PlaceholderAds.h"
#include "platform/desktop/SystemScreens.h"

/// A Linux desktop standing in for a phone. Its answers are posted to the engine, so it must outlive the last frame.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(DesktopOptions wanted);

    SystemScreens& Screens() { return screens; }

    Activity* FindActivity(const std::string& className) override;
    AdNetwork& GetAdNetwork() override { return ads; }
    Analytics& GetAnalytics() override { return analytics; }
    GamesService& GetGamesService() override { return games; }
    Preferences& GetPreferences() override { return preferences; }

    std::string DeviceModel() const override;
    std::string OperatingSystem() const override;
    std::filesystem::path GalleryFolder() const override { return options.Gallery; }

private:
    void Open(const std::string& url) override;

    // The order of the members matters. The options are completed first, since the paths below
    // derive from them, and the screens and preferences must exist before the services that refer
    // to them. Destruction runs backwards, so the games service can still save while these are
    // alive.
    const DesktopOptions options;
    SystemScreens screens;
    DesktopPreferences preferences{options.Folder / "preferences.json"};
    DesktopActivity activity{options, screens, preferences};
    LocalGamesService games{options.Folder, screens};
    PlaceholderAds ads{screens};
    AnalyticsFile analytics{options.Folder / "analytics.jsonl"};
};
