/*
 * Opens the two popups and keeps selectPopup on the one opened last. The offline popup reports its
 * own close through the callback passed to Show, while the coupon popup is closed by
 * ShowCoupon(false); both end in OnClosePopup.
 */
#include "ui/main/popups/PopupPanels.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "ui/main/popups/CouponPopup.h"
#include "ui/main/popups/OfflineRewardPopup.h"

void PopupPanels::ShowOfflineReward(Enum_UserPropertyType rewardType, double rewardValue,
                                    std::function<void(double)> callback) {
    if (!offlineReward || offlineReward->Owner().IsActive()) return;
    offlineReward->Show(rewardType, rewardValue, std::move(callback),
                        [panels = Handle<PopupPanels>(this)] { panels->OnClosePopup(panels->offlineReward->Owner()); });
    // Must follow Show, which does nothing on an active node.
    Open(offlineReward->Owner());
}

void PopupPanels::ShowCoupon(bool isShow) {
    if (!couponDlg) return;
    if (!isShow) return OnClosePopup(couponDlg->Owner());
    if (!couponDlg->Owner().IsActive()) Open(couponDlg->Owner());
}

void PopupPanels::OnClosePopup(Node& popup) {
    Log::Info("OnClosePopup");
    popup.SetActive(false);
    // Closing the popup opened earlier leaves the later one selected.
    if (selectPopup == &popup) selectPopup = nullptr;
}

void PopupPanels::Open(Node& popup) {
    selectPopup = popup;
    popup.SetActive(true);
}
