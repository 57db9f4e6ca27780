#pragma once
// The world of the ad, login and deep-link tests: a frame loop on a manual clock with the
// compiled-in popups served by the asset layer, a root object "App" with the scene manager,
// a settings store bound to LocalStorage, a request manager whose exchanges the test answers,
// and (on demand) a session whose reloads are recorded. Everything process-wide is put back
// at the end.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/CommonScenesContent.h"
#include "core/app/DeepLinkManager.h"
#include "core/app/LegacyUserImporter.h"
#include "core/app/Session.h"
#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Camera.h"
#include "screens/account/LoginScene.h"
#include "screens/account/LoginSceneContent.h"

namespace servicescenes {

using core::scenes::ScenesManager;
using platform::engine::LogLevel;
using platform::engine::Object;
namespace json = foundation::json;

inline constexpr std::string_view kApiUrl = "https://api.test.invalid/";

class ServiceScenesTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        // The channels whose prints could carry a secret are shown.
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "session", "login", "adunit", "eventsystem"};
        foundation::Log::SetLogSettings(logSettings);
        assettest::SetSkins("skin", "skin");
        foundation::LocalStorage::Initialize(store, files.Data());
        content::RegisterCommonScenesContent({"skin"});
        screens::account::RegisterLoginSceneContent({"skin"});
        UseContent({});
        Start();

        Object& app = loop.Scenes().ActiveScene().CreateObject("App");
        root = &app;
        Object& cameraObject = Object::Create("Main Camera", &app);
        baseCamera = &cameraObject.AddComponent<platform::ui::Camera>();
        core::scenes::ScenesServices scenesServices;
        scenesServices.baseCamera = [this] { return baseCamera; };
        scenesServices.isStarted = [] { return true; };
        ScenesManager::SetServices(std::move(scenesServices));
        scenes = &app.AddComponent<ScenesManager>();

        core::network::RequestContext::SetDeviceIdProvider(
            [] { return std::optional<std::string>("device-1"); });
        core::network::ApiManager::Services api;
        api.apiServiceUrl = [] { return std::string(kApiUrl.substr(0, kApiUrl.size() - 1)); };
        api.translate = [](const std::string& key) { return "T(" + key + ")"; };
        api.reload = [this](const std::string& reason) { apiReloads.push_back(reason); };
        api.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        api.transport = [this](platform::net::HttpRequest request,
                               std::function<void(platform::net::HttpResponse)> done) {
            sent.push_back(std::move(request));
            pending.push_back(std::move(done));
        };
        apiManager = std::make_unique<core::network::ApiManager>(std::move(api));

        screens::account::LoginScene::SetReloadHook(
            [this](const std::string& reason) { appReloads.push_back(reason); });
        log.Take();
    }

    void TearDown() override {
        session.reset();
        apiManager.reset();
        screens::account::LoginScene::SetReloadHook({});
        core::app::LegacyUserImporter::SetServices({});
        core::app::DeepLinkManager::ResetForTesting();
        core::network::RequestContext::SetDeviceIdProvider({});
        core::network::RequestContext::SetSessionIdProvider({});
        foundation::UnixTime::SetClock({});
        ScenesManager::SetServices({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // A session as the root object makes one; its own reloads go to sessionReloads, its
    // sign-in providers are the given ones.
    core::app::Session& StartSession(
        std::function<core::app::ISingleSignOnProvider*(core::app::SignInProviderKind)> provider =
            {}) {
        std::filesystem::create_directories(folder.Path() / "legacy");
        core::app::LegacyUserImporter::Services legacy;
        legacy.internalDataPath = [this] { return (folder.Path() / "legacy").string(); };
        legacy.credentials = &credentials;
        core::app::LegacyUserImporter::SetServices(std::move(legacy));
        core::app::SessionServices s;
        s.settings = &store;
        s.credentials = &credentials;
        s.reload = [this](const std::string& reason) { sessionReloads.push_back(reason); };
        s.provider = std::move(provider);
        core::app::Session::InstallRequestHooks();
        session = std::make_unique<core::app::Session>(std::move(s));
        return *session;
    }

    // --- Exchanges
    // The path and body of the oldest exchange in flight (waits a few frames for it).
    std::pair<std::string, json::Value> Pending() {
        loop.RunUntil([this] { return !pending.empty(); }, 0.5);
        if (pending.empty()) {
            ADD_FAILURE() << "no exchange in flight";
            return {};
        }
        const auto& request = sent[sent.size() - pending.size()];
        return {request.url.substr(kApiUrl.size()), json::Value::Parse(request.body)};
    }
    void Answer(const std::string& body) {
        ASSERT_FALSE(pending.empty()) << "no exchange in flight";
        auto done = std::move(pending.front());
        pending.pop_front();
        platform::net::HttpResponse response;
        response.result = platform::net::HttpResult::Finished;
        response.status = 200;
        response.body = body;
        loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        loop.RunFrames(10);
    }
    static std::string LoginAnswer(const std::string& sessionId) {
        return R"({"status":200,"session":{"id":")" + sessionId + R"(","validUntil":1800000000}})";
    }
    static std::string ErrorAnswer(int code, const std::string& message = "refused") {
        return R"({"status":400,"errors":[{"code":)" + std::to_string(code) + R"(,"message":")" +
               message + R"("}]})";
    }

    // --- Popups
    bool UntilShown(std::string_view address) {
        return loop.RunUntil(
            [&] {
                auto* handle = scenes->FindSceneHandle(address);
                return handle && handle->IsActivated();
            },
            10);
    }
    bool UntilClosed(std::string_view address) {
        return loop.RunUntil([&] { return !scenes->IsSceneOpen(address); }, 10);
    }
    // The object at the path below the popup's root canvas.
    Object& Part(std::string_view address, const std::string& path) const {
        auto* handle = scenes->FindSceneHandle(address);
        if (!handle || !handle->Scene()) {
            throw std::runtime_error("popup not loaded: " + std::string(address));
        }
        Object* part = handle->Scene()->RootObjects().front()->Find("Canvas/" + path);
        if (!part) {
            throw std::runtime_error("no part " + path);
        }
        return *part;
    }

    // --- Log
    bool HasLine(LogLevel level, std::string_view part) const {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        });
    }
    std::size_t CountLines(std::string_view part) const {
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const auto& line) { return line.text.find(part) != std::string::npos; }));
    }
    void ExpectNotLogged(std::string_view secret) const {
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }

    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    platform::storage::CredentialStore credentials{folder.Path() / "credentials"};
    Object* root = nullptr;
    platform::ui::Camera* baseCamera = nullptr;
    ScenesManager* scenes = nullptr;
    std::unique_ptr<core::network::ApiManager> apiManager;
    std::unique_ptr<core::app::Session> session;
    std::vector<platform::net::HttpRequest> sent;
    std::deque<std::function<void(platform::net::HttpResponse)>> pending;
    std::vector<std::string> apiReloads;
    std::vector<std::string> sessionReloads;
    std::vector<std::string> appReloads;
};

}  // namespace servicescenes
