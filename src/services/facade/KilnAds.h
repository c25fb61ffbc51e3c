#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"
#include "services/facade/AdUnitType.h"
#include "services/server/ServiceGroupString.h"

/// Rewarded videos. Nothing can be shown until the service group is known, and only a video watched to its end pays.
class KilnAds : public Component, public AdListener {
public:
    /// The placements, by `AdUnitType`.
    static const std::array<std::string, ToInt(AdUnitType::Max)> AdUnitIDs;

    /// Starts the ad network, in test mode unless the group is `Review` or `Release`.
    void CheckServiceGroup(ServiceGroupString group);
    /// `Loaded` or `None`; it starts no loading.
    AdStatus LoadRewardAd(AdUnitType unit) const;
    /// Does not look at readiness: ask `LoadRewardAd` first.
    bool ShowRewardAd(AdUnitType unit, std::function<void()> reward);

    void OnKilnAdsReady(const std::string& placement) override;
    void OnKilnAdsDidStart(const std::string& placement) override;
    void OnKilnAdsDidFinish(const std::string& placement, AdResult result) override;
    void OnKilnAdsDidError(const std::string& message) override;

    /// Holds the reward back until the garden is there and running.
    static Routine OnSafeCallReward(std::function<void()> reward);

    /// The reward of the video being shown.
    std::function<void()> CallbackEarendReward;

    void OnDestroy() override;

private:
    bool listening = false;
};
