/*
 * Carries requests from the game to the Android activity and routes the activity's messages back
 * to the game. Requests go through CallActivity, which finds the running activity and turns
 * exceptions into log entries. Answers come in through the handler set in OnAwake, and Receive
 * picks the matching `On...` method by name. Two pieces of state link a request to its later
 * answers: Callbacks for open dialogs and InstalledSharedApp for the app query.
 */
#include "services/bridge/NativePlugin.h"

#include <algorithm>
#include <random>
#include <source_location>

#include "data/save/UserSerializationData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "platform/Activity.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/facade/APIManager.h"
#include "ui/lists/shop/ShopPanel.h"

namespace {

// By `NativePermission`.
constexpr const char* PERMISSIONS[] = {
    "android.permission.CAMERA",
    "android.permission.RECORD_AUDIO",
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.READ_EXTERNAL_STORAGE",
};

// The cast makes a negative value a huge index, so the single comparison catches values beyond
// either end of the table. The null tells callers that the value has no Android permission behind
// it.
const char* PermissionNameOrNull(NativePlugin::NativePermission permission) {
    const auto index = static_cast<size_t>(permission);
    return index < std::size(PERMISSIONS) ? PERMISSIONS[index] : nullptr;
}

void LogBridgeFailure(std::string_view heading, std::string_view message,
                      std::source_location where = std::source_location::current()) {
    // The default argument is evaluated where the call stands, so the log names the calling
    // function. CallActivity takes its own location the same way and passes it on; otherwise each
    // entry would name CallActivity itself.
    Log::Error("{} {}. {}", heading, message, where.function_name());
}

/// Hands the running activity to `call`, and logs whatever goes wrong.
void CallActivity(std::string_view operation, const std::function<void(Activity&)>& call,
                  std::source_location where = std::source_location::current()) {
    // Covers the search as well as the call, and a missing activity is thrown so that it ends in
    // the same log entry as any other failure. The call runs before this function returns, which
    // is why callers may capture their locals by reference.
    try {
        const std::string& name = ServiceSettings::Current.ActivityClass;
        Activity* activity = Platform::Current().FindActivity(name);
        if (!activity) throw std::runtime_error("No running activity of the class " + name);
        call(*activity);
    } catch (const std::exception& failure) {
        LogBridgeFailure(fmt::format("NativePlugin.{}.", operation), failure.what(), where);
    }
}

/// Empty pieces are dropped.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos, which min cuts down to the text's length.
        // With the separator "||", "a||b" yields "a" at 0 to 1, continues at 3 and yields "b";
        // "a||" yields only "a". The separator must not be empty, or the start would never
        // advance.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string NewGuid() {
    std::random_device entropy;
    // The fixed 4 and 8 are the version and variant digits of a random UUID; the 30 places marked
    // x each get a random hex digit.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return guid;
}

} // namespace

void NativePlugin::CreateIfMissing() {
    if (Instance) return;
    // The node's name is the address of the activity's messages: the handler in OnAwake compares
    // against it, so renaming the node would cut off every answer.
    Node& node = Node::Create(Activity::RECEIVER_NAME);
    // Answers can arrive after a change of scene, and the callbacks waiting for them live in this
    // component.
    node.KeepAcrossScenes();
    Instance = node.Add<NativePlugin>();
}

void NativePlugin::OnAwake() {
    Instance = this;
    CallActivity("OnAwake", [this](Activity& activity) {
        // The handler may outlive this component, so it holds a handle and tests it before use.
        // Messages addressed to another object are ignored.
        activity.SetMessageHandler([self = Handle<NativePlugin>(this)](auto& object, auto& message, auto& payload) {
            if (self && object == self->Owner().Name) self->Receive(message, payload);
        });
    });
}

// The token travels as decimal text. The outcome is not returned here but arrives as
// OnProcessPurchase or OnPurchaseException.
void NativePlugin::StartPurchase(const std::string& productID, int64_t purchaseToken) {
    Log::Info("NativePlugin.StartPurchase() {}. {}", productID, purchaseToken);
    CallActivity("StartPurchase",
                 [&](Activity& activity) { activity.StartPurchase(productID, std::to_string(purchaseToken)); });
}

void NativePlugin::RestorePurchase() {
    Log::Info("NativePlugin.RestorePurchase()");
    CallActivity("RestorePurchase", &Activity::RestorePurchase);
}

void NativePlugin::CompletePurchase(const std::string& storePurchaseToken) {
    Log::Info("NativePlugin.CompletePurchase.");
    CallActivity("CompletePurchase", [&](Activity& activity) { activity.CompletePurchase(storePurchaseToken); });
}

