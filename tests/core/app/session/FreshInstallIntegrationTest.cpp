// A first start against the backend emulator: "init" without a device id, no stored login,
// a device sign-up without session, "LastLogin" written, the account's language, then the
// heartbeat with the new session; the next start validates the stored session.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/app/LegacyUserImporter.h"
#include "core/app/Session.h"
#include "core/config/BuildSettings.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/InitRequest.h"
#include "core/network/transport/ApiManager.h"
#include "core/network/transport/EmptyResponse.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"

namespace {

using namespace core::network;
using core::app::Session;
namespace json = foundation::json;
using Outcome = Session::SessionResultType;

// The language call the localisation manager makes for a new account.
class SetLocaleCall : public GenericRequest<EmptyResponse> {
public:
    // The field name matters to the test, which reads "locale" back from the body that the
    // emulator logged.
    explicit SetLocaleCall(const std::string& locale)
        : GenericRequest("user/setLocale", true, true, false) {
        AddField("locale", json::Value(locale));
    }
};

// Takes the locale by value: a coroutine can outlive the caller's string, while its own parameters
// live in its frame. The request is held there by a shared pointer across the wait. An empty
// response becomes an exception, so whoever awaits the task sees the failure.
platform::engine::Task<void> SetLocale(std::string locale) {
    auto request = std::make_shared<SetLocaleCall>(locale);
    auto response = co_await request->RequestAsync();
    if (!response) {
        throw std::runtime_error("user/setLocale failed");
    }
}

using TempDir = testsupport::TempDir;

// Wires the session, request and localisation layers to a temporary directory and a running
// backend emulator. Storage, credentials and the device id live as long as the fixture, while the
// session can be replaced, which is how a second start is played within one test.
class FreshInstall : public ::testing::Test {
protected:
    FreshInstall() {
        foundation::LocalStorage::Initialize(settings, files.Data());
        // Loads the settings from the source tree, not a sample made for tests, so this test
        // depends on the content of that file.
        core::Configuration::BuildSettings::Load(std::filesystem::path(CASINO_SOURCE_DIR) /
                                                 "content" / "build" / "settings.json");
        ApiManager::Services services;
        // Asks the emulator for its address on each call and does not keep a copy.
        services.apiServiceUrl = [this] { return sim.BaseUrl(); };
        // Translation returns the key itself, so a recorded popup would show its key. Popups are
        // collected instead of shown, and the test expects none.
        services.translate = [](const std::string& key) { return key; };
        services.showError = [this](const std::string& text, std::function<void()>,
                                    const std::string&) { popups.push_back(text); };
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        api = std::make_unique<ApiManager>(std::move(services));
        // An empty id is reported as absent, so that the very first request leaves out the
        // deviceId field instead of sending an empty one. Once init has stored an id, later
        // requests pick it up here.
        RequestContext::SetDeviceIdProvider([this]() -> std::optional<std::string> {
            if (deviceId.empty()) {
                return std::nullopt;
            }
            return deviceId;
        });
        core::app::LegacyUserImporter::Services legacy;
        // Points the importer at a directory that the test never creates, so there is no earlier
        // installation to import from.
        legacy.internalDataPath = [this] { return (dir.path / "previous-app").string(); };
        legacy.credentials = &credentials;
        core::app::LegacyUserImporter::SetServices(std::move(legacy));
        core::l10n::LocalizationServices l10n;
        l10n.setLocale = [](const std::string& locale) { return SetLocale(locale); };
        core::l10n::LocalizationManager::SetServices(std::move(l10n));
        // The error count is static and would otherwise carry over from a test run before.
        Session::SetNumSessionLoadErrors(0);
    }
    ~FreshInstall() override {
        // The session goes first, then the API manager, while the providers and services they may
        // use are still installed. Clearing those afterwards matters because they are static and
        // some of them capture this fixture.
        session.reset();
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        core::app::LegacyUserImporter::SetServices({});
        core::l10n::LocalizationManager::SetServices({});
        core::Configuration::BuildSettings::SetCurrent({});
    }

