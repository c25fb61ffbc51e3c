/*
 * Carries the activity's calls for purchases, alerts, prices, intents and permissions on a
 * desktop. The options, screens and preferences are borrowed from whoever builds it, while the
 * test store is its own. Completing a purchase goes straight to that store.
 */
#pragma once

#include "platform/Activity.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/TestStore.h"

class Preferences;
class SystemScreens;

/// The activity's part on a desktop. It sells from the test store, and "shares" a picture by putting a copy where the
/// player can attach it to anything.
class DesktopActivity final : public Activity {
public:
    DesktopActivity(const DesktopOptions& options, SystemScreens& screens, Preferences& preferences);

    void SetMessageHandler(MessageHandler newHandler) override;

    void StartPurchase(const std::string& productID, const std::string& purchaseToken) override;
    void RestorePurchase() override;
    // Expects the store's own token for the purchase, the one kept in the signed receipt. A token
    // that matches no unfinished purchase, such as one completed before, changes nothing.
    void CompletePurchase(const std::string& storePurchaseToken) override { store.Complete(storePurchaseToken); }
    void AlertDialogYesOrNo(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no, const std::string& callbackKey) override;
    void AlertDialogOK(const std::string& title, const std::string& message, const std::string& ok,
                       const std::string& callbackKey) override;
    void GetProductPrice(const std::vector<std::string>& productIDs) override;
    void GetInstalledShareApps(const std::vector<std::string>& packageNames) override;

    std::string GetUriForFile(const std::string& authority, const std::string& path) override;
    void StartActivity(const Intent& intent) override;
    void SendBroadcast(const Intent& intent) override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

private:
    void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& captions,
                   const std::string& callbackKey);
    void ConcludePurchase(const std::string& productID, const std::string& purchaseToken, bool confirmed);
    /// Only between frames.
    void Deliver(const std::string& message, const std::string& payload);
    void DeliverLater(std::string message, std::string payload);

    // These three are references, so their owner must outlive the activity. DesktopPlatform sees
    // to it by declaring them ahead of its activity.
    const DesktopOptions& options;
    SystemScreens& screens;
    Preferences& preferences;
    // Reads its unfinished purchases from disk once, when the activity is built.
    TestStore store;
    MessageHandler handler;
};
