// The lobby's features: the golden slots' socket and their store purchase, the joker
// rudevav's socket, the mega flash win's socket, the rudevav wheel's socket and session reload,
// the extra bets' socket, chips and games, the drop slot's socket, the spin bot's socket, the
// jumbo rudevav's socket and store purchase.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/app/Session.h"
#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/spinbot/SpinBotFeature.h"

namespace app::wiring {

namespace {

// Looked up again on each call, so a hook installed once does not hold on to the payment manager
// of an earlier app. Null between apps and while the app has none.
core::payment::PaymentManager* Payment() {
    auto* app = Running();
    return app ? app->Payment() : nullptr;
}

// PaymentManager::LoadProduct, handing on the store's localised price text.
void LoadPrice(std::int32_t pricePoint, bool isOffer,
               std::function<void(const std::string&)> onLoaded, std::function<void()> onFailed) {
    // Without a payment manager onFailed runs at once, before LoadPrice returns, so the caller
    // must be ready for it by then. It must also not be an empty function, since calling one
    // throws std::bad_function_call.
    auto* payment = Payment();
    if (!payment) {
        onFailed();
        return;
    }
    // The product is only a reference during the callback, so just its price text is handed on.
    // That text is already formatted by the store and is meant for display, not for arithmetic.
    payment->LoadProduct(
        pricePoint, isOffer,
        [onLoaded = std::move(onLoaded)](core::payment::PaymentManager::StoreProduct& product) {
            onLoaded(product.metadata.localizedPriceString);
        },
        std::move(onFailed));
}

// The running app's main socket, or null between apps.
core::network::CasinoSocket* RunningSocket() {
    auto* app = Running();
    return app ? app->Socket() : nullptr;
}

}  // namespace

// Each block fills a new services struct and moves it into its feature, so a struct must be
// complete before its SetServices call; a member set afterwards would not reach the feature. The
// hooks look up the app, payment manager or data store when called, so this can run before any of
// them exists.
void InstallLobbyFeatures() {
    using features::lobby::GoldenSlot::Feature;
    Feature::Services golden;
    // The function itself is stored, not its result. The feature therefore gets the socket of the
    // app running at the time of the call, and must check it for null.
    golden.socket = RunningSocket;
    golden.productIdentifier = [](std::int32_t pricePoint, bool isOffer) {
        return core::payment::StoreHelper::GetProductIdentifier(pricePoint, isOffer);
    };
    golden.purchase = [](const std::string& storeProductId, const std::string& shoppingCartId) {
        // The second argument, where the jumbo purchase below passes its shop item slug, is left
        // empty. With no payment manager the purchase is dropped and the caller hears nothing.
        if (auto* payment = Payment()) {
            payment->Purchase(storeProductId, std::string(), shoppingCartId, false, false);
        }
    };
    golden.subscribePurchaseSuccess = [](std::function<void()> handler) {
        // The handler is attached to the payment manager that runs at this moment. If there is
        // none, the caller gets an empty subscription and the handler is not attached later, so
        // the feature has to subscribe again once a payment manager exists.
        auto* payment = Payment();
        // The event's argument is dropped, so the handler learns that a purchase succeeded but not
        // which one. It has to find out for itself whether the purchase concerns it.
        return payment ? payment->Success.SubscribeScoped(
                             [handler = std::move(handler)](auto&) { handler(); })
                       : platform::engine::Subscription();
    };
    golden.loadProduct = &LoadPrice;
    Feature::SetServices(std::move(golden));

    features::lobby::JokerRudevav::Feature::Services joker;
    joker.socket = RunningSocket;
    features::lobby::JokerRudevav::Feature::SetServices(std::move(joker));

    features::lobby::JumboRudevav::Feature::Services jumbo;
    jumbo.socket = RunningSocket;
    jumbo.purchase = [](const std::string& storeProductId, const std::string& shopItemSlug,
                        const std::string& shoppingCartId) {
        if (auto* payment = Payment()) {
            payment->Purchase(storeProductId, shopItemSlug, shoppingCartId, false, false);
        }
    };
    jumbo.loadProduct = &LoadPrice;
    features::lobby::JumboRudevav::Feature::SetServices(std::move(jumbo));
    features::lobby::MegaFlashWin::Event::Services flash;
    flash.socket = RunningSocket;
    features::lobby::MegaFlashWin::Event::SetServices(std::move(flash));

    features::lobby::RudevavWheel::Feature::Services wheel;
    wheel.socket = RunningSocket;
    wheel.reloadSession = [](bool force) {
        // Does nothing between apps or while the app has no session; the force flag is passed on
        // as given.
        if (auto* app = Running(); app && app->Session()) {
            app->Session()->Reload(force);
        }
    };
    features::lobby::RudevavWheel::Feature::SetServices(std::move(wheel));

    features::lobby::ExtraBets::Event::Services extra;
    extra.socket = RunningSocket;
    extra.walletChips = []() -> std::int64_t {
        // Zero stands both for an empty wallet and for no running data store, so the caller cannot
        // tell them apart from this value.
        auto* data = core::data::DataManager::Running();
        return data ? data->User().WalletChips() : 0;
    };
    // None means that no data store runs or that no category has the expected name. A category
    // that exists but holds no games gives an empty list instead, so the two cases stay distinct.
    extra.extraBetGames = []() -> std::optional<std::vector<std::string>> {
        auto* data = core::data::DataManager::Running();
        if (!data) {
            return std::nullopt;
        }
        // The first category whose name equals CategoryName is used and the search ends there; a
        // second one with the same name would not be read or merged in.
        for (const auto& category : data->ContentControl().CategorizedLobbyGames()) {
            if (category.Name() == features::lobby::ExtraBets::Event::CategoryName) {
                return category.Games();
            }
        }
        return std::nullopt;
    };
    extra.runningGameSlug = []() -> std::string {
        // The answer comes from the last played game. A missing data store and a missing game both
        // lead to a null game and so to an empty slug.
        auto* data = core::data::DataManager::Running();
        auto game = data ? data->Games().LastPlayedGame() : nullptr;
        return game ? game->Slug() : std::string();
    };
    features::lobby::ExtraBets::Event::SetServices(std::move(extra));
    features::lobby::DropSlot::Event::Services drops;
    drops.socket = RunningSocket;
    features::lobby::DropSlot::Event::SetServices(std::move(drops));
    features::lobby::SpinBot::Feature::Services spinBot;
    spinBot.socket = RunningSocket;
    features::lobby::SpinBot::Feature::SetServices(std::move(spinBot));
}

}  // namespace app::wiring