    // Plays an application start. The old session is destroyed and the user id cleared, as after a
    // restart, while the stored login, the credentials and the device id remain. The request hooks
    // are installed before the new session exists.
    void StartSession() {
        session.reset();
        core::app::SessionServices s;
        // Session gets plain pointers to the settings and credentials; both are declared before it
        // in the fixture and therefore outlive it.
        s.settings = &settings;
        s.credentials = &credentials;
        s.hasUserData = [this] { return !userId.empty(); };
        s.userId = [this] { return userId; };
        s.deviceLocaleLong = [] { return std::string("de_DE"); };
        s.heartbeatFacts = [] {
            return HeartbeatFacts{*core::Configuration::Version::Parse("3.2.1"), 1};
        };
        userId.clear();
        core::app::Session::InstallRequestHooks();
        session = std::make_unique<Session>(std::move(s));
        // Keeps the user id and the last response from a session update. From then on hasUserData
        // answers true, until the next StartSession clears the id.
        updates = session->SessionUpdated.SubscribeScoped([this](const auto& request) {
            userId = request->Response()->User->Id;
            lastHeartbeat = request->Response();
        });
    }

    template <class T>
    T Await(platform::engine::Task<T> task) {
        // Drives the loop until the task completes, because its continuations run from there. The
        // limit keeps a hanging request from blocking the test run, and the emulator's error
        // output goes into the failure message.
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 20)) << sim.StderrText();
        return task.Result();
    }

    // Reads the file from disk instead of asking the session, so the check covers what a later
    // start would really find.
    json::Value LastLogin() const {
        std::ifstream in(files.DataPath() / "Saves" / "LastLogin.json");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function and not a string.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return json::Value::Parse(text);
    }

    TempDir dir;
    platform::storage::Files files{dir.path / "app"};
    platform::storage::SettingsStore settings{files.DataPath()};
    platform::storage::CredentialStore credentials{files.DataPath() / "credentials"};
    testsupport::BackendSim sim;
    // A real clock, unlike the manual one in other tests, since the emulator answers in real time.
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<ApiManager> api;
    std::unique_ptr<Session> session;
    platform::engine::Subscription updates;
    std::shared_ptr<HeartbeatResponse> lastHeartbeat;
    std::string deviceId;
    std::string userId;
    std::vector<std::string> popups;
};

