/*
 * Tests when OfferManager lets a trigger out and what the request contains. Blocks are checked by
 * sending a real trigger as a probe and counting the captured requests, while the loop's clock is
 * moved forward by hand. Timed blocks hang a delayed action on the root component under the id
 * "offerblocker", so tests can look there for a leftover timer. The parameterised suite compares
 * body and log line for the forms of Trigger, and the remaining tests cover the web layer and the
 * manager's destruction.
 */
#include "core/data/OfferManager.h"
#include "core/network/ApiFixture.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace apitest {
namespace {

using core::data::OfferManager;
using platform::engine::Object;

// An empty component that gives the delayed actions something to be attached to.
class Host : public platform::engine::Component {};

class OfferTriggersTest : public ApiTest {
protected:
    OfferTriggersTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "offer"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"offer"}});
        OfferManager::Services services;
        services.root = [this]() -> platform::engine::Component* { return &root; };
        services.showOverlayScene = [this](const std::string& address,
                                           foundation::SceneParameter parameters,
                                           bool saveHistory) {
            // Flattens the call to one string, address, url and then " history" if the flag was
            // set, so a test can compare the whole call at once.
            overlays.push_back(
                address + " " +
                foundation::ExtensionMethods::GetValueAs<std::string>(parameters, "url") +
                (saveHistory ? " history" : ""));
        };
        offers = std::make_unique<OfferManager>(std::move(services));
    }

    // Counts over the whole test; answering a request does not remove it from `sent`.
    std::size_t Triggers() const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& r) {
            return r.url == "https://api.test.invalid/offers/trigger";
        }));
    }
    // A trigger now: true when it went out.
    bool TriggerGoesOut() {
        const auto before = Triggers();
        offers->Trigger(true, "lobby", "open", std::nullopt);
        // Answer it so that the next identical trigger is not a duplicate in flight.
        if (Triggers() > before) {
            AnswerJson(R"({"status": 200})");
        }
        return Triggers() > before;
    }

    // The object is not owned by the manager, so a timer on it can still be looked up after
    // `offers` is gone.
    Host& root = Object::Create("Root").AddComponent<Host>();
    std::unique_ptr<OfferManager> offers;
    std::vector<std::string> overlays;
};

TEST_F(OfferTriggersTest, TimedBlockEndsTwentySecondsAfterTheLastCall) {
    offers->BlockOffersWithTimer(20);
    loop.RunFor(15);
    offers->BlockOffersWithTimer(20);
    loop.RunFor(5.5);  // 20.5 s: the first timer would have ended
    EXPECT_FALSE(TriggerGoesOut());
    loop.RunFor(14);  // 34.5 s
    EXPECT_FALSE(TriggerGoesOut());
    EXPECT_TRUE(offers->IsBlocked());
    loop.RunFor(0.7);  // 35.2 s
    EXPECT_FALSE(offers->IsBlocked());
    EXPECT_TRUE(TriggerGoesOut());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[offer] Offers are blocked!"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[offer] BlockOffersWithTimer - 20 seconds"),
              2);
}

// The first timer would fire at 20 s. The untimed block starts at 1 s and the clock then runs to
// 26 s, well past that point, so a timer that survived UnblockOffers would have lifted it.
TEST_F(OfferTriggersTest, UnblockEndsATimedBlockAndItsTimer) {
    offers->BlockOffersWithTimer(20);
    loop.RunFor(1);
    offers->UnblockOffers();
    EXPECT_FALSE(foundation::ExtensionMethods::HasDelayedActionWithId(root, "offerblocker"));
    EXPECT_TRUE(TriggerGoesOut());
    offers->BlockOffers();
    loop.RunFor(25);
    EXPECT_TRUE(offers->IsBlocked()) << "the old timer does not end a later block";
    EXPECT_FALSE(TriggerGoesOut());
    offers->UnblockOffers();
    EXPECT_TRUE(TriggerGoesOut());
}

