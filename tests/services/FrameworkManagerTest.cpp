// The wrapper manager: which wrappers each store and edition gets, the order and repetition
// of the start-up steps, and the per-build settings behind them.

#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/frameworks/AndroidTargetStore.h"
#include "services/frameworks/AppsFlyer.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/Firebase.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"
#include "support/SourcePaths.h"

namespace servicestest {
namespace {

using services::frameworks::CrashReporterSettings;
using services::frameworks::FrameworkFactories;
using services::frameworks::RuntimeFrameworkSettings;

// A non-null handle of a type this test cannot complete: the wrappers of other parts are
// only ever held, never used, by the manager.
template <class T>
std::shared_ptr<T> Marker(int& storage) {
    // The aliasing constructor pairs an empty owner with the address of storage: get() is
    // non-null, yet nothing is owned and no deleter runs. T can therefore stay incomplete, but
    // storage must outlive the use of the handle.
    return std::shared_ptr<T>(std::shared_ptr<void>(), reinterpret_cast<T*>(&storage));
}

// What the factories of the other parts were asked for.
struct FactoryCalls {
    // One entry per call, in call order, holding the web client id and the allowed flag. Keeping
    // arguments instead of a plain count lets a test tell "called with false" from "not called".
    std::vector<std::pair<std::string, bool>> google;
    std::vector<bool> facebook;
    std::vector<bool> telmoraAds;
    int kalvo = 0;
    int apple = 0;
    int freshChat = 0;
    int braze = 0;
    // One int per factory, so the seven markers have distinct addresses. The values themselves are
    // never read.
    int handles[7] = {};
};

// Installs recording factories for the wrappers that are made outside the manager, so a test can
// check both the handle the manager keeps and the arguments it passed to get it.
class FrameworkManagerTest : public ServicesTest {
protected:
    FrameworkManagerTest() {
        FrameworkFactories factories;
        // This factory and the ones below capture the fixture by pointer, so they may only be
        // called while the fixture is alive.
        factories.kalvo = [this] {
            ++calls.kalvo;
            return Marker<services::signin::KalvoSignIn>(calls.handles[0]);
        };
        factories.google = [this](const std::string& id, bool allowed) {
            calls.google.emplace_back(id, allowed);
            return Marker<services::signin::GoogleSignIn>(calls.handles[1]);
        };
        factories.facebook = [this](bool allowed) {
            calls.facebook.push_back(allowed);
            return Marker<services::signin::FacebookSignIn>(calls.handles[2]);
        };
        factories.apple = [this] {
            ++calls.apple;
            return Marker<services::signin::AppleSignIn>(calls.handles[3]);
        };
        factories.telmoraAds = [this](bool enabled) {
            calls.telmoraAds.push_back(enabled);
            return Marker<services::frameworks::TelmoraAds>(calls.handles[4]);
        };
        factories.freshChat = [this] {
            ++calls.freshChat;
            return Marker<services::frameworks::FreshChat>(calls.handles[5]);
        };
        factories.braze = [this] {
            ++calls.braze;
            return Marker<services::frameworks::Braze>(calls.handles[6]);
        };
        // The factories must be in place before a test runs a start-up step, because the steps
        // call them. A test may still replace them before its own Boot.
        FrameworkManager::SetFactories(std::move(factories));
    }

