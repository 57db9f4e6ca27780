// The real start-up against the backend emulator, one test per way it can end.

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "app/StartUpFixture.h"
#include "core/config/ApiServiceConfig.h"
#include "core/config/Config.h"
#include "core/payment/PaymentManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/device/links/DeepLinkSource.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Time.h"
#include "screens/account/LoginScene.h"

namespace apptest {
namespace {

using Steady = std::chrono::steady_clock;

TEST_F(StartUpTest, CompletesWithTheLobbyAndSendsTheStartOfferTenSecondsAfterTheStore) {
    platform->Store().SetInitializationOutcome(
        platform::device::StoreStandIn::InitializationOutcome::Hold);
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    EXPECT_EQ(
        ProgressSince(0),
        (std::vector<std::string>{"10 Loading Config", "50 Validating Session",
                                  "60 Creating new session", "65 Downloading Assets",
                                  "80 Loading Data", "90 Initializing Features", "100 Complete"}));
    // The status line names the server, the version and the build before the stage.
    const auto& config = *App()->Config();
    const std::string status =
        std::string(core::Configuration::ApiServiceConfig::ServerName(config.ApiServer())) + " " +
        config.AppVersion().ToString() + " (" + core::Configuration::Config::BuildNumber() +
        ") Loading Config";
    EXPECT_NE(std::find(player.begin(), player.end(), "[player] Loading bar 10% | " + status),
              player.end());
    auto& scenes = *App()->Scenes();
    EXPECT_TRUE(scenes.AreBaseScenesLoaded());
    // A script's wait for a scene means shown: the loaded play scene is not.
    EXPECT_TRUE(app::ScriptedPlayer::IsSceneOpen("lobby/scenes/Lobby"));
    EXPECT_FALSE(app::ScriptedPlayer::IsSceneOpen("play/scenes/Play"));
    EXPECT_TRUE(scenes.IsLobbySceneActive());
    EXPECT_FALSE(scenes.IsPlaySceneActive());
    EXPECT_FALSE(loop.Scenes().IsLoaded("Loading"));
    EXPECT_EQ(app::StartUp::TotalAppStartsSinceInstall(), 1);
    EXPECT_EQ(CountLogs("Error while app startup"), 0u);
    for (const char* path :
         {"/init", "/quickSignup", "/heartbeat", "/games/getAllGames", "/games/lobbyClusters"}) {
        EXPECT_GE(CountRequests(path), 1u) << path;
    }

    // The store comes up now: the offer follows ten seconds later, not before.
    ASSERT_FALSE(core::payment::PaymentManager::IsInitialized());
    // On the loop's frame time, which the offer's delay counts in: the frame the store's
    // readiness is raised in starts the delay, a slow frame cannot shorten the measured wait.
    std::optional<double> storeUp;
    App()->Payment()->Initialized.SubscribeOnce([&] { storeUp = platform::engine::Time::Now(); });
    platform->Store().FinishInitialization();
    ASSERT_TRUE(RunUntil([&] { return storeUp.has_value(); }));
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/offers/trigger") > 0; }, 15));
    const double waited = platform::engine::Time::Now() - *storeUp;
    EXPECT_GE(waited, 9.9);
    EXPECT_LT(waited, 12.0);
    const auto log = foundation::json::Value::Parse(sim.Log());
    for (std::size_t i = 0; i < log.Size(); ++i) {
        if (log.At(i)["path"].AsString() == "/offers/trigger") {
            const auto offer = log.At(i)["json"];
            EXPECT_EQ(offer["triggerZone"].AsString(), "app-start");
            EXPECT_EQ(offer["triggerAction"].AsString(), "finish");
        }
    }
}

TEST_F(StartUpTest, ASecondStartOfTheSameSequenceShowsTheServerError) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started));

    App()->StartUp()->Start({}).Forget();
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }));
    EXPECT_EQ(TextOf(ShownError()->label), Translated("login.server_error_init"));
    // The player reads a short code; the log pairs it with the details.
    const std::string code = TextOf(ShownError()->errorCodeLabel);
    EXPECT_TRUE(std::regex_match(code, std::regex("E-[0-9A-F]{6}"))) << code;
    EXPECT_EQ(CountLogs("Error code " + code + ": Startup.Start called twice"), 1u);
}

