/*
 * Keeps the jumbo records of the catalogue's games current and starts the purchase of more spins.
 * A socket push passes through the parser to UpdateJumboRudevav, which fills gaps from the stored
 * record, stores the result and raises the change event. Buying runs separately: BuySpinsAsync
 * fetches a cart, derives the store product from the record's shop item and passes both to
 * Purchase. Purchases and price lookups prefer an installed hook and otherwise use the payment
 * manager.
 */
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"

#include <memory>
#include <utility>

#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/jumborudevav/JumboRudevavLogChannel.h"
#include "features/lobby/jumborudevav/JumboRudevavParser.h"
#include "features/lobby/jumborudevav/JumboRudevavRequests.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::lobby::JumboRudevav {

namespace {

using foundation::Log;
constexpr std::string_view JumboRudevavFeatureLogTag =
    features::lobby::JumboRudevav::LogChannelName;

// The one process-wide set of hooks, created empty on first use. SetServices replaces the whole
// set, so a hook left out of the new set falls back to its default.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// Gives the first jumbo rudevav in the game's list and skips null entries. No catalogue, an
// unknown game and a game without a jumbo rudevav all give nullptr, so callers need just one
// check.
std::shared_ptr<core::data::Data::Rudevav> JumboRudevavOf(const std::string& gameSlug) {
    auto* games = RudevavCatalogue::Get();
    const auto rudevavs = games ? games->GetRudevavsByGame(gameSlug) : std::nullopt;
    if (!rudevavs) {
        return nullptr;
    }
    for (const auto& rudevav : *rudevavs) {
        if (rudevav && rudevav->Type() == core::data::RudevavType::JumboRudevav) {
            return rudevav;
        }
    }
    return nullptr;
}

void Purchase(const std::string& productId, const std::string& shopItemSlug,
              const std::string& cartId) {
    // An installed hook takes over completely: the payment manager is not asked as well, which
    // would start a second purchase.
    if (const auto& hook = Installed().purchase) {
        hook(productId, shopItemSlug, cartId);
        return;
    }
    if (auto* payment = core::payment::PaymentManager::Current()) {
        payment->Purchase(productId, shopItemSlug, cartId, false, false);
        return;
    }
    Log::Warning("Jumbo rudevav purchase of " + productId + ": no payment manager runs",
                 JumboRudevavFeatureLogTag);
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The listener owns its parser, and the parser holds the feature through a Ref, so a late push
    // finds no feature and is dropped. The lambda is mutable because ParseMessage is not const.
    ListenToPush(std::string(SocketKey),
                 [parser = JumboRudevavParser(platform::engine::Ref<Feature>(this))](
                     const auto& message) mutable { parser.ParseMessage(message); });
    co_return;
}

void Feature::UpdateJumboRudevav(JumboData jumboData) {
    const auto rudevav = JumboRudevavOf(jumboData.GameSlug);
    if (!rudevav) {
        Log::Warning("Jumbo rudevav record for " + jumboData.GameSlug +
                         ", a game without a jumbo rudevav: ignored",
                     JumboRudevavFeatureLogTag);
        return;
    }
    const auto& current = rudevav->Jumbo();
    // Fills the gaps before the record is stored, because storing replaces the old config. If the
    // stored config has 10 spins and a shop item, a push with 20 spins and no shop item ends with
    // 20 spins and the old item, while a push without a config keeps the old 10 spins and item.
    // With no stored config the push stays as it came.
    if (current && current->Config) {
        if (!jumboData.Config) {
            jumboData.Config = current->Config;
        } else if (!jumboData.Config->ShopItem) {
            jumboData.Config->ShopItem = current->Config->ShopItem;
        }
    }
    Log::Print("Jumbo rudevav of " + jumboData.GameSlug + ": " +
                   std::to_string(jumboData.RemainingSpins) + "/" +
                   std::to_string(jumboData.Config ? jumboData.Config->Spins : 0) + " spins" +
                   (jumboData.Activated ? ", activated" : ""),
               JumboRudevavFeatureLogTag);
    // Stored before the event is raised, so a listener that reads the rudevav itself sees the same
    // record as the one it is handed.
    rudevav->SetJumbo(jumboData);
    JumboRudevavChanged.Raise(jumboData);
}

// Passes the record to the popup as the scene parameter "jumboData". Without a running scenes
// manager the call does nothing.
void Feature::ShowBuySpinsScene(const JumboData& jumboData) const {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(BuySceneAddress),
                               foundation::SceneParameter("jumboData", jumboData));
    }
}

// The record is taken by value because the coroutine outlives the call: a reference could dangle
// once the request suspends it.
platform::engine::Task<void> Feature::BuySpinsAsync(JumboData jumboData) {
    const platform::engine::Ref<Feature> self(this);
    auto answer = co_await std::make_shared<BuySpinsRequest>(jumboData.GameSlug)->RequestAsync();
    // The feature may have gone while the request ran, so the Ref is tested before anything else
    // happens; a missing answer ends here too, without a log line.
    if (!self || !answer) {
        co_return;
    }
    if (!answer->Data || answer->Data->ShoppingCartId.empty()) {
        Log::Error("JumboRudevav.BuySpinsAsync - the cart answer for " + jumboData.GameSlug +
                       " has no ShoppingCartId, no purchase started",
                   JumboRudevavFeatureLogTag);
        co_return;
    }
    // Points into the coroutine's own copy of the record, so it stays valid to the end. Without a
    // config or shop item it is null, and the price point becomes 0 and the slug empty.
    const auto* shopItem =
        jumboData.Config && jumboData.Config->ShopItem ? &*jumboData.Config->ShopItem : nullptr;
    const std::int32_t pricePoint = shopItem ? shopItem->MobileUsdPrice : 0;
    const std::string productId =
        core::payment::StoreHelper::GetProductIdentifier(pricePoint, true);
    if (productId.empty()) {
        Log::Error("JumboRudevav.BuySpinsAsync - ProductIdentifier not set! price:" +
                       std::to_string(pricePoint),
                   JumboRudevavFeatureLogTag);
        co_return;
    }
    Purchase(productId, shopItem ? shopItem->Slug : std::string(), answer->Data->ShoppingCartId);
}

void Feature::LoadPrice(std::int32_t pricePoint, std::function<void(const std::string&)> onLoaded,
                        std::function<void()> onFailed) {
    // The callbacks are moved, so exactly one branch may run; the return keeps the emptied
    // functions from reaching the payment manager. The flag true marks an offer and has to match
    // the one BuySpinsAsync uses for the product id, or the price shown could belong to another
    // product.
    if (const auto& hook = Installed().loadProduct) {
        hook(pricePoint, true, std::move(onLoaded), std::move(onFailed));
        return;
    }
    core::payment::PaymentManager::LoadPriceText(pricePoint, true, std::move(onLoaded),
                                                 std::move(onFailed));
}

}  // namespace features::lobby::JumboRudevav
