/*
 * Builds the body of each store's open call from the store product, the backend's slug and the
 * cart id. The stores differ in how they send the price: the Play Store goes through PriceTimes100
 * and has fallbacks, Amazon and Apple send the unscaled price, and Windows sends none.
 * AddCartAndSlug then adds the optional fields in the same way for all of them.
 */
#include "core/network/requests/purchase/PurchaseOpenRequests.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/network/transport/ApiEndpoints.h"
#include "platform/device/services/store/StoreTypes.h"

namespace core::network {
namespace {

namespace json = foundation::json;

// Takes the base class so that every store's request can share it.
void AddCartAndSlug(BaseRequest& request, const std::string& backendProductId,
                    const std::string& shoppingCartId) {
    if (!shoppingCartId.empty()) {
        request.AddField("shopping_cart_id", json::Value(shoppingCartId));
    }
    if (!backendProductId.empty()) {
        request.AddField("shop_item_slug", json::Value(backendProductId));
    }
}

// The localized price unscaled; a price that is no number cannot be sent and is left out.
json::Value Price(double price) {
    return std::isfinite(price) ? json::Value(price) : json::Value();
}

}  // namespace

// Moves the decimal point in the text instead of multiplying, which would bring in binary
// rounding. 10.99 splits into "10" and "99" and gives the integer 1099; 0.999 gives "099" with "9"
// left over, read as 99.9.
json::Value PriceTimes100(double price) {
    if (!std::isfinite(price)) {
        return json::Value(std::int64_t{0});
    }
    // The shortest decimal text that reads back as the price, in fixed notation: the digits the
    // store meant, so that moving the decimal point is exact.
    char text[400];
    // 400 characters hold any finite double in this form, the largest having 309 digits before the
    // point, so the error code need not be read.
    auto result = std::to_chars(text, text + sizeof text, price, std::chars_format::fixed);
    std::string digits(text, result.ptr);
    const bool negative = !digits.empty() && digits.front() == '-';
    // The sign is set aside so that the steps below see digits only; it is put back before the
    // number is read.
    if (negative) {
        digits.erase(0, 1);
    }
    std::string whole = digits;
    std::string fraction;
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    // Pads to at least two decimals, so that there are always two digits to move: 5 becomes "5"
    // and "00", giving 500, and 2.5 becomes "2" and "50", giving 250.
    fraction.resize(std::max<std::size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    const std::string sign = negative ? "-" : "";
    if (fraction.empty()) {
        long long value = 0;
        const std::string integer = sign + whole;
        auto parsed = std::from_chars(integer.data(), integer.data() + integer.size(), value);
        // A whole result too large for 64 bits, such as 1e18 times 100, fails here and is sent as
        // a double below.
        if (parsed.ec == std::errc()) {
            return json::Value(static_cast<std::int64_t>(value));
        }
    }
    const std::string decimal = sign + whole + (fraction.empty() ? "" : "." + fraction);
    return json::Value(std::strtod(decimal.c_str(), nullptr));
}

PurchasePlayStoreOpenRequest::PurchasePlayStoreOpenRequest(
    const platform::device::StoreProduct& purchasedProduct, const std::string& backendProductId,
    const std::string& shoppingCartId)
    : GenericRequest(std::string(ApiEndpoints::PurchasePlayStoreOpen), true, true, false) {
    json::Value price = PriceTimes100(purchasedProduct.metadata.localizedPrice);
    // PriceTimes100 returns 0 for a price that is not finite, so such a price takes this fallback
    // too. A tiny price such as 0.001 becomes 0.1 and does not.
    if (price.AsDouble() == 0) {
        price = json::Value(std::int64_t{1099});
    }
    const std::string& currency = purchasedProduct.metadata.isoCurrencyCode;
    AddField("product_id", json::Value(purchasedProduct.definition.id));
    AddField("price", price);
    AddField("currency", json::Value(currency.empty() ? std::string("EUR") : currency));
    AddCartAndSlug(*this, backendProductId, shoppingCartId);
}

PurchaseAmazonOpenRequest::PurchaseAmazonOpenRequest(
    const platform::device::StoreProduct& purchasedProduct, const std::string& backendProductId,
    const std::string& shoppingCartId)
    : GenericRequest(std::string(ApiEndpoints::PurchaseAmazonOpen), true, true, false) {
    AddField("product_id", json::Value(purchasedProduct.definition.id));
    AddField("price", Price(purchasedProduct.metadata.localizedPrice));
    // Sent as the store gave it, even when empty; the "EUR" fallback belongs to the Play Store
    // alone.
    AddField("currency", json::Value(purchasedProduct.metadata.isoCurrencyCode));
    AddCartAndSlug(*this, backendProductId, shoppingCartId);
}

PurchaseAppleOpenRequest::PurchaseAppleOpenRequest(
    const platform::device::StoreProduct& purchasedProduct, const std::string& backendProductId,
    const std::string& shoppingCartId)
    : GenericRequest(std::string(ApiEndpoints::PurchaseITunesOpen), true, true, false) {
    AddField("product_id", json::Value(purchasedProduct.definition.id));
    AddField("price", Price(purchasedProduct.metadata.localizedPrice));
    AddField("currency", json::Value(purchasedProduct.metadata.isoCurrencyCode));
    AddCartAndSlug(*this, backendProductId, shoppingCartId);
}

PurchaseWindowsOpenRequest::PurchaseWindowsOpenRequest(
    const platform::device::StoreProduct& purchasedProduct, const std::string& backendProductId,
    const std::string& shoppingCartId)
    : GenericRequest(std::string(ApiEndpoints::PurchaseWindowsStoreOpen), true, true, false) {
    // The product's metadata is not read here, so a missing price or currency makes no difference
    // to this call.
    AddField("product_id", json::Value(purchasedProduct.definition.id));
    AddCartAndSlug(*this, backendProductId, shoppingCartId);
}

PaymentBarCollectRewardRequest::PaymentBarCollectRewardRequest()
    : GenericRequest(std::string(ApiEndpoints::PaymentBarRewardCollect), true, true, false) {}

}  // namespace core::network