TEST_F(StartUpTest, FirstInitFailureReloadsSilentlyAgainstTheFallbackHost) {
    sim.Scenario("init-fails-once");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    EXPECT_EQ(CountRequests("/init"), 2u);
    EXPECT_TRUE(App()->Config()->UseMapiFallback());
    EXPECT_EQ(CountLogs("Opened popup"), 0u);
    EXPECT_EQ(CountLogs("App reload triggered"), 0u);  // a breadcrumb, not a log line
}

TEST_F(StartUpTest, InitFailingWithTheFallbackShowsTheServicePopupThatReloadsAgain) {
    sim.Scenario("init-fails");
    Boot();
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }));

    EXPECT_EQ(CountRequests("/init"), 2u);
    EXPECT_EQ(TextOf(ShownError()->label), Translated("connection.service_not_available") + "\n" +
                                               Translated("connection.check_connection"));
    EXPECT_EQ(TextOf(ShownError()->errorCodeLabel), "");
    EXPECT_TRUE(App()->Config()->UseMapiFallback());

    PressErrorButton();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/init") == 3 && ShownError(); }));
    EXPECT_TRUE(App()->Config()->UseMapiFallback());
    EXPECT_FALSE(Started());
}

TEST_F(StartUpTest, MaintenanceShowsItsPopupAndKeepsThePrimaryHost) {
    sim.Scenario("maintenance");
    Boot();
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }));

    EXPECT_EQ(CountRequests("/init"), 1u);
    EXPECT_EQ(TextOf(ShownError()->label), Translated("login.maintenance_desc"));
    EXPECT_FALSE(App()->Config()->UseMapiFallback());
    EXPECT_FALSE(loop.Scenes().IsLoaded("Loading"));
    EXPECT_EQ(app::StartUp::TotalAppStartsSinceInstall(), 0);
}

TEST_F(StartUpTest, AnExpiredStoredSessionStopsBehindItsPopupUntilTheReloadMakesOneNewSession) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    ASSERT_EQ(CountRequests("/quickSignup"), 1u);
    sim.Scenario("expired-session");

    // The backend refuses the stored session: the session popup opens and the start-up waits
    // behind it, never told of the swallowed call.
    const std::size_t secondStart = player.size();
    App()->Reload("test: next start");
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(TextOf(ShownError()->label), Translated("login.error_session_desc"));
    loop.RunFor(2);
    EXPECT_EQ(ProgressSince(secondStart),
              (std::vector<std::string>{"10 Loading Config", "50 Validating Session"}));
    EXPECT_EQ(CountRequests("/quickSignup"), 1u);
    EXPECT_FALSE(Started());
    EXPECT_FALSE(App()->StartUp()->HasEnded());

    // Its button reloads: one new session, and the start-up completes.
    PressErrorButton();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/init") == 3 && Started(); }));
    EXPECT_EQ(CountRequests("/quickSignup"), 2u);
    EXPECT_EQ(CountLogs("fire-and-forget"), 0u);
    ExpectNoSecretInOutput();
}

class LoginFeatureSwitchTest : public StartUpTest, public ::testing::WithParamInterface<bool> {};

// The backend's remote settings can switch the login feature off: start-up then leaves it
// uninitialised, and its deep link finds no listener.
TEST_P(LoginFeatureSwitchTest, ADirectLoginLinkReachesTheBackendOnlyWhileTheFeatureIsOn) {
    const bool switchedOff = GetParam();
    if (switchedOff) {
        std::string init =
            sim.Post("/init",
                     R"({"locale":"en_GB","type":"android","version":"1.0.0","store":"en"})")
                .body;
        const std::string key = R"("features":{)";
        const auto features = init.find(key);
        ASSERT_NE(features, std::string::npos) << init;
        const auto at = features + key.size();
        init.insert(at,
                    std::string(R"("login":{"deactivated":true})") + (init[at] == '}' ? "" : ","));
        sim.Script(R"({"init": [{"body": )" + testsupport::JsonQuote(init) + "}]}");
    }
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);

    platform->DeepLinks().Deliver("casino://open?dl=00112233445566778899aabbccddeeff00112233");
    if (switchedOff) {
        loop.RunFor(1);
        EXPECT_EQ(CountRequests("/userLogin"), 0u);
    } else {
        EXPECT_TRUE(RunUntil([this] { return CountRequests("/userLogin") == 1; }, 10));
    }
    EXPECT_EQ(CountLogs("00112233445566778899aabbccddeeff00112233"), 0u);  // a credential
}

