/*
 * Turns the steps of a purchase into named events with ordered parameters and passes them to one
 * process-wide hook. The three record types build a PaymentKpi locally and send it through
 * PaymentTracking::Track, which calls the hook before it returns. The hook has to be set before
 * the first event, because an event sent without one is dropped, not queued.
 */
#include "core/payment/PaymentTracking.h"

#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/UnsetHooks.h"

namespace core::payment {
namespace {

// A function-local static is built at first use, so SetHook works even from another file's static
// initialiser. Setting, checking and calling the hook all go through this reference.
std::function<void(const PaymentKpi&)>& Hook() {
    static std::function<void(const PaymentKpi&)> hook;
    return hook;
}

// An empty value leaves the parameter out altogether instead of sending an empty string.
void AddWhenSet(PaymentKpi& kpi, const char* name, const std::string& value) {
    if (!value.empty()) {
        kpi.parameters.emplace_back(name, value);
    }
}

}  // namespace

void PaymentTracking::SetHook(std::function<void(const PaymentKpi&)> hook) {
    Hook() = std::move(hook);
}

std::vector<std::string> PaymentTracking::Unset() {
    return platform::engine::UnsetHooks("PaymentTracking").Check("hook", Hook()).Names();
}

void PaymentTracking::Track(const PaymentKpi& kpi) {
    if (const auto& hook = Hook()) {
        hook(kpi);
    }
}

void PaymentTracking::Track(std::string event) {
    Track(PaymentKpi{std::move(event), {}, std::nullopt});
}

void PaymentStart::Track(const platform::device::StoreProduct& product,
                         const std::string& shopItemSlug, const std::string& shoppingCartId,
                         bool isSubscription) {
    PaymentKpi kpi{"PaymentOpenRequestSent", {}, std::nullopt};
    kpi.parameters.emplace_back("store_product", product.definition.storeSpecificId);
    AddWhenSet(kpi, "shop_item_slug", shopItemSlug);
    AddWhenSet(kpi, "shopping_cart_id", shoppingCartId);
    // Sent as text because PaymentKpi::Value has no bool alternative.
    kpi.parameters.emplace_back("isSubscription", isSubscription ? "True" : "False");
    PaymentTracking::Track(kpi);
}

void PaymentComplete::Track(const platform::device::StoreProduct& product,
                            const std::string& shopItemSlug, const std::string& shoppingCartId) {
    PaymentKpi kpi{"Payment", {}, std::nullopt};
    kpi.parameters.emplace_back("revenue", product.metadata.localizedPrice);
    kpi.parameters.emplace_back("currency", product.metadata.isoCurrencyCode);
    kpi.parameters.emplace_back("store_product", product.definition.storeSpecificId);
    AddWhenSet(kpi, "shop_item_slug", shopItemSlug);
    AddWhenSet(kpi, "shopping_cart_id", shoppingCartId);
    kpi.purchase =
        PaymentKpi::Purchase{product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
                             product.definition.storeSpecificId};
    PaymentTracking::Track(kpi);
    // The same record goes out again under a second name with its parameters unchanged. The
    // purchase data is cleared first, so only Payment carries it; left in, one sale would reach
    // the hook with purchase data twice.
    kpi.event = "PaymentD14";
    kpi.purchase.reset();
    PaymentTracking::Track(kpi);
}

void PaymentCompleteFailed::Track(const platform::device::StoreProduct& product,
                                  std::int64_t errorCode) {
    PaymentKpi kpi{"PaymentBackendCloseFailed", {}, std::nullopt};
    kpi.parameters.emplace_back("error_code", errorCode);
    AddWhenSet(kpi, "transactionId", product.transactionId);
    AddWhenSet(kpi, "store_product", product.definition.storeSpecificId);
    PaymentTracking::Track(kpi);
}

}  // namespace core::payment
