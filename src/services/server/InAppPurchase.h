#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "services/server/NetworkManager.h"

/// Relays purchases, one at a time: the server prepares, the store sells, the server verifies, the game grants.
class InAppPurchase : public Component {
public:
    /// The text is empty when the store gave no receipt.
    using ErrorCallback = std::function<void(const std::string& error)>;

    /// Lives, with the busy indicator on, for as long as one purchase runs.
    class Processor : public Component, public NetworkManager::Caller {
    public:
        static inline Handle<Processor> Instance;

        Routine Buy(int salesID, std::string productID, ErrorCallback onError);
        Routine Complete(ErrorCallback onError);

        /// The store is selling and a receipt is awaited.
        bool IsWaitNative = false;
        std::string Receipt;
        std::string Signature;
        Handle<InAppPurchase> Purchases;

        void OnAwake() override;
        void OnDestroy() override;

    private:
        bool HasReceipt() const { return !Receipt.empty() && !Signature.empty(); }
        void GiveUp(const ErrorCallback& onError, const std::string& error);
    };

    /// Ignored while a purchase runs.
    void BuyProduct(int salesID, std::string productID, ErrorCallback onError);
    /// Takes a receipt from the store, fresh or restored.
    void BuyProductComplete(std::string receipt, std::string signature);

private:
    Processor& NewProcessor();

    /// The receipts that the server has answered in this run, granted or refused. The store delivers an unfinished
    /// purchase again after every answer, and one whose token it does not know for ever, so each of them rests until
    /// the next run.
    std::set<std::string> answeredReceipts;
};