INSTANTIATE_TEST_SUITE_P(StartUp, LoginFeatureSwitchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& item) {
                             return item.param ? std::string("Off") : std::string("On");
                         });

struct SessionOutcome {
    std::string scenario;
    std::string popup;
    // The error popup's text; empty for the login popup.
    std::string textSlug;
    bool codeLine;
};

void PrintTo(const SessionOutcome& c, std::ostream* os) {
    *os << c.scenario;
}

class SessionOutcomeTest : public StartUpTest,
                           public ::testing::WithParamInterface<SessionOutcome> {};

TEST_P(SessionOutcomeTest, EndsInItsPopup) {
    const auto& c = GetParam();
    sim.Scenario(c.scenario);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(c.popup) != nullptr; }))
        << ::testing::PrintToString(player);

    EXPECT_FALSE(Started());
    EXPECT_FALSE(loop.Scenes().IsLoaded("Loading"));
    if (c.textSlug.empty()) {
        const auto* login =
            dynamic_cast<const screens::account::LoginScene*>(ShownPopup(c.popup)->Controller());
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->ReloadOnClose());
        EXPECT_TRUE(login->guestButton->ActiveSelf());
        // The player reads the popup's labels, the guest button's among them.
        const auto texts = std::find_if(player.begin(), player.end(), [](const std::string& l) {
            return l.starts_with("[player]   texts: ");
        });
        ASSERT_NE(texts, player.end());
        EXPECT_NE(texts->find(Translated("login.button_guest")), std::string::npos) << *texts;
        return;
    }
    EXPECT_EQ(TextOf(ShownError()->label), Translated(c.textSlug));
    EXPECT_EQ(TextOf(ShownError()->errorCodeLabel).empty(), !c.codeLine);
    const auto progress = ProgressSince(0);
    EXPECT_EQ(std::find(progress.begin(), progress.end(), "60 Error while login") != progress.end(),
              c.codeLine);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SessionOutcomeTest,
                         ::testing::Values(SessionOutcome{"deleted-account", "login/loginscene", "",
                                                          false},
                                           SessionOutcome{"banned", "common/scenes/Error",
                                                          "login.error_banned_title", false},
                                           SessionOutcome{"heartbeat-error", "common/scenes/Error",
                                                          "login.server_error_init", true}),
                         [](const ::testing::TestParamInfo<SessionOutcome>& outcome) {
                             std::string name = outcome.param.scenario;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(StartUpTest, AFailingLoadShowsTheServerErrorWithItsMessage) {
    sim.Script(R"({"games/getAllGames": [{"status": 500}]})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }))
        << ::testing::PrintToString(player);

    EXPECT_EQ(TextOf(ShownError()->label), Translated("login.server_error_init"));
    const std::string code = TextOf(ShownError()->errorCodeLabel);
    EXPECT_FALSE(code.empty());
    EXPECT_EQ(CountLogs("Error code " + code + ": "), 1u);
    EXPECT_EQ(code.find("http"), std::string::npos) << code;
    EXPECT_FALSE(Started());
}

// The session id of the emulator's broken sign-up answers.
const std::string kAnsweredSession = "sess-scenario-0f1e2d3c4b5a6978";

// A backend, CDN or static host that misbehaves: each ends in its popup or completes, in a
// bounded time, with no unhandled failure and no secret in the output.
struct Misbehaviour {
    std::string scenario;
    // The error popup's text, its lines' slugs joined by "\n"; empty when the start-up
    // completes or ends in the login popup.
    std::string popupSlug;
    // A part of the code line, or of the one warning, that names the cause.
    std::string cause;
    double maxSeconds;
    bool overrideCdn = true;
    // A secret the backend answered that the log may show only masked.
    std::string answeredSecret = {};
    // Ends in the login popup (no session could be made).
    bool loginPopup = false;

    friend void PrintTo(const Misbehaviour& m, std::ostream* os) { *os << m.scenario; }
};

// Silent and trickling answers measure the HTTP client's real-time limits: speed 1.
bool MeasuresTimeOuts(const std::string& scenario) {
    for (const char* name :
         {"catalog-slow", "pack-stalls", "static-silent", "init-silent", "signup-silent"}) {
        if (scenario == name) {
            return true;
        }
    }
    return false;
}

class MisbehaviourTest : public StartUpTest, public ::testing::WithParamInterface<Misbehaviour> {
protected:
    MisbehaviourTest()
        : StartUpTest(MeasuresTimeOuts(GetParam().scenario) ? 1 : testsupport::ClockSpeed()) {}

    void SetUp() override {
        overrideCdn = GetParam().overrideCdn;
        StartUpTest::SetUp();
    }

    // Each line's slug translated, the lines joined by "\n" again.
    static std::string TranslatedLines(const std::string& slugs) {
        std::string text;
        for (std::size_t from = 0;;) {
            const std::size_t end = slugs.find('\n', from);
            text += Translated(slugs.substr(from, end - from));
            if (end == std::string::npos) {
                return text;
            }
            text += '\n';
            from = end + 1;
        }
    }
};

TEST_P(MisbehaviourTest, EndsInItsPopupOrCompletesInTime) {
    const auto& c = GetParam();
    sim.Scenario(c.scenario);
    const auto start = Steady::now();
    Boot();
    const bool completes = c.popupSlug.empty() && !c.loginPopup;
    const auto ended = [&] {
        if (c.loginPopup) {
            return ShownPopup("login/loginscene") != nullptr;
        }
        return completes ? Started() : ShownError() != nullptr;
    };
    ASSERT_TRUE(RunUntil(ended, 60)) << ::testing::PrintToString(player);
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    EXPECT_LT(seconds, c.maxSeconds);

    if (completes) {
        EXPECT_EQ(ShownError(), nullptr);
        EXPECT_EQ(CountLogs("Error while app startup"), 0u);
    } else if (c.loginPopup) {
        EXPECT_EQ(ShownError(), nullptr);
        EXPECT_FALSE(Started());
    } else {
        EXPECT_EQ(TextOf(ShownError()->label), TranslatedLines(c.popupSlug));
        EXPECT_FALSE(Started());
    }
    // A cause may be logged just after the end (the main socket connects beside the start-up).
    const auto named = [&] {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& line) {
            return line.find(c.cause) != std::string::npos;
        });
    };
    EXPECT_TRUE(RunUntil(named, 10)) << c.cause << "\n" << ::testing::PrintToString(logs);
    if (!c.answeredSecret.empty()) {
        // At most its last four characters show.
        const std::string head = c.answeredSecret.substr(0, c.answeredSecret.size() - 4);
        for (const auto* lines : {&logs, &player}) {
            for (const auto& line : *lines) {
                EXPECT_EQ(line.find(head), std::string::npos) << line;
            }
        }
    }
    EXPECT_EQ(CountLogs("fire-and-forget"), 0u);
    EXPECT_EQ(CountLogs("Unobserved task failure"), 0u);
    ExpectNoSecretInOutput();
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, MisbehaviourTest,
    ::testing::Values(
        // The content catalogue cannot be used: one warning, the start-up goes on.
        Misbehaviour{"catalog-missing", "", "content/catalog.json' cannot be used (GET ", 15},
        Misbehaviour{"catalog-not-json", "", "content/catalog.json' cannot be used (Catalog", 15},
        Misbehaviour{"catalog-wrong-shape", "", "content/catalog.json' cannot be used (Catalog",
                     15},
        Misbehaviour{"catalog-slow", "", "content/catalog.json' cannot be used (GET ", 25},
        // Each kind of download has a limit of its own: a catalogue, a text or a version file
        // over it fails as that kind fails, with the limit named; a pack that trickles in ends
        // at the stall limit instead of holding the start for its minute.
        Misbehaviour{"catalog-huge", "", "(limit 4194304 bytes)", 15},
        Misbehaviour{"texts-huge", "", "(limit 4194304 bytes)", 15},
        Misbehaviour{"versions-huge", "login.server_error_init", "(limit 4194304 bytes)", 15},
        Misbehaviour{"pack-stalls", "", "Operation too slow", 25},
        // The CDN "init" names refuses: its first file (the content versions) fails the start.
        Misbehaviour{"cdn-refused", "login.server_error_init", "cv.json could not be downloaded",
                     10, false},
        // Silent static host: the texts come from the built-in copy.
        Misbehaviour{"static-silent", "", "Using textMappingFallback", 30},
        // Every heartbeat closed unanswered: the resends end in the connection popup.
        Misbehaviour{"heartbeat-held", "connection.check_connection",
                     "Request network error. Aborting with error.", 20},
        // A silent API host is given 15 s per try: "init" on both hosts ends in the service
        // popup (with the connection popup of a call beside it) after 30 s, the sign-up after
        // three tries and the waits of 2 and 5 s, 52 s.
        Misbehaviour{"init-silent", "connection.service_not_available\nconnection.check_connection",
                     "Request TimedOut (Operation timed out after 15", 35},
        Misbehaviour{"signup-silent", "connection.check_connection",
                     "Request network error. Aborting with error.", 59},
        // Broken answers of the sign-up: the failure is named, the session id only masked.
        Misbehaviour{"answer-huge", "", "answer too large: ", 15, true, kAnsweredSession, true},
        Misbehaviour{"answer-junk", "", "(Mapi)Response is invalid", 15, true, kAnsweredSession,
                     true},
        // A main socket that speaks garbage: each attempt is logged, the start-up completes.
        Misbehaviour{"socket-garbage", "", "Connection attempt 1 to ws://127.0.0.1:", 15}),
    [](const ::testing::TestParamInfo<Misbehaviour>& item) {
        std::string name = item.param.scenario;
        std::erase(name, '-');
        return name;
    });

