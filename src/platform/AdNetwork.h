#pragma once

#include <string>

#include "engine/core/Enum.h"

NAMED_ENUM(AdResult, Failed, Skipped, Finished);

/// Hears what becomes of the ad network's videos.
class AdListener {
public:
    virtual void OnKilnAdsReady(const std::string& placement) = 0;
    virtual void OnKilnAdsDidStart(const std::string& placement) = 0;
    virtual void OnKilnAdsDidFinish(const std::string& placement, AdResult result) = 0;
    virtual void OnKilnAdsDidError(const std::string& message) = 0;

protected:
    ~AdListener() = default;
};

/// The client of the network that supplies rewarded videos.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Null removes it.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize(const std::string& gameID, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& placement) = 0;
};
