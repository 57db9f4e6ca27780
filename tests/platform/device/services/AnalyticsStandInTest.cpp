#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/services/analytics/AnalyticsStandIn.h"
#include "platform/device/services/analytics/AttributionStandIn.h"
#include "platform/device/services/analytics/PerformanceTracesStandIn.h"
#include "platform/device/services/crash/CrashReporterStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace platform::device {
namespace {

class ServiceTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

using AnalyticsTest = ServiceTest;

TEST_F(AnalyticsTest, DependencyCheckWaitsUntilTheTestFlipsReadiness) {
    AnalyticsStandIn analytics(loop);
    std::vector<DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    loop.RunFrames(3);
    EXPECT_TRUE(answers.empty());
    // Events are kept even before readiness, flagged with whileReady false, so the one logged here
    // becomes entry 0 and payment_completed entry 1.
    analytics.LogEvent("early", {});
    analytics.SetReady(true);
    EXPECT_TRUE(answers.empty()) << "answers arrive in a frame, not inside SetReady";
    loop.RunFrame();
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    loop.RunFrame();
    EXPECT_EQ(answers.size(), 2u) << "once decided, later checks are answered";
    // A parameter value holds one of several types, and std::get throws if asked for another than
    // the stored one. That is why the level is spelled std::int64_t and read back as such below.
    analytics.LogEvent(
        "payment_completed",
        {{"revenue", 4.99}, {"currency", std::string("EUR")}, {"level", std::int64_t{12}}});
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_FALSE(analytics.Events()[0].whileReady);
    EXPECT_TRUE(analytics.Events()[1].whileReady);
    EXPECT_EQ(std::get<double>(analytics.Events()[1].parameters[0].value), 4.99);
    EXPECT_EQ(std::get<std::int64_t>(analytics.Events()[1].parameters[2].value), 12);
}

TEST_F(AnalyticsTest, UnavailableDependenciesAreAnsweredAsSuch) {
    AnalyticsStandIn analytics(loop);
    // Starts with a value other than the expected one, so the check fails if the callback is not
    // run.
    DependencyStatus answer = DependencyStatus::Available;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
    analytics.SetUnavailable(DependencyStatus::UnavailableMissing);
    loop.RunFrame();
    EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(analytics.IsReady());
    EXPECT_EQ(DependencyStatusName(answer), "UnavailableMissing");
}

TEST_F(AnalyticsTest, KeepsUserAndCrashServiceRecords) {
    AnalyticsStandIn analytics(loop);
    analytics.SetUserId("4711");
    analytics.SetUserProperty("casino", "vantaro");
    // A second value for the same property replaces the first, leaving one pair in the list
    // instead of two.
    analytics.SetUserProperty("casino", "tavrin");
    analytics.RecordException("Symbols issues");
    analytics.Log("App suspend : null");
    analytics.SetCrashUserId("4711");
    analytics.SetLogLevel(AnalyticsLogLevel::Error);
    EXPECT_EQ(analytics.UserId(), "4711");
    EXPECT_EQ(analytics.UserProperties(),
              (std::vector<std::pair<std::string, std::string>>{{"casino", "tavrin"}}));
    EXPECT_EQ(analytics.Exceptions(), std::vector<std::string>{"Symbols issues"});
    EXPECT_EQ(analytics.CrashLog(), std::vector<std::string>{"App suspend : null"});
    EXPECT_EQ(analytics.CrashUserId(), "4711");
    EXPECT_EQ(analytics.LogLevel(), AnalyticsLogLevel::Error);
}

TEST_F(ServiceTest, PerformanceTracesTimeOnTheLoopClock) {
    testing::LogCapture log;
    PerformanceTracesStandIn traces;
    traces.StartTrace("app_startup");
    traces.PutAttribute("app_startup", "store", "playstore");
    loop.RunFor(1.5);
    // Starting a running trace only logs a line and keeps the first start time; a restart here
    // would make the duration about 0 instead of 1.5.
    traces.StartTrace("app_startup");
    traces.StopTrace("app_startup");
    // Stopping a trace that was not started adds no entry to Traces(), only a log line, so the
    // count stays at 1.
    traces.StopTrace("app_package_download");
    ASSERT_EQ(traces.Traces().size(), 1u);
    EXPECT_NEAR(traces.Traces()[0].Duration(), 1.5, 1e-6);
    EXPECT_EQ(traces.Traces()[0].attributes.at("store"), "playstore");
    EXPECT_FALSE(traces.IsRunning("app_startup"));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Trace app_startup is already running",
                                                     "Trace app_package_download is not running"}));
}

