#pragma once
// The close calls of a real-money purchase, one per store: they hand the store's receipt to
// the backend, which checks it and grants the goods (ClosePurchaseResponse).
//
//   std::shared_ptr<PurchasePlayStoreCloseRequest> close;
//   try {
//       close = std::make_shared<PurchasePlayStoreCloseRequest>(product);
//   } catch (const PurchaseReceiptError& e) { /* no call can be made of this receipt */ }
//   close->Request(onClosed, onFailed);
//
// The receipt is the store product's JSON text whose "Payload" holds the store's own receipt
// (see platform/device/services/store/StoreReceipts.h). Body (beside "deviceId", "sessionId"):
//   Google Play  "receipt" = the payload's "json" (the purchase data, a JSON text sent as a
//                string), "signature" = its "signature"
//   Amazon       "receipt" = the text of {"receiptId", "sku", "testTransaction_xxx"} (the
//                payload's receipt id, the product's store-specific id, the payload's
//                "isSandbox"), "amazon_user_id" = the payload's "userId"
//   Apple        "receipt" = the payload as text
//   Windows      "receipt" = the payload as text, "sandbox" = the caller's mock-billing switch
//                (PaymentManager::WindowsMockBillingEnabled)
// A receipt without "Payload", or a Google Play or Amazon payload that is not a JSON object with
// those members, throws PurchaseReceiptError from the constructor; its message never quotes
// the receipt.
//
// A close answer runs the installed refresh at once, before the caller's callback: the live
// Session installs its Reload with force (past the reload throttle), so that wallet, level and
// features show the purchase. Without a refresh installed a warning says so. A failed close
// refreshes nothing. Receipts and signatures are masked in logged bodies;
// no receipt is ever written to a log line.
//
// Switches: session yes, bad-connection resends yes, error popup no.
//
// Rules: main thread only.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace platform::device {
struct StoreProduct;
}

namespace core::network {

class PurchaseReceiptError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The Amazon receipt as the backend reads it; written in this member order.
struct Receipt {
    std::string ReceiptId;
    std::string ProductId;
    bool IsSandbox = false;

    Receipt() = default;
    Receipt(std::string receiptId, std::string productId, bool isSandbox)
        : ReceiptId(std::move(receiptId)), ProductId(std::move(productId)), IsSandbox(isSandbox) {}

    static void Map(foundation::json::Mapper<Receipt>& m);
};

// The base of the four: the session refresh of an accepted close.
class PurchaseCloseRequest : public GenericRequest<ClosePurchaseResponse> {
public:
    using GenericRequest::GenericRequest;

    // What an accepted close runs before its caller hears of it; empty: nothing (a warning).
    static void SetSessionRefresh(std::function<void()> refresh);
    // {"PurchaseCloseRequest.sessionRefresh"} while no refresh is set.
    static std::vector<std::string> Unset();

protected:
    void HandleResponse(ClosePurchaseResponse& response) override;
};

class PurchasePlayStoreCloseRequest : public PurchaseCloseRequest {
public:
    explicit PurchasePlayStoreCloseRequest(const platform::device::StoreProduct& product);

    // Whether the Play Store still holds the payment at the bank (a deferred payment): the
    // purchase data in the payload ("json") has "purchaseState" 4. False for a receipt that is
    // not of that layout.
    static bool IsPurchaseStatePending(const std::string& receipt);
};

class PurchaseAmazonCloseRequest : public PurchaseCloseRequest {
public:
    explicit PurchaseAmazonCloseRequest(const platform::device::StoreProduct& product);
};

class PurchaseAppleCloseRequest : public PurchaseCloseRequest {
public:
    explicit PurchaseAppleCloseRequest(const platform::device::StoreProduct& product);
};

class PurchaseWindowsCloseRequest : public PurchaseCloseRequest {
public:
    PurchaseWindowsCloseRequest(const platform::device::StoreProduct& product, bool mockBilling);
};

}  // namespace core::network
