/*
 * Runs the card popup, which shows one separately loaded template per price point. Initialize
 * copies the offer and starts Load, which waits for the packs in turn, so cards appear in price
 * point order and UpdatePrefab runs once for each placed card. _cards and _loadedOfferBundles grow
 * during that loop and can differ in length after a failure. Each filled card calls
 * ListenToPayments, but they all share one subscription, which is dropped on payment, on closing
 * and on destruction.
 */
#include "features/shop/nativeoffers/OfferCardBaseScene.h"

#include <exception>
#include <regex>
#include <stdexcept>
#include <vector>

#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/OfferTime.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "ui/LocalizedImage.h"
#include "ui/RewardSpawner.h"

namespace features::shop::NativeOffers {

namespace {

// Filled by the constructor and emptied by the destructor; std::erase keeps the order of the
// scenes that remain.
std::vector<OfferCardBaseScene*>& LiveOfferCardBaseScenes() {
    static std::vector<OfferCardBaseScene*> live;
    return live;
}

}  // namespace

OfferCardBaseScene::OfferCardBaseScene() {
    LiveOfferCardBaseScenes().push_back(this);
}

OfferCardBaseScene::~OfferCardBaseScene() {
    std::erase(LiveOfferCardBaseScenes(), this);
}

const std::vector<OfferCardBaseScene*>& OfferCardBaseScene::Live() {
    return LiveOfferCardBaseScenes();
}

namespace {

using foundation::Log;

// A missing or zero price has no ratio, which also avoids a division by zero. The division is done
// in double, so an amount of 5 at price 2 gives 2.5.
std::optional<double> Ratio(const PricePointData& pricePoint) {
    if (!pricePoint.Price || *pricePoint.Price == 0) {
        return std::nullopt;
    }
    return static_cast<double>(PrimaryAmount(pricePoint)) / *pricePoint.Price;
}

}  // namespace

// The result points into the offer passed in. Callers find the best card by comparing addresses,
// so they must walk the price points of that same object, not of a copy.
const PricePointData* OfferCardBaseScene::GetBestOffer(const NativeOfferResponse& offer) {
    if (!offer.PricePoints || offer.PricePoints->empty()) {
        return nullptr;
    }
    const PricePointData* best = &offer.PricePoints->front();
    std::optional<double> bestRatio = Ratio(*best);
    for (const auto& pricePoint : *offer.PricePoints) {
        const auto ratio = Ratio(pricePoint);
        // Any ratio beats none, and only a higher one replaces another: none, 500, 400 gives the
        // second price point. If none has a ratio, the first one is returned.
        if (ratio && (!bestRatio || *ratio > *bestRatio)) {
            best = &pricePoint;
            bestRatio = ratio;
        }
    }
    return best;
}

std::string OfferCardBaseScene::CardTheme(const PricePointData& pricePoint) {
    static const std::regex Round("r[0-9]+");
    const std::string subType = pricePoint.Primary ? pricePoint.Primary->SubType : std::string();
    // regex_search looks anywhere in the text, so "r2" and "star7" both fall back to Theme, while
    // "chips" is used as it is.
    if (!subType.empty() && !std::regex_search(subType, Round)) {
        return subType;
    }
    return pricePoint.Theme;
}

void OfferCardBaseScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const std::any* stored = parameter.Find(Feature::DataKey);
    // A value of another type gives null here, just like a missing one, and closes the popup.
    const auto* offer = stored ? std::any_cast<NativeOfferResponse>(stored) : nullptr;
    if (!offer) {
        CloseScene();
        return;
    }
    _data = *offer;
    Load().Forget(Feature::LogTag);
    OfferScenesServices::TrackImpression(_data->UniqueOfferSetId);
}

