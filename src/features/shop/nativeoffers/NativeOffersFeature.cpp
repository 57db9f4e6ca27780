/*
 * Turns a pushed offer into a queued popup. ParseMessage filters and maps the push, then OpenOffer
 * applies the test settings if asked, validates, and starts one of two preload coroutines, which
 * queue the scene once the content is there. The calls to the DLC, scene, payment and offer
 * managers go through small wrappers that prefer an installed hook and fall back to the real
 * manager. Those hooks and the test flag are shared by the whole process, not held per feature
 * instance.
 */
#include "features/shop/nativeoffers/NativeOffersFeature.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/data/OfferManager.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/json/JsonValue.h"

namespace features::shop::NativeOffers {

namespace {

using foundation::Log;

// A function-local static, created on first use, so SetServices can be called early without
// depending on the order in which globals are initialised.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

platform::engine::Task<bool> Preload(std::string address) {
    if (const auto& hook = Installed().preloadBundle) {
        return hook(std::move(address));
    }
    return foundation::DLCManager::PreloadAssetBundleAsync(std::move(address));
}

// Without a hook and without a running scene manager the popup is dropped silently.
void QueuePopup(const std::string& address, foundation::SceneParameter parameter) {
    if (const auto& hook = Installed().queuePopupScene) {
        hook(address, std::move(parameter));
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueuePopupScene(address, std::move(parameter));
    }
}

bool StoreInitialized() {
    if (const auto& hook = Installed().storeInitialized) {
        return hook();
    }
    return core::payment::PaymentManager::IsInitialized();
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Marks an empty text with the word that ValidateOfferData searches for. A text that is literally
// "null" therefore counts as missing too.
std::string TextOrNull(const std::string& text) {
    return text.empty() ? "null" : text;
}

OfferGoodsData SampleGood(std::string type, std::string amount, std::string multiplier = {}) {
    OfferGoodsData good;
    good.Type = std::move(type);
    good.Amount = std::move(amount);
    good.Multiplier = std::move(multiplier);
    return good;
}

foundation::SceneParameter DataParameter(const NativeOfferResponse& offer) {
    return foundation::SceneParameter(std::string(Feature::DataKey), offer);
}

}  // namespace

// Replaces the whole set, so a member left empty goes back to the real manager. A reference
// obtained earlier from GetServices shows the new hooks.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    ListenToPush(std::string(SocketMatcher),
                 [this](const foundation::json::Value& message) { ParseMessage(message); });
    co_return;
}

// The order of the checks matters: the payload is mapped before the store is asked, so a payload
// that cannot be mapped throws even while the store is not ready.
void Feature::ParseMessage(const foundation::json::Value& message) {
    if (message.IsObject()) {
        // Only the exact text "web" is dropped; a message without a device passes.
        if (const auto device = message.Find("device"); device && device->ToText() == "web") {
            return;
        }
    }
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    auto offer = foundation::json::Read<NativeOfferResponse>(*envelope.Payload(),
                                                             std::string(SocketMatcher));
    if (!StoreInitialized()) {
        return;
    }
    OpenOffer(std::move(offer));
}

void Feature::OpenOffer(NativeOfferResponse offer) {
    // Runs before validation and the layout choice, so both see the forced slug and theme. If
    // those settings are empty, the offer is rejected below.
    if (_isTest) {
        ApplyTestMode(offer);
    }
    if (!ValidateOfferData(offer)) {
        return;
    }
    Log::Print("Received Offer: " + offer.OfferName + " Template: " + offer.TemplateSlug + "/" +
                   offer.TemplateTheme,
               LogTag);
    // Each coroutine takes the offer by value and so owns it while suspended. OpenOffer returns
    // without waiting for the preload.
    if (IsCardLayout(offer.TemplateSlug)) {
        PreLoadOfferCards(std::move(offer)).Forget(LogTag);
    } else {
        PreLoadBigOffer(std::move(offer)).Forget(LogTag);
    }
}

// Checks presence only: an empty price point list passes, while an absent one does not. The same
// table decides the result and fills the breadcrumb, so a new required member needs just one entry
// here.
bool Feature::ValidateOfferData(const NativeOfferResponse& offer) {
    const foundation::BreadcrumbMetadata table{
        {"OfferName", TextOrNull(offer.OfferName)},
        {"PriceFormat", TextOrNull(offer.PriceFormat)},
        {"TemplateSlug", TextOrNull(offer.TemplateSlug)},
        {"TemplateTheme", TextOrNull(offer.TemplateTheme)},
        {"UniqueOfferSetId", TextOrNull(offer.UniqueOfferSetId)},
        {"PricePoints", offer.PricePoints ? "not null" : "null"},
    };
    const bool missing = std::any_of(table.begin(), table.end(),
                                     [](const auto& entry) { return entry.second == "null"; });
    if (missing) {
        // The breadcrumb has to come first, because the error text refers to the previous one.
        Log::Breadcrumb("Missing Offer Properties!", table);
        Log::Error("Not all offer properties set! (See previous Breadcrumb)", LogTag);
        return false;
    }
    return true;
}

