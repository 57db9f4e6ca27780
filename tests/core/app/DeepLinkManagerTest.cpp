// Deep links into (key, value) events: parsing, masking of the direct-login hash, parking
// while inactive, the launch link, focus losses and listeners that throw.

#include "core/app/DeepLinkManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Log.h"
#include "platform/device/links/ApplicationEvents.h"
#include "platform/device/links/DeepLinkSource.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"

namespace core::app {
namespace {

using Parameters = DeepLinkManager::Parameters;

// Both tests of this suite call static functions on plain strings, so they need neither the
// fixture nor an active manager.
TEST(DeepLinkParameters, ParsesTheQueryBetweenTheFirstTwoQuestionMarks) {
    struct Case {
        const char* url;
        std::optional<Parameters> parameters;  // nullopt: the link is invalid
    };
    const Case cases[] = {
        {"x://open?app_cmd=shop&app_cmd_param=coins",
         Parameters{{"app_cmd", "shop"}, {"app_cmd_param", "coins"}}},
        {"x://open", Parameters{}},
        {"x://a?dl=abc&af_dp=y%3A%2F%2Fb%3Fapp_cmd%3Dshop",
         Parameters{{"dl", "abc"}, {"app_cmd", "shop"}}},
        {"x://a?app_cmd=top&af_dp=y%3A%2F%2Fb%3Fapp_cmd%3Dshop%26x%3D1",
         Parameters{{"app_cmd", "top"}, {"x", "1"}}},
        {"x://a?af_dp=y%3A%2F%2Fb%3Faf_dp%3Dz%253A%252F%252Fc%253Fdeep%253D1&k=2",
         Parameters{{"deep", "1"}, {"k", "2"}}},
        {"x://a?af_dp=no-link", Parameters{}},
        {"x://a?k=a=b", Parameters{{"k", "a"}}},
        {"x://a?v=%20&w=a+b", Parameters{{"v", "%20"}, {"w", "a+b"}}},
        {"x://a?k=1?j=2", Parameters{{"k", "1"}}},
        {"x://a?k=1#top", Parameters{{"k", "1#top"}}},
        {"x://a?k=", Parameters{{"k", ""}}},
        {"x://a?k=1&k=2", std::nullopt},
        {"x://a?k=1&flag", std::nullopt},
        {"x://a?k=1&", std::nullopt},
        {"x://a?k=1&&j=2", std::nullopt},
        {"x://a?", std::nullopt},
        {"x://a?af_dp=y%3A%2F%2Fb%3Fflag", std::nullopt},
        {"x://a?af_dp=y%3A%2F%2Fb%3Fk%3D1&k=2", std::nullopt},
    };
    // The link is added to the message, since a failed row would otherwise be hard to tell from
    // its neighbours.
    for (const auto& c : cases) {
        EXPECT_EQ(DeepLinkManager::ParseParameters(c.url), c.parameters) << c.url;
    }
}

// Masking works on the raw text and covers more than the parser accepts. It ignores the case of
// the key, reaches past the second question mark and hides all of "SECRET=more", of which parsing
// would keep just "SECRET". In an encoded nested link the value ends at %26, or at a raw "=",
// after which a further dl is masked too. The mask has six asterisks whatever the length of the
// hash, and links without a dl come back unchanged.
TEST(DeepLinkParameters, MasksEveryDirectLoginHash) {
    struct Case {
        const char* link;
        const char* masked;
    };
    for (const auto& c : {
             Case{"x://login?dl=SECRET-4711&app_cmd=shop", "x://login?dl=******&app_cmd=shop"},
             Case{"x://login?app_cmd=shop&DL=SECRET=more", "x://login?app_cmd=shop&DL=******"},
             Case{"x://a?k=1?dl=SECRET", "x://a?k=1?dl=******"},
             Case{"x://a?af_dp=y%3A%2F%2Fb%3Fdl%3DSECRET%26k%3D1",
                  "x://a?af_dp=y%3A%2F%2Fb%3Fdl%3D******%26k%3D1"},
             Case{"x://a?af_dp=y%3A%2F%2Fb%3Fk%3D1", "x://a?af_dp=y%3A%2F%2Fb%3Fk%3D1"},
             Case{"x://a?af_dp=y%3A%2F%2Fb%3Fdl%3DS=y%3A%2F%2Fc%3Fdl%3DT",
                  "x://a?af_dp=y%3A%2F%2Fb%3Fdl%3D******=y%3A%2F%2Fc%3Fdl%3D******"},
             Case{"x://plain", "x://plain"},
         }) {
        EXPECT_EQ(DeepLinkManager::MaskedLink(c.link), c.masked) << c.link;
    }
}

// Records three outputs of the manager side by side: raised events, breadcrumbs and platform log
// lines. The manager's state is static, so it is reset both before and after each test.
class DeepLinkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeepLinkManager::ResetForTesting();
        // Breadcrumbs and log lines are kept apart because tests assert that a link leaves a
        // breadcrumb while the platform log stays empty.
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& message,
                   const std::optional<foundation::BreadcrumbMetadata>&) {
                breadcrumbs.push_back(message);
            };
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
    }
    // The breadcrumb hook and the sink both capture this fixture, so they must be gone before it
    // is destroyed.
    void TearDown() override {
        DeepLinkManager::ResetForTesting();
        foundation::Log::BreadcrumbTraceImpl = {};
        platform::engine::PlatformLog::SetSink(previousSink);
    }

    // The loop holds on to the clock it is given, so the clock is declared first and outlives it.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    std::vector<std::string> events;
    std::vector<std::string> breadcrumbs;
    std::vector<std::string> lines;
    platform::engine::PlatformLog::Sink previousSink;
    // Subscribes while the fixture is constructed, before SetUp resets the manager; the tests rely
    // on the subscription surviving that reset. Being declared last, it is also released first,
    // before the vector it writes to.
    platform::engine::Subscription subscription =
        DeepLinkManager::DeepLinkActivated.SubscribeScoped(
            [this](const std::string& key, const std::string& value) {
                // Reads the sibling list during the event, which shows that the full set is in
                // place before the first parameter is raised. An entry looks like "k=3 | k=3 j=2":
                // the raised pair, then all pairs of the set.
                std::string siblings;
                for (const auto& [k, v] : DeepLinkManager::LastSendDeepLinkParameter()) {
                    siblings += " " + k + "=" + v;
                }
                events.push_back(key + "=" + value + " |" + siblings);
            });
};

