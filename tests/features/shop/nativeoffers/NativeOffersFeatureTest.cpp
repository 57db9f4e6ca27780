// The native offers' pushes: which pushes are dropped without a line, how the slug routes an
// offer to the big or the card popup and which packs are preloaded first, what an offer lacking
// a required member leaves behind, and the development test mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"

namespace nativeofferstest {
namespace {

namespace NativeOffers = features::shop::NativeOffers;
using foundation::json::Value;
using NativeOffers::Feature;
using NativeOffers::NativeOfferResponse;

// One popup the feature asked for, with its own copy of the offer, so it can be checked after the
// scene parameter is gone.
struct Queued {
    std::string address;
    NativeOfferResponse offer;
};

// An offer of the backend with one price point per card theme.
std::string OfferJson(const std::string& slug, const std::vector<std::string>& themes = {"gold"},
                      const std::string& name = "event-booster-2") {
    // The separator is written before a price point once the text is no longer empty, so two
    // themes give "{...}, {...}" and an empty list gives "[]".
    std::string pricePoints;
    for (const auto& theme : themes) {
        pricePoints += std::string(pricePoints.empty() ? "" : ", ") +
                       R"({"priceMobile": 99, "theme": ")" + theme +
                       R"(", "primary": {"type": "Chips", "amount": "1490000"}})";
    }
    // The slug and the fixed theme "big-win" together decide the pack: the slug "default-single"
    // leads to "nativeoffers/default-single_big-win".
    return R"({"offerName": ")" + name +
           R"(", "uniqueOfferSetId": "set-1", "priceFormat": "{{price}} {{currency}}", )"
           R"("templateTheme": "big-win", "templateSlug": ")" +
           slug + R"(", "pricePoints": [)" + pricePoints + "]}";
}

// An empty device or payload leaves the member out altogether. The payload is inserted as raw
// JSON, so "null" becomes a JSON null and "7" a number, not texts.
Value Push(const std::string& payload, const std::string& device = "") {
    std::string text = R"({"s": "suite", "target": "user", "type": "offer")";
    if (!device.empty()) {
        text += R"(, "device": ")" + device + "\"";
    }
    if (!payload.empty()) {
        text += R"(, "payload": )" + payload;
    }
    return Value::Parse(text + "}");
}

// Runs the feature on a loop with a manual clock and replaces its surroundings with recorders:
// packs asked for, popups queued, offers triggered, log lines and breadcrumbs. The tests push a
// message through Receive and then compare these lists.
class NativeOffersFeatureTest : public ::testing::Test {
protected:
    NativeOffersFeatureTest() {
        // The former sink is kept so that the destructor can put it back for the tests that
        // follow.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel level, std::string_view line) {
                lines.push_back({level, std::string(line)});
            });
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& type,
                   const std::optional<foundation::BreadcrumbMetadata>& m) {
                // A breadcrumb without metadata is recorded with an empty set, so the checks need
                // not tell the two apart.
                crumbs.push_back({type, m.value_or(foundation::BreadcrumbMetadata{})});
            };
        Feature::Services services;
        // Records the address before it answers, so a pack that is not available shows up in
        // `asked` too. The address is taken by value because the coroutine must own it for as long
        // as it runs.
        services.preloadBundle = [this](std::string address) -> platform::engine::Task<bool> {
            asked.push_back(address);
            co_return available.contains(address);
        };
        services.queuePopupScene = [this](const std::string& address,
                                          foundation::SceneParameter parameter) {
            // The pointer form of any_cast yields null for a wrong type instead of throwing; the
            // popup is then recorded with an empty offer, and the test fails on its values rather
            // than crashing.
            const auto* offer =
                std::any_cast<NativeOfferResponse>(parameter.Find(Feature::DataKey));
            queued.push_back({address, offer ? *offer : NativeOfferResponse{}});
        };
        services.storeInitialized = [this] { return storeReady; };
        services.triggerOffer = [this](const std::string& slug, bool force, const std::string&) {
            triggers.push_back(slug + (force ? " forced" : ""));
        };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("NativeOffers").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The service, breadcrumb and log hooks capture this fixture, so they are removed here, before
    // the lists they write to are destroyed.
    ~NativeOffersFeatureTest() override {
        Feature::SetServices({});
        foundation::Log::BreadcrumbTraceImpl = {};
        platform::engine::PlatformLog::SetSink(previousSink);
    }

    // ParseMessage only starts the work; the packs are preloaded in a coroutine, and the three
    // frames let it finish before the test looks at the lists.
    void Receive(const Value& message) {
        feature->ParseMessage(message);
        loop.RunFrames(3);
    }
    // Matches a part of the line. The empty text is found in every line, so Errors("") counts all
    // the errors logged so far.
    long Errors(const std::string& text) const {
        return std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == platform::engine::LogLevel::Error &&
                   line.second.find(text) != std::string::npos;
        });
    }

    struct Crumb {
        std::string type;
        foundation::BreadcrumbMetadata data;
    };

    // Declared before the loop, which is built on it and must be destroyed first.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::engine::PlatformLog::Sink previousSink;
    std::vector<std::pair<platform::engine::LogLevel, std::string>> lines;
    std::vector<Crumb> crumbs;
    std::vector<std::string> asked;
    // The packs that preload successfully. The double template and the card theme "bronze" are
    // left out, and the tests for missing packs rely on that.
    std::set<std::string> available{"nativeoffers/default-single_big-win",
                                    "nativeoffers/offer-cards/big-win/gold",
                                    "nativeoffers/offer-cards/big-win/silver"};
    std::vector<Queued> queued;
    std::vector<std::string> triggers;
    bool storeReady = true;
    Feature* feature = nullptr;
};

