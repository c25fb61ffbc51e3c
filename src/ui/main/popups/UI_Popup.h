#pragma once

#include <functional>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"
#include "ui/main/popups/PopupToast.h"

class PopupCommon;
class PopupPanels;
class TweenPlayer;

/// Dialogs, toasts, panel popups and the busy indicator. Dialogs take finished texts, toasts make theirs as they
/// appear; dialogs and toasts wait their turn.
class UI_Popup : public Component {
public:
    using Callback = std::function<void(Enum_PopUpReactionType)>;

    static inline Handle<UI_Popup> Instance;

    /// One button. Dismissing the dialog answers `OK` too.
    void ShowPopup(std::string title, std::string desc, std::string ok, Callback callback = {});
    /// Two buttons. Dismissing the dialog answers `Max`.
    void ShowPopup(std::string title, std::string desc, std::string yes, std::string no, Callback callback);
    /// The dialog for whatever cannot be done without the network or the trusted time.
    void ShowRequireInternet();
    /// A forced toast replaces the one on screen, unless toasts are held back.
    void ShowToast(ToastText text, bool isForce = false);
    /// A text that is the same in every language.
    void ShowToast(std::string desc, bool isForce = false);

    void PlayProgressIndicator(bool forward);
    /// Whether the busy indicator is shown.
    bool NowProgress() const;

    /// The callback gets the amount finally taken. A request made while the popup is open is dropped.
    void ShowOfflineReward(Enum_UserPropertyType rewardType, double rewardValue, std::function<void(double)> callback);
    void ShowCoupon(bool isShow);
    void SetCouponError(const std::string& errCode);

    Handle<PopupCommon> UI_PopupCommon;
    Handle<PopupToast> UI_PopupToast;
    Handle<PopupPanels> UI_PopupPanel;
    /// Its node is the busy indicator.
    Handle<TweenPlayer> UI_ProgressIndicator;
    /// Unscaled; longer than a request to the server may take.
    float ProgressTimeoutSeconds = 20;

    void OnAwake() override { Instance = this; }
    void OnStart() override;
    void OnFixedStep() override;

private:
    /// Toasts show only over the garden's plain view, and not before the day's attendance has had its turn.
    bool IsReadyForToasts() const;

    double progressStartTime = 0;
};
