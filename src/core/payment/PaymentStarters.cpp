/*
 * Each Execute builds its own store's open request from the three arguments and returns the task
 * of the shared Open coroutine directly, so the stores differ here only in the request type.
 */
#include "core/payment/PaymentStarters.h"

#include <memory>

#include "core/network/requests/purchase/PurchaseOpenRequests.h"

namespace core::payment {
namespace {

// The pointer is taken by value so that the coroutine itself shares ownership of the request while
// it is suspended. Execute is no coroutine and returns as soon as it has the task; a reference to
// its temporary pointer would dangle by then.
template <class Request>
platform::engine::Task<bool> Open(std::shared_ptr<Request> request) {
    co_await request->RequestAsync();
    // Read after the wait, since the answer decides the result.
    co_return request->HasResponse();
}

}  // namespace

platform::engine::Task<bool> PaymentStarterPlayStore::Execute(
    const platform::device::StoreProduct& product, std::string shopItemSlug,
    std::string shoppingCartId) {
    return Open(std::make_shared<network::PurchasePlayStoreOpenRequest>(product, shopItemSlug,
                                                                        shoppingCartId));
}

platform::engine::Task<bool> PaymentStarterAmazon::Execute(
    const platform::device::StoreProduct& product, std::string shopItemSlug,
    std::string shoppingCartId) {
    return Open(std::make_shared<network::PurchaseAmazonOpenRequest>(product, shopItemSlug,
                                                                     shoppingCartId));
}

platform::engine::Task<bool> PaymentStarterIos::Execute(
    const platform::device::StoreProduct& product, std::string shopItemSlug,
    std::string shoppingCartId) {
    return Open(
        std::make_shared<network::PurchaseAppleOpenRequest>(product, shopItemSlug, shoppingCartId));
}

platform::engine::Task<bool> PaymentStarterUwp::Execute(
    const platform::device::StoreProduct& product, std::string shopItemSlug,
    std::string shoppingCartId) {
    return Open(std::make_shared<network::PurchaseWindowsOpenRequest>(product, shopItemSlug,
                                                                      shoppingCartId));
}

}  // namespace core::payment
