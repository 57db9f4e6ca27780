#include "platform/device/services/store/StoreReceipts.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/device/locale/CivilDateTime.h"
#include "platform/device/locale/NumberFormatter.h"

namespace platform::device {
namespace {

using nlohmann::ordered_json;

std::string Numbered(const char* format, std::uint64_t number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned long long>(number));
    return buffer;
}

std::string TypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "Durable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return "Consumable";
}

std::string IsoTime(std::int64_t ms) {
    const auto t = CivilDateTime::FromUnixSeconds(ms / 1000);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string GooglePayload(const ReceiptFields& f) {
    ordered_json purchase = {
        {"orderId", f.transactionId},
        {"packageName", f.applicationIdentifier},
        {"productId", f.productId},
        {"purchaseTime", f.purchaseTimeMs},
        {"purchaseState", f.deferred ? 4 : 0},
        {"purchaseToken", "token." + f.transactionId},
        {"quantity", 1},
        {"acknowledged", false},
    };
    ordered_json sku = {
        {"productId", f.productId},
        {"type", f.type == ProductType::Subscription ? "subs" : "inapp"},
        {"price_amount_micros", static_cast<std::int64_t>(f.price * 1'000'000 + 0.5)},
        {"price_currency_code", f.currency},
    };
    ordered_json payload = {
        {"json", purchase.dump()},
        {"signature", StoreReceipts::Base64("stand-in signature of " + f.transactionId)},
        {"skuDetails", sku.dump()},
    };
    return payload.dump();
}

std::string ApplePayload(const ReceiptFields& f) {
    ordered_json receipt = {
        {"bundle_id", f.applicationIdentifier},
        {"receipt_type", "ProductionSandbox"},
        {"in_app", ordered_json::array({{{"product_id", f.productId},
                                         {"transaction_id", f.transactionId},
                                         {"original_transaction_id", f.transactionId},
                                         {"purchase_date_ms", std::to_string(f.purchaseTimeMs)},
                                         {"quantity", "1"}}})},
    };
    return StoreReceipts::Base64(receipt.dump());
}

std::string AmazonPayload(const ReceiptFields& f) {
    ordered_json payload = {
        {"receiptId", f.transactionId}, {"userId", "amzn1.account.STANDIN"}, {"isSandbox", true},
        {"sku", f.productId},           {"purchaseDate", f.purchaseTimeMs},
    };
    return payload.dump();
}

std::string MicrosoftPayload(const ReceiptFields& f) {
    const std::string date = IsoTime(f.purchaseTimeMs);
    std::string xml = "<Receipt Version=\"2.0\" ReceiptDate=\"" + date + "\"";
    if (f.mockBilling) {
        xml += " MockBilling=\"true\"";
    }
    xml += "><ProductReceipt Id=\"" + XmlEscaped(f.transactionId) + "\" AppId=\"" +
           XmlEscaped(f.applicationIdentifier) + "\" ProductId=\"" + XmlEscaped(f.productId) +
           "\" PurchaseDate=\"" + date + "\" ProductType=\"" + TypeName(f.type) +
           "\" PurchasePrice=\"" + NumberFormatter::ToInvariantString(f.price) + " " +
           XmlEscaped(f.currency) + "\" /></Receipt>";
    return xml;
}

}  // namespace

std::string StoreReceipts::Make(const ReceiptFields& fields) {
    std::string payload;
    switch (fields.store) {
        case StoreKind::GooglePlay:
            payload = GooglePayload(fields);
            break;
        case StoreKind::AppleAppStore:
            payload = ApplePayload(fields);
            break;
        case StoreKind::Amazon:
            payload = AmazonPayload(fields);
            break;
        case StoreKind::Microsoft:
            payload = MicrosoftPayload(fields);
            break;
    }
    ordered_json receipt = {
        {"Store", std::string(StoreKindName(fields.store))},
        {"TransactionID", fields.transactionId},
        {"Payload", payload},
    };
    return receipt.dump();
}

std::string StoreReceipts::TransactionId(StoreKind store, std::uint64_t number) {
    switch (store) {
        case StoreKind::GooglePlay:
            return Numbered("GPA.1000-0000-0000-%05llu", number);
        case StoreKind::AppleAppStore:
            return Numbered("1000000%08llu", number);
        case StoreKind::Amazon:
            return Numbered("amzn1.rid.%012llu", number);
        case StoreKind::Microsoft:
            return Numbered("00000000-0000-4000-8000-%012llu", number);
    }
    return std::to_string(number);
}

std::string StoreReceipts::Base64(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace platform::device