TEST_F(DeepLinkManagerTest, AnActiveManagerRaisesEachParameterWithItsSiblings) {
    DeepLinkManager::Activate();
    DeepLinkManager::OnDeepLinkActivated("x://open?app_cmd=shop&app_cmd_param=coins");
    EXPECT_EQ(events, (std::vector<std::string>{
                          "app_cmd=shop | app_cmd=shop app_cmd_param=coins",
                          "app_cmd_param=coins | app_cmd=shop app_cmd_param=coins",
                      }));
    EXPECT_EQ(breadcrumbs,
              (std::vector<std::string>{
                  "OnDeepLinkActivated: 'x://open?app_cmd=shop&app_cmd_param=coins'"}));
    DeepLinkManager::OnDeepLinkActivated("x://open");
    EXPECT_EQ(events.size(), 2u) << "a link without \"?\" raises nothing";
}

// Parking merges by key and does not queue links. The first link parks k=1 and j=2; the second
// overwrites k with 3 in its old position, giving k=3, j=2. Activation then raises the two as one
// set, each seeing the other as its sibling.
TEST_F(DeepLinkManagerTest, LinksWhileInactiveAreParkedAndRaisedOnce) {
    DeepLinkManager::OnDeepLinkActivated("x://a?k=1&j=2");
    DeepLinkManager::OnDeepLinkActivated("x://a?k=3");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(DeepLinkManager::ParkedEvents(), (Parameters{{"k", "3"}, {"j", "2"}}));

    DeepLinkManager::Activate();
    EXPECT_EQ(events, (std::vector<std::string>{"k=3 | k=3 j=2", "j=2 | k=3 j=2"}));
    EXPECT_TRUE(DeepLinkManager::ParkedEvents().empty());
    DeepLinkManager::Deactivate();
    DeepLinkManager::Activate();
    EXPECT_EQ(events.size(), 2u) << "nothing is raised twice";
}

TEST_F(DeepLinkManagerTest, AnInvalidLinkIsDroppedWholeAndOnlyLeavesItsBreadcrumb) {
    // The repeated dl makes the link invalid, so nothing is parked and the activation that follows
    // has nothing to raise. Both hashes are still masked, since the breadcrumb is written for
    // invalid links too.
    DeepLinkManager::OnDeepLinkActivated("x://login?dl=SECRET&dl=AGAIN");
    DeepLinkManager::Activate();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(breadcrumbs,
              (std::vector<std::string>{"OnDeepLinkActivated: 'x://login?dl=******&dl=******'"}));
    EXPECT_TRUE(lines.empty());
    DeepLinkManager::OnDeepLinkActivated("x://a?k=1");
    EXPECT_EQ(events, (std::vector<std::string>{"k=1 | k=1"})) << "later links still work";
}