void NativePlugin::ShowAlertDialogYesOrNo(const std::string& title, const std::string& message, const std::string& yes,
                                          const std::string& no, AnswerCallback callback) {
    Log::Info("NativePlugin.ShowAlertDialogYesOrNo()");
    // The callback is stored before the dialog is requested, so its entry exists whenever the
    // answer comes. Only the key crosses to the activity, which sends it back with the answer.
    const std::string key = KeepCallback(std::move(callback));
    CallActivity("AlertDialogYesOrNo",
                 [&](Activity& activity) { activity.AlertDialogYesOrNo(title, message, yes, no, key); });
}

void NativePlugin::ShowAlertDialogOK(const std::string& title, const std::string& message, const std::string& ok,
                                     AnswerCallback callback) {
    Log::Info("NativePlugin.ShowAlertDialogOK()");
    const std::string key = KeepCallback(std::move(callback));
    CallActivity("ShowAlertDialogOK", [&](Activity& activity) { activity.AlertDialogOK(title, message, ok, key); });
}

std::string NativePlugin::KeepCallback(AnswerCallback callback) {
    // The map owns the callback; the caller gets a copy of the key under which it was stored.
    return Callbacks.emplace(NewGuid(), std::move(callback)).first->first;
}

void NativePlugin::GetProductPrice(const std::vector<std::string>& productIDs) {
    Log::Info("NativePlugin.GetProductPrice()");
    CallActivity("GetProductPrice", [&](Activity& activity) { activity.GetProductPrice(productIDs); });
}

void NativePlugin::GetInstalledShareApps(const std::vector<std::string>& packageNames) {
    Log::Info("NativePlugin.GetInstalledShareApps()");
    // Answers are appended one package at a time, so the results of the previous query have to go
    // first. Until new answers arrive, the lookup below finds nothing.
    InstalledSharedApp.clear();
    CallActivity("GetInstalledShareApps", [&](Activity& activity) { activity.GetInstalledShareApps(packageNames); });
}

bool NativePlugin::GetInstalledShareApps(std::string_view packageName) const {
    return std::ranges::find(InstalledSharedApp, packageName) != InstalledSharedApp.end();
}

void NativePlugin::ShareImage(const std::filesystem::path& file, const std::string& packageName) {
    Log::Info("NativePlugin.ShareImage({})({})", file.string(), packageName);
    CallActivity("ShareImage", [&](Activity& activity) {
        // Other Android apps cannot open a file by this app's private path, so the image is shared
        // as a URI from the file provider. If no URI can be made and an exception is thrown, the
        // share is not started. The type is fixed, so the file should be a PNG.
        const std::string uri = activity.GetUriForFile(ServiceSettings::Current.FileProviderAuthority, file);
        activity.StartActivity(
            {.Action = Intent::ACTION_SEND, .Type = "image/png", .Stream = uri, .Package = packageName});
    });
}

void NativePlugin::RefreshGallery(const std::filesystem::path& file) {
    Log::Info("NativePlugin.RefreshGallery({})", file.string());
    CallActivity("RefreshGallery", [&](Activity& activity) {
        // Names this one file to the media scanner, so that a picture just saved can show up in
        // the gallery.
        activity.SendBroadcast({.Action = Intent::ACTION_SCAN_FILE, .Data = file});
    });
}

bool NativePlugin::HasPermission(NativePermission permission) const {
    const char* name = PermissionNameOrNull(permission);
    // A value without a permission name counts as granted, as there is nothing to ask for. A
    // failed call to the activity, by contrast, leaves the answer at false.
    if (!name) return true;
    bool granted = false;
    CallActivity("HasPermission", [&](Activity& activity) { granted = activity.HasPermission(name); });
    return granted;
}

void NativePlugin::RequestPermission(NativePermission permission) {
    const char* name = PermissionNameOrNull(permission);
    if (name) CallActivity("RequestPermission", [&](Activity& activity) { activity.RequestPermission(name); });
}

