// Where the log's errors, traces and breadcrumbs go per edition and analytics state, the
// crash reports' "Status" tab, the crash reporter's user, and the analytics wrapper's own
// operations (dependency answer, user id, traces, events).

#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/config/Config.h"
#include "platform/engine/Scene.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/Firebase.h"

namespace servicestest {
namespace {

using foundation::BreadcrumbMetadata;
using foundation::Log;
using platform::device::CrashBreadcrumb;
using platform::device::DependencyStatus;

// Ready means the dependency answer was received, Waiting that it is still outstanding, and
// Disabled that the target store rules analytics out.
enum class Analytics { Ready, Waiting, Disabled };

// Boots the frameworks for a chosen edition and analytics state, the two inputs that decide where
// a log entry ends up.
class HooksTest : public ServicesTest {
protected:
    // Edition and store have to be set before Boot, because the wrappers are chosen from them
    // while booting.
    FrameworkManager& Start(std::string_view edition, Analytics state) {
        UseEdition(edition);
        UseTargetStore(state == Analytics::Disabled ? "amazon" : "playstore");
        auto& frameworks = Boot();
        if (state == Analytics::Ready) {
            analytics.SetReady(true);
            loop.RunFrames(2);
        }
        return frameworks;
    }
};

// Runs one log call per case and compares all four destinations, so an entry that reaches a wrong
// service fails the case just as a lost one does.
TEST_F(HooksTest, ErrorsTracesAndBreadcrumbsReachTheirServices) {
    struct Expected {
        std::vector<std::string> reports;  // message | context | grouping hash
        std::vector<CrashBreadcrumb> breadcrumbs;
        std::vector<std::string> exceptions;
        std::vector<std::string> crashLog;
    };
    struct Case {
        std::string name;
        std::string_view edition;
        Analytics analytics;
        std::function<void()> act;
        Expected expected;
    };
    const auto error = [] { Log::Error("Payment close failed", "payment"); };
    const auto trace = [] { Log::Trace("Symbols issues", "atlas lobby missing"); };
    const auto crumb = [] { Log::Breadcrumb("Scene open", BreadcrumbMetadata{{"address", "x"}}); };
    const auto bare = [] { Log::Breadcrumb("App suspend"); };
    // The analytics crash log gets the message, a colon and the metadata as indented JSON. A
    // breadcrumb without metadata shows null in that place.
    const std::string crumbLine = "Scene open : {\n  \"address\": \"x\"\n}";
    // The last part is the grouping hash, which is the type and the description joined with no
    // separator.
    const std::string traceReport =
        "atlas lobby missing | Symbols issues | Symbols issuesatlas "
        "lobby missing";
    // Errors go to analytics as exceptions in either edition, once it is ready. Traces become
    // crash reports in the reporter edition whatever the analytics state; in the other edition
    // they need ready analytics, which gets just the type. Breadcrumbs can go to both: the
    // reporter depends on the edition, the analytics crash log on readiness. An empty expectation
    // means that nothing arrives anywhere.
    const std::vector<Case> cases{
        {"error, reporter edition",
         kVantaroId,
         Analytics::Ready,
         error,
         {{}, {}, {"Payment close failed"}, {}}},
        {"error, other edition",
         kPartnerId,
         Analytics::Ready,
         error,
         {{}, {}, {"Payment close failed"}, {}}},
        {"error, analytics waiting", kVantaroId, Analytics::Waiting, error, {}},
        {"error, analytics disabled", kPartnerId, Analytics::Disabled, error, {}},
        {"trace, reporter edition",
         kVantaroId,
         Analytics::Ready,
         trace,
         {{traceReport}, {}, {}, {}}},
        {"trace, reporter edition, analytics disabled",
         kVantaroId,
         Analytics::Disabled,
         trace,
         {{traceReport}, {}, {}, {}}},
        {"trace, other edition: the type only",
         kPartnerId,
         Analytics::Ready,
         trace,
         {{}, {}, {"Symbols issues"}, {}}},
        {"trace, other edition, analytics waiting", kPartnerId, Analytics::Waiting, trace, {}},
        {"trace, other edition, analytics disabled", kPartnerId, Analytics::Disabled, trace, {}},
        {"breadcrumb, reporter edition",
         kVantaroId,
         Analytics::Ready,
         crumb,
         {{}, {{"Scene open", {{"address", "x"}}}}, {}, {crumbLine}}},
        {"breadcrumb, reporter edition, analytics waiting",
         kVantaroId,
         Analytics::Waiting,
         crumb,
         {{}, {{"Scene open", {{"address", "x"}}}}, {}, {}}},
        {"breadcrumb, other edition",
         kPartnerId,
         Analytics::Ready,
         crumb,
         {{}, {}, {}, {crumbLine}}},
        {"breadcrumb, other edition, analytics disabled",
         kPartnerId,
         Analytics::Disabled,
         crumb,
         {}},
        {"breadcrumb without metadata",
         kVantaroId,
         Analytics::Ready,
         bare,
         {{}, {{"App suspend", {}}}, {}, {"App suspend : null"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the frameworks of the previous case before their services are exchanged, so Boot
        // starts again with the new ones.
        FrameworkManager::Shutdown();
        platform::device::CrashReporterStandIn crashReporter;
        platform::device::AnalyticsStandIn analyticsService(loop);
        // Works on a copy of the current wiring and replaces two entries, leaving the fixture's
        // other services in place.
        auto wiring = FrameworkManager::Services();
        wiring.crashReporter = &crashReporter;
        wiring.analytics = &analyticsService;
        FrameworkManager::SetServices(wiring);
        UseEdition(c.edition);
        UseTargetStore(c.analytics == Analytics::Disabled ? "amazon" : "playstore");
        Boot();
        if (c.analytics == Analytics::Ready) {
            analyticsService.SetReady(true);
            loop.RunFrames(2);
        }

        c.act();

        // Each report is flattened into one string, so that a failing comparison prints message,
        // context and hash together.
        std::vector<std::string> reports;
        for (const auto& report : crashReporter.Reports()) {
            reports.push_back(report.message + " | " + report.context + " | " +
                              report.groupingHash);
        }
        std::vector<CrashBreadcrumb> breadcrumbs;
        for (const auto& breadcrumb : crashReporter.Breadcrumbs()) {
            breadcrumbs.push_back(breadcrumb);
        }
        EXPECT_EQ(reports, c.expected.reports);
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(breadcrumbs.size(), c.expected.breadcrumbs.size());
        for (std::size_t i = 0; i < breadcrumbs.size(); ++i) {
            EXPECT_EQ(breadcrumbs[i].message, c.expected.breadcrumbs[i].message);
            EXPECT_EQ(breadcrumbs[i].metadata, c.expected.breadcrumbs[i].metadata);
        }
        EXPECT_EQ(analyticsService.Exceptions(), c.expected.exceptions);
        EXPECT_EQ(analyticsService.CrashLog(), c.expected.crashLog);
        FrameworkManager::Shutdown();
    }
}

// Identical traces share a hash and so form one group, while another description under the same
// type starts a new one. Grouping does not suppress anything: all three reports are sent.
TEST_F(HooksTest, TracesGroupByTypeAndDescription) {
    Start(kVantaroId, Analytics::Ready);
    Log::Trace("Symbols issues", "atlas lobby missing");
    Log::Trace("Symbols issues", "atlas lobby missing");
    Log::Trace("Symbols issues", "atlas shop missing");
    ASSERT_EQ(reporter.Reports().size(), 3u);
    EXPECT_EQ(reporter.Reports()[0].groupingHash, reporter.Reports()[1].groupingHash);
    EXPECT_NE(reporter.Reports()[0].groupingHash, reporter.Reports()[2].groupingHash);
    EXPECT_EQ(reporter.Reports()[2].context, "Symbols issues");
}

// Log outlives the wrappers, so its hooks can still be called after Shutdown and must then do
// nothing. In this edition with ready analytics, all three calls would otherwise have left an
// entry there.
TEST_F(HooksTest, HooksOfAGoneWrapperDoNothing) {
    Start(kPartnerId, Analytics::Ready);
    FrameworkManager::Shutdown();
    Log::Error("after the end");
    Log::Trace("late", "trace");
    Log::Breadcrumb("late");
    EXPECT_TRUE(analytics.Exceptions().empty());
    EXPECT_TRUE(analytics.CrashLog().empty());
}

TEST_F(HooksTest, ReportsCarryTheAppsStatus) {
    // Starts from the installed readings and replaces four of them. The lambdas capture the locals
    // by reference, so changing a local later alters the next report without another Install.
    auto readings = AppReadings::Current();
    std::optional<std::vector<std::string>> popups = std::vector<std::string>{"a", "b"};
    std::optional<std::string> overlay = "lobby/scenes/Overlay";
    std::optional<std::string> loginType = "Device";
    readings.openOverlayScene = [&] { return overlay; };
    readings.loadedPopupScenes = [&] { return popups; };
    readings.lastLoginType = [&] { return loginType; };
    readings.paymentInitialized = [] { return true; };
    AppReadings::Install(readings);
    user.level = 12;
    user.chips = 1234567;
    user.jokers = 42;
    auto& config =
        loop.Scenes().ActiveScene().CreateObject("App").AddComponent<core::Configuration::Config>();
    config.Initialize();
    Start(kVantaroId, Analytics::Ready);

    Log::Trace("Symbols issues", "one");
    // An empty list and, further down, a missing one must both leave the popup entry out, not send
    // it blank.
    popups = std::vector<std::string>{};  // none loaded
    overlay.reset();
    loginType.reset();
    Log::Trace("Symbols issues", "two");
    popups.reset();  // no scene manager
    Log::Trace("Symbols issues", "three");
    // Once the app no longer runs, the whole tab is left out of the report, not just its optional
    // entries.
    appRunning = false;
    Log::Trace("Symbols issues", "four");

    ASSERT_EQ(reporter.Reports().size(), 4u);
    // Popups are joined with a comma and a space. Numbers carry the display format, with a space
    // between thousands: 1234567 becomes 1 234 567 inside the nobr tags, while 42 needs no space.
    // The flag is written as a word.
    const platform::device::CrashMetadata full{
        {"openOverlayScene", "lobby/scenes/Overlay"},
        {"openPopupScenes", "a, b"},
        {"loginType", "Device"},
        {"casino", "AndroidVantaro"},
        {"level", "12"},
        {"chips", "<nobr>1 234 567</nobr>"},
        {"joker", "<nobr>42</nobr>"},
        {"payment IsInitialized", "true"},
    };
    EXPECT_EQ(reporter.Reports()[0].metadata.at("Status"), full);
    // Scene, popups and login type are optional and vanish when they have no value; the remaining
    // entries must stay unchanged.
    auto bare = full;
    bare.erase("openOverlayScene");
    bare.erase("openPopupScenes");
    bare.erase("loginType");
    EXPECT_EQ(reporter.Reports()[1].metadata.at("Status"), bare);
    EXPECT_EQ(reporter.Reports()[2].metadata.at("Status"), bare);
    EXPECT_FALSE(reporter.Reports()[3].metadata.contains("Status"));
}

// The wrapper exists in both editions and accepts SetUser in both, but passes the user on in one
// of them. The e-mail field is sent empty.
TEST_F(HooksTest, TheReporterLearnsTheUserInItsEditionsOnly) {
    auto& frameworks = Start(kVantaroId, Analytics::Ready);
    frameworks.Bugsnag()->SetUser("4711", "Ann");
    EXPECT_EQ(reporter.User().id, "4711");
    EXPECT_EQ(reporter.User().email, "");
    EXPECT_EQ(reporter.User().name, "Ann");

    FrameworkManager::Shutdown();
    platform::device::CrashReporterStandIn other;
    auto wiring = FrameworkManager::Services();
    wiring.crashReporter = &other;
    FrameworkManager::SetServices(wiring);
    Start(kPartnerId, Analytics::Ready).Bugsnag()->SetUser("4711", "Ann");
    EXPECT_EQ(other.User().id, "");
}

// --- The analytics wrapper

TEST_F(HooksTest, TheDependencyAnswerIsTakenOnTheMainThread) {
    auto& frameworks = Boot();
    auto* firebase = frameworks.Firebase();
    int initialized = 0;
    // Subscribing works here because Boot alone brings no answer; the event is raised after
    // SetReady and two more frames.
    firebase->Initialized.Subscribe([&] { ++initialized; });

    analytics.SetReady(true);
    EXPECT_FALSE(firebase->FinishedInitializing());  // handed over, not answered inline
    loop.RunFrames(1);
    EXPECT_FALSE(firebase->FinishedInitializing());  // the stand-in answers in a frame ...
    loop.RunFrames(1);                               // ... and the wrapper takes it in the next
    EXPECT_TRUE(firebase->FinishedInitializing());
    EXPECT_EQ(initialized, 1);
    // The wrapper lowers the service's logging to errors. The test of an unavailable service
    // expects the same level, so this does not depend on a good answer.
    EXPECT_EQ(analytics.LogLevel(), platform::device::AnalyticsLogLevel::Error);
    EXPECT_EQ(LinesWith("Firebase dependencies loaded!"),
              std::vector<std::string>{"Firebase dependencies loaded!"});
}

TEST_F(HooksTest, AnUnavailableServiceNeverInitialisesButTracesRun) {
    auto& frameworks = Boot();
    auto* firebase = frameworks.Firebase();
    // Gives a final negative answer, unlike Waiting, where none has come. The status name ends up
    // in the log line.
    analytics.SetUnavailable(DependencyStatus::UnavailableUpdateRequired);
    loop.RunFrames(3);
    EXPECT_FALSE(firebase->FinishedInitializing());
    EXPECT_EQ(analytics.LogLevel(), platform::device::AnalyticsLogLevel::Error);
    EXPECT_EQ(
        LinesWith("Firebase dependencies"),
        std::vector<std::string>{"Firebase dependencies not available: UnavailableUpdateRequired"});

    // User id, event and exception need an initialised wrapper and are dropped silently. The trace
    // goes through its own bridge and starts regardless.
    firebase->SetUserId("4711");
    firebase->Track("level_up", {});
    Log::Error("not sent");
    firebase->StartTrace("app_startup");
    EXPECT_FALSE(analytics.UserId().has_value());
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_TRUE(analytics.Exceptions().empty());
    EXPECT_TRUE(traces.IsRunning("app_startup"));
}

TEST_F(HooksTest, TheUserIdIsSetOncePerWrapperAndOnlyWhenReady) {
    auto& frameworks = Boot();
    // This call comes before the wrapper is ready. It is discarded and does not use up the one id
    // the wrapper accepts, so 4711 can still be set.
    frameworks.Firebase()->SetUserId("early");
    analytics.SetReady(true);
    loop.RunFrames(2);
    EXPECT_FALSE(analytics.UserId().has_value());  // the early call is not repeated

    frameworks.Firebase()->SetUserId("4711");
    // The second id is ignored, and the analytics and crash ids both stay at 4711.
    frameworks.Firebase()->SetUserId("4712");
    EXPECT_EQ(analytics.UserId(), "4711");
    EXPECT_EQ(analytics.CrashUserId(), "4711");

    // The new wrapper checks its dependencies again, hence the two frames before it accepts an id.
    // The wrapper is fetched anew on each use because a pointer kept from before the reload would
    // refer to the replaced one.
    frameworks.PreStartUpInit();  // a reload: the new wrapper sets it again
    loop.RunFrames(2);
    frameworks.Firebase()->SetUserId("4712");
    EXPECT_EQ(analytics.UserId(), "4712");
}

// Traces depend on whether analytics is allowed, not on whether it is ready: none is recorded when
// disabled, but one is while the answer is outstanding.
TEST_F(HooksTest, TracesRunOnlyWhereAnalyticsIsAllowed) {
    Start(kVantaroId, Analytics::Disabled).Firebase()->StartTrace("app_startup");
    EXPECT_TRUE(traces.Traces().empty());
    FrameworkManager::Shutdown();

    auto* firebase = Start(kVantaroId, Analytics::Waiting).Firebase();
    firebase->StartTrace("app_startup");
    loop.RunFor(1.5);
    firebase->StopTrace("app_startup");
    ASSERT_EQ(traces.Traces().size(), 1u);
    EXPECT_EQ(traces.Traces()[0].name, "app_startup");
    // The loop's time between start and stop gives the duration; 1.48 to 1.52 seconds is accepted.
    EXPECT_NEAR(traces.Traces()[0].Duration(), 1.5, 0.02);
}

TEST_F(HooksTest, AMissingTraceBridgeCostsOnlyTheTraces) {
    // The class has to be gone before booting, since the bridge is looked up while the wrapper
    // initialises.
    services::native::AndroidClasses::Unregister("com.gelv.unity.FirebasePerformance.FPBridge");
    auto* firebase = BootReady().Firebase();
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "Firebase error while init: java.lang.ClassNotFoundException: "
                            "com.gelv.unity.FirebasePerformance.FPBridge"});
    // The failed lookup is logged once and does not stop the initialisation. Starting a trace
    // afterwards simply has no effect.
    EXPECT_TRUE(firebase->FinishedInitializing());
    firebase->StartTrace("app_startup");
    EXPECT_TRUE(traces.Traces().empty());
}

TEST_F(HooksTest, AnAnswerForAReplacedWrapperIsDropped) {
    auto& frameworks = Boot();
    // Replaces the wrapper while its dependency check is still open, so two checks are outstanding
    // when the service becomes ready.
    frameworks.PreStartUpInit();  // reload before the first answer came
    int initialized = 0;
    frameworks.Firebase()->Initialized.Subscribe([&] { ++initialized; });
    analytics.SetReady(true);
    loop.RunFrames(2);
    // Both checks were made, but one answer is used. The subscription covers the new wrapper
    // alone, so it is the single log line that shows the old one took nothing.
    EXPECT_EQ(analytics.DependencyChecks(), 2);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(LinesWith("Firebase dependencies loaded!").size(), 1u);
}

TEST_F(HooksTest, EventsKeepTheirParametersInOrder) {
    auto* firebase = BootReady().Firebase();
    firebase->Track("payment_completed",
                    {{"revenue", 4.99}, {"currency", std::string("EUR")}, {"level", 12L}});
    firebase->Track("dev_pc_init", {});
    ASSERT_EQ(analytics.Events().size(), 2u);
    const auto& parameters = analytics.Events()[0].parameters;
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].name, "revenue");
    // Exact equality is intended: the revenue stays a double all the way, so 4.99 must not pick up
    // a rounding error.
    EXPECT_EQ(std::get<double>(parameters[0].value), 4.99);
    EXPECT_EQ(parameters[1].name, "currency");
    EXPECT_EQ(std::get<std::string>(parameters[1].value), "EUR");
    EXPECT_EQ(std::get<std::int64_t>(parameters[2].value), 12);
    EXPECT_TRUE(analytics.Events()[1].parameters.empty());
    EXPECT_TRUE(analytics.Events()[1].whileReady);
}

}  // namespace
}  // namespace servicestest
