/*
 * Runs the big-offer popup from its scene parameter to the purchase that closes it. Initialize
 * copies the offer into _data and starts Load, a coroutine that may outlive the scene; Load places
 * the template and passes it to UpdatePrefab, which fills it from _data and subscribes to payments
 * as its last step. An exception on that path ends in ReportSetUpFailure. The placing of a
 * template, the failure report and OfferExpire also serve the card popup.
 */
#include "features/shop/nativeoffers/OfferBaseScene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "features/shop/nativeoffers/HiddenSecondary.h"
#include "features/shop/nativeoffers/Multipliers.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/OfferTime.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "foundation/Log.h"
#include "platform/content/ContentPack.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/ui/Canvas.h"

namespace features::shop::NativeOffers {

namespace {

// A function-local static exists from its first use, so no scene can register before the list is
// built. It does not own the scenes: the constructor appends and the destructor erases, so
// creating or destroying one while walking the list invalidates the iterators.
std::vector<OfferBaseScene*>& LiveOfferBaseScenes() {
    static std::vector<OfferBaseScene*> live;
    return live;
}

}  // namespace

OfferBaseScene::OfferBaseScene() {
    LiveOfferBaseScenes().push_back(this);
}

OfferBaseScene::~OfferBaseScene() {
    std::erase(LiveOfferBaseScenes(), this);
}

const std::vector<OfferBaseScene*>& OfferBaseScene::Live() {
    return LiveOfferBaseScenes();
}

namespace {

using foundation::Log;

}  // namespace

platform::engine::Object* InstantiateOfferPrefab(const platform::content::ContentPack& pack,
                                                 platform::engine::Object& parent) {
    // The slash makes the match cover the whole last part of the key: "gold/offer_prefab" fits,
    // "gold/my_offer_prefab" does not.
    const std::string suffix = std::string("/") + OfferBaseScene::PrefabName;
    for (const auto& location : pack.Locations()) {
        if (!location ||
            location->resourceType != platform::content::ResourceType::ObjectTemplate ||
            !location->primaryKey.ends_with(suffix)) {
            continue;
        }
        // The key selects the location, but the builder is registered under the internal id. A
        // matching location without a builder does not end the search; a later one may still have
        // it.
        if (const auto* builder = platform::engine::TemplateRegistry::Find(location->internalId)) {
            return &platform::engine::Instantiate(*builder, OfferBaseScene::PrefabName, &parent);
        }
    }
    return nullptr;
}

// Shared by both popup kinds and called from their catch blocks. The trace detail joins slug and
// theme, so "booster" and "gold" give "booster_gold".
void ReportSetUpFailure(core::scenes::SceneController& scene, const NativeOfferResponse& offer,
                        const std::exception& error) {
    Log::Error(foundation::json::Write(offer).Dump(), Feature::LogTag);
    Log::Error(error.what(), Feature::LogTag);
    Log::Trace(OfferBaseScene::SetUpTrace, offer.TemplateSlug + "_" + offer.TemplateTheme);
    scene.CloseScene();
}

const MultipliersOfferData* OfferBaseScene::GetMultipliersOfferData(
    const NativeOfferResponse* offer) {
    if (!offer || !offer->PricePoints || offer->PricePoints->empty()) {
        return nullptr;
    }
    // The result points into the offer and lives only as long as it does. Totals of 3, 5 and 5
    // give the second price point, as only a strictly higher total replaces the best so far.
    const MultipliersOfferData* best = &offer->PricePoints->front().Multipliers;
    for (const auto& pricePoint : *offer->PricePoints) {
        if (pricePoint.Multipliers.Total() > best->Total()) {
            best = &pricePoint.Multipliers;
        }
    }
    return best;
}

// Only the first price point is asked: if it has no list, the result is null even when a later one
// has. The pointer is into the offer.
const std::vector<SecondariesHidden>* OfferBaseScene::GetHiddenSecondaries(
    const NativeOfferResponse* offer) {
    if (!offer || !offer->PricePoints || offer->PricePoints->empty() ||
        !offer->PricePoints->front().SecondariesHidden) {
        return nullptr;
    }
    return &*offer->PricePoints->front().SecondariesHidden;
}

// The flag tells "no expiry" apart from an expiry of 0. The first value found wins, not the
// earliest time: none, 500, 300 gives 500.
std::pair<bool, std::int64_t> OfferBaseScene::OfferExpire(const NativeOfferResponse& offer) {
    if (offer.PricePoints) {
        for (const auto& pricePoint : *offer.PricePoints) {
            if (pricePoint.Multipliers.HasExpire()) {
                return {true, pricePoint.Multipliers.ExpireValue()};
            }
        }
    }
    return {false, 0};
}

void OfferBaseScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const std::any* stored = parameter.Find(Feature::DataKey);
    // The pointer form of any_cast yields null for another type instead of throwing, so a missing
    // and a wrongly typed parameter both close the popup.
    const auto* offer = stored ? std::any_cast<NativeOfferResponse>(stored) : nullptr;
    if (!offer) {
        CloseScene();
        return;
    }
    // Load reads _data, so the copy has to be made before it starts. The impression below is sent
    // whether or not the pack loads later.
    _data = *offer;
    Log::Print(foundation::json::Write(*_data).Dump(2), Feature::LogTag);
    Load().Forget(Feature::LogTag);
    OfferScenesServices::TrackImpression(_data->UniqueOfferSetId);
}