TEST_F(DeepLinkManagerTest, TheLaunchLinkIsRaisedOnlyWhenStartUpHasFinished) {
    platform::device::DeepLinkSource source(loop);
    source.SetLaunchUrl("x://open?dl=HASH-0815&app_cmd=shop");
    DeepLinkManager::Attach(source);
    // The second Attach of the same source must not lead to a second handling; the single
    // breadcrumb below proves it.
    DeepLinkManager::Attach(source);
    loop.RunFrames(3);
    EXPECT_TRUE(events.empty()) << "start-up has not finished";
    EXPECT_EQ(breadcrumbs,
              (std::vector<std::string>{"OnDeepLinkActivated: 'x://open?dl=******&app_cmd=shop'"}))
        << "handled once, the hash masked";

    DeepLinkManager::Activate();  // the root object, at the end of start-up
    // Listeners receive the real hash, as masking applies to the breadcrumb and not to the event.
    // The breadcrumb was already written on arrival, the events follow on activation.
    EXPECT_EQ(events, (std::vector<std::string>{"dl=HASH-0815 | dl=HASH-0815 app_cmd=shop",
                                                "app_cmd=shop | dl=HASH-0815 app_cmd=shop"}));

    source.Deliver("x://open?app_cmd=bank");
    EXPECT_EQ(events.size(), 2u) << "links arrive through the frame loop";
    loop.RunFrame();
    EXPECT_EQ(events.back(), "app_cmd=bank | app_cmd=bank");
    for (const auto& crumb : breadcrumbs) {
        EXPECT_EQ(crumb.find("HASH"), std::string::npos) << crumb;
    }
}

TEST_F(DeepLinkManagerTest, AFocusLossParksUntilTheNextActivation) {
    platform::device::DeepLinkSource source(loop);
    platform::device::ApplicationEvents application(loop);
    DeepLinkManager::Attach(source);
    loop.RunFrame();
    DeepLinkManager::Activate();

    // The focus loss deactivates the manager at once, without a frame being run, so the link
    // delivered next is already parked.
    application.SetFocus(false);
    EXPECT_FALSE(DeepLinkManager::Active());
    source.Deliver("x://open?app_cmd=shop");
    loop.RunFrame();
    EXPECT_TRUE(events.empty());
    application.SetFocus(true);
    loop.RunFrame();
    EXPECT_TRUE(events.empty()) << "the root object decides when to activate";
    DeepLinkManager::Activate();
    EXPECT_EQ(events, (std::vector<std::string>{"app_cmd=shop | app_cmd=shop"}));

    // The manager is still active at this point, so the unchanged count comes from detaching and
    // not from parking.
    DeepLinkManager::Detach();
    source.Deliver("x://open?app_cmd=late");
    loop.RunFrame();
    EXPECT_EQ(events.size(), 1u) << "a detached manager hears no links";
}

TEST_F(DeepLinkManagerTest, AListenerThatThrowsDoesNotStopTheOthers) {
    auto failing = DeepLinkManager::DeepLinkActivated.SubscribeScoped(
        [](const std::string& key, const std::string&) {
            // Throws on dl, the first of the two parameters, so that app_cmd still has to be
            // raised after the failure. The fixture's listener must therefore count two events.
            if (key == "dl") {
                throw std::runtime_error("login refused");
            }
        });
    DeepLinkManager::Activate();
    DeepLinkManager::OnDeepLinkActivated("x://a?dl=SECRET&app_cmd=shop");
    EXPECT_EQ(events.size(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Deep link listener failed on \"dl\": login refused"),
              std::string::npos);
    // The log line names the key and the error but must leave out the value, which for dl is the
    // login hash.
    EXPECT_EQ(lines[0].find("SECRET"), std::string::npos);
}

TEST_F(DeepLinkManagerTest, InvokeTestRaisesAnAppCommandAtOnce) {
    // Gives the sibling list a known content, so that the event below shows InvokeTest leaving it
    // alone: the listener reads kept=1 and not app_cmd=shop.
    DeepLinkManager::SetLastSendDeepLinkParameter({{"kept", "1"}});
    DeepLinkManager::InvokeTest("shop");
    EXPECT_EQ(events, (std::vector<std::string>{"app_cmd=shop | kept=1"}))
        << "not parked while inactive, siblings untouched";
    EXPECT_TRUE(breadcrumbs.empty());
}

}  // namespace
}  // namespace core::app
