/*
 * Plays an ad as a system screen and tells the listener how it went: started, then finished or
 * skipped, then ready again.
 */
#include "platform/desktop/PlaceholderAds.h"

#include "engine/Engine.h"
#include "platform/desktop/SystemScreens.h"

void PlaceholderAds::Initialize(const std::string& gameID, bool testMode) {
    initialized = !gameID.empty();
    testing = testMode;
    if (initialized) return;
    Engine::Post([this] {
        if (listener) listener->OnKilnAdsDidError("No game ID");
    });
}

void PlaceholderAds::Show(const std::string& placement) {
    // Set before anything is posted, so that IsReady refuses a second video at once.
    showing = true;
    Engine::Post([this, placement] {
        if (listener) listener->OnKilnAdsDidStart(placement);
    });
    screens.Show({
        .Type = ScreenRequest::Kind::Video,
        .Title = ScreenText::Key(testing ? "system_video_title_test" : "system_video_title"),
        .Message = ScreenText::Key("system_video_msg"),
        .Buttons = {ScreenText::Key("system_video_skip")},
        .VideoSeconds = VIDEO_SECONDS,
        .OnAnswer =
            [this, placement](int answer) {
                // The skip button and the back key both count as skipped.
                Finish(placement, answer == ScreenRequest::PLAYED_OUT ? AdResult::Finished : AdResult::Skipped);
            },
    });
}

void PlaceholderAds::Finish(const std::string& placement, AdResult result) {
    // Cleared first, so the listener may show the next video from within its call. The listener is
    // tested twice because the first call may replace or remove it.
    showing = false;
    if (listener) listener->OnKilnAdsDidFinish(placement, result);
    if (listener) listener->OnKilnAdsReady(placement);
}