// A slug and its card themes, with the popup address and the packs expected for them; the packs
// are compared in order.
struct RouteCase {
    std::string slug;
    std::vector<std::string> themes;
    std::string popup;
    std::vector<std::string> preloaded;
};

TEST_F(NativeOffersFeatureTest, TheSlugChoosesThePopupAndItsPacksArePreloadedFirst) {
    const std::vector<RouteCase> cases = {
        {"default-single",
         {"gold"},
         "nativeoffers/OfferScene",
         {"nativeoffers/default-single_big-win"}},
        {"multi-cards",
         {"gold", "silver"},
         "nativeoffers/OfferCardScene",
         {"nativeoffers/offer-cards/big-win/gold", "nativeoffers/offer-cards/big-win/silver"}},
        {"MULTI-cards",
         {"gold"},
         "nativeoffers/OfferCardScene",
         {"nativeoffers/offer-cards/big-win/gold"}},
        {"Multi-Cards",
         {"silver"},
         "nativeoffers/OfferCardScene",
         {"nativeoffers/offer-cards/big-win/silver"}},
    };
    for (const auto& c : cases) {
        asked.clear();
        queued.clear();
        // The spellings "MULTI-cards" and "Multi-Cards" must reach the card popup as well, so
        // upper and lower case do not matter for the route, yet the queued offer keeps the slug as
        // it was sent.
        Receive(Push(OfferJson(c.slug, c.themes)));
        EXPECT_EQ(asked, c.preloaded) << c.slug;
        ASSERT_EQ(queued.size(), 1u) << c.slug;
        EXPECT_EQ(queued[0].address, c.popup);
        EXPECT_EQ(queued[0].offer.TemplateSlug, c.slug);
        ASSERT_TRUE(queued[0].offer.PricePoints);
        EXPECT_EQ(queued[0].offer.PricePoints->size(), c.themes.size());
    }
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(NativeOffersFeatureTest, AMissingPackOpensNothingAndNamesThePackThatFailed) {
    // Nothing but the pack is wrong with this offer: "default-double" with "big-win" gives an
    // address that is not in `available`.
    Receive(Push(OfferJson("default-double")));
    EXPECT_EQ(asked, std::vector<std::string>{"nativeoffers/default-double_big-win"});
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Errors("Offer Bundle: nativeoffers/default-double_big-win not available!"), 1);

    // The second card theme has no pack: the first was preloaded, the third never asked.
    asked.clear();
    // Gold loads, bronze fails and ends the loop, so silver is not asked for although it is
    // available. One missing pack is enough to keep the whole offer from opening.
    Receive(Push(OfferJson("multi-cards", {"gold", "bronze", "silver"})));
    EXPECT_EQ(asked, (std::vector<std::string>{"nativeoffers/offer-cards/big-win/gold",
                                               "nativeoffers/offer-cards/big-win/bronze"}));
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(Errors("Offer Bundle: nativeoffers/offer-cards/big-win/bronze not available!"), 1);
}

TEST_F(NativeOffersFeatureTest, PushesForTheWebWithoutPayloadOrBeforeTheStoreAreDroppedSilently) {
    const std::vector<std::pair<std::string, Value>> dropped = {
        {"web", Push(OfferJson("default-single"), "web")},
        {"no payload", Push("")},
        {"null payload", Push("null")},
    };
    // Neither list nor log is cleared between the cases, so the checks after the loop hold for
    // them as well.
    for (const auto& [name, message] : dropped) {
        Receive(message);
        EXPECT_TRUE(asked.empty()) << name;
    }
    storeReady = false;
    Receive(Push(OfferJson("default-single")));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(queued.empty());
    // Looks at lines of every level, not just errors: a dropped push must not leave so much as a
    // warning.
    EXPECT_TRUE(lines.empty());

    // The same offer once the store is ready; a push for another device is not the web's.
    storeReady = true;
    Receive(Push(OfferJson("default-single"), "android"));
    EXPECT_EQ(queued.size(), 1u);
}

