/*
 * Carries a purchase from the server's preparation through the store to the server's verdict and
 * the grant, in one Processor at a time. Buy opens the store and waits until BuyProductComplete
 * has handed over the receipt, then goes on into Complete. A receipt that arrives with no
 * Processor running starts a new one directly at Complete.
 */
#include "services/server/InAppPurchase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "flow/game/ZQGameManager.h"
#include "services/BusyIndicator.h"
#include "services/bridge/NativePlugin.h"
#include "services/server/Packets.h"

namespace {

constexpr Enum_StoreType STORE = Enum_StoreType::Google;

/// Support reads from these numbers in a player's log how far a purchase came.
void Mark(int step) {
    Log::Info("{}", step);
}

} // namespace

void InAppPurchase::BuyProduct(int salesID, std::string productID, ErrorCallback onError) {
    if (Processor::Instance) return;
    // Refused before a Processor exists, so the busy indicator stays off; the error is logged and
    // onError is not called.
    if (salesID < 1 || productID.empty()) {
        return Log::Error("InAppPurchase. ({}.{}.{}) Invalid parameters", salesID, productID, STORE);
    }
    Processor& worker = NewProcessor();
    worker.StartRoutine(worker.Buy(salesID, std::move(productID), std::move(onError)));
}

void InAppPurchase::BuyProductComplete(std::string receipt, std::string signature) {
    Processor* running = Processor::Instance;
    // A running Processor takes a receipt only while IsWaitNative is set, so the one it is
    // verifying cannot be swapped under it.
    if (answeredReceipts.contains(receipt) || (running && !running->IsWaitNative)) return;
    // Only the garden can take the item. The store keeps the purchase and delivers it again when the garden opens.
    if (!running && !ZQGameManager::Instance) return;
    Processor& worker = running ? *running : NewProcessor();
    worker.Receipt = std::move(receipt);
    worker.Signature = std::move(signature);
    if (!running) worker.StartRoutine(worker.Complete([](const std::string& error) { Log::Error("{}", error); }));
}

InAppPurchase::Processor& InAppPurchase::NewProcessor() {
    Processor& worker = Node::Create("Processor").Add<Processor>();
    worker.Purchases = this;
    return worker;
}

void InAppPurchase::Processor::OnAwake() {
    Instance = this;
    ShowBusyIndicator(true);
}

void InAppPurchase::Processor::OnDestroy() {
    ShowBusyIndicator(false);
}

void InAppPurchase::Processor::GiveUp(const ErrorCallback& onError, const std::string& error) {
    if (onError) onError(error);
    Owner().Destroy();
}

Routine InAppPurchase::Processor::Buy(int salesID, std::string productID, ErrorCallback onError) {
    Mark(0);
    co_await NextFrame();
    Mark(1);
    co_await NetworkManager::InAppPurchasePrepare(salesID, productID, STORE, *this);
    if (ErrorCode != ErrCode::ErrNone) {
        Mark(2);
        co_return GiveUp(onError, Format("BuyProduct1_{0}", ErrorCode));
    }

    Mark(3);
    const auto& prepared = Answer<InAppPurchasePrepareAck>();
    if (prepared.Result != ErrCode::ErrNone) {
        Mark(4);
        co_return GiveUp(onError, Format("BuyProduct2_{0}", prepared.Result));
    }

    Mark(5);
    IsWaitNative = true;
    NativePlugin::Instance->StartPurchase(prepared.ProductID, prepared.PurchaseToken);
    co_await Seconds(1);
    // AppPause stands for the store still covering the game: once the game is back without a
    // receipt, the purchase counts as abandoned. The receipt is looked for once a second, so one
    // that arrives after 2.4 seconds is noticed at the check after 3.
    while (ZQGameManager::Instance && ZQGameManager::Instance->AppPause && !HasReceipt()) {
        Mark(6);
        co_await Seconds(1);
    }
    Mark(7);
    IsWaitNative = false;
    if (!HasReceipt()) {
        Mark(8);
        co_return GiveUp(onError, {});
    }
    Mark(9);
    co_await Complete(onError);
}

Routine InAppPurchase::Processor::Complete(ErrorCallback onError) {
    Mark(10);
    co_await NextFrame();
    co_await NetworkManager::InAppPurchaseComplete(STORE, Receipt, Signature, *this);
    if (ErrorCode != ErrCode::ErrNone) {
        Mark(11);
        co_return GiveUp(onError, Format("BuyProduct3_{0}", ErrorCode));
    }

    Mark(12);
    const auto& verdict = Answer<InAppPurchaseCompleteAck>();
    const bool granted = verdict.Result == ErrCode::ErrNone;
    // A receipt already used is closed at the store as well, but grants nothing. Any other
    // refusal, such as 302, leaves the purchase open there.
    const bool settled = granted || verdict.Result == ErrCode::InAppPurchase_Already_Used_Receipt;
    if (settled) {
        Mark(15);
        NativePlugin::Instance->CompletePurchase(verdict.StorePurchaseToken);
    }
    // Recorded before RestorePurchase, which could otherwise bring the same open purchase straight
    // back. A failed exchange has returned above without recording, so its receipt can still be
    // tried again in this run.
    Purchases->answeredReceipts.insert(Receipt);
    if (granted) {
        Mark(16);
        // The item is the one the server names, because a restored receipt comes without a
        // salesID.
        ZQGameManager::Instance->OnCompleteBuyProduct(verdict.SalesID);
    }
    Mark(17);
    Owner().Destroy();
    NativePlugin::Instance->RestorePurchase();
}
