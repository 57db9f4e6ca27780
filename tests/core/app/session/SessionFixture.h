#pragma once
// The session tests' world: a request manager on a manual clock whose exchanges the test
// answers (ApiTest), the app's stores in a temporary folder (settings store, local files, the
// credential store), the previous app's data folder, a root object for timers, recording
// sign-in providers and the services a Session is made with.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/LegacyUserImporter.h"
#include "core/app/Session.h"
#include "core/network/ApiFixture.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace sessiontest {

using core::app::LastSession;
using core::app::LoginData;
using core::app::Session;
using core::app::SignInProviderKind;
namespace json = foundation::json;
using LoginType = LastSession::LoginType;
using Outcome = Session::SessionResultType;

// Names parameterised cases by their "name" member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

using TempDir = testsupport::TempDir;

// A sign-in provider that waits until the test answers it.
class RecordingProvider : public core::app::ISingleSignOnProvider {
public:
    explicit RecordingProvider(SignInProviderKind kind) : _kind(kind) {}
    SignInProviderKind Kind() const override { return _kind; }
    void SignIn(std::function<void(const LoginData&)> onSignedIn) override {
        ++signIns;
        pending = std::move(onSignedIn);
    }
    // The player finished the provider's sign-in.
    void Complete(const LoginData& data) {
        ASSERT_TRUE(pending) << "no sign-in waits";
        auto callback = std::move(pending);
        pending = nullptr;
        callback(data);
    }
    int signIns = 0;
    std::function<void(const LoginData&)> pending;

private:
    SignInProviderKind _kind;
};

class Host : public platform::engine::Component {};

