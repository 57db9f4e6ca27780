// The tracking manager: the queue before analytics is ready and its order, the parameters
// every event carries, and events that share one parameter object.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/config/Config.h"
#include "platform/engine/Scene.h"
#include "services/frameworks/Firebase.h"
#include "services/tracking/KpiManager.h"

namespace servicestest {
namespace {

using services::tracking::KpiManager;
using services::tracking::TrackingData;
using KpiEvent = KpiManager::KpiEvent;
using Values = std::map<std::string, std::string>;

std::vector<std::string> Names(const platform::device::AttributionStandIn& attribution) {
    std::vector<std::string> names;
    for (const auto& event : attribution.Events()) {
        names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> Names(const platform::device::AnalyticsStandIn& analytics) {
    std::vector<std::string> names;
    for (const auto& event : analytics.Events()) {
        names.push_back(event.name);
    }
    return names;
}

TrackingData LevelUpOf(const std::string& character) {
    TrackingData::FirebaseAnalyticsData analytics;
    analytics.AddParameter("character", character);
    return TrackingData(analytics);
}

class KpiManagerTest : public ServicesTest {
protected:
    KpiManagerTest() {
        user.id = "4711";
        user.level = 3;
        user.chips = 5000;
    }
};

TEST_F(KpiManagerTest, EventsWaitForAnalyticsAndGoInTheirOrder) {
    Boot();
    KpiManager kpi;
    kpi.Track(KpiEvent::DeviceLogin);
    kpi.Track(KpiEvent::LevelUp, LevelUpOf("Ann"));
    kpi.Track(KpiEvent::AppResumed);
    EXPECT_EQ(kpi.QueuedEvents(), 3u);
    EXPECT_EQ(LinesWith("not initialized yet").size(), 3u);
    EXPECT_EQ(LinesWith("not initialized yet")[0],
              "[kpi] Firebase Tracking frameworks not initialized yet.");
    EXPECT_TRUE(attribution.Events().empty());
    EXPECT_TRUE(analytics.Events().empty());

    user.level = 9;  // the values of the moment of sending count
    log.lines.clear();
    analytics.SetReady(true);
    loop.RunFrames(2);

    EXPECT_EQ(kpi.QueuedEvents(), 0u);
    EXPECT_EQ(LinesWith("Dequeuing"),
              (std::vector<std::string>{"[kpi] Dequeuing Firebase DeviceLogin",
                                        "[kpi] Dequeuing Firebase LevelUp",
                                        "[kpi] Dequeuing Firebase AppResumed"}));
    EXPECT_EQ(LinesWith("Requested to track"),
              (std::vector<std::string>{"[kpi] Requested to track kpi event type: DeviceLogin",
                                        "[kpi] Requested to track kpi event type: LevelUp",
                                        "[kpi] Requested to track kpi event type: AppResumed"}));
    EXPECT_EQ(Names(attribution), (std::vector<std::string>{"clickOnQuickPlay", "appStarted"}));
    EXPECT_EQ(attribution.Events()[0].values.at("af_level"), "9");
    EXPECT_EQ(Names(analytics), std::vector<std::string>{"level_up"});
    EXPECT_TRUE(analytics.Events()[0].whileReady);

    // Once ready, events go at once.
    kpi.Track(KpiEvent::LoginFailed);
    EXPECT_EQ(Names(attribution).back(), "loginError");
    EXPECT_EQ(kpi.QueuedEvents(), 0u);
}

TEST_F(KpiManagerTest, ADisabledAnalyticsWrapperLetsEventsThroughAtOnce) {
    UseTargetStore("amazon");
    Boot();
    KpiManager kpi;
    kpi.Track(KpiEvent::DeviceLogin);
    kpi.Track(KpiEvent::LevelUp, LevelUpOf("Ann"));
    EXPECT_EQ(kpi.QueuedEvents(), 0u);
    EXPECT_TRUE(LinesWith("not initialized yet").empty());
    EXPECT_EQ(Names(attribution), std::vector<std::string>{"clickOnQuickPlay"});
    EXPECT_TRUE(analytics.Events().empty());  // the wrapper's Track does nothing
}

TEST_F(KpiManagerTest, AServiceThatNeverGetsReadyKeepsEverythingQueued) {
    Boot();
    KpiManager kpi;
    kpi.Track(KpiEvent::DeviceLogin);
    analytics.SetUnavailable(platform::device::DependencyStatus::UnavailableMissing);
    loop.RunFrames(3);
    kpi.Track(KpiEvent::AppResumed);
    EXPECT_EQ(kpi.QueuedEvents(), 2u);
    EXPECT_TRUE(attribution.Events().empty());
}

TEST_F(KpiManagerTest, QueuedEventsGoWithTheirManager) {
    Boot();
    auto kpi = std::make_unique<KpiManager>();
    kpi->Track(KpiEvent::DeviceLogin);
    kpi.reset();
    analytics.SetReady(true);
    loop.RunFrames(2);
    EXPECT_TRUE(attribution.Events().empty());
}

TEST_F(KpiManagerTest, AReloadedAppWaitsForItsNewAnalyticsWrapper) {
    BootReady();
    auto kpi = std::make_unique<KpiManager>();
    kpi->Track(KpiEvent::DeviceLogin);
    EXPECT_EQ(attribution.Events().size(), 1u);

    FrameworkManager::Instance().PreStartUpInit();  // the reload
    kpi = std::make_unique<KpiManager>();
    kpi->Track(KpiEvent::AppResumed);
    EXPECT_EQ(kpi->QueuedEvents(), 1u);
    loop.RunFrames(2);  // the decided service answers the new check
    EXPECT_EQ(kpi->QueuedEvents(), 0u);
    EXPECT_EQ(Names(attribution), (std::vector<std::string>{"clickOnQuickPlay", "appStarted"}));
}

TEST_F(KpiManagerTest, EventsBeforeAnyAnalyticsWrapperGoFirstOnceOneIsReady) {
    KpiManager kpi;  // no wrappers made yet
    kpi.Track(KpiEvent::DeviceLogin);
    EXPECT_EQ(kpi.QueuedEvents(), 1u);
    BootReady();
    kpi.Track(KpiEvent::AppResumed);
    EXPECT_EQ(Names(attribution), (std::vector<std::string>{"clickOnQuickPlay", "appStarted"}));
}

TEST_F(KpiManagerTest, AnEventWithoutHandlerIsAnError) {
    BootReady();
    KpiManager kpi;
    kpi.Track(static_cast<KpiEvent>(99));
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "[kpi] Requested  kpi event type 99 implementation not found"});
    EXPECT_TRUE(attribution.Events().empty());
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(KpiManagerTest, AttributionEventsCarryTheCommonParameters) {
    auto& config =
        loop.Scenes().ActiveScene().CreateObject("App").AddComponent<core::Configuration::Config>();
    config.Initialize();
    BootReady();
    KpiManager kpi;

    struct Case {
        std::string name;
        std::function<void()> prepare;
        KpiEvent event;
        TrackingData data;
        Values expected;
        std::string customerUserId;
    };
    const Values common{
        {"af_customer_user_id", "4711"}, {"af_level", "3"},    {"chips", "5000"},
        {"appversion", "3.2.1"},         {"premium", "false"}, {"payuser", "false"}};
    auto with = [&](Values extra) {
        Values values = common;
        for (auto& [k, v] : extra) {
            values[k] = v;
        }
        return values;
    };
    const std::vector<Case> cases{
        {"no data", [] {}, KpiEvent::DeviceLogin, TrackingData(), common, "4711"},
        {"additional data", [] {}, KpiEvent::AppClosed,
         TrackingData(TrackingData::AppsFlyerData("812.5")), with({{"af_param_1", "812.5"}}),
         "4711"},
        {"payment data", [this] { user.payUser = true; }, KpiEvent::Payment,
         TrackingData(TrackingData::AppsFlyerData(4.99, "EUR", "chips_1", "")),
         with({{"payuser", "true"},
               {"af_revenue", "4.99"},
               {"af_currency", "EUR"},
               {"af_content_id", "chips_1"},
               {"af_content_type", "Shop"}}),
         "4711"},
        {"analytics data only", [this] { user.payUser = false; }, KpiEvent::AppResumed,
         LevelUpOf("Ann"), common, "4711"},
        {"before the first login", [this] { user = AppUser{}; }, KpiEvent::DeviceLogin,
         TrackingData(),
         Values{{"af_level", "0"},
                {"chips", "0"},
                {"appversion", "3.2.1"},
                {"premium", "false"},
                {"payuser", "false"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const auto before = attribution.Events().size();
        kpi.Track(c.event, c.data);
        ASSERT_EQ(attribution.Events().size(), before + 1);
        EXPECT_EQ(attribution.Events().back().values, c.expected);
        EXPECT_EQ(attribution.Events().back().customerUserId, c.customerUserId);
    }
}

TEST_F(KpiManagerTest, AnalyticsEventsCarryCategoryLevelAndWallet) {
    BootReady();
    KpiManager kpi;
    kpi.Track(KpiEvent::LevelUp, LevelUpOf("Ann"));
    ASSERT_EQ(analytics.Events().size(), 1u);
    const auto& parameters = analytics.Events()[0].parameters;
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].name, "character");
    EXPECT_EQ(parameters[1].name, "category");
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "user-status");
    EXPECT_EQ(parameters[2].name, "level");
    EXPECT_EQ(std::get<std::int64_t>(parameters[2].value), 3);
    EXPECT_EQ(parameters[3].name, "wallet");
    EXPECT_EQ(std::get<std::int64_t>(parameters[3].value), 5000);
}

TEST_F(KpiManagerTest, APaymentAndItsD14EventShareOneParameterObject) {
    BootReady();
    KpiManager kpi;
    TrackingData::FirebaseAnalyticsData parameters;
    parameters.AddParameter("revenue", 4.99);
    parameters.AddParameter("currency", "EUR");
    parameters.AddParameter("store_product", "chips_1");
    TrackingData data(TrackingData::AppsFlyerData(4.99, "EUR", "chips_1", ""), parameters);

    kpi.Track(KpiEvent::Payment, data);
    user.level = 4;  // the D14 event keeps the values the first one added
    kpi.Track(KpiEvent::PaymentD14, data);

    EXPECT_EQ(Names(attribution), std::vector<std::string>{"af_purchase"});
    EXPECT_EQ(Names(analytics),
              (std::vector<std::string>{"payment_completed", "in_app_purchase_d14"}));
    auto names = [](const auto& event) {
        std::vector<std::string> result;
        for (const auto& p : event.parameters) {
            result.push_back(p.name);
        }
        return result;
    };
    const std::vector<std::string> expected{"revenue",  "currency", "store_product",
                                            "category", "level",    "wallet"};
    EXPECT_EQ(names(analytics.Events()[0]), expected);
    EXPECT_EQ(names(analytics.Events()[1]), expected);
    EXPECT_EQ(std::get<std::int64_t>(analytics.Events()[1].parameters[4].value), 3);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "[kpi] Unable to add Firebase Analytics tracking parameter for category, payment",
                  "[kpi] Unable to add Firebase Analytics tracking parameter for level, 4",
                  "[kpi] Unable to add Firebase Analytics tracking parameter for wallet, 5000"}));
}

TEST_F(KpiManagerTest, TheTrackingChoiceIsNotConsulted) {
    services::ads::AppTracking::SetServices({&store, nullptr, nullptr});
    services::ads::AppTracking::SetStatus(services::ads::AppTracking::TrackingStatus::Rejected);
    BootReady();
    KpiManager kpi;
    kpi.Track(KpiEvent::DeviceLogin);
    kpi.Track(KpiEvent::LevelUp, LevelUpOf("Ann"));
    EXPECT_EQ(attribution.Events().size(), 1u);
    EXPECT_EQ(analytics.Events().size(), 1u);
}

}  // namespace
}  // namespace servicestest
