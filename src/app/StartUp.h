#pragma once
// StartUp: the loading sequence that runs once each time the scene "App" has been loaded
// (namespace app): shows "Loading", loads the configuration ("init"), validates or creates the
// session, downloads the base content, loads the texts, clusters and games, connects the main
// socket, initialises every enabled feature and opens the lobby.
//
//   startUp.Progress.Subscribe([](const LoadingProgress& p) { bar.Set(p.Progress()); });
//   auto done = startUp.Start([&] { session.StartSessionReloadInterval(); });  // not awaited
//
// Outcomes. Completed: IsStarted, the callback ran, the scene queue runs, the start offer is
// scheduled (10 s after lobby and store are ready). Otherwise the sequence stops at a popup
// whose button reloads the program: maintenance (406), service unavailable (second failure
// of "init", with the fallback host), login popup (login needed or account deleted), ban
// popup, server error (other session failures and any exception). The first failure of
// "init" switches to the fallback host and reloads silently. No stage is retried by itself.
//
// Rules: main thread only; Start runs at most once per object (a second call ends in the
// server-error popup with "Startup.Start called twice").

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/scenes/LoadingProgress.h"
#include "core/scenes/ScenesServices.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"

namespace app {

class App;

class StartUp {
public:
    using Mode = core::scenes::StartUpMode;

    static constexpr std::string_view LogTag = foundation::LogChannel::Startup;
    static constexpr std::string_view TotalAppStartsKey = "TotalAppStartsSinceInstall";
    static constexpr std::string_view LoadingSceneName = "Loading";
    static constexpr double StartOfferDelaySeconds = 10;

    explicit StartUp(App& app);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The full sequence; completes once it ended, completed or stopped at a popup.
    platform::engine::Task<void> Start(std::function<void()> onStartedUpCallback);
    // Mode SkipStartup: the asset layer without the update check, then the callback.
    platform::engine::Task<void> StartMinimal(std::function<void()> onStartedUpCallback);
    // Raises Progress (when it has listeners) and logs the message on "startup".
    void DoneProgress(float by, const std::string& message);

    bool IsStarted() const { return _isStarted; }
    // Start has run to its end: completed, stopped at a popup or handed over to a reload.
    bool HasEnded() const { return _ended; }
    platform::engine::Event<const core::scenes::LoadingProgress&> Progress;
    // The session step has finished with a valid session (raised once).
    bool IsSessionValidated() const { return _sessionValidated; }
    platform::engine::Event<> SessionValidated;

    // The settings-store counter of start-ups that passed the data stage; 0 when absent.
    static std::int32_t TotalAppStartsSinceInstall();
    static void SetTotalAppStartsSinceInstall(std::int32_t value);

private:
    using Clock = std::chrono::steady_clock;

    // The steps; false when the sequence stopped at a popup or reload.
    platform::engine::Task<bool> Run();
    platform::engine::Task<bool> LoadConfig();
    platform::engine::Task<bool> ValidateSession();
    platform::engine::Task<void> LoadContentAndData();
    platform::engine::Task<void> InitializeFeatures();
    platform::engine::Task<void> Finish(std::function<void()> onStartedUpCallback);
    platform::engine::Task<void> HandleFailure(std::string message);
    platform::engine::Task<void> PrepareContentForPopups(bool onlyWhenUnprepared);

    // The error popup that reloads on close. Details (a parser's message, an address) are
    // logged; the popup's code line shows only the short code that names them in the log.
    void ShowReloadingError(const std::string& text, const std::string& details,
                            const std::string& reason);
    void ScheduleStartOffer();
    double StageSeconds() const;
    void ResetStage() { _stageStart = Clock::now(); }

    App& _app;
    bool _isStarted = false;
    bool _running = false;
    bool _ended = false;
    bool _traceRunning = false;
    bool _sessionValidated = false;
    Clock::time_point _runStart;
    Clock::time_point _stageStart;
    // Read by the sequence after each wait: null once this object is gone.
    platform::engine::WeakFactory<StartUp> _weak{this};
};

}  // namespace app