class SessionTest : public apitest::ApiTest {
protected:
    SessionTest() {
        foundation::LocalStorage::Initialize(settings, files.Data());
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "session", "sso", "Startup"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"session"},
                                     foundation::LogTag{"sso"}, foundation::LogTag{"Startup"}});
        std::filesystem::create_directories(legacyRoot);
        core::app::LegacyUserImporter::Services legacy;
        legacy.internalDataPath = [this] { return legacyRoot.string(); };
        legacy.reportException = [this](const std::exception& e) {
            crashReports.push_back(e.what());
        };
        legacy.track = Tracker();
        legacy.credentials = &credentials;
        core::app::LegacyUserImporter::SetServices(std::move(legacy));
        Session::SetNumSessionLoadErrors(0);
    }
    ~SessionTest() override {
        session.reset();
        core::app::LegacyUserImporter::SetServices({});
        Session::SetNumSessionLoadErrors(0);
    }

    core::app::KpiHook Tracker() {
        return [this](std::string_view event, const core::app::TrackingParameters& parameters) {
            std::string line(event);
            for (const auto& [name, value] : parameters) {
                line += " " + name + "=" + value;
            }
            tracked.push_back(line);
        };
    }

    core::app::SessionServices Services() {
        core::app::SessionServices s;
        s.settings = &settings;
        s.credentials = &credentials;
        s.track = Tracker();
        s.root = [this]() -> platform::engine::Component* { return &host; };
        s.sessionRefreshRate = [] { return 60.0; };
        s.serverTime = [] {
            return std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::duration<double>(platform::engine::Time::Now())));
        };
        s.hasUserData = [this] { return !userId.empty(); };
        s.userId = [this] { return userId; };
        s.heartbeatFacts = [] {
            return core::network::HeartbeatFacts{*core::Configuration::Version::Parse("3.2.1"), 7};
        };
        s.showError = [this](const std::string& text, std::function<void()> onContinue,
                             const std::string& code) {
            popups.push_back({text, std::move(onContinue), code});
        };
        s.translate = [](const std::string& slug,
                         const std::optional<core::l10n::TextReplacement>& replacement) {
            std::string text = "T(" + slug;
            if (replacement) {
                for (const auto& [name, value] : replacement->ReplacementKeys()) {
                    text += " " + name + "='" + value + "'";
                }
            }
            return text + ")";
        };
        s.reload = [this](const std::string& reason) { reloads.push_back(reason); };
        s.changeLanguage = [this](std::string locale) {
            languageChanges.push_back(std::move(locale));
            return platform::engine::Task<void>::Completed();
        };
        s.deviceLocaleLong = [] { return std::string("de_DE"); };
        s.provider = [this](SignInProviderKind kind) -> core::app::ISingleSignOnProvider* {
            auto it = providers.find(kind);
            return it == providers.end() ? nullptr : it->second.get();
        };
        return s;
    }

    // A new session, as the root object makes one at every start; the previous one goes.
    Session& Start() {
        session.reset();
        core::app::Session::InstallRequestHooks();
        session = std::make_unique<Session>(Services());
        updates = session->SessionUpdated.SubscribeScoped(
            [this](const std::shared_ptr<core::network::HeartbeatRequest>& request) {
                userId = request->Response()->User->Id;
            });
        return *session;
    }

    // --- Files
    std::filesystem::path LastLoginPath() const {
        return files.DataPath() / "Saves" / "LastLogin.json";
    }
    void WriteLastLogin(const std::string& text) {
        std::filesystem::create_directories(LastLoginPath().parent_path());
        std::ofstream(LastLoginPath()) << text;
    }
    json::Value ReadLastLogin() const {
        std::ifstream in(LastLoginPath());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return json::Value::Parse(text);
    }
    void WriteLegacy(const std::string& fileName, const std::string& text) {
        std::ofstream(legacyRoot / fileName) << text;
    }
    // A record stored as an earlier run left it: the file and the credential store.
    void StoreLogin(const LastSession& record) {
        json::Value fields = record.FileFields();
        WriteLastLogin(fields.Dump());
        ASSERT_TRUE(record.WriteCredentials(credentials));
    }

    // --- Exchanges
    // The body of the oldest exchange in flight, which must go to `path`.
    json::Value PendingBody(const std::string& path) {
        // Continuations hop through the dispatcher: give the caller a moment to send.
        loop.RunUntil([this] { return !pending.empty(); }, 0.5);
        EXPECT_FALSE(pending.empty()) << "no exchange in flight, expected " << path;
        if (pending.empty()) {
            return {};
        }
        const auto& request = sent[sent.size() - pending.size()];
        EXPECT_EQ(request.url, "https://api.test.invalid/" + path);
        return json::Value::Parse(request.body);
    }
    // Answers the oldest exchange, which must go to `path`, and runs a few frames.
    json::Value Respond(const std::string& path, const std::string& body) {
        json::Value sentBody = PendingBody(path);
        AnswerJson(body);
        loop.RunFrames(10);
        return sentBody;
    }
    std::vector<std::string> SentPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : sent) {
            paths.push_back(request.url.substr(std::string("https://api.test.invalid/").size()));
        }
        return paths;
    }
    template <class T>
    T Await(platform::engine::Task<T>& task) {
        loop.RunUntil([&] { return task.IsCompleted(); }, 5);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    static std::string LoginAnswer(const std::string& sessionId) {
        return R"({"status":200,"session":{"id":")" + sessionId + R"(","validUntil":1800000000}})";
    }
    static std::string HeartbeatAnswer(const std::string& userId) {
        return R"({"status":200,"user":{"id":")" + userId + R"(","level":3},"events":[]})";
    }
    static std::string ErrorAnswer(int status, int code) {
        return R"({"status":)" + std::to_string(status) + R"(,"errors":[{"code":)" +
               std::to_string(code) + R"(,"message":"refused"}]})";
    }

    bool Tracked(const std::string& line) const {
        return std::count(tracked.begin(), tracked.end(), line) > 0;
    }
    // No line of the log holds any of the secrets.
    void ExpectNoSecretInLog(const std::vector<std::string>& secrets) const {
        for (const auto& line : lines) {
            for (const auto& secret : secrets) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
    }

    TempDir dir;
    std::filesystem::path legacyRoot = dir.path / "legacy";
    platform::storage::Files files{dir.path / "app"};
    platform::storage::SettingsStore settings{files.DataPath()};
    platform::storage::CredentialStore credentials{files.DataPath() / "credentials"};
    Host& host = platform::engine::Object::Create("App").AddComponent<Host>();
    std::map<SignInProviderKind, std::unique_ptr<RecordingProvider>> providers;
    std::vector<std::string> tracked;
    std::vector<std::string> crashReports;
    std::vector<std::string> languageChanges;
    std::string userId;
    std::unique_ptr<Session> session;
    platform::engine::Subscription updates;
};

}  // namespace sessiontest
