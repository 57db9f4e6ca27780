#pragma once
// Starter: the backend's open call of a purchase, sent before the store's payment sheet opens.
// Each store has its own variant (PaymentStarters.h); Get makes the one of the build's store
// at every call.
//
//   bool opened = co_await Starter::Execute(product, "chips-499", cartId);
//   if (!opened) co_return;          // the purchase ends without a word of its own
//
// Which variant: a build for the Apple store takes the Apple one, a build for the Windows
// store the Windows one; every other build follows the Android target store's name:
// "playstore" takes the Play Store variant, any other name (Huawei and empty included) the
// Amazon one.
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "platform/engine/Task.h"

namespace platform::device {
struct StoreProduct;
}

namespace core::payment {

class IPaymentStarter {
public:
    virtual ~IPaymentStarter() = default;
    // True when the open call got an answer without an error.
    virtual platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                                 std::string shopItemSlug,
                                                 std::string shoppingCartId) = 0;
};

class Starter {
public:
    static std::unique_ptr<IPaymentStarter> Get();
    static platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                                std::string shopItemSlug,
                                                std::string shoppingCartId);
};

}  // namespace core::payment
