#pragma once
// The four open calls behind Starter, one per store; each sends its store's open request and
// answers whether it was answered without an error.

#include "core/payment/Starter.h"

namespace core::payment {

class PaymentStarterPlayStore final : public IPaymentStarter {
public:
    platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                         std::string shopItemSlug,
                                         std::string shoppingCartId) override;
};

class PaymentStarterAmazon final : public IPaymentStarter {
public:
    platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                         std::string shopItemSlug,
                                         std::string shoppingCartId) override;
};

class PaymentStarterIos final : public IPaymentStarter {
public:
    platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                         std::string shopItemSlug,
                                         std::string shoppingCartId) override;
};

class PaymentStarterUwp final : public IPaymentStarter {
public:
    platform::engine::Task<bool> Execute(const platform::device::StoreProduct& product,
                                         std::string shopItemSlug,
                                         std::string shoppingCartId) override;
};

}  // namespace core::payment
