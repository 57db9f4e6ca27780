/*
 * Turns a store product into that store's close request and sends it through one shared template,
 * Close. The Execute methods differ in the request type they build; the Play Store one may also
 * stop before sending, and the UWP one passes on the mock billing flag.
 */
#include "core/payment/PaymentFinalizers.h"

#include <memory>

#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/PaymentTracking.h"
#include "platform/device/services/store/StoreTypes.h"

namespace core::payment {
namespace {

// Wraps both callbacks so that either may be empty: calling an empty std::function would throw.
template <class Request>
void Close(std::shared_ptr<Request> request, IPaymentFinalizer::SuccessCallback onSuccess,
           IPaymentFinalizer::ErrorCallback onError) {
    request->Request(
        [onSuccess = std::move(onSuccess)](
            const std::shared_ptr<network::ClosePurchaseResponse>& response) {
            if (onSuccess && response) {
                onSuccess(*response);
            }
        },
        [onError = std::move(onError)](const network::RequestError& error) {
            if (onError) {
                onError(error);
            }
        });
}

}  // namespace

void PaymentFinalizerPlayStore::Execute(const platform::device::StoreProduct& product,
                                        SuccessCallback onSuccess, ErrorCallback onError) {
    // Checked on the raw receipt before a request object exists, so a pending payment leaves only
    // the KPI behind.
    if (network::PurchasePlayStoreCloseRequest::IsPurchaseStatePending(product.receipt)) {
        PaymentTracking::Track("PaymentPurchaseCloseStateFour");
        return;
    }
    Close(std::make_shared<network::PurchasePlayStoreCloseRequest>(product), std::move(onSuccess),
          std::move(onError));
}

void PaymentFinalizerAmazon::Execute(const platform::device::StoreProduct& product,
                                     SuccessCallback onSuccess, ErrorCallback onError) {
    Close(std::make_shared<network::PurchaseAmazonCloseRequest>(product), std::move(onSuccess),
          std::move(onError));
}

void PaymentFinalizerIos::Execute(const platform::device::StoreProduct& product,
                                  SuccessCallback onSuccess, ErrorCallback onError) {
    Close(std::make_shared<network::PurchaseAppleCloseRequest>(product), std::move(onSuccess),
          std::move(onError));
}

void PaymentFinalizerUwp::Execute(const platform::device::StoreProduct& product,
                                  SuccessCallback onSuccess, ErrorCallback onError) {
    // The flag is read when the close is made, not when the product was bought, and comes from
    // process-wide state that outlives a single manager.
    Close(std::make_shared<network::PurchaseWindowsCloseRequest>(
              product, PaymentManager::WindowsMockBillingEnabled()),
          std::move(onSuccess), std::move(onError));
}

}  // namespace core::payment
