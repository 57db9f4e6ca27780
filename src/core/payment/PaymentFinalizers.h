/*
 * Declares one implementation of IPaymentFinalizer per store, without data members; Finalizer::Get
 * creates the fitting one and its caller sees just the interface.
 */
#pragma once
// The four close calls behind Finalizer, one per store.

#include "core/payment/Finalizer.h"

namespace core::payment {

// The one variant with a check of its own in front of the request.
class PaymentFinalizerPlayStore final : public IPaymentFinalizer {
public:
    void Execute(const platform::device::StoreProduct& product, SuccessCallback onSuccess,
                 ErrorCallback onError) override;
};

class PaymentFinalizerAmazon final : public IPaymentFinalizer {
public:
    void Execute(const platform::device::StoreProduct& product, SuccessCallback onSuccess,
                 ErrorCallback onError) override;
};

class PaymentFinalizerIos final : public IPaymentFinalizer {
public:
    void Execute(const platform::device::StoreProduct& product, SuccessCallback onSuccess,
                 ErrorCallback onError) override;
};

// Its request also needs to know whether mock billing is on.
class PaymentFinalizerUwp final : public IPaymentFinalizer {
public:
    void Execute(const platform::device::StoreProduct& product, SuccessCallback onSuccess,
                 ErrorCallback onError) override;
};

}  // namespace core::payment
