#pragma once

#include <functional>
#include <string>
#include <vector>

/// A request to another app or to the system.
struct Intent {
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_SCAN_FILE = "android.intent.action.MEDIA_SCANNER_SCAN_FILE";

    std::string Action;
    std::string Data;
    std::string Type;
    std::string Stream;
    std::string Package;
};

/// The app's activity: the store, native dialogs, sharing and permissions. Its methods return at once and may throw;
/// what they bring about comes back later as a named message with one text.
class Activity {
public:
    using MessageHandler =
        std::function<void(const std::string& object, const std::string& message, const std::string& payload)>;

    static constexpr const char* RECEIVER_NAME = "NativePlugin";
    static constexpr const char* RECEIPT_SEPARATOR = ":RECEIPT_DATA:";
    static constexpr const char* ANSWER_SEPARATOR = ":answer:";
    static constexpr const char* PRODUCT_SEPARATOR = ":PRODUCT_DATA:";

    virtual ~Activity() = default;

    virtual void SetMessageHandler(MessageHandler handler) = 0;

    /// Answers "OnProcessPurchase" or "OnPurchaseException". The game is paused while the store is in front.
    virtual void StartPurchase(const std::string& productID, const std::string& purchaseToken) = 0;
    /// Answers "OnProcessPurchase" once for each purchase not yet completed.
    virtual void RestorePurchase() = 0;
    virtual void CompletePurchase(const std::string& storePurchaseToken) = 0;
    /// Both dialogs answer "OnCallbackAlertDialog" with the key and the caption pressed.
    virtual void AlertDialogYesOrNo(const std::string& title, const std::string& message, const std::string& yes,
                                    const std::string& no, const std::string& callbackKey) = 0;
    virtual void AlertDialogOK(const std::string& title, const std::string& message, const std::string& ok,
                               const std::string& callbackKey) = 0;
    /// Answers "OnResponseProductPrice" for each product found, or "OnResponseProductPriceException".
    virtual void GetProductPrice(const std::vector<std::string>& productIDs) = 0;
    /// Answers "OnResponseInstalledShareApps" for each one installed, or "OnResponseInstalledShareAppsException".
    virtual void GetInstalledShareApps(const std::vector<std::string>& packageNames) = 0;

    /// The address under which the file provider lends a file to other apps.
    virtual std::string GetUriForFile(const std::string& authority, const std::string& path) = 0;
    virtual void StartActivity(const Intent& intent) = 0;
    virtual void SendBroadcast(const Intent& intent) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Sends no answer. The game is paused while the player decides.
    virtual void RequestPermission(const std::string& permission) = 0;
};
