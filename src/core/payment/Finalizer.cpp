/*
 * Picks the close call for the store that is current at that moment and runs it on a fresh
 * finalizer object, so no state carries over from one close to the next.
 */
#include "core/payment/Finalizer.h"

#include "core/payment/PaymentFinalizers.h"
#include "core/payment/PaymentStoreChoice.h"

namespace core::payment {

std::unique_ptr<IPaymentFinalizer> Finalizer::Get() {
    switch (CurrentPaymentStore()) {
        case PaymentStore::PlayStore:
            return std::make_unique<PaymentFinalizerPlayStore>();
        case PaymentStore::Ios:
            return std::make_unique<PaymentFinalizerIos>();
        case PaymentStore::Uwp:
            return std::make_unique<PaymentFinalizerUwp>();
        case PaymentStore::Amazon:
            // Amazon shares the return below with a value outside the listed stores.
            break;
    }
    return std::make_unique<PaymentFinalizerAmazon>();
}

void Finalizer::Execute(const platform::device::StoreProduct& product,
                        IPaymentFinalizer::SuccessCallback onSuccess,
                        IPaymentFinalizer::ErrorCallback onError) {
    Get()->Execute(product, std::move(onSuccess), std::move(onError));
}

}  // namespace core::payment