    // Also the storage the marker handles point into. Assigning a fresh value resets the records
    // but keeps the addresses, so handles made earlier still point at live memory.
    FactoryCalls calls;
};

// Two separate decisions are checked. The store alone decides analytics, Google sign-in and ads;
// the edition alone decides whether the crash reporter starts. For example, "amazon" with
// kPartnerId gives false for both, while "playstore" with kPartnerId gives true and false.
TEST_F(FrameworkManagerTest, EachStoreAndEditionGetsItsWrappers) {
    struct Case {
        std::string store;
        std::string_view edition;
        bool playStore;      // analytics, Google sign-in and ads allowed
        bool crashReporter;  // the crash reporter starts
    };
    const std::vector<Case> cases{
        {"playstore", kVantaroId, true, true},
        {"amazon", kVantaroId, false, true},
        {"playstore", "com.example.tavrin", true, true},
        {"playstore", kPartnerId, true, false},
        {"amazon", kPartnerId, false, false},
        {"PlayStore", kVantaroId, false, true},  // the comparison is exact
        {"huawei", kVantaroId, false, true},
    };
    // Each row is a complete start of its own, with manager, call records and reporter all
    // renewed, so no expectation depends on the rows before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store + " / " + std::string(c.edition));
        // Drops whatever the previous start left, so that Boot builds new wrappers. The second
        // Shutdown, at the end of the row, runs while freshReporter still exists, since the wiring
        // refers to it by raw pointer.
        FrameworkManager::Shutdown();
        calls = {};
        // A new reporter per row makes IsStarted speak for this row's boot only. With a shared
        // one, a start in the "amazon" row could hide a wrong result in a kPartnerId row.
        platform::device::CrashReporterStandIn freshReporter;
        // Takes the current wiring and changes a single entry, so the other services of the
        // fixture stay connected.
        auto wiring = FrameworkManager::Services();
        wiring.crashReporter = &freshReporter;
        FrameworkManager::SetServices(wiring);
        // Store and edition have to be set before Boot, because the manager reads them during
        // start-up and chooses its wrappers by them.
        UseTargetStore(c.store);
        UseEdition(c.edition);

        // Both steps are needed before the checks below: the ads handle, for one, stays null until
        // PostStartUpInit has run.
        auto& frameworks = Boot();
        frameworks.PostStartUpInit();

        ASSERT_NE(frameworks.AndroidTargetStore(), nullptr);
        EXPECT_EQ(frameworks.AndroidTargetStore()->StoreName(), c.store);
        // The three permissions follow one flag, and the comparison is case-sensitive: "PlayStore"
        // is refused just like "amazon".
        EXPECT_EQ(frameworks.IsGoogleSignInAllowedOnPlatform(), c.playStore);
        EXPECT_EQ(frameworks.AreFirebaseServicesAllowedOnPlatform(), c.playStore);
        EXPECT_EQ(frameworks.AreVideoAdsAllowedOnPlatform(), c.playStore);

        ASSERT_NE(frameworks.Firebase(), nullptr);
        // The analytics wrapper is created on every store, so a non-null pointer says nothing
        // about permission; Enabled() does. An enabled wrapper is not yet finished directly after
        // start-up.
        EXPECT_EQ(frameworks.Firebase()->Enabled(), c.playStore);
        // A disabled analytics wrapper counts as initialised at once.
        EXPECT_EQ(frameworks.Firebase()->FinishedInitializing(), !c.playStore);

        ASSERT_NE(frameworks.Bugsnag(), nullptr);
        // The wrapper exists for the partner edition too. It only refrains from starting the
        // reporter, so callers need no null check that depends on the edition.
        EXPECT_EQ(frameworks.Bugsnag()->CrashReportEdition(), c.crashReporter);
        EXPECT_EQ(freshReporter.IsStarted(), c.crashReporter);

        ASSERT_NE(frameworks.AppsFlyer(), nullptr);
        // Attribution is not tied to the Play store or the edition: the expectations are the same
        // in every row.
        EXPECT_TRUE(attribution.IsStarted());
        EXPECT_FALSE(attribution.IsDebug());
        EXPECT_EQ(attribution.DevKey(), "test-dev-key");

        // The Google factory is called even where sign-in is not allowed, and is told so. The
        // "amazon" rows expect one call with the client id and false, not an empty list.
        EXPECT_EQ(
            calls.google,
            (std::vector<std::pair<std::string, bool>>{{"test-client.apps.invalid", c.playStore}}));
        // Facebook gets true on every store; its flag does not follow the store as the Google and
        // ads flags do.
        EXPECT_EQ(calls.facebook, std::vector<bool>{true});
        EXPECT_EQ(calls.telmoraAds, std::vector<bool>{c.playStore});
        EXPECT_EQ(calls.kalvo, 1);
        EXPECT_EQ(calls.apple, 1);
        EXPECT_EQ(calls.freshChat, 1);
        EXPECT_EQ(calls.braze, 1);
        // The counts above show that the factories were called; these checks show that the manager
        // also kept each result in the matching property.
        EXPECT_NE(frameworks.Kalvo(), nullptr);
        EXPECT_NE(frameworks.Google(), nullptr);
        EXPECT_NE(frameworks.Facebook(), nullptr);
        EXPECT_NE(frameworks.Apple(), nullptr);
        EXPECT_NE(frameworks.TelmoraAds(), nullptr);
        EXPECT_NE(frameworks.FreshChat(), nullptr);
        EXPECT_NE(frameworks.Braze(), nullptr);
        FrameworkManager::Shutdown();
    }
    // Refusing a service because of the store or edition is normal operation and must not be
    // logged as an error.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Runs the early and the late step twice, as a reload does, and compares addresses and call counts
// between the rounds.
TEST_F(FrameworkManagerTest, ReloadsReplaceEveryWrapperButTheCrashReporter) {
    auto& frameworks = FrameworkManager::Instance();
    EXPECT_EQ(&FrameworkManager::Instance(), &frameworks);
    EXPECT_FALSE(frameworks.AreFirebaseServicesAllowedOnPlatform());  // no store read yet

    // Collects the names of both events in the order they are raised, so that one list checks
    // order and repetition together.
    std::vector<std::string> raised;
    // Subscribed before the first step and never renewed, so the subscriptions have to survive the
    // reload: two rounds give four entries.
    frameworks.PreStartUpInitFinished.Subscribe([&] {
        raised.push_back("pre");
        EXPECT_NE(frameworks.AppsFlyer(), nullptr);  // raised after the last wrapper
    });
    frameworks.PostStartUpInitFinished.Subscribe([&] {
        raised.push_back("post");
        EXPECT_NE(frameworks.Braze(), nullptr);
    });

    // The crash reporter is made ahead of the other wrappers here, so PreStartUpInit finds one
    // already present and must keep it.
    frameworks.InitBugsnag();
    // The raw pointers taken here and below serve as identities to compare after the reload; they
    // are never dereferenced.
    auto* bugsnag = frameworks.Bugsnag();
    frameworks.PreStartUpInit();
    EXPECT_EQ(frameworks.Bugsnag(), bugsnag);
    EXPECT_EQ(frameworks.TelmoraAds(), nullptr);  // first load: none until the late step
    auto* firstFirebase = frameworks.Firebase();
    auto* firstStore = frameworks.AndroidTargetStore();
    frameworks.PostStartUpInit();
    EXPECT_EQ(raised, (std::vector<std::string>{"pre", "post"}));

    // A reload: the early wrappers are new; the late ones stay until the late step.
    frameworks.PreStartUpInit();
    EXPECT_EQ(frameworks.Bugsnag(), bugsnag);
    EXPECT_NE(frameworks.Firebase(), firstFirebase);
    EXPECT_NE(frameworks.AndroidTargetStore(), firstStore);
    // The sign-in factories belong to the early step, so a second PreStartUpInit raises their
    // counts to 2. The ads count stays at 1 and the old ads handle remains usable until the late
    // step replaces it.
    EXPECT_EQ(calls.kalvo, 2);
    EXPECT_EQ(calls.facebook.size(), 2u);
    EXPECT_EQ(calls.telmoraAds.size(), 1u);
    EXPECT_NE(frameworks.TelmoraAds(), nullptr);
    frameworks.PostStartUpInit();
    EXPECT_EQ(calls.telmoraAds.size(), 2u);
    EXPECT_EQ(calls.braze, 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"pre", "post", "pre", "post"}));

