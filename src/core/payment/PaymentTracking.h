#pragma once
// The payment's tracking records (PaymentStart, PaymentComplete, PaymentCompleteFailed) and
// the one hook through which every payment event reaches KpiManager::Track.
//
//   PaymentTracking::SetHook([](const PaymentKpi& kpi) { /* KpiManager::Track */ });
//   PaymentStart::Track(product, "chips-499", "cart-1", false);   // PaymentOpenRequestSent
//
// A PaymentKpi names its KpiManager::KpiEvent ("Payment", "PaymentD14" ...), carries typed
// analytics parameters in order and, for a payment, the attribution's purchase data. Without a
// hook nothing is tracked.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::device {
struct StoreProduct;
}

namespace core::payment {

struct PaymentKpi {
    using Value = std::variant<std::string, std::int64_t, double>;
    struct Purchase {
        double revenue = 0;
        std::string currency;
        std::string productIdentifier;
    };

    std::string event;
    std::vector<std::pair<std::string, Value>> parameters;
    std::optional<Purchase> purchase;
};

class PaymentTracking {
public:
    static void SetHook(std::function<void(const PaymentKpi&)> hook);
    // {"PaymentTracking.hook"} while no hook is set.
    static std::vector<std::string> Unset();
    static void Track(const PaymentKpi& kpi);
    // An event without parameters.
    static void Track(std::string event);
};

struct PaymentStart {
    static void Track(const platform::device::StoreProduct& product,
                      const std::string& shopItemSlug, const std::string& shoppingCartId,
                      bool isSubscription);
};

// Two events, Payment (with the attribution's purchase data) and PaymentD14.
struct PaymentComplete {
    static void Track(const platform::device::StoreProduct& product,
                      const std::string& shopItemSlug, const std::string& shoppingCartId);
};

struct PaymentCompleteFailed {
    static void Track(const platform::device::StoreProduct& product, std::int64_t errorCode);
};

}  // namespace core::payment
