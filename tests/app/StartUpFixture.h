#pragma once
// The whole client against the backend emulator, in this process: a data folder of its own,
// the build settings pointed at the emulator, the platform, the boot scene, and records of
// what the player saw (PlayerView lines) and of every log line. Real sockets, so the loop runs
// on the steady clock, sped up with the emulator's (testsupport::ClockSpeed()), and every wait
// has a deadline.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/AppScene.h"
#include "app/Main.h"
#include "app/PlayerView.h"
#include "core/app/Session.h"
#include "core/config/BuildSettings.h"
#include "core/config/RemoteAssets.h"
#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "support/BackendSim.h"
#include "support/ClockSpeed.h"
#include "support/FastClock.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "support/TimeScale.h"

namespace apptest {

using TempDir = testsupport::TempDir;

class StartUpTest : public ::testing::Test {
protected:
    // The client and the emulator run at this clock speed; a fixture that measures real-time
    // limits (the HTTP client's time-outs) passes 1.
    explicit StartUpTest(double speed = testsupport::ClockSpeed())
        : clockSpeed(speed), sim({}, speed), clock(speed) {}

    // Bounds a wait that never ends, in real seconds; the sanitizer build's client is given
    // longer.
    static double Deadline() { return 30 * testsupport::TimeScale(); }

    void SetUp() override {
        if (clockSpeed != 1) {
            foundation::UnixTime::SetClock([this] { return clock.WallNow(); });
        }
        using core::Configuration::BuildSettings;
        BuildSettings::Load(std::filesystem::path(CASINO_SOURCE_DIR) / "content" / "build" /
                            "settings.json");
        BuildSettings::OverrideApiUrl(sim.BaseUrl());
        if (overrideCdn) {
            BuildSettings::OverrideCdnUrl(sim.BaseUrl() + "/cdn");
        }
        BuildSettings::OverrideStaticUrl(sim.BaseUrl() + "/static/");
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
        app::AppOptions options;
        options.dataDir = dir.path;
        options.deviceInfo = BuildSettings::Current().DeviceInfoSettings();
        app::AppSceneOptions scene;
        Configure(options, scene);
        app::SetAppSceneOptions(scene);
        platform = std::make_unique<app::AppPlatform>(loop, options);
        core::app::Session::SetNumSessionLoadErrors(0);  // process-wide, like a fresh process
        app::PlayerView::Create([this](const std::string& line) { player.push_back(line); });
    }

    // Per-test platform and scene settings, before the platform is made.
    virtual void Configure(app::AppOptions&, app::AppSceneOptions&) {}

    void TearDown() override {
        loop.Scenes().DestroyAll();
        platform.reset();
        app::SetAppSceneOptions({});
        platform::engine::PlatformLog::SetSink(previousSink);
        core::Configuration::BuildSettings::SetCurrent({});
        foundation::UnixTime::SetClock({});
    }

    void Boot() { app::Main::Boot(loop); }

    // seconds are real time: the loop's clock runs clockSpeed times as far meanwhile.
    bool RunUntil(const std::function<bool()>& condition, double seconds = Deadline()) {
        return loop.RunUntil(condition, seconds * clockSpeed);
    }

    static app::App* App() { return app::App::Instance(); }

    // No picture the remote assets were asked for is still on its way: one that is would keep
    // its request, and the request its loader, alive past the test.
    static bool NoRemoteLoadPending() {
        auto* app = App();
        return !app || !app->RemoteAssets() || app->RemoteAssets()->PendingLoads() == 0;
    }

    static bool Started() {
        auto* app = App();
        return app && app->StartUp() && app->StartUp()->IsStarted();
    }

    // The shown popup of that address, once it has been initialised.
    static const core::scenes::SceneHandle* ShownPopup(std::string_view address) {
        auto* app = App();
        if (!app || !app->Scenes() || app->IsReloading()) {
            return nullptr;
        }
        const auto* handle = app->Scenes()->FindSceneHandle(address);
        return handle && handle->IsActivated() ? handle : nullptr;
    }

    static const core::scenes::ErrorScene* ShownError() {
        const auto* handle = ShownPopup("common/scenes/Error");
        return handle ? dynamic_cast<const core::scenes::ErrorScene*>(handle->Controller())
                      : nullptr;
    }

    static std::string TextOf(const platform::engine::Ref<foundation::SkinableText>& label) {
        const auto* skinned = label.Get();
        const auto* text =
            skinned ? skinned->GetObject().GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    static std::string Translated(const std::string& slug) {
        return App()->Localization()->GetTranslatedText(slug);
    }

    // Presses the error popup's button: it closes and runs its continuation.
    void PressErrorButton() {
        auto* error = const_cast<core::scenes::ErrorScene*>(ShownError());
        ASSERT_NE(error, nullptr);
        error->CloseScene();
    }

    // The loading bar's reports as the player saw them, from the last boot of "App" on.
    std::vector<std::string> ProgressSince(std::size_t from) const {
        std::vector<std::string> lines;
        for (std::size_t i = from; i < player.size(); ++i) {
            if (player[i].find("Loading bar") != std::string::npos) {
                const auto bar = player[i].find("Loading bar ");
                const auto percent = player[i].substr(bar + 12, player[i].find('%') - bar - 12);
                const auto message = player[i].substr(player[i].rfind(") ") + 2);
                lines.push_back(percent + " " + message);
            }
        }
        return lines;
    }

    std::size_t CountLogs(std::string_view text) const {
        std::size_t count = 0;
        for (const auto& line : logs) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The emulator's request log: the paths in order.
    std::vector<std::string> RequestPaths() const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            paths.push_back(log.At(i)["path"].AsString());
        }
        return paths;
    }

    // The secrets the client sent (session ids, passwords, tokens) as the emulator saw them.
    std::vector<std::string> SentSecrets() const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<std::string> secrets;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            const auto body = log.At(i)["json"];
            if (!body.IsObject()) {
                continue;
            }
            for (const char* key : {"sessionId", "password", "token"}) {
                if (body[key].IsString() && body[key].AsString().size() > 4) {
                    secrets.push_back(body[key].AsString());
                }
            }
        }
        return secrets;
    }

    // No secret the client sent appears in a log line or a line of the player's view.
    void ExpectNoSecretInOutput() const {
        for (const auto& secret : SentSecrets()) {
            for (const auto* lines : {&logs, &player}) {
                for (const auto& line : *lines) {
                    EXPECT_EQ(line.find(secret), std::string::npos) << line;
                }
            }
        }
    }

    std::size_t CountRequests(std::string_view path) const {
        std::size_t count = 0;
        for (const auto& p : RequestPaths()) {
            count += p == path ? 1 : 0;
        }
        return count;
    }

    // Off: the client follows the CDN that "init" names.
    bool overrideCdn = true;
    const double clockSpeed;
    TempDir dir;
    testsupport::BackendSim sim;
    // Jump moves it forward (a long stay in the background).
    testsupport::FastClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<app::AppPlatform> platform;
    platform::engine::PlatformLog::Sink previousSink;
    std::vector<std::string> player;
    std::vector<std::string> logs;
};

}  // namespace apptest