    // The analytics SDK was asked again for the new wrapper.
    EXPECT_EQ(analytics.DependencyChecks(), 2);
    EXPECT_EQ(reporter.Configuration().apiKey, "00112233445566778899aabbccddeeff");
}

// The counterpart to the reload test: InitBugsnag is not called here, so PreStartUpInit has to
// make the missing wrapper and start the reporter itself.
TEST_F(FrameworkManagerTest, PreStartUpMakesTheCrashReporterWhenTheBootDidNot) {
    auto& frameworks = FrameworkManager::Instance();
    frameworks.PreStartUpInit();
    ASSERT_NE(frameworks.Bugsnag(), nullptr);
    EXPECT_TRUE(reporter.IsStarted());
}

// A missing client id reads as an empty text, and the manager then skips the Google factory
// altogether; the other sign-in providers are unaffected.
TEST_F(FrameworkManagerTest, NoGoogleProviderWithoutAWebClientId) {
    auto document = ServicesSettings();
    document["services"]["framework"].erase("googleSignInWebClientId");
    // Has to come before Boot, since the settings are read during start-up.
    UseSettings(document);

    auto& frameworks = Boot();
    EXPECT_EQ(frameworks.Google(), nullptr);
    // The null handle alone could also come from a factory that returned null. The empty call list
    // shows that it was not asked at all.
    EXPECT_TRUE(calls.google.empty());
    EXPECT_EQ(calls.facebook, std::vector<bool>{true});
}

