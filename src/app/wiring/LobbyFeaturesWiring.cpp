// The lobby's features: the golden slots' socket and their store purchase, the joker
// rudevav's socket, the jumbo rudevav's socket and store purchase, the mega flash win's socket.

#include <string>
#include <utility>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"

namespace app::wiring {

namespace {

core::payment::PaymentManager* Payment() {
    auto* app = Running();
    return app ? app->Payment() : nullptr;
}

// PaymentManager::LoadProduct, handing on the store's localised price text.
void LoadPrice(std::int32_t pricePoint, bool isOffer,
               std::function<void(const std::string&)> onLoaded, std::function<void()> onFailed) {
    auto* payment = Payment();
    if (!payment) {
        onFailed();
        return;
    }
    payment->LoadProduct(
        pricePoint, isOffer,
        [onLoaded = std::move(onLoaded)](core::payment::PaymentManager::StoreProduct& product) {
            onLoaded(product.metadata.localizedPriceString);
        },
        std::move(onFailed));
}

}  // namespace

void InstallLobbyFeatures() {
    using features::lobby::GoldenSlot::Feature;
    Feature::Services golden;
    golden.socket = [] {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    golden.productIdentifier = [](std::int32_t pricePoint, bool isOffer) {
        return core::payment::StoreHelper::GetProductIdentifier(pricePoint, isOffer);
    };
    golden.purchase = [](const std::string& storeProductId, const std::string& shoppingCartId) {
        if (auto* payment = Payment()) {
            payment->Purchase(storeProductId, std::string(), shoppingCartId, false, false);
        }
    };
    golden.subscribePurchaseSuccess = [](std::function<void()> handler) {
        auto* payment = Payment();
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    golden.loadProduct = [](std::int32_t pricePoint, bool isOffer,
                            std::function<void(const std::string&)> onLoaded,
                            std::function<void()> onFailed) {
        auto* payment = Payment();
        if (!payment) {
            onFailed();
            return;
        }
        payment->LoadProduct(
            pricePoint, isOffer,
            [onLoaded = std::move(onLoaded)](core::payment::PaymentManager::StoreProduct& product) {
                onLoaded(product.metadata.localizedPriceString);
            },
            std::move(onFailed));
    };
    Feature::SetServices(std::move(golden));

    features::lobby::JokerRudevav::Feature::Services joker;
    joker.socket = [] {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    features::lobby::JokerRudevav::Feature::SetServices(std::move(joker));

    features::lobby::JumboRudevav::Feature::Services jumbo;
    jumbo.socket = [] {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    jumbo.purchase = [](const std::string& storeProductId, const std::string& shopItemSlug,
                        const std::string& shoppingCartId) {
        if (auto* payment = Payment()) {
            payment->Purchase(storeProductId, shopItemSlug, shoppingCartId, false, false);
        }
    };
    jumbo.loadProduct = &LoadPrice;
    features::lobby::JumboRudevav::Feature::SetServices(std::move(jumbo));
    features::lobby::MegaFlashWin::Event::Services flash;
    flash.socket = [] {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    features::lobby::MegaFlashWin::Event::SetServices(std::move(flash));
}

}  // namespace app::wiring