platform::engine::Task<void> OfferBaseScene::Load() {
    platform::engine::Ref<OfferBaseScene> self(this);
    const std::string address = Feature::BigOfferAddress(*_data);
    auto pack = co_await OfferScenesServices::LoadBundle(address);
    // The scene may have been destroyed during the wait, and then no member may be touched.
    // OnDestroy has already run in that case, so the pack must be released here.
    if (!self) {
        OfferScenesServices::ReleaseBundle(pack);
        co_return;
    }
    // Stored before anything can fail, so that OnDestroy releases the pack even when the fill
    // throws.
    _loadedOfferBundle = pack;
    if (!pack) {
        CloseScene();
        co_return;
    }
    try {
        auto* parent = Canvas() ? &Canvas()->GetObject() : &GetObject();
        auto* placed = InstantiateOfferPrefab(*pack, *parent);
        _prefab = placed ? placed->GetComponent<OfferPrefab>() : nullptr;
        // Covers both a pack without the template and a template without an OfferPrefab component.
        if (!_prefab) {
            throw std::logic_error("the pack " + address + " holds no offer template");
        }
        UpdatePrefab(*_prefab);
    } catch (const std::exception& e) {
        ReportSetUpFailure(*this, *_data, e);
    }
}

void OfferBaseScene::UpdatePrefab(OfferPrefab& prefab) {
    const NativeOfferResponse& offer = *_data;
    if (auto* panel = prefab.GetMultipliers()) {
        const auto* multipliers = GetMultipliersOfferData(&offer);
        // Without price points the pointer is null and the panel is hidden, as it is for a total
        // of 0; Initialize then is not called.
        const bool visible = multipliers && multipliers->Total() >= 1;
        panel->SetIsVisible(visible);
        if (visible) {
            panel->Initialize(*multipliers);
        }
    }
    if (const auto* hidden = GetHiddenSecondaries(&offer)) {
        for (auto* slot : prefab.SecondariesHidden()) {
            if (slot) {
                slot->Initialize(*hidden);
            }
        }
    }
    if (auto* countdown = prefab.GetOfferTime()) {
        const auto [hasExpiry, expiry] = OfferExpire(offer);
        countdown->SetVisibility(hasExpiry);
        if (hasExpiry) {
            // The countdown keeps this callback, which may run after the scene is gone; the Ref
            // then gives null and nothing happens. The payment callback below relies on the same
            // check.
            platform::engine::Ref<OfferBaseScene> self(this);
            countdown->Initialize(expiry, [self] {
                if (auto* scene = self.Get()) {
                    scene->CloseScene();
                }
            });
        }
    }
    // One arm is an object and the other a temporary, so the expression yields a copy that the
    // reference keeps alive until the function returns. Addresses into pricePoints must not be
    // kept beyond that.
    const auto& pricePoints =
        offer.PricePoints ? *offer.PricePoints : std::vector<PricePointData>();
    const auto& slots = prefab.PricePoints();
    if (slots.size() != pricePoints.size()) {
        Log::Error("Offer template pricePoints do not match server count! " + offer.TemplateTheme,
                   Feature::LogTag);
        CloseScene();
    }
    std::int64_t max = 0;
    for (const auto& pricePoint : pricePoints) {
        max = std::max(max, PrimaryAmount(pricePoint));
    }
    for (std::size_t i = 0; i < pricePoints.size(); ++i) {
        // Load catches this and reports it as a set-up failure; slots filled before it stay
        // filled.
        if (i >= slots.size() || !slots[i]) {
            throw std::out_of_range("no template slot for price point " + std::to_string(i));
        }
        // A tie marks every slot that reaches the maximum: amounts 100, 500, 500 pass 0, 1, 1. A
        // single price point passes 1 whatever its amount.
        const bool largest = pricePoints.size() == 1 || PrimaryAmount(pricePoints[i]) >= max;
        slots[i]->Initialize(pricePoints[i], largest ? 1 : 0);
    }
    OfferScenesServices::PricePoints products;
    for (const auto& pricePoint : pricePoints) {
        products.emplace_back(pricePoint.PriceMobile, true);
    }
    OfferScenesServices::LoadProducts(std::move(products));
    platform::engine::Ref<OfferBaseScene> self(this);
    _paymentSuccess = OfferScenesServices::SubscribePaymentSuccess([self](auto& product) {
        if (auto* scene = self.Get()) {
            scene->OnPayment(product);
        }
    });
}

void OfferBaseScene::OnPayment(platform::device::StoreProduct&) {
    CloseScene();
}

void OfferBaseScene::OnRequestCloseScene() {
    // Dropped before the base class goes on closing, so a payment reported from here on no longer
    // reaches OnPayment.
    _paymentSuccess.Reset();
    SceneController::OnRequestCloseScene();
}

void OfferBaseScene::OnDestroy() {
    _paymentSuccess.Reset();
    // Runs also when no pack was stored, so ReleaseBundle must accept an empty reference.
    OfferScenesServices::ReleaseBundle(_loadedOfferBundle);
    _loadedOfferBundle = {};
    SceneController::OnDestroy();
}

}  // namespace features::shop::NativeOffers
