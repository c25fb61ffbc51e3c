#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The game's channel to the app's activity. A call never fails towards its caller: the failure is logged and no answer
/// comes. Answers arrive between frames as messages named after the `On...` operations.
class NativePlugin : public Component {
public:
    using AnswerCallback = std::function<void(const std::string& caption)>;
    enum class NativePermission {
        Camera,
        Microphone,
        FineLocation,
        CoarseLocation,
        ExternalStorageWrite,
        ExternalStorageRead
    };

    static inline Handle<NativePlugin> Instance;

    /// Makes the lasting object "NativePlugin" unless there is one.
    static void CreateIfMissing();

    void StartPurchase(const std::string& productID, int64_t purchaseToken);
    /// Has the store deliver its unfinished purchases again.
    void RestorePurchase();
    void CompletePurchase(const std::string& storePurchaseToken);
    /// The callback gets the caption pressed, or an empty text for a dismissal.
    void ShowAlertDialogYesOrNo(const std::string& title, const std::string& message, const std::string& yes,
                                const std::string& no, AnswerCallback callback);
    void ShowAlertDialogOK(const std::string& title, const std::string& message, const std::string& ok,
                           AnswerCallback callback);
    /// The prices go to the shop panel, one by one.
    void GetProductPrice(const std::vector<std::string>& productIDs);
    /// Refills `InstalledSharedApp`.
    void GetInstalledShareApps(const std::vector<std::string>& packageNames);
    /// Whether the last query found this app.
    bool GetInstalledShareApps(std::string_view packageName) const;

    void ShareImage(const std::filesystem::path& file, const std::string& packageName);
    void RefreshGallery(const std::filesystem::path& file);
    bool HasPermission(NativePermission permission) const;
    /// No answer comes: ask `HasPermission` again later.
    void RequestPermission(NativePermission permission);

    void Receive(std::string_view message, const std::string& payload);
    void OnProcessPurchase(const std::string& payload);
    void OnPurchaseException(const std::string& description);
    void OnCallbackAlertDialog(const std::string& payload);
    void OnLocationInEEA(const std::string& payload);
    void OnResponseProductPrice(const std::string& payload);
    void OnResponseProductPriceException(const std::string& description);
    void OnResponseInstalledShareApps(const std::string& packageName);
    void OnResponseInstalledShareAppsException(const std::string& description);

    /// The dialogs not yet answered, by callback key.
    std::map<std::string, AnswerCallback> Callbacks;
    std::vector<std::string> InstalledSharedApp;

    void OnAwake() override;

private:
    std::string KeepCallback(AnswerCallback callback);
};