void NativePlugin::Receive(std::string_view message, const std::string& payload) {
    // Maps message names to methods that all take the payload as one string. Names must match
    // exactly, including case, and a new message needs an entry here, or it ends in the error
    // below.
    static constexpr std::pair<std::string_view, void (NativePlugin::*)(const std::string&)> HANDLERS[] = {
        {"OnProcessPurchase", &NativePlugin::OnProcessPurchase},
        {"OnPurchaseException", &NativePlugin::OnPurchaseException},
        {"OnCallbackAlertDialog", &NativePlugin::OnCallbackAlertDialog},
        {"OnLocationInEEA", &NativePlugin::OnLocationInEEA},
        {"OnResponseProductPrice", &NativePlugin::OnResponseProductPrice},
        {"OnResponseProductPriceException", &NativePlugin::OnResponseProductPriceException},
        {"OnResponseInstalledShareApps", &NativePlugin::OnResponseInstalledShareApps},
        {"OnResponseInstalledShareAppsException", &NativePlugin::OnResponseInstalledShareAppsException},
    };
    for (const auto& [name, handler] : HANDLERS) {
        if (name == message) return (this->*handler)(payload);
    }
    Log::Error("NativePlugin has no receiver for {}", message);
}

void NativePlugin::OnProcessPurchase(const std::string& payload) {
    Log::Info("On ProcessPurchase");
    if (payload.empty()) return;
    // The receipt comes first and the signature second. As Split drops empty pieces, a payload
    // lacking either half gives one piece and is refused, and so is one with a surplus piece.
    const std::vector<std::string> pieces = Split(payload, Activity::RECEIPT_SEPARATOR);
    if (pieces.size() != 2) {
        return LogBridgeFailure("NativePlugin.ProcessPurchase",
                                fmt::format("Failed to split ReceiptData. Length:{}", pieces.size()));
    }
    APIManager::Instance->BuyProductComplete(pieces[0], pieces[1]);
}

void NativePlugin::OnPurchaseException(const std::string& description) {
    Log::Info("NativePlugin.OnPurchaseException. {}", description);
}

void NativePlugin::OnCallbackAlertDialog(const std::string& payload) {
    Log::Info("OnCallbackAlertDialog. ({})", payload);
    if (payload.empty()) return;
    // The first piece is the callback key and the second the caption pressed. A dismissal has an
    // empty caption, which Split drops, so a single piece is a valid answer here.
    const std::vector<std::string> pieces = Split(payload, Activity::ANSWER_SEPARATOR);
    if (pieces.empty()) {
        return LogBridgeFailure("[NativePlugin.OnCallbackAlertDialog]", "Failed to split answer. Length:0");
    }
    // The entry is taken out of the map before its callback runs. Each callback thus runs at most
    // once, and it may open another dialog, which adds to the map, without disturbing this one. A
    // second answer with the same key ends in the error.
    const auto entry = Callbacks.extract(pieces[0]);
    if (!entry) return Log::Error("NativePlugin.OnCallbackAlertDialog() Exception({})", pieces[0]);
    // A dialog may be shown without a callback; its answer then only clears the entry.
    if (entry.mapped()) entry.mapped()(pieces.size() == 2 ? pieces[1] : "");
}

void NativePlugin::OnLocationInEEA(const std::string& payload) {
    const std::string value = ToLower(payload);
    // "True" and "TRUE" pass thanks to the lower-casing. Anything else is logged instead of being
    // read as false, so a garbled message leaves the stored answer alone.
    if (value != "true" && value != "false") return Log::Error("NativePlugin.OnLocationInEEA. No boolean: {}", payload);
    if (UserSerializationData::Instance) UserSerializationData::Instance->OnLocationInEEA(value == "true");
}

void NativePlugin::OnResponseProductPrice(const std::string& payload) {
    Log::Info("NativePlugin.OnResponseProductPrice. {}", payload);
    if (payload.empty()) return;
    const std::vector<std::string> pieces = Split(payload, Activity::PRODUCT_SEPARATOR);
    if (pieces.size() != 2) {
        return LogBridgeFailure("NativePlugin.OnResponseProductPrice",
                                fmt::format("Failed to split ProductData. Length:{}", pieces.size()));
    }
    // The pieces go on in the order of the payload. A price that arrives while there is no shop
    // panel is dropped.
    if (ShopPanel::Instance) ShopPanel::Instance->SetInAppPrice(pieces[0], pieces[1]);
}

void NativePlugin::OnResponseProductPriceException(const std::string& description) {
    Log::Info("NativePlugin.OnResponseProductPriceException. {}", description);
}

void NativePlugin::OnResponseInstalledShareApps(const std::string& packageName) {
    Log::Info("NativePlugin.OnResponseInstalledShareApps. {}", packageName);
    // Each message names one installed app, so the list grows by one per answer. A repeated name
    // would do no harm, as the list is only searched for presence.
    if (!packageName.empty()) InstalledSharedApp.push_back(packageName);
}

void NativePlugin::OnResponseInstalledShareAppsException(const std::string& description) {
    Log::Info("NativePlugin.OnResponseInstalledShareAppsException. {}", description);
}
