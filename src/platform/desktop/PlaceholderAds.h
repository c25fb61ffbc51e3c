/*
 * Holds the state of a single video at a time, whatever the placement, and borrows both its
 * screens and its listener.
 */
#pragma once

#include "platform/AdNetwork.h"

class SystemScreens;

/// An ad network with one short video that advertises nothing, always ready for every placement.
class PlaceholderAds final : public AdNetwork {
public:
    static constexpr float VIDEO_SECONDS = 5;

    explicit PlaceholderAds(SystemScreens& screens) : screens(screens) {}

    // The listener is not owned. Passing null stops the reports, including those already posted,
    // as it is looked up when they run.
    void SetListener(AdListener* newListener) override { listener = newListener; }
    void Initialize(const std::string& gameID, bool testMode) override;
    bool IsInitialized() const override { return initialized; }
    bool IsReady(const std::string&) const override { return initialized && !showing; }
    bool IsShowing() const override { return showing; }
    void Show(const std::string& placement) override;

private:
    void Finish(const std::string& placement, AdResult result);

    SystemScreens& screens;
    AdListener* listener = nullptr;
    bool initialized = false;
    bool testing = false;
    bool showing = false;
};