// A manager without services has nowhere to put the timer, so the block still holds at 3 s, past
// its 2 s, and ends by an explicit call.
TEST_F(OfferTriggersTest, WithoutARootObjectATimedBlockLastsUntilUnblocked) {
    OfferManager lonely;
    lonely.BlockOffersWithTimer(2);
    loop.RunFor(3);
    EXPECT_TRUE(lonely.IsBlocked());
    lonely.UnblockOffers();
    EXPECT_FALSE(lonely.IsBlocked());
}

// One form of Trigger with its expected results. The body is compared as text, so `fields` must
// keep the order in which the request writes its members.
struct GlobalDelayCase {
    const char* name;
    std::function<void(OfferManager&)> trigger;
    const char* fields;  // after deviceId and sessionId
    const char* logged;
};

// GoogleTest finds this by name and prints the case's name in failures in place of the raw bytes
// of the struct.
void PrintTo(const GlobalDelayCase& c, std::ostream* out) {
    *out << c.name;
}

class GlobalDelay : public OfferTriggersTest,
                    public ::testing::WithParamInterface<GlobalDelayCase> {};

// The global delay is dropped in one case only: a slug together with true as the flag. Without a
// slug it stays true whatever the flag says. A missing slug or source is left out of the body,
// while the log line keeps its label with nothing behind it.
TEST_P(GlobalDelay, FollowsTheFormOfTheCall) {
    GetParam().trigger(*offers);
    ASSERT_EQ(Triggers(), 1u);
    EXPECT_EQ(sent[0].body,
              std::string(R"({"deviceId":"device-1","sessionId":"session-abcdef123456",)") +
                  GetParam().fields + "}");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("[offer] ") + GetParam().logged),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, GlobalDelay,
    ::testing::Values(
        GlobalDelayCase{
            "LobbyOpenWithoutSlug",
            [](OfferManager& o) { o.Trigger(true, "lobby", "open", std::nullopt); },
            R"("globalDelay":true,"triggerZone":"lobby","triggerAction":"open")",
            "Trigger offer with Slug:  GlobalDelay: True Zone:lobby Action:open Source:"},
        GlobalDelayCase{
            "AppStartWithoutSlugNotForced",
            [](OfferManager& o) {
                // Passes the missing slug explicitly, unlike the case above, which uses the
                // overload that takes no slug.
                o.Trigger(std::nullopt, false, "app-start", "finish", std::nullopt);
            },
            R"("globalDelay":true,"triggerZone":"app-start","triggerAction":"finish")",
            "Trigger offer with Slug:  GlobalDelay: True Zone:app-start Action:finish Source:"},
        GlobalDelayCase{
            "TeaserSlugForced",
            [](OfferManager& o) { o.Trigger("spring", true, "teaser", "click", std::nullopt); },
            R"("slug":"spring","globalDelay":false,"triggerZone":"teaser","triggerAction":"click")",
            "Trigger offer with Slug: spring GlobalDelay: False Zone:teaser Action:click Source:"},
        GlobalDelayCase{
            "DeepLinkSlugNotForced",
            [](OfferManager& o) { o.Trigger("spring", false, "teaser", "click", "deeplink"); },
            R"("slug":"spring","globalDelay":true,"triggerZone":"teaser",)"
            R"("triggerAction":"click","source":"deeplink")",
            "Trigger offer with Slug: spring GlobalDelay: True Zone:teaser Action:click "
            "Source:deeplink"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(OfferTriggersTest, WebOfferOpensTheWebLayerKeepingTheHistory) {
    offers->TriggerWebOffer("https://offers.test.invalid/sale");
    EXPECT_EQ(overlays, (std::vector<std::string>{
                            "weblayer/WebLayerScene https://offers.test.invalid/sale history"}));
}

// The root lives on after the manager, so destroying the manager has to remove the timer itself.
// Running to 6 s passes the 5 s at which a leftover action would call into the destroyed manager.
TEST_F(OfferTriggersTest, ReplacedManagerLeavesNoTimerBehind) {
    offers->BlockOffersWithTimer(5);
    offers.reset();
    EXPECT_FALSE(foundation::ExtensionMethods::HasDelayedActionWithId(root, "offerblocker"));
    loop.RunFor(6);
}

}  // namespace
}  // namespace apitest
