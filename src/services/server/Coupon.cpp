/*
 * Sends a coupon code to the server on a short-lived worker node and pays the gems once it is
 * accepted. Use starts the worker, whose Instance turns further requests away, and Run takes the
 * outcome to the popup, the reward and the save.
 */
#include "services/server/Coupon.h"

#include "data/save/UserSerializationData.h"
#include "data/tables/CommonConfig.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "flow/game/ZQGameManager.h"
#include "services/BusyIndicator.h"
#include "services/server/Packets.h"

void Coupon::Use(std::string code, ErrorCallback onError) {
    if (CouponCaller::Instance) return;
    CouponCaller& worker = Node::Create("Processor").Add<CouponCaller>();
    worker.StartRoutine(worker.Run(std::move(code), std::move(onError)));
}

void Coupon::CouponCaller::OnAwake() {
    Instance = this;
    ShowBusyIndicator(true);
}

void Coupon::CouponCaller::OnDestroy() {
    ShowBusyIndicator(false);
}

Routine Coupon::CouponCaller::Run(std::string code, ErrorCallback onError) {
    if (!NetworkManager::Instance) co_return Owner().Destroy();
    co_await NetworkManager::UseCoupon(code, *this);

    // The answer is read only when the exchange itself succeeded, since after a failure there may
    // be none. With ErrNone and a Result of 305 the popup gets "coupon_used" and onError
    // "UseCoupon Coupon_Used".
    const ErrCode outcome = ErrorCode != ErrCode::ErrNone ? ErrorCode : Answer<UseCouponAck>().Result;
    if (outcome != ErrCode::ErrNone) {
        // A code that this client has never heard of has no text of its own.
        const std::string_view name = EnumName(EnumName(outcome).empty() ? ErrCode::Invalid : outcome);
        if (UI_Popup::Instance) UI_Popup::Instance->SetCouponError(ToLower(name));
        if (onError) onError(Format("UseCoupon {0}", name));
        co_return Owner().Destroy();
    }

    if (UI_Popup::Instance) UI_Popup::Instance->ShowCoupon(false);
    co_await NextFrame();
    // The amount comes from the config table; the answer is read for its Result alone.
    const double gems = CommonConfig::GetValue<double>(TableEnum_CommonConfig::CouponRewardValue);
    ZQGameManager::Instance->TakeReward(Enum_RewardType::Gem, gems);
    co_await NextFrame();
    Owner().Destroy();
    UserSerializationData::Instance->FileSave();
}
