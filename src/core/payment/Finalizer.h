#pragma once
// Finalizer: the backend's close call of a purchase, which hands the store's receipt to the
// backend to verify and grant. One variant per store (PaymentFinalizers.h), chosen as
// Starter's.
//
//   try {
//       Finalizer::Execute(product, onClosed, onFailed);
//   } catch (const network::PurchaseReceiptError&) { /* nothing was sent; stays pending */ }
//
// Exactly one callback runs for a close that goes out. None runs when nothing is sent: the
// Play Store variant sends nothing for a payment still pending at the bank ("purchaseState" 4
// in the purchase data; KPI PaymentPurchaseCloseStateFour), and an identical close still in
// flight drops the new one. A receipt that cannot be read throws PurchaseReceiptError before
// anything is sent.
//
// Rules: main thread only.

#include <functional>
#include <memory>

namespace platform::device {
struct StoreProduct;
}
namespace core::network {
struct ClosePurchaseResponse;
struct RequestError;
}  // namespace core::network

namespace core::payment {

class IPaymentFinalizer {
public:
    using SuccessCallback = std::function<void(const network::ClosePurchaseResponse&)>;
    using ErrorCallback = std::function<void(const network::RequestError&)>;

    virtual ~IPaymentFinalizer() = default;
    virtual void Execute(const platform::device::StoreProduct& product, SuccessCallback onSuccess,
                         ErrorCallback onError) = 0;
};

class Finalizer {
public:
    static std::unique_ptr<IPaymentFinalizer> Get();
    static void Execute(const platform::device::StoreProduct& product,
                        IPaymentFinalizer::SuccessCallback onSuccess,
                        IPaymentFinalizer::ErrorCallback onError);
};

}  // namespace core::payment
