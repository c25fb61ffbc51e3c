/*
 * Plays the part of the Android activity on a desktop, with the game's own screens in place of
 * system dialogs and a local store in place of the real one. Requests either show a screen through
 * SystemScreens or answer straight from the options and the store. Answers reach the game through
 * Deliver when they come from a screen's callback, and through DeliverLater when they are known
 * during the request, so that no request is answered before it returns. Screen callbacks and
 * posted messages hold a plain pointer to this object, which must outlive them.
 */
#include "platform/desktop/DesktopActivity.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/SystemScreens.h"

namespace {

constexpr std::string_view CONTENT_SCHEME = "content://";
// The spaces keep a two-letter country from matching across the end of one code and the start of
// the next.
constexpr std::string_view EEA_COUNTRIES =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

/// Judged by the country of a locale such as "de_AT.UTF-8"; unknown when it names none.
std::optional<bool> IsLocaleInEEA() {
    // LANG may be unset, which counts as an empty locale and so as unknown.
    const char* variable = std::getenv("LANG");
    const std::string_view locale = variable ? variable : "";
    const size_t mark = locale.find('_');
    // For "de_AT.UTF-8" the mark is at 2 and the two letters after it give "AT", which is listed.
    // "C" has no mark, and "de_A" is one letter short, so both are unknown.
    if (mark == std::string_view::npos || locale.size() < mark + 3) return std::nullopt;
    return EEA_COUNTRIES.find(locale.substr(mark + 1, 2)) != std::string_view::npos;
}

std::string PurchasePayload(const SignedReceipt& receipt) {
    return receipt.Text + Activity::RECEIPT_SEPARATOR + receipt.Signature;
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const auto& part : std::filesystem::absolute(path).relative_path())
        url += "/" + EscapeQueryValue(part.string());
    return url;
}

} // namespace

DesktopActivity::DesktopActivity(const DesktopOptions& options, SystemScreens& screens, Preferences& preferences)
    : options(options),
      screens(screens),
      preferences(preferences),
      store(options.Folder / "store.json", options.StoreKey) {}

void DesktopActivity::SetMessageHandler(MessageHandler newHandler) {
    handler = std::move(newHandler);
    if (!options.UseSession) return;
    // Sent only when the locale names a country; an unknown one produces no message, not a
    // "False".
    if (const std::optional<bool> inside = IsLocaleInEEA()) DeliverLater("OnLocationInEEA", *inside ? "True" : "False");
}

void DesktopActivity::StartPurchase(const std::string& productID, const std::string& purchaseToken) {
    // Without a FindProduct function each product counts as unknown, and the purchase ends in an
    // exception message.
    const std::optional<StoreProduct> product = options.FindProduct ? options.FindProduct(productID) : std::nullopt;
    if (!product) return DeliverLater("OnPurchaseException", "No such product: " + productID);
    screens.Show({
        .Type = ScreenRequest::Kind::StoreSheet,
        .Title = ScreenText::Key("system_store_title"),
        .Message = ScreenText::Key("system_store_msg"),
        .Rows = {{{product->Name}, product->Price}},
        .Buttons = {ScreenText::Key("system_store_buy"), ScreenText::Key("system_cancel")},
        .PausesGame = true,
        .OnAnswer = [=, this](int answer) { ConcludePurchase(productID, purchaseToken, answer == 0); },
    });
}

void DesktopActivity::ConcludePurchase(const std::string& productID, const std::string& purchaseToken, bool confirmed) {
    if (!confirmed) return Deliver("OnPurchaseException", "Cancelled by the player");
    // The sale is recorded before the game hears of it, so a purchase that could not be stored is
    // never reported as made.
    const std::optional<SignedReceipt> receipt = store.Sell(productID, purchaseToken);
    if (!receipt) return Deliver("OnPurchaseException", "The purchase could not be recorded");
    Deliver("OnProcessPurchase", PurchasePayload(*receipt));
}

void DesktopActivity::RestorePurchase() {
    // Uses the same payload as a fresh purchase, so the receiver can treat both alike.
    for (const SignedReceipt& receipt : store.Unfinished()) DeliverLater("OnProcessPurchase", PurchasePayload(receipt));
}

void DesktopActivity::AlertDialogYesOrNo(const std::string& title, const std::string& message, const std::string& yes,
                                         const std::string& no, const std::string& callbackKey) {
    ShowAlert(title, message, {yes, no}, callbackKey);
}

void DesktopActivity::AlertDialogOK(const std::string& title, const std::string& message, const std::string& ok,
                                    const std::string& callbackKey) {
    ShowAlert(title, message, {ok}, callbackKey);
}

