/*
 * Runs the real popup queue and scene loading on content built in code, so an offer takes the
 * whole way from QueuePopupScene to an open popup without files or a backend. A pack address is
 * looked up in `packs`, MakePack wraps the builder name found there in a content pack, and the
 * template registry turns that name into objects. SetUp must register the builders and set the
 * services before it calls Start; TearDown removes them again. Derived tests open popups with Open
 * or OpenedAndClosed and then read the recorded lists.
 */
#pragma once
// The offer popups' test world: the scene manager of the scenes tests serving the two popups,
// the compiled-in templates, template packs made in memory (any address in `packs` loads, each
// naming its template builder), and hooks that record the products asked for, the impressions
// and the released packs, with a purchase-success event the test raises.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/ScenesFixture.h"
#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "features/shop/nativeoffers/NativeOffersContent.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferCardBaseScene.h"
#include "features/shop/nativeoffers/OfferScenesServices.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "platform/content/ContentPack.h"
#include "platform/engine/Template.h"

namespace offerpopupstest {

namespace NativeOffers = features::shop::NativeOffers;
using NativeOffers::Feature;
using NativeOffers::NativeOfferResponse;
using NativeOffers::OfferBaseScene;
using NativeOffers::OfferCardBaseScene;
using NativeOffers::OfferScenesServices;

// The moment, in seconds since the Unix epoch, at which SetUp stops the clock; expiry times given
// relative to it do not drift while a test runs.
inline constexpr std::int64_t Now = 1'800'000'000;

// A price point of the backend: its tier, price, chips and extra members.
inline std::string PricePoint(int tier, double price, std::int64_t chips,
                              const std::string& extra = "") {
    // The price is written with six decimals, 0.99 as 0.990000, and the chips as a text. The tier
    // also forms the offer id: tier 99 becomes "offer-99". `extra` is raw JSON without a leading
    // comma, which is added here.
    return R"({"priceMobile": )" + std::to_string(tier) + R"(, "price": )" + std::to_string(price) +
           R"(, "uniqueOfferId": "offer-)" + std::to_string(tier) +
           R"(", "shoppingCartId": "cart", "theme": "gold", "primary": {"type": "Chips", )"
           R"("amount": ")" +
           std::to_string(chips) + "\"}" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Joins the finished price points into one array; without points it is "[]". With the theme fixed
// to "big-win", the slug "default-single" matches the first entry of `packs`.
inline NativeOfferResponse Offer(const std::string& slug, const std::vector<std::string>& points) {
    std::string list;
    for (const auto& point : points) {
        list += (list.empty() ? "" : ", ") + point;
    }
    return foundation::json::Parse<NativeOfferResponse>(
        R"({"offerName": "test-offer", "uniqueOfferSetId": "set-7", "priceFormat": "x", )"
        R"("templateTheme": "big-win", "templateSlug": ")" +
        slug + R"(", "pricePoints": [)" + list + "]}");
}

class OfferPopupsTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // Code that reads UnixTime gets the same moment on each call.
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        using platform::engine::TemplateRegistry;
        // The single and the double template come from one builder and differ in the number of
        // price point slots, 1 and 2. An offer with another number of points does not fit its
        // template.
        TemplateRegistry::Register("tests/offers/single", [](auto& root) {
            NativeOffers::BuildBigOfferTemplate(root, 1);
        });
        TemplateRegistry::Register("tests/offers/double", [](auto& root) {
            NativeOffers::BuildBigOfferTemplate(root, 2);
        });
        TemplateRegistry::Register("tests/offers/card", &NativeOffers::BuildCardTemplate);
        platform::engine::SceneRegistry::Register("tests/offers/offerscene",
                                                  &NativeOffers::BuildOfferScene);
        platform::engine::SceneRegistry::Register("tests/offers/cardscene",
                                                  &NativeOffers::BuildOfferCardScene);
        OfferScenesServices services;
        services.loadBundle = [this](std::string address) -> platform::engine::Task<PackRef> {
            // Noted before the lookup, so an address without a pack appears in `loads` too.
            loads.push_back(address);
            const auto found = packs.find(address);
            // An unknown address gives an empty reference, which is how a test plays a pack that
            // fails to load: it removes the entry from `packs` or uses another slug.
            co_return found == packs.end() ? PackRef() : PackRef(MakePack(address, found->second));
        };
        // Only the name is recorded. The pack itself stays alive in `made`, so a release leaves no
        // dangling pointer behind.
        services.releaseBundle = [this](const platform::content::ContentPack* pack) {
            released.push_back(pack->Name());
        };
        services.loadProducts = [this](OfferScenesServices::PricePoints points) {
            products.push_back(points);
        };
        services.subscribePaymentSuccess = [this](OfferScenesServices::PaymentHandler handler) {
            return success.SubscribeScoped(std::move(handler));
        };
        services.trackImpression = [this](const std::string& id) { impressions.push_back(id); };
        OfferScenesServices::Set(std::move(services));
        // Ties the feature's two popup addresses to the scene builders registered above, by the
        // same names.
        UseContent({{std::string(Feature::OfferSceneAddress),
                     "Scene",
                     "tests/offers/offerscene",
                     {"skin"}},
                    {std::string(Feature::OfferCardSceneAddress),
                     "Scene",
                     "tests/offers/cardscene",
                     {"skin"}}});
        // Comes last, when content, builders and services are in place.
        Start();
    }
    void TearDown() override {
        // The hooks capture this fixture and are dropped first; the base class is torn down at the
        // very end, mirroring SetUp.
        OfferScenesServices::Set({});
        for (const auto* address :
             {"tests/offers/single", "tests/offers/double", "tests/offers/card"}) {
            platform::engine::TemplateRegistry::Unregister(address);
        }
        platform::engine::SceneRegistry::Unregister("tests/offers/offerscene");
        platform::engine::SceneRegistry::Unregister("tests/offers/cardscene");
        foundation::UnixTime::SetClock({});
        ScenesTest::TearDown();
    }

    using PackRef = OfferScenesServices::PackRef;

    // Builds a pack with a single location, whose key is the address plus "/offer_prefab" and
    // whose internal id names the template builder. Each call makes a new pack, even for an
    // address used before.
    platform::content::ContentPack* MakePack(const std::string& address,
                                             const std::string& builder) {
        auto location = std::make_shared<platform::content::ResourceLocation>();
        location->primaryKey = address + "/offer_prefab";
        location->resourceType = platform::content::ResourceType::ObjectTemplate;
        location->internalId = builder;
        made.push_back(std::make_unique<platform::content::ContentPack>(
            address, "mem:" + address, 1, nullptr,
            std::vector<platform::content::LocationPtr>{location}));
        // The fixture keeps the ownership. The pointer stays valid when `made` grows, because the
        // vector moves the unique_ptrs and not the packs.
        return made.back().get();
    }

    // Queues the popup with the offer and waits until it is open.
    template <class Popup>
    Popup* Open(std::string_view address, const NativeOfferResponse& offer) {
        manager->QueuePopupScene(std::string(address),
                                 foundation::SceneParameter(std::string(Feature::DataKey), offer));
        if (!Until([&] {
                // There may be no handle yet while the popup waits in the queue, hence the null
                // check before IsActivated().
                auto* handle = manager->FindSceneHandle(address);
                return handle && handle->IsActivated();
            })) {
            // Null means that the popup did not open in time; a controller of another type gives
            // null as well, so callers should assert the result.
            return nullptr;
        }
        loop.RunFrames(2);
        return dynamic_cast<Popup*>(manager->FindSceneHandle(address)->Controller());
    }
    // Queues the popup and waits until it has been loaded and unloaded again.
    bool OpenedAndClosed(std::string_view address, const NativeOfferResponse& offer) {
        // Without clearing, a scene removed earlier could end the wait at once, since the popup is
        // not open yet right after it was queued.
        removed.clear();
        manager->QueuePopupScene(std::string(address),
                                 foundation::SceneParameter(std::string(Feature::DataKey), offer));
        return Until([&] { return !removed.empty() && !manager->IsSceneOpen(address); });
    }
    // Waits for a popup that is already open to go away. It is true at once for a popup that has
    // not opened yet; OpenedAndClosed covers that case.
    bool Gone(std::string_view address) {
        return Until([&] { return !manager->IsSceneOpen(address); }, 3);
    }
    // Counts error lines that contain the text, so the empty text counts all of them.
    long Errors(const std::string& text) const {
        const auto errors = Texts(platform::engine::LogLevel::Error);
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    // Pack address to template builder. Gold and silver share the card builder, so a test tells
    // the two by the pack's address and not by its content.
    std::map<std::string, std::string> packs{
        {"nativeoffers/default-single_big-win", "tests/offers/single"},
        {"nativeoffers/default-double_big-win", "tests/offers/double"},
        {"nativeoffers/offer-cards/big-win/gold", "tests/offers/card"},
        {"nativeoffers/offer-cards/big-win/silver", "tests/offers/card"},
    };
    std::vector<std::unique_ptr<platform::content::ContentPack>> made;
    std::vector<std::string> loads;
    std::vector<std::string> released;
    std::vector<OfferScenesServices::PricePoints> products;
    std::vector<std::string> impressions;
    // Raised by a test to report a successful payment to the popups that subscribed through the
    // services; `product` is there to be passed along, as the event takes a reference.
    platform::engine::Event<platform::device::StoreProduct&> success;
    platform::device::StoreProduct product;
};

}  // namespace offerpopupstest