// With an empty record no factory is set, so the manager must check each one before calling it.
// Firebase and AppsFlyer still exist because the manager builds them without a factory.
TEST_F(FrameworkManagerTest, MissingFactoriesLeaveTheirPropertiesEmpty) {
    FrameworkManager::SetFactories({});
    auto& frameworks = Boot();
    frameworks.PostStartUpInit();
    EXPECT_EQ(frameworks.Kalvo(), nullptr);
    EXPECT_EQ(frameworks.Google(), nullptr);
    EXPECT_EQ(frameworks.TelmoraAds(), nullptr);
    EXPECT_NE(frameworks.Firebase(), nullptr);
    EXPECT_NE(frameworks.AppsFlyer(), nullptr);
}

// The target store is a hard requirement: its exception leaves PreStartUpInit, whereas the service
// failures in the next test are caught and logged.
TEST_F(FrameworkManagerTest, AnAndroidSideWithoutTheTargetStoreStopsTheStep) {
    services::native::AndroidClasses::Unregister("com.gelv.common.TargetStore");
    EXPECT_THROW(FrameworkManager::Instance().PreStartUpInit(),
                 services::native::AndroidJavaException);
}

// Breaks three services in three ways: a reporter that refuses to start, an absent analytics
// service and an empty developer key. Each failure must stay within its own wrapper.
TEST_F(FrameworkManagerTest, FailingServicesAreLoggedAndTheOthersStillStart) {
    reporter.SetStartFailure("reporter refused the key");
    auto document = ServicesSettings();
    document["services"]["framework"]["appsFlyerAppDevKey"] = "";
    UseSettings(document);
    auto wiring = FrameworkManager::Services();
    wiring.analytics = nullptr;
    FrameworkManager::SetServices(wiring);

    auto& frameworks = Boot();
    // The list also fixes the start order: crash reporter, then analytics, then attribution. All
    // three lines can only appear if each failure lets the next service have its turn.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Bugsnag error while init: reporter refused the key",
                            "Firebase error while init: no analytics service on this device",
                            "Appsflyer error while init: the attribution developer key is empty",
                        }));
    EXPECT_FALSE(reporter.IsStarted());
    EXPECT_FALSE(attribution.IsStarted());
    // The wrapper object exists although its service is absent, and it stays unfinished. That
    // differs from a wrapper disabled by the store, which reports itself finished.
    EXPECT_FALSE(frameworks.Firebase()->FinishedInitializing());
    // The log hooks are installed even though the reporter did not start.
    EXPECT_TRUE(static_cast<bool>(foundation::Log::BugsnagTraceImpl));
    EXPECT_TRUE(static_cast<bool>(foundation::Log::BreadcrumbTraceImpl));
}

