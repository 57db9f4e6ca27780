#pragma once
// The vocabulary of store billing: which store, product definitions, the store's product
// records with price and receipt, and the reasons the store gives for failures.
//
//   ProductDefinition definition{"chips_499", "chips_499", ProductType::Consumable};
//   StoreProduct* product = controller.WithStoreSpecificId("chips_499");
//   product->metadata.localizedPrice;          // 4.99
//   product->hasReceipt;                       // a payment the store still holds
//
// Rules: plain values; a StoreProduct is owned by the store service and changes when payments
// arrive or are confirmed. Receipt texts are secrets: never write them to a log line.

#include <string>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace platform::device {

enum class StoreKind { GooglePlay, AppleAppStore, Amazon, Microsoft };

// "GooglePlay", "AppleAppStore", "AmazonAppStore", "MicrosoftStore": the "Store" member of
// every receipt.
std::string_view StoreKindName(StoreKind kind);

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;  // "4,99 €"
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0;    // 4.99, in the currency below
    std::string isoCurrencyCode;  // "EUR"
};

struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;        // JSON text, see StoreReceipts.h
    std::string transactionId;  // of the payment the receipt belongs to
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The listener's answer to a delivered payment: Complete confirms it at once; Pending keeps it
// at the store until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

}  // namespace platform::device

template <>
struct platform::engine::EnumTraits<platform::device::StoreKind> {
    using enum platform::device::StoreKind;
    static constexpr std::array<EnumEntry<platform::device::StoreKind>, 4> entries{{
        {GooglePlay, "GooglePlay"},
        {AppleAppStore, "AppleAppStore"},
        {Amazon, "AmazonAppStore"},
        {Microsoft, "MicrosoftStore"},
    }};
};

template <>
struct platform::engine::EnumTraits<platform::device::InitializationFailureReason> {
    using enum platform::device::InitializationFailureReason;
    static constexpr std::array<EnumEntry<platform::device::InitializationFailureReason>, 3>
        entries{{
            {PurchasingUnavailable, "PurchasingUnavailable"},
            {NoProductsAvailable, "NoProductsAvailable"},
            {AppNotKnown, "AppNotKnown"},
        }};
};

template <>
struct platform::engine::EnumTraits<platform::device::PurchaseFailureReason> {
    using enum platform::device::PurchaseFailureReason;
    static constexpr std::array<EnumEntry<platform::device::PurchaseFailureReason>, 8> entries{{
        {PurchasingUnavailable, "PurchasingUnavailable"},
        {ExistingPurchasePending, "ExistingPurchasePending"},
        {ProductUnavailable, "ProductUnavailable"},
        {SignatureInvalid, "SignatureInvalid"},
        {UserCancelled, "UserCancelled"},
        {PaymentDeclined, "PaymentDeclined"},
        {DuplicateTransaction, "DuplicateTransaction"},
        {Unknown, "Unknown"},
    }};
};
