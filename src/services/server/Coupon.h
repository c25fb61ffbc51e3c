#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "services/server/NetworkManager.h"

/// Redeems coupon codes with the game server, one at a time.
class Coupon : public Component {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;

    /// Lives, with the busy indicator on, for as long as one request runs.
    class CouponCaller : public Component, public NetworkManager::Caller {
    public:
        static inline Handle<CouponCaller> Instance;

        Routine Run(std::string code, ErrorCallback onError);

        void OnAwake() override;
        void OnDestroy() override;
    };

    /// Pays the coupon's gems, or tells the coupon popup why not. Ignored while a request runs.
    static void Use(std::string code, ErrorCallback onError = {});
};
