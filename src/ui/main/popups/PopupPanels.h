#pragma once

#include <functional>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class CouponPopup;
class OfflineRewardPopup;

/// Opens and closes the offline-reward and coupon popups. Both can be open at once, so each close names its popup.
class PopupPanels : public Component {
public:
    void ShowOfflineReward(Enum_UserPropertyType rewardType, double rewardValue, std::function<void(double)> callback);
    void ShowCoupon(bool isShow);
    void OnClosePopup(Node& popup);

    Handle<OfflineRewardPopup> offlineReward;
    Handle<CouponPopup> couponDlg;
    /// The popup opened last, until it closes.
    Handle<Node> selectPopup;

private:
    void Open(Node& popup);
};
