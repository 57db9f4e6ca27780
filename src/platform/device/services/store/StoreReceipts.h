#pragma once
// StoreReceipts: the receipt texts the store stand-in hands out, in the layout of each store.
// Every receipt is one compact JSON object with three members:
//
//   {"Store":"GooglePlay","TransactionID":"GPA.1000-0000-0000-00001","Payload":"..."}
//
// and "Payload" is a text whose content depends on the store:
//   GooglePlay      JSON text {"json": <purchase data as a JSON text>, "signature": <Base64>,
//                   "skuDetails": <product details as a JSON text>}; the purchase data holds
//                   "orderId", "packageName", "productId", "purchaseTime" (ms), "purchaseState"
//                   (0 paid, 4 pending: a deferred payment), "purchaseToken", "quantity",
//                   "acknowledged".
//   AppleAppStore   Base64 of the app receipt; here a JSON text {"bundle_id", "receipt_type":
//                   "ProductionSandbox", "in_app": [{"product_id", "transaction_id",
//                   "original_transaction_id", "purchase_date_ms", "quantity"}]}.
//   AmazonAppStore  JSON text {"receiptId", "userId", "isSandbox" (true), "sku",
//                   "purchaseDate" (ms)}.
//   MicrosoftStore  XML text <Receipt Version="2.0" ...><ProductReceipt Id ProductId
//                   PurchaseDate ProductType .../></Receipt>; with mock billing the receipt
//                   carries MockBilling="true".
//
// Transaction ids follow each store's look and are numbered: "GPA.1000-0000-0000-00001",
// "100000000000001", "amzn1.rid.000000000001", "00000000-0000-4000-8000-000000000001".
//
// Rules: pure functions. Receipts are secrets: never write one to a log line.

#include <cstdint>
#include <string>

#include "platform/device/services/store/StoreTypes.h"

namespace platform::device {

struct ReceiptFields {
    StoreKind store = StoreKind::GooglePlay;
    std::string applicationIdentifier;
    std::string productId;
    ProductType type = ProductType::Consumable;
    std::string transactionId;
    std::int64_t purchaseTimeMs = 0;
    double price = 0;
    std::string currency;
    bool deferred = false;
    bool mockBilling = false;
};

class StoreReceipts {
public:
    static std::string Make(const ReceiptFields& fields);
    static std::string TransactionId(StoreKind store, std::uint64_t number);
    static std::string Base64(const std::string& bytes);
};

}  // namespace platform::device
