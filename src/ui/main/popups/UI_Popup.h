#pragma once

#include <functional>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

/// Dialogs, toasts, panel popups and the busy indicator. Takes finished texts; dialogs and toasts wait their turn.
class UI_Popup : public Component {
public:
    using Callback = std::function<void(Enum_PopUpReactionType)>;

    static inline Handle<UI_Popup> Instance;

    /// One button. Dismissing the dialog answers `OK` too.
    void ShowPopup(std::string title, std::string desc, std::string ok, Callback callback = {});
    /// Two buttons. Dismissing the dialog answers `Max`.
    void ShowPopup(std::string title, std::string desc, std::string yes, std::string no, Callback callback);
    /// A forced toast replaces the one on screen, unless toasts are held back.
    void ShowToast(std::string desc, bool isForce = false);

    void PlayProgressIndicator(bool forward);
    /// Whether the busy indicator is shown.
    bool NowProgress() const;

    /// The callback gets the amount finally taken. A request made while the popup is open is dropped.
    void ShowOfflineReward(Enum_UserPropertyType rewardType, double rewardValue, std::function<void(double)> callback);
    void ShowCoupon(bool isShow);
    void SetCouponError(const std::string& errCode);
};