TEST_F(ServiceTest, AttributionRecordsEventsWithTheUserOfTheirMoment) {
    AttributionStandIn attribution(loop);
    EXPECT_THROW(attribution.InitSdk(""), std::invalid_argument);
    attribution.SendEvent("before_start", {});
    attribution.InitSdk("dev-key");
    attribution.StartSdk();
    attribution.SendEvent("af_login", {});
    // An event carries the user id in force when it was sent. af_login went out before this call
    // and stays without the id, af_purchase follows it and carries 4711.
    attribution.SetCustomerUserId("4711");
    attribution.SendEvent("af_purchase", {{"af_revenue", "4.99"}});
    ASSERT_EQ(attribution.Events().size(), 3u);
    EXPECT_FALSE(attribution.Events()[0].started);
    EXPECT_EQ(attribution.Events()[1].customerUserId, "");
    EXPECT_EQ(attribution.Events()[2].customerUserId, "4711");
    EXPECT_EQ(attribution.Events()[2].values.at("af_revenue"), "4.99");

    std::vector<std::string> links;
    attribution.SetDeepLinkHandler([&](const AttributionDeepLink& l) { links.push_back(l.url); });
    attribution.SimulateDeepLink(
        {AttributionDeepLink::Status::Found, "x://a?app_cmd=shop", true, ""});
    EXPECT_TRUE(links.empty());
    loop.RunFrame();
    EXPECT_EQ(links, std::vector<std::string>{"x://a?app_cmd=shop"});
}

TEST(CrashReporterTest, ReportsCarryCallbackDataUserAndBreadcrumbs) {
    CrashReporterStandIn reporter;
    // Neither call is kept before Start, and both count as dropped, which gives 2.
    reporter.Notify("before start");
    reporter.LeaveBreadcrumb("before start", {});
    EXPECT_EQ(reporter.Dropped(), 2);
    EXPECT_THROW(reporter.Start({"not-a-key", "development", "1.0"}), std::invalid_argument);
    reporter.SetStartFailure("disk full");
    // The prepared failure is used up by this one attempt: the same key starts the reporter in the
    // next call.
    EXPECT_THROW(reporter.Start({"0123456789abcdef0123456789ABCDEF", "development", "1.0"}),
                 std::runtime_error);
    reporter.Start({"0123456789abcdef0123456789ABCDEF", "development", "1.0", 2});
    ASSERT_TRUE(reporter.IsStarted());

    // The callback may change the report before it is stored, and its return value decides whether
    // it is stored: false discards it and counts it as dropped.
    reporter.AddOnError([](CrashReport& report) {
        report.metadata["Status"]["level"] = "12";
        return report.message != "drop me";
    });
    reporter.SetUser("4711", "", "ada");
    // The last value passed to Start sets the limit to 2, so the third breadcrumb pushes out "one"
    // and the report's list begins with "two".
    reporter.LeaveBreadcrumb("one", {});
    reporter.LeaveBreadcrumb("two", {{"placement", "Default"}});
    reporter.LeaveBreadcrumb("three", {});
    reporter.Notify("Payment Close Failed", [](CrashReport& r) {
        r.context = "Payment Close Failed";
        r.groupingHash = "Payment Close FailedError Code 500";
    });
    reporter.Notify("drop me");
    ASSERT_EQ(reporter.Reports().size(), 1u);
    const CrashReport& report = reporter.Reports()[0];
    EXPECT_EQ(report.context, "Payment Close Failed");
    EXPECT_EQ(report.groupingHash, "Payment Close FailedError Code 500");
    EXPECT_EQ(report.metadata.at("Status").at("level"), "12");
    EXPECT_EQ(report.user.id, "4711");
    ASSERT_EQ(report.breadcrumbs.size(), 2u) << "only the newest maxBreadcrumbs are kept";
    EXPECT_EQ(report.breadcrumbs[0].message, "two");
    EXPECT_EQ(report.breadcrumbs[0].metadata.at("placement"), "Default");
    EXPECT_EQ(reporter.Dropped(), 3);
}

}  // namespace
}  // namespace platform::device