// "Multi-Gold" is lowered to "multi-gold" and matches; "multi" without the hyphen does not.
bool Feature::IsCardLayout(const std::string& templateSlug) {
    return Lower(templateSlug).starts_with("multi-");
}

// Slug "gold" with theme "Red" gives "nativeoffers/gold_Red"; the case is kept as sent.
std::string Feature::BigOfferAddress(const NativeOfferResponse& offer) {
    return "nativeoffers/" + offer.TemplateSlug + "_" + offer.TemplateTheme;
}

std::string Feature::CardAddress(const std::string& templateTheme, const std::string& cardTheme) {
    return "nativeoffers/offer-cards/" + templateTheme + "/" + cardTheme;
}

platform::engine::Task<void> Feature::PreLoadBigOffer(NativeOfferResponse offer) {
    const std::string address = BigOfferAddress(offer);
    if (co_await Preload(address)) {
        QueuePopup(std::string(OfferSceneAddress), DataParameter(offer));
    } else {
        Log::Error("Offer Bundle: " + address + " not available!", LogTag);
    }
    _isTest = false;
}

// Needs an offer that passed ValidateOfferData, since PricePoints is dereferenced unchecked. The
// packs load in turn, and the first failure ends the coroutine before the popup is queued. With an
// empty list the popup is queued at once.
platform::engine::Task<void> Feature::PreLoadOfferCards(NativeOfferResponse offer) {
    for (const PricePointData& pricePoint : *offer.PricePoints) {
        const std::string address = CardAddress(offer.TemplateTheme, pricePoint.Theme);
        if (!co_await Preload(address)) {
            Log::Error("Offer Bundle: " + address + " not available!", LogTag);
            co_return;
        }
    }
    QueuePopup(std::string(OfferCardSceneAddress), DataParameter(offer));
}

void Feature::ApplyTestMode(NativeOfferResponse& offer) const {
    offer.TemplateSlug = offerSlug;
    offer.TemplateTheme = offerTheme;
    if (!offer.PricePoints || offer.PricePoints->empty()) {
        return;
    }
    PricePointData& first = offer.PricePoints->front();
    // At 0 or below the offer keeps the expiry it came with.
    if (expire > 0) {
        first.Multipliers.ExpireObj = foundation::json::Value(expire);
    }
    first.Secondaries = {SampleGood("xp-booster", "250", "2"),
                         SampleGood("personal-rudevav-booster", "1000", "5"),
                         SampleGood("Chips", "250000"), SampleGood("RudevavJoker", "2")};
    // Done last, so the copy carries the forced expiry and sample goods as well. One price point
    // becomes two equal ones; with two or more, only the first was changed. The push may
    // reallocate the list, so the reference must not be used afterwards.
    if (offer.PricePoints->size() == 1) {
        offer.PricePoints->push_back(first);
    }
}

void Feature::TriggerTestOffer() {
    // Set before the request goes out, so the flag is already up when an offer arrives. It is not
    // tied to this request: it affects whichever offer reaches OpenOffer next.
    _isTest = true;
    SendOfferTriggerRequest(slugParameter, forceOffer, {}, {}, {}).Forget(LogTag);
}

void Feature::TriggerOffer() {
    _isTest = false;
    SendOfferTriggerRequest(slugParameter, forceOffer, {}, {}, {}).Forget(LogTag);
}

// The trigger zone and action are unnamed and ignored; the offer manager gets fixed texts instead,
// and the hook gets neither.
platform::engine::Task<void> Feature::SendOfferTriggerRequest(std::string slug, bool force,
                                                              std::string, std::string,
                                                              std::string source) {
    if (const auto& hook = Installed().triggerOffer) {
        hook(slug, force, source);
    } else if (auto* offers = core::data::OfferManager::Running()) {
        offers->Trigger(slug, force, "app-start", "finish", source);
    } else {
        Log::Warning("No offer manager runs, " + slug + " not asked for", LogTag);
    }
    SetDirty();
    co_return;
}

}  // namespace features::shop::NativeOffers
