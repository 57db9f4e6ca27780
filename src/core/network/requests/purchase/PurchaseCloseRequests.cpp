/*
 * Turns a store's receipt into the body of that store's close call and refreshes the session once
 * the call is answered. The constructors unwrap the receipt through shared helpers: PayloadText
 * gets the payload as text, PayloadObject parses it, and Member and MemberText pick out required
 * members. Any of these steps may throw PurchaseReceiptError, in which case no request object
 * exists to be sent. The refresh lives in one slot shared by all the stores' requests, and it has
 * to be installed before the first answer arrives.
 */
#include "core/network/requests/purchase/PurchaseCloseRequests.h"

#include "core/network/transport/ApiEndpoints.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/UnsetHooks.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using foundation::Log;

// The receipt's "Payload": its text, or the JSON of a value that is no text.
std::string PayloadText(const std::string& receipt, std::string_view store) {
    json::Value root;
    try {
        root = json::Value::Parse(receipt);
    } catch (const json::ParseError&) {
        throw PurchaseReceiptError(std::string(store) + " receipt is not JSON");
    }
    // Find is called only on an object, so a receipt that is an array or a bare number ends in the
    // same error as one without the member.
    const auto payload = root.IsObject() ? root.Find("Payload") : std::nullopt;
    if (!payload || payload->IsNull()) {
        throw PurchaseReceiptError(std::string(store) + " receipt has no Payload");
    }
    // A text payload comes back without its JSON quotes: {"Payload":"abc"} gives abc, while an
    // object gives its JSON text.
    return payload->IsString() ? payload->AsString() : payload->Dump();
}

// The payload read as a JSON object (a text holding one, or the object itself).
json::Value PayloadObject(const std::string& receipt, std::string_view store) {
    // Going through text lets one parse serve both layouts: an object is written out and read
    // back, a text is parsed directly.
    const std::string text = PayloadText(receipt, store);
    json::Value payload;
    try {
        payload = json::Value::Parse(text);
    } catch (const json::ParseError&) {
        throw PurchaseReceiptError(std::string(store) + " payload is not JSON");
    }
    if (!payload.IsObject()) {
        throw PurchaseReceiptError(std::string(store) + " payload is not a JSON object");
    }
    return payload;
}

// Looks up a required member. Missing, null and array values are refused; text, numbers, booleans
// and objects pass, so a caller that needs one type checks it itself.
json::Value Member(const json::Value& payload, std::string_view key, std::string_view store) {
    auto value = payload.Find(key);
    if (!value || value->IsNull() || value->IsArray()) {
        throw PurchaseReceiptError(std::string(store) + " payload lacks \"" + std::string(key) +
                                   "\"");
    }
    return *value;
}

// The one slot behind SetSessionRefresh, Unset and HandleResponse. A function-local static is
// built on first use, so it exists however early the refresh is set.
std::function<void()>& SessionRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

// An object is written as JSON text, so the Play Store's "json" is sent as a string whether the
// payload holds it as text or as an object.
std::string MemberText(const json::Value& payload, std::string_view key, std::string_view store) {
    const json::Value value = Member(payload, key, store);
    return value.IsObject() ? value.Dump() : value.ToText();
}

}  // namespace

// Replaces the refresh set before; an empty function removes it. Whatever the function captures
// must stay valid for as long as it is installed.
void PurchaseCloseRequest::SetSessionRefresh(std::function<void()> refresh) {
    SessionRefresh() = std::move(refresh);
}

std::vector<std::string> PurchaseCloseRequest::Unset() {
    return platform::engine::UnsetHooks("PurchaseCloseRequest")
        .Check("sessionRefresh", SessionRefresh())
        .Names();
}

void PurchaseCloseRequest::HandleResponse(ClosePurchaseResponse&) {
    // The slot is used by reference, not copied, so the refresh must not call SetSessionRefresh
    // while it runs.
    if (const auto& refresh = SessionRefresh()) {
        refresh();
    } else {
        Log::Warning("No session to refresh after the purchase", foundation::LogChannel::Payment);
    }
}