TEST_F(StartUpTest, EachCatalogueProblemIsOneWarningAndThePoFileIsFetchedOncePerStart) {
    sim.Scenario("static-silent");
    Boot();
    ASSERT_TRUE(RunUntil(&Started, 45)) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/static/localization/en_GB/default.po"), 1u);
    EXPECT_EQ(CountRequests("/static/localization/textmapping2.ini"), 1u);
    EXPECT_EQ(Translated("login.server_error_init").find("###"), std::string::npos);

    sim.Scenario("catalog-missing");
    App()->Reload("test: next start");
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/init") == 2 && Started(); }))
        << ::testing::PrintToString(player);
    // The copy the first start loaded stands in, with one warning for the catalogue, and is
    // not checked against the host that just failed.
    EXPECT_EQ(CountLogs("content/catalog.json' cannot be used"), 1u);
    EXPECT_EQ(CountLogs("starting from the copy loaded before"), 1u);
    EXPECT_EQ(CountLogs("Catalog update loading failed."), 0u);
    EXPECT_EQ(CountLogs("Trace app_startup is already running"), 0u);
}

class FollowedCdnTest : public StartUpTest {
protected:
    FollowedCdnTest() { overrideCdn = false; }
};

TEST_F(FollowedCdnTest, TheContentCatalogueGoesToTheCdnThatInitNames) {
    sim.Scenario("cdn-refused");
    Boot();
    ASSERT_TRUE(RunUntil([] { return ShownError() != nullptr; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(platform->Content().RemoteCatalogUrls(),
              (std::vector<std::string>{"https://127.0.0.1:1/cdn/content/catalog.json"}));
    EXPECT_EQ(App()->Config()->CdnUrl(), "https://127.0.0.1:1/cdn");
}

}  // namespace
}  // namespace apptest
