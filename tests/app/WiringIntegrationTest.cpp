// The hooks of the running client: after a real start-up every hook the app should install is
// set, the ones whose target comes with a later feature are exactly the list below, and the
// platform's analytics stand-in takes KPI events like a device's service.

#include <algorithm>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "app/wiring/PendingHooks.h"
#include "core/feature/TeaserActionsManager.h"
#include "platform/device/services/analytics/AnalyticsStandIn.h"

namespace apptest {
namespace {

// Hooks still to come, each with the feature that brings its target.
const std::vector<std::string> kLaterHooks = {};

TEST_F(StartUpTest, EveryHookIsInstalledAndOnlyTheLaterOnesWaitForTheirTarget) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    EXPECT_EQ(app::wiring::UnsetHooks(), std::vector<std::string>{});
    EXPECT_EQ(app::wiring::PendingHooks(), kLaterHooks);
}

TEST_F(StartUpTest, TheTeasersOfferActionSendsTheForcedOfferTrigger) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    const auto before = CountRequests("/offers/trigger");

    core::feature::TeaserActionsManager::GetAction("trigger_offer")("spring-sale");

    EXPECT_TRUE(RunUntil([&] { return CountRequests("/offers/trigger") == before + 1; }));
    EXPECT_EQ(CountLogs("Trigger offer with Slug: spring-sale GlobalDelay: False Zone:teaser "
                        "Action:click"),
              1u);
}

TEST_F(StartUpTest, KpiEventsReachTheAnalyticsServiceOnceItIsReady) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    const auto& events = platform->Analytics().Events();
    EXPECT_TRUE(platform->Analytics().IsReady());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const auto& event) { return event.whileReady; }))
        << events.size() << " events, none while ready";
}

}  // namespace
}  // namespace apptest