PurchasePlayStoreCloseRequest::PurchasePlayStoreCloseRequest(
    const platform::device::StoreProduct& product)
    : PurchaseCloseRequest(std::string(ApiEndpoints::PurchasePlayStoreClose), true, true, false) {
    const json::Value payload = PayloadObject(product.receipt, "Play Store");
    AddField("receipt", json::Value(MemberText(payload, "json", "Play Store")));
    AddField("signature", json::Value(MemberText(payload, "signature", "Play Store")));
}

// Unwraps the receipt with the same helpers as the constructor, but turns each exception,
// including a parse error in the inner text, into false. It can therefore be asked about a receipt
// from which no request could be built.
bool PurchasePlayStoreCloseRequest::IsPurchaseStatePending(const std::string& receipt) {
    try {
        const json::Value payload = PayloadObject(receipt, "Play Store");
        const json::Value data = Member(payload, "json", "Play Store");
        const json::Value purchase = data.IsString() ? json::Value::Parse(data.AsString()) : data;
        const auto state = purchase.IsObject() ? purchase.Find("purchaseState") : std::nullopt;
        // The state must be a JSON number: 4 counts as pending, the text "4" does not.
        return state && state->IsNumber() && state->AsDouble() == 4;
    } catch (const std::exception&) {
        return false;
    }
}

PurchaseAmazonCloseRequest::PurchaseAmazonCloseRequest(
    const platform::device::StoreProduct& product)
    : PurchaseCloseRequest(std::string(ApiEndpoints::PurchaseAmazonClose), true, true, false) {
    const json::Value payload = PayloadObject(product.receipt, "Amazon");
    const std::string receiptId = MemberText(payload, "receiptId", "Amazon");
    const std::string userId = MemberText(payload, "userId", "Amazon");
    const json::Value sandbox = Member(payload, "isSandbox", "Amazon");
    // Only a real JSON boolean is accepted; the text "true" is refused rather than converted.
    if (!sandbox.IsBool()) {
        throw PurchaseReceiptError("Amazon payload's \"isSandbox\" is not a boolean");
    }
    const Receipt record(receiptId, product.definition.storeSpecificId, sandbox.AsBool());
    AddField("receipt", json::Value(json::Write(record).Dump()));
    AddField("amazon_user_id", json::Value(userId));
    // The receipt itself stays out of the console: it is a secret.
    Log::Print("Amazon receipt prepared for " + product.definition.storeSpecificId,
               foundation::LogChannel::Payment);
}

PurchaseAppleCloseRequest::PurchaseAppleCloseRequest(const platform::device::StoreProduct& product)
    : PurchaseCloseRequest(std::string(ApiEndpoints::PurchaseITunesClose), true, true, false) {
    // The payload is passed on unopened, so only the receipt around it has to be JSON.
    AddField("receipt", json::Value(PayloadText(product.receipt, "Apple")));
}

PurchaseWindowsCloseRequest::PurchaseWindowsCloseRequest(
    const platform::device::StoreProduct& product, bool mockBilling)
    : PurchaseCloseRequest(std::string(ApiEndpoints::PurchaseWindowsStoreClose), true, true,
                           false) {
    AddField("receipt", json::Value(PayloadText(product.receipt, "Windows")));
    // Unlike Amazon's sandbox flag, this one comes from the caller and not from the receipt.
    AddField("sandbox", json::Value(mockBilling));
}

}  // namespace core::network

namespace core::network {

// Used above for writing: these keys end up in the text sent as Amazon's "receipt", so renaming
// one changes what the backend gets.
void Receipt::Map(foundation::json::Mapper<Receipt>& m) {
    m.Field("ReceiptId", &Receipt::ReceiptId).Key("receiptId");
    m.Field("ProductId", &Receipt::ProductId).Key("sku");
    m.Field("IsSandbox", &Receipt::IsSandbox).Key("testTransaction_xxx");
}

}  // namespace core::network