TEST_F(FreshInstall, SignsUpADeviceAccountAndKeepsItForTheNextStart) {
    Init::InitTargets targets;
    // Stores the id that init assigns; the provider set in the constructor passes it to the
    // requests that follow.
    targets.setDeviceId = [this](std::string id) { deviceId = std::move(id); };
    Init::InitFacts facts{"", "de_DE", "android", "3.2.1", "de", ""};
    auto init = std::make_shared<Init::InitRequest>(std::nullopt, facts, targets);
    ASSERT_NE(Await(init->RequestAsync()), nullptr);
    ASSERT_FALSE(deviceId.empty());

    StartSession();
    // With no stored login the session reports Expired without asking the backend. The request log
    // below confirms it, as no heartbeat stands between /init and /quickSignup.
    EXPECT_EQ(Await(session->LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115})).type,
              Outcome::Expired);
    // This one call covers three requests: the sign-up, the language of the new account and the
    // first heartbeat.
    const auto created = Await(session->CreateSessionAsync());
    EXPECT_EQ(created.type, Outcome::Loaded);
    EXPECT_TRUE(popups.empty());

    const json::Value log = json::Value::Parse(sim.Log());
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < log.Size(); ++i) {
        paths.push_back(log.At(i)["path"].AsString());
    }
    // Fixes the number and the order of requests. It is an assertion that stops the test, because
    // the checks below pick the bodies by position.
    ASSERT_EQ(paths,
              (std::vector<std::string>{"/init", "/quickSignup", "/user/setLocale", "/heartbeat"}));
    // The log stores each body as JSON text inside JSON, so it has to be parsed a second time.
    const auto body = [&](std::size_t i) {
        return json::Value::Parse(log.At(i)["body"].AsString());
    };
    EXPECT_FALSE(body(0).Has("deviceId"));
    // The sign-up carries the device id from init but no session id, which appears for the first
    // time in the heartbeat's keys. Key order is checked along with the names.
    EXPECT_EQ(body(1).Keys(), (std::vector<std::string>{"deviceId", "password", "age"}));
    EXPECT_EQ(body(2)["locale"].AsString(), "de_DE");
    const json::Value heartbeat = body(3);
    EXPECT_EQ(heartbeat.Keys(),
              (std::vector<std::string>{"deviceId", "sessionId", "advertisingId", "version",
                                        "configRevision", "lobby", "screen"}));
    EXPECT_EQ(heartbeat["deviceId"].AsString(), deviceId);

    const json::Value stored = LastLogin();
    // The stored session must be the very one the heartbeat used, or the next start would validate
    // a different one.
    EXPECT_EQ(stored["SessionId"].AsString(), heartbeat["sessionId"].AsString());
    EXPECT_EQ(stored["LastLoginType"].AsInt64(), 0);

    ASSERT_TRUE(lastHeartbeat);
    // Stops the test on a wrong count, as the lines below index up to 16. Positions 5 and 6 share
    // one event type, and 7 and 8 are told apart by their subtype.
    ASSERT_EQ(lastHeartbeat->Events.size(), 17u);  // the penthouse preview needs app version 99
    EXPECT_EQ(lastHeartbeat->Events[0].EventType, "slot-race");
    EXPECT_EQ(lastHeartbeat->Events[2].EventType, "remote-teasers");
    EXPECT_EQ(lastHeartbeat->Events[3].EventType, "mega-flash-win");
    EXPECT_EQ(lastHeartbeat->Events[4].EventType, "extra-bets");
    EXPECT_EQ(lastHeartbeat->Events[5].EventType, "competitions2");
    EXPECT_EQ(lastHeartbeat->Events[6].EventType, "competitions2");
    EXPECT_EQ(lastHeartbeat->Events[7].SubType, "DERBY");
    EXPECT_EQ(lastHeartbeat->Events[8].SubType, "SPIN-CUP");
    EXPECT_EQ(lastHeartbeat->Events[9].EventType, "drop-slot");
    EXPECT_EQ(lastHeartbeat->Events[10].EventType, "personal-rudevavs-leaderboard");
    EXPECT_EQ(lastHeartbeat->Events[11].EventType, "daily-bonus-calendar2");
    EXPECT_EQ(lastHeartbeat->Events[12].EventType, "biggest-winner2");
    EXPECT_EQ(lastHeartbeat->Events[13].EventType, "plus-calendar");
    EXPECT_EQ(lastHeartbeat->Events[14].EventType, "community-event");
    EXPECT_EQ(lastHeartbeat->Events[15].EventType, "highrollerduell");
    EXPECT_EQ(lastHeartbeat->Events[16].EventType, "fish-n-chips");
    // Compared with the port of the running emulator and not with a constant, so the response must
    // describe this very instance.
    EXPECT_EQ(lastHeartbeat->SocketConfigs->CasinoSocket->Port, sim.Port());
    EXPECT_EQ(lastHeartbeat->FeatureUnlockConfig.at("shop").UnlockLevel, 1);
    EXPECT_EQ(lastHeartbeat->FeatureUnlockConfig.at("slot-race").UnlockLevel, 5);
    EXPECT_GT(lastHeartbeat->User->Wallet.Chips, 0);
    EXPECT_TRUE(lastHeartbeat->Inventory.has_value());

    // The next start finds the stored session and validates it with one heartbeat.
    const std::string sessionId = *session->SessionId();
    StartSession();
    // The id is there before any request is made, so it comes from storage.
    EXPECT_EQ(session->SessionId(), sessionId);
    EXPECT_EQ(Await(session->LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115})).type,
              Outcome::Loaded);
    // Four requests from the first start plus one heartbeat make five; a second init or sign-up
    // would raise the count.
    EXPECT_EQ(json::Value::Parse(sim.Log()).Size(), 5u);
}

}  // namespace