platform::engine::Task<void> OfferCardBaseScene::Load() {
    platform::engine::Ref<OfferCardBaseScene> self(this);
    if (!_data->PricePoints) {
        Log::Error("OfferCardBaseScene _data.PricePoints is not set!", Feature::LogTag);
        co_return;
    }
    // The copy lives in the coroutine frame, so pricePoint and best stay valid across the waits.
    // Both point into it, which is what makes the address comparison below work.
    const NativeOfferResponse offer = *_data;
    const PricePointData* best = GetBestOffer(offer);
    for (std::size_t i = 0; i < offer.PricePoints->size(); ++i) {
        const PricePointData& pricePoint = (*offer.PricePoints)[i];
        const std::string address =
            Feature::CardAddress(offer.TemplateTheme, CardTheme(pricePoint));
        auto pack = co_await OfferScenesServices::LoadBundle(address);
        // Needed after each wait, as the scene can be destroyed during any of them. OnDestroy has
        // released the earlier packs by then; this one is not in its list and is released here.
        if (!self) {
            OfferScenesServices::ReleaseBundle(pack);
            co_return;
        }
        // Added before the check, so a failed load leaves an empty entry that LoadedBundleCount
        // counts too.
        _loadedOfferBundles.push_back(pack);
        if (!pack) {
            CloseScene();
            co_return;
        }
        try {
            auto* placed =
                InstantiateOfferPrefab(*pack, cardsContainer ? *cardsContainer : GetObject());
            auto* card = placed ? placed->GetComponent<CardOfferPrefab>() : nullptr;
            if (!card) {
                throw std::logic_error("the pack " + address + " holds no card template");
            }
            // Recorded before the fill, so a card whose fill throws still counts in Cards(). A
            // pack without a card template adds none, and the player line, which compares the
            // counts, then shows nothing for this popup.
            _cards.push_back(card);
            UpdatePrefab(*card, i, &pricePoint == best);
        } catch (const std::exception& e) {
            ReportSetUpFailure(*this, offer, e);
        }
    }
}

void OfferCardBaseScene::UpdatePrefab(CardOfferPrefab& card, std::size_t index, bool isBest) {
    const NativeOfferResponse& offer = *_data;
    // Needs PricePoints to be set, which Load has checked; an index past the end throws and is
    // reported there.
    const PricePointData& pricePoint = offer.PricePoints->at(index);
    if (auto* background = card.Background()) {
        background->GetObject().SetActive(true);
    }
    if (auto* countdown = card.GetOfferTime()) {
        // The expiry is taken from the whole offer, not from this card's price point, so every
        // card with a countdown gets the same one.
        const auto [hasExpiry, expiry] = OfferBaseScene::OfferExpire(offer);
        countdown->SetVisibility(hasExpiry);
        if (hasExpiry) {
            platform::engine::Ref<OfferCardBaseScene> self(this);
            countdown->Initialize(expiry, [self] {
                if (auto* scene = self.Get()) {
                    scene->CloseScene();
                }
            });
            if (countdown->background && !countdown->background->GetSprite()) {
                countdown->background->GetObject().SetActive(false);
            }
        }
    }
    ListenToPayments();
    if (auto* slot = card.PricePoint()) {
        // The second argument is 0 for the best card too; its mark comes from SetupForCard.
        slot->Initialize(pricePoint, 0);
        slot->SetOfferData(pricePoint);
        slot->SetupForCard(isBest);
    }
    if (auto* spawner = card.RewardSpawner()) {
        // The primary comes first, then the secondaries in list order: a primary and two
        // secondaries make three rewards. Without any goods the spawner gets an empty list.
        std::vector<core::data::RewardHelper::Reward> rewards;
        if (pricePoint.Primary) {
            rewards.push_back(core::data::RewardHelper::ToReward(*pricePoint.Primary));
        }
        for (const auto& good : pricePoint.Secondaries) {
            rewards.push_back(core::data::RewardHelper::ToReward(good));
        }
        spawner->SpawnRewards(rewards);
    }
}

// Called for each card, and each call asks for the products of all price points. The check on
// _paymentSuccess keeps the subscription to one, so a purchase calls OnPayment once, not once per
// card.
void OfferCardBaseScene::ListenToPayments() {
    OfferScenesServices::PricePoints products;
    for (const auto& pricePoint : *_data->PricePoints) {
        products.emplace_back(pricePoint.PriceMobile, true);
    }
    OfferScenesServices::LoadProducts(std::move(products));
    if (_paymentSuccess.Active()) {
        return;
    }
    platform::engine::Ref<OfferCardBaseScene> self(this);
    _paymentSuccess = OfferScenesServices::SubscribePaymentSuccess([self](auto& product) {
        if (auto* scene = self.Get()) {
            scene->OnPayment(product);
        }
    });
}

void OfferCardBaseScene::OnPayment(platform::device::StoreProduct&) {
    // Dropped first, so a further payment cannot ask for the close again.
    _paymentSuccess.Reset();
    CloseScene();
}

void OfferCardBaseScene::OnRequestCloseScene() {
    _paymentSuccess.Reset();
    SceneController::OnRequestCloseScene();
}

void OfferCardBaseScene::OnDestroy() {
    SceneController::OnDestroy();
    _paymentSuccess.Reset();
    // Includes the empty entry of a failed load. Clearing the list afterwards keeps a pack from
    // being released twice.
    for (const auto& pack : _loadedOfferBundles) {
        OfferScenesServices::ReleaseBundle(pack);
    }
    _loadedOfferBundles.clear();
}

}  // namespace features::shop::NativeOffers