// The expected limit of 5 differs from the default of 100, so it can only come from the build
// settings and not from the fallback.
TEST_F(FrameworkManagerTest, CrashReporterStartsWithTheBuildsConfiguration) {
    Boot();
    const auto& configuration = reporter.Configuration();
    EXPECT_EQ(configuration.apiKey, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(configuration.releaseStage, "test");
    EXPECT_EQ(configuration.maxBreadcrumbs, 5);
    EXPECT_EQ(configuration.appVersion, "3.2.1");  // the installed application's version
}

// A settings function in the wiring replaces the build settings as a whole; the two are not
// merged. Only the attribution key is set in this record, so the client id is empty and the Google
// factory is not called.
TEST_F(FrameworkManagerTest, TheRootObjectMayHandItsOwnRecord) {
    auto wiring = FrameworkManager::Services();
    wiring.frameworkSettings = [] {
        RuntimeFrameworkSettings settings;
        settings.appsFlyerAppDevKey = "held-by-the-root-object";
        return settings;
    };
    FrameworkManager::SetServices(wiring);
    Boot();
    EXPECT_EQ(attribution.DevKey(), "held-by-the-root-object");
    EXPECT_TRUE(calls.google.empty());
}

// --- The per-build settings

TEST(RuntimeFrameworkSettingsTest, ShippedFileHasEverySettingAndNoErrors) {
    // The capture has to exist before the settings are read, because missing or mistyped values
    // are reported through the log and not by an exception.
    foundationtest::LogCapture log;
    const auto build = core::Configuration::BuildSettings::FromFile(std::string(CASINO_SOURCE_DIR) +
                                                                    "/content/build/settings.json");
    const auto settings = RuntimeFrameworkSettings::FromBuildSettings(build);
    const auto crash = CrashReporterSettings::FromBuildSettings(build);
    EXPECT_TRUE(log.lines.empty());
    // The list is written by hand, so a text setting added to either record is only covered once
    // it is added here too.
    for (const auto* text : {&settings.applicationIdentifierNumeric,
                             &settings.appsFlyerAppDevKey,
                             &settings.buildNumber,
                             &settings.videoAdAppId,
                             &settings.rewardedVideoAdUnit,
                             &settings.interstitialAdUnit,
                             &settings.iosDeeplinkScheme,
                             &settings.androidDeeplinkScheme,
                             &settings.googleSignInWebClientId,
                             &settings.websiteUrl,
                             &settings.stagingWebsiteUrl,
                             &settings.clubInviteUrl,
                             &settings.kalvoClientId,
                             &settings.kalvoEndpoint,
                             &settings.kalvoRedirectUrl,
                             &settings.freshchatAppId,
                             &settings.freshchatAppKey,
                             &settings.freshchatDomain,
                             &crash.apiKey,
                             &crash.releaseStage}) {
        EXPECT_FALSE(text->empty());
    }
    EXPECT_TRUE(settings.websiteUrl.ends_with(".invalid"));
    // The staging address is a pattern: the text "{number}" must still be in it after loading,
    // unfilled.
    EXPECT_NE(settings.stagingWebsiteUrl.find("{number}"), std::string::npos);
    EXPECT_TRUE(settings.googleSignInWebClientId.ends_with(".invalid"));
    EXPECT_EQ(crash.apiKey.size(), 32u);
}

TEST(RuntimeFrameworkSettingsTest, TheGroupProviderIsTheLocalBackendsInTheLocalEnvironment) {
    struct Case {
        const char* environment;
        const char* endpoint;
    };
    const Case cases[] = {
        {"Staging1", "https://id.test.invalid/"},
        {"local", "http://127.0.0.1:9/kalvo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        auto document = coretest::SampleSettings();
        document["environment"] = c.environment;
        document["services"] = {{"framework",
                                 {{"kalvoClientId", "client-1"},
                                  {"kalvoEndpoint", "https://id.test.invalid/"},
                                  {"kalvoRedirectUrl", "site.test.invalid/sso"}}},
                                {"crashReporter", nlohmann::ordered_json::object()}};
        const auto settings =
            RuntimeFrameworkSettings::FromBuildSettings(coretest::SettingsFrom(document));
        EXPECT_EQ(settings.kalvoClientId, "client-1");
        EXPECT_EQ(settings.kalvoEndpoint, c.endpoint);
        EXPECT_EQ(settings.kalvoRedirectUrl, "site.test.invalid/sso");
    }
}

// Bad input never stops the loading. Each problem yields one error line naming the setting's path,
// and the field takes its fallback: empty text, false, or 100 breadcrumbs.
TEST(RuntimeFrameworkSettingsTest, BadValuesAreNamedAndFallBack) {
    struct Case {
        std::string name;
        nlohmann::ordered_json services;  // null: no section at all
        std::vector<std::string> errors;
    };
    // The first case expects the same line twice because the two records are read separately and
    // each reports the absent section. In the last case -1 is a number but not a count, so it
    // falls back to 100.
    const std::vector<Case> cases{
        {"no section",
         nullptr,
         {"[config] Build settings have no \"services\" section; the outside services get no "
          "keys",
          "[config] Build settings have no \"services\" section; the outside services get no "
          "keys"}},
        {"no sub-sections",
         nlohmann::ordered_json::object(),
         {"[config] Build settings have no \"services\"/\"framework\" section; its values are "
          "empty",
          "[config] Build settings have no \"services\"/\"crashReporter\" section; its values "
          "are empty"}},
        {"wrong types",
         {{"framework", {{"appsFlyerAppDevKey", 42}, {"isVideoDebugModeEnabled", "yes"}}},
          {"crashReporter", {{"apiKey", true}, {"maxBreadcrumbs", -1}}}},
         {"[config] Build setting services/framework/appsFlyerAppDevKey is not a text; left "
          "empty",
          "[config] Build setting services/framework/isVideoDebugModeEnabled is not a boolean; "
          "false is used",
          "[config] Build setting services/crashReporter/apiKey is not a text; left empty",
          "[config] Build setting services/crashReporter/maxBreadcrumbs is not a count; 100 is "
          "used"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        foundationtest::LogCapture log;
        foundation::Log::SetLogTags({foundation::LogTag{"config"}});
        auto document = coretest::SampleSettings();
        // A null entry leaves the sample document untouched, which has no "services" section. An
        // empty object is a different case: the section exists but its sub-sections do not.
        if (!c.services.is_null()) {
            document["services"] = c.services;
        }
        const auto build = coretest::SettingsFrom(document);
        // The framework record is read before the crash record, and the expected errors are listed
        // in that order.
        const auto settings = RuntimeFrameworkSettings::FromBuildSettings(build);
        const auto crash = CrashReporterSettings::FromBuildSettings(build);
        std::vector<std::string> errors;
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.level, LogLevel::Error) << line.text;
            errors.push_back(line.text);
        }
        EXPECT_EQ(errors, c.errors);
        // The fallbacks are the same for an absent section, an absent sub-section and a wrong
        // type, so these checks need no per-case values.
        EXPECT_TRUE(settings.appsFlyerAppDevKey.empty());
        EXPECT_FALSE(settings.isVideoDebugModeEnabled);
        EXPECT_TRUE(crash.apiKey.empty());
        EXPECT_EQ(crash.maxBreadcrumbs, CrashReporterSettings::kDefaultMaxBreadcrumbs);
    }
}

// Reads the settings the fixture made current. The debug flag is true, which its fallback is not,
// and an ad id that comes out empty shows the fallback for a text.
TEST_F(FrameworkManagerTest, SettingsFieldsAreReadByName) {
    const auto settings =
        RuntimeFrameworkSettings::FromBuildSettings(core::Configuration::BuildSettings::Current());
    EXPECT_EQ(settings.appsFlyerAppDevKey, "test-dev-key");
    EXPECT_EQ(settings.buildNumber, "77");
    EXPECT_EQ(settings.googleSignInWebClientId, "test-client.apps.invalid");
    EXPECT_TRUE(settings.isVideoDebugModeEnabled);
    EXPECT_TRUE(settings.videoAdAppId.empty());
}

}  // namespace
}  // namespace servicestest