void DesktopActivity::ShowAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& captions, const std::string& callbackKey) {
    ScreenRequest request{.Title = {title}, .Message = {message}};
    for (const std::string& caption : captions) request.Buttons.push_back({caption});
    request.OnAnswer = [=, this](int answer) {
        // With the key "quit" and the captions "Yes" and "No", answer 1 sends "quit:answer:No". A
        // negative answer picks no button and sends "quit:answer:" with nothing after it.
        Deliver("OnCallbackAlertDialog", callbackKey + ANSWER_SEPARATOR + (answer >= 0 ? captions[answer] : ""));
    };
    screens.Show(std::move(request));
}

void DesktopActivity::GetProductPrice(const std::vector<std::string>& productIDs) {
    if (!options.FindProduct) return DeliverLater("OnResponseProductPriceException", "The store has no catalogue");
    for (const std::string& id : productIDs) {
        if (const std::optional<StoreProduct> product = options.FindProduct(id)) {
            // A product "gems" priced 1.99 is sent as "gems:PRODUCT_DATA:1.99". Unknown products
            // are passed over without a message.
            DeliverLater("OnResponseProductPrice", id + PRODUCT_SEPARATOR + product->Price);
        }
    }
}

void DesktopActivity::GetInstalledShareApps(const std::vector<std::string>& packageNames) {
    if (options.Gallery.empty()) return DeliverLater("OnResponseInstalledShareAppsException", "No pictures folder");
    // Each app asked about is reported as installed, because StartActivity ignores the package and
    // puts any shared picture into the same folder.
    for (const std::string& name : packageNames) DeliverLater("OnResponseInstalledShareApps", name);
}

std::string DesktopActivity::GetUriForFile(const std::string& authority, const std::string& path) {
    return std::string(CONTENT_SCHEME) + authority + std::filesystem::absolute(path).string();
}

void DesktopActivity::StartActivity(const Intent& intent) {
    if (intent.Action != Intent::ACTION_SEND || !intent.Stream.starts_with(CONTENT_SCHEME)) {
        throw std::invalid_argument("No app handles " + intent.Action);
    }
    // Undoes GetUriForFile: the first slash after the scheme starts the path, so an authority must
    // not contain one.
    const std::filesystem::path picture = intent.Stream.substr(intent.Stream.find('/', CONTENT_SCHEME.size()));
    const std::filesystem::path folder = options.Gallery / "Shared";
    std::filesystem::create_directories(folder);
    // Names are exact to the second, so a second share within that second replaces the first
    // instead of throwing. Other file errors do throw, and then the screen below is not shown.
    std::filesystem::copy_file(picture, folder / Time::LocalNow().ToString("yyMMdd_HHmmss").append(".png"),
                               std::filesystem::copy_options::overwrite_existing);
    screens.Show({
        .Title = ScreenText::Key("system_share_title"),
        .Message = ScreenText::Key("system_share_msg"),
        .Buttons = {ScreenText::Key("system_share_open"), ScreenText::Key("system_close")},
        .OnAnswer =
            [folder](int answer) {
                if (answer == 0) Platform::OpenUrl(FileUrl(folder));
            },
    });
}

void DesktopActivity::SendBroadcast(const Intent& intent) {
    // A desktop's picture viewers read the folder itself, so there is no index to refresh.
    if (intent.Action == Intent::ACTION_SCAN_FILE) Log::Info("New in the gallery: {}", intent.Data);
}

bool DesktopActivity::HasPermission(const std::string& permission) const {
    // A permission that was never asked for has no value, and a refused one holds 0; neither
    // equals 1.
    return preferences.GetInt(permission) == 1;
}

void DesktopActivity::RequestPermission(const std::string& permission) {
    // A granted permission needs no screen, while a refused one is asked for again.
    if (HasPermission(permission)) return;
    screens.Show({
        .Title = ScreenText::Key("system_permission_title"),
        .Message =
            ScreenText::Key(permission.ends_with("_STORAGE") ? "system_permission_storage" : "system_permission_other"),
        .Buttons = {ScreenText::Key("system_permission_allow"), ScreenText::Key("system_not_now")},
        .PausesGame = true,
        .OnAnswer =
            [this, permission](int answer) {
                // Stores 1 for allow and 0 for any other answer, and flushes at once so that the
                // choice outlives the process.
                preferences.SetInt(permission, answer == 0);
                preferences.Flush();
            },
    });
}

void DesktopActivity::Deliver(const std::string& message, const std::string& payload) {
    // Without a handler the message is dropped.
    if (handler) handler(RECEIVER_NAME, message, payload);
}

void DesktopActivity::DeliverLater(std::string message, std::string payload) {
    // The strings move into the posted task because it runs after this call has ended. The handler
    // is looked up at that time, so one set in the meantime receives the message.
    Engine::Post([this, message = std::move(message), payload = std::move(payload)] { Deliver(message, payload); });
}