TEST_F(NativeOffersFeatureTest, APayloadThatIsNoOfferThrowsToTheSocket) {
    // The exception has to leave ParseMessage itself, so the call is made directly and no frames
    // are run as in Receive.
    EXPECT_ANY_THROW(feature->ParseMessage(Push("[1, 2]")));
    EXPECT_ANY_THROW(feature->ParseMessage(Push("7")));
    EXPECT_TRUE(asked.empty());
}

TEST_F(NativeOffersFeatureTest, AnOfferLackingARequiredMemberLeavesTheBreadcrumbAndOpensNothing) {
    const auto valid = Value::Parse(OfferJson("default-single"));
    // A member counts as missing in three forms: the text "null", an empty text and a default
    // Value. The names are spelled as in the breadcrumb's keys, while OfferJson writes them with a
    // small first letter.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"OfferName", Value("null")},     {"OfferName", Value("")},
        {"PriceFormat", Value()},         {"TemplateSlug", Value("")},
        {"TemplateTheme", Value("null")}, {"UniqueOfferSetId", Value()},
        {"PricePoints", Value()},
    };
    for (const auto& [member, value] : cases) {
        crumbs.clear();
        // Starts from a fresh copy of the valid offer, so each case breaks exactly one member.
        auto payload = valid;
        payload.Set(member, value);
        Receive(Push(payload.Dump()));
        ASSERT_EQ(crumbs.size(), 1u) << member;
        EXPECT_EQ(crumbs[0].type, "Missing Offer Properties!");
        // Whichever form the missing value had, the breadcrumb shows it as "null". It lists six
        // members each time, the ones that are present included.
        EXPECT_EQ(crumbs[0].data.at(member), "null") << member;
        EXPECT_EQ(crumbs[0].data.size(), 6u);
    }
    EXPECT_TRUE(asked.empty());
    // The log is not cleared in the loop, so the errors add up to one for each case, seven in
    // total.
    EXPECT_EQ(Errors("Not all offer properties set! (See previous Breadcrumb)"),
              static_cast<long>(cases.size()));

    // An empty price point list is an offer.
    auto empty = valid;
    // An empty array is present but has no entries, unlike the missing PricePoints above, and must
    // pass the check.
    empty.Set("PricePoints", Value::Array());
    Receive(Push(empty.Dump()));
    EXPECT_EQ(queued.size(), 1u);
}

TEST_F(NativeOffersFeatureTest, TheTestModeRewritesTheNextBigOfferOnly) {
    feature->offerSlug = "default-single";
    feature->offerTheme = "big-win";
    feature->expire = 1'900'000'000;
    feature->TriggerTestOffer();
    loop.RunFrames(2);
    // Exactly one trigger, and it is forced; the hook appends " forced" when the flag is set.
    EXPECT_EQ(triggers, std::vector<std::string>{"cashbooktest forced"});
    EXPECT_TRUE(Feature::IsTest());

    // There is no pack for "other-template" in `available`. That the popup is queued at all shows
    // that the slug was rewritten before the pack was preloaded.
    Receive(Push(OfferJson("other-template")));
    ASSERT_EQ(queued.size(), 1u);
    const auto& offer = queued[0].offer;
    EXPECT_EQ(offer.TemplateSlug, "default-single");
    ASSERT_EQ(offer.PricePoints->size(), 2u) << "a single price point is shown twice";
    const auto& first = offer.PricePoints->front();
    // The pushed JSON has neither an expiry nor secondaries, so this value comes from the
    // feature's `expire` and the four secondaries from the test mode.
    EXPECT_EQ(first.Multipliers.ExpireValue(), 1'900'000'000);
    ASSERT_EQ(first.Secondaries.size(), 4u);
    EXPECT_EQ(first.Secondaries[1].Type, "personal-rudevav-booster");
    EXPECT_EQ(first.Secondaries[1].Multiplier, "5");
    EXPECT_FALSE(Feature::IsTest()) << "the big preload ends the test mode";

    Receive(Push(OfferJson("default-single")));
    // The same kind of offer now comes through as sent, with its single price point not doubled.
    EXPECT_EQ(queued.back().offer.PricePoints->size(), 1u);
    // A plain trigger must not switch the test mode on again.
    feature->TriggerOffer();
    EXPECT_FALSE(Feature::IsTest());
}

}  // namespace
}  // namespace nativeofferstest
