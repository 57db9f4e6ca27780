#pragma once
// The open calls of a real-money purchase, one per store: sent before the store's payment
// sheet opens, so that the backend knows the product, its price and the shopping cart.
//
//   auto open = std::make_shared<PurchasePlayStoreOpenRequest>(product, "chips-499", cartId);
//   co_await open->RequestAsync();          // the flow only tests whether an answer came
//
// Body (beside "deviceId" and "sessionId"), exactly as the backend expects it:
//   store        "product_id"  "price"                          "currency"
//   Google Play  the id        localized price x 100; 1099      the ISO code; "EUR" when
//                              when that is 0                   empty
//   Amazon       the id        the localized price, unscaled    the ISO code
//   Apple        the id        the localized price, unscaled    the ISO code
//   Windows      the id        -                                -
// then "shopping_cart_id" and "shop_item_slug" (the backend's product slug), each only when
// not empty. Prices are decimal numbers: 10.99 x 100 is sent as 1099, not 1098.9999999999998.
//
// Switches: session yes, bad-connection resends yes, error popup no. No hook of their own.
//
// Rules: main thread only.

#include <string>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace platform::device {
struct StoreProduct;
}

namespace core::network {

class PurchasePlayStoreOpenRequest : public GenericRequest<EmptyResponse> {
public:
    PurchasePlayStoreOpenRequest(const platform::device::StoreProduct& purchasedProduct,
                                 const std::string& backendProductId,
                                 const std::string& shoppingCartId);
};

class PurchaseAmazonOpenRequest : public GenericRequest<EmptyResponse> {
public:
    PurchaseAmazonOpenRequest(const platform::device::StoreProduct& purchasedProduct,
                              const std::string& backendProductId,
                              const std::string& shoppingCartId);
};

class PurchaseAppleOpenRequest : public GenericRequest<EmptyResponse> {
public:
    PurchaseAppleOpenRequest(const platform::device::StoreProduct& purchasedProduct,
                             const std::string& backendProductId,
                             const std::string& shoppingCartId);
};

class PurchaseWindowsOpenRequest : public GenericRequest<EmptyResponse> {
public:
    PurchaseWindowsOpenRequest(const platform::device::StoreProduct& purchasedProduct,
                               const std::string& backendProductId,
                               const std::string& shoppingCartId);
};

// "payment-bar/reward/collect": claims the payment bar's reward. No body of its own.
class PaymentBarCollectRewardRequest : public GenericRequest<EmptyResponse> {
public:
    PaymentBarCollectRewardRequest();
};

// The price as a decimal number times 100, exact in decimal (10.99 -> 1099, 0.999 -> 99.9):
// an integer when it is whole. Not finite: 0.
foundation::json::Value PriceTimes100(double price);

}  // namespace core::network
