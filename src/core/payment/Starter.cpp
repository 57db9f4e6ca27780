/*
 * Picks the starter for the build's store and runs its open call, choosing anew at every Execute.
 */
#include "core/payment/Starter.h"

#include "core/payment/PaymentStarters.h"
#include "core/payment/PaymentStoreChoice.h"

namespace core::payment {

std::unique_ptr<IPaymentStarter> Starter::Get() {
    switch (CurrentPaymentStore()) {
        case PaymentStore::PlayStore:
            return std::make_unique<PaymentStarterPlayStore>();
        case PaymentStore::Ios:
            return std::make_unique<PaymentStarterIos>();
        case PaymentStore::Uwp:
            return std::make_unique<PaymentStarterUwp>();
        // Leaves for the shared return below, which gives the function a result on every path.
        case PaymentStore::Amazon:
            break;
    }
    return std::make_unique<PaymentStarterAmazon>();
}

platform::engine::Task<bool> Starter::Execute(const platform::device::StoreProduct& product,
                                              std::string shopItemSlug,
                                              std::string shoppingCartId) {
    // The local keeps the starter alive until the awaited call ends. product stays a reference, so
    // the caller's object must outlive the task.
    const auto starter = Get();
    co_return co_await starter->Execute(product, std::move(shopItemSlug),
                                        std::move(shoppingCartId));
}

}  // namespace core::payment
