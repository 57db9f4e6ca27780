/*
 * Runs the loading sequence as a chain of coroutines: Start awaits Run, which goes through
 * configuration, session, content and features in that order, and then Finish. A step that has
 * opened a popup or asked for a reload returns false, which ends the run without an error; an
 * exception travels up to Start and ends in HandleFailure. This object can be destroyed during a
 * wait, so the coroutines that use its members take a weak reference first and test it after each
 * wait. Callbacks handed to popups, delays and events hold a weak reference to the App and never
 * `this`.
 */
#include "app/StartUp.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/App.h"
#include "content/SceneSkeleton.h"
#include "core/app/Session.h"
#include "core/config/ApiServiceConfig.h"
#include "core/config/Config.h"
#include "core/config/RemoteAssets.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "core/feature/IFeature.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/transport/BaseRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "core/network/transport/SecretMask.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/ResourceLocationDatabase.h"
#include "foundation/assets/SharedProperties.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "services/ads/AppTracking.h"
#include "services/frameworks/Firebase.h"
#include "services/frameworks/FrameworkManager.h"

namespace app {

namespace {

using foundation::Log;
using Outcome = core::app::Session::SessionResultType;

// Run starts the trace under this name, and Finish or the destructor stops it; the three must pass
// the same text.
constexpr std::string_view kTraceName = "app_startup";

std::string OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Error:
            return "Error";
        case Outcome::Banned:
            return "Banned";
        case Outcome::Expired:
            return "Expired";
        case Outcome::Loaded:
            return "Loaded";
        case Outcome::UserLogin:
            return "UserLogin";
        case Outcome::Deleted:
            return "Deleted";
    }
    // Reached only by a value outside the enumerators. With no default label above, a compiler can
    // warn when a new outcome is added without a name.
    return "Unknown";
}

// The result may be null, so callers test it before use.
services::frameworks::Firebase* Firebase() {
    return services::frameworks::FrameworkManager::Instance().Firebase();
}

// "0.812" style seconds of a duration.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

void Print(const std::string& message) {
    Log::Print(message, StartUp::LogTag);
}

// The sequence's App went away (a reload) while a step was awaited: nothing of it may be
// touched any more.
struct Abandoned : std::exception {
    const char* what() const noexcept override { return "start-up abandoned by a reload"; }
};

// Throws instead of returning a flag, so that a nested step unwinds through all its callers up to
// Start in one go. Call it after a wait and before the next use of a member.
void Check(const platform::engine::Ref<StartUp>& alive) {
    if (!alive) {
        throw Abandoned();
    }
}

// A code the player can read out to support: the same details give the same code.
std::string ShortCode(std::string_view details) {
    // The product wraps modulo 2^32 and only the low 24 bits are printed, so different details can
    // share a code. Example: "a" hashes to 0xE40C292C and gives "E-0C292C".
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Unsigned, so that a byte above 127 is not sign-extended where char is signed; the code would
    // then differ between platforms.
    for (const unsigned char c : details) {
        hash = (hash ^ c) * 16777619u;
    }
    char code[16];
    std::snprintf(code, sizeof code, "E-%06X", static_cast<unsigned>(hash & 0xFFFFFFu));
    return code;
}

}  // namespace

StartUp::StartUp(App& app) : _app(app) {}

StartUp::~StartUp() {
    // Comes first, so that a sequence resumed from now on finds its reference null and leaves the
    // members alone.
    _weak.Invalidate();
    // A reload ends a run that never finished: the next run starts the trace anew.
    if (_traceRunning) {
        if (auto* firebase = Firebase()) {
            firebase->StopTrace(std::string(kTraceName));
        }
    }
}

std::int32_t StartUp::TotalAppStartsSinceInstall() {
    return foundation::LocalStorage::GetPlayerPref<std::int32_t>(TotalAppStartsKey, 0);
}

void StartUp::SetTotalAppStartsSinceInstall(std::int32_t value) {
    foundation::LocalStorage::SetPlayerPref(TotalAppStartsKey, value);
}

void StartUp::DoneProgress(float by, const std::string& message) {
    // The text is put together only when someone listens; the log line below is written either
    // way.
    if (!Progress.Empty()) {
        const auto* config = _app.Config();
        // The configuration may be absent; server and version are then empty and the text begins
        // with two blanks and the build number in brackets.
        const std::string server =
            config ? std::string(
                         core::Configuration::ApiServiceConfig::ServerName(config->ApiServer()))
                   : std::string();
        const std::string version = config ? config->AppVersion().ToString() : std::string();
        Progress.Raise(core::scenes::LoadingProgress(
            by, server + " " + version + " (" + core::Configuration::Config::BuildNumber() + ") " +
                    message));
    }
    Print(message);
}

// Measures from the last ResetStage, which runs at the start of Run, after the login and after the
// data stage.
double StartUp::StageSeconds() const {
    return std::chrono::duration<double>(Clock::now() - _stageStart).count();
}

void StartUp::ShowReloadingError(const std::string& text, const std::string& details,
                                 const std::string& reason) {
    // Empty details give no code at all, rather than the hash of an empty text.
    const std::string code = details.empty() ? std::string() : ShortCode(details);
    if (!code.empty()) {
        Print("Error code " + code + ": " + details);
    }
    // The popup's button can be pressed after the App is gone, so the callback keeps a weak
    // reference and its own copy of the reason.
    platform::engine::Ref<App> app(_app);
    _app.ShowError(
        text,
        [app, reason] {
            if (auto* running = app.Get()) {
                running->Reload(reason);
            }
        },
        code);
}

// Stands apart from Start: it sets neither _isStarted nor _ended, and a failure of the asset layer
// is only logged, so the callback runs all the same.
platform::engine::Task<void> StartUp::StartMinimal(std::function<void()> onStartedUpCallback) {
    const auto alive = _weak.GetRef();
    try {
        co_await foundation::AssetManager::Initialize(false);
    } catch (const std::exception& error) {
        Log::Error(std::string("The asset layer could not be prepared: ") + error.what(), LogTag);
    }
    if (!alive) {
        co_return;
    }
    if (onStartedUpCallback) {
        onStartedUpCallback();
    }
}

platform::engine::Task<void> StartUp::Start(std::function<void()> onStartedUpCallback) {
    const auto alive = _weak.GetRef();
    // Carries the message out of the handlers, because co_await is not allowed inside a catch
    // block.
    std::optional<std::string> failure;
    try {
        // Thrown inside the try, so a second call takes the same way to the error popup as a
        // failed step. _running is never cleared, which makes the guard hold after a stopped run
        // too.
        if (_isStarted || _running) {
            throw std::logic_error("Startup.Start called twice");
        }
        _running = true;
        const bool goesOn = co_await Run();
        Check(alive);
        // On false a step has already shown its popup or asked for the reload, so nothing is left
        // to do but mark the end.
        if (goesOn) {
            co_await Finish(std::move(onStartedUpCallback));
            Check(alive);
        }
    } catch (const Abandoned&) {
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // A step that failed because a reload tore its objects down belongs to no one any more.
    if (!alive) {
        co_return;
    }
    if (failure) {
        co_await HandleFailure(*failure);
        if (!alive) {
            co_return;
        }
    }
    _ended = true;
}

// Each step needs the one before it, and the first that returns false keeps the later ones from
// starting.
platform::engine::Task<bool> StartUp::Run() {
    const auto alive = _weak.GetRef();
    if (auto* firebase = Firebase()) {
        firebase->StartTrace(std::string(kTraceName));
        _traceRunning = true;
    }
    // Finish reports the total from this point; the stage clock is separate and restarts several
    // times.
    _runStart = Clock::now();
    ResetStage();

    auto* loop = platform::engine::Loop::Current();
    auto loading = loop->Scenes().LoadAdditive(std::string(LoadingSceneName));
    // The scene is complete before LoadConfig raises the first progress value, since an event
    // reaches only those who have subscribed by then.
    co_await loading->Completion();
    Check(alive);

    const bool configLoaded = co_await LoadConfig();
    Check(alive);
    if (!configLoaded) {
        co_return false;
    }
    const bool loggedIn = co_await ValidateSession();
    Check(alive);
    if (!loggedIn) {
        co_return false;
    }
    // Set before the event, so that a listener asking IsSessionValidated gets true.
    _sessionValidated = true;
    SessionValidated.Raise();
    // Listeners run foreign code, so the reference is tested after them just as after a wait.
    Check(alive);
    co_await LoadContentAndData();
    Check(alive);
    co_await InitializeFeatures();
    Check(alive);
    co_return true;
}

// Returns true only with the configuration, content versions and asset layer ready. Each failure
// path returns false after a reload or a popup.
platform::engine::Task<bool> StartUp::LoadConfig() {
    const auto alive = _weak.GetRef();
    DoneProgress(0.1f, "Loading Config");
    auto* data = _app.Data();
    if (!data) {
        throw std::runtime_error("The root object has no data manager");
    }
    const std::shared_ptr<const core::network::RequestError> initError =
        co_await data->LoadInitialAndRemoteConfigAsync();
    Check(alive);
    // Runs whether or not the configuration arrived, as the error is looked at only afterwards.
    services::ads::AppTracking::RequestTrackingAuthorization();

    if (!initError) {
        // The order matters: the versions are loaded, then published through SharedProperties, and
        // only then is the asset layer initialised with its update check.
        co_await _app.RemoteAssets()->LoadContentVersionsAsync();
        Check(alive);
        foundation::SharedProperties::SetCDNContentVersions(
            _app.RemoteAssets()->CdnContentVersions());
        co_await foundation::AssetManager::Initialize(true);
        Check(alive);
        co_return true;
    }

    auto& config = *_app.Config();
    const std::string reason =
        "StartUp: LoadInitialAndRemoteConfigAsync. Error message: " + initError->Message;
    // Example: status 500 with the fallback off gives true, a silent reload; 500 with the fallback
    // on gives false, the service popup; 406 gives false either way, the maintenance popup.
    const bool silentReload = initError->ErrorStatusCode != 406 && !config.UseMapiFallback();
    if (silentReload) {
        // No popup follows: the content is not needed, and no failure of it may keep the
        // program from the fallback host.
        config.SetUseMapiFallback(true);
        // The flag is set before this call, so that the reloaded run finds it. Nothing of this
        // object is used afterwards, as a reload may tear it down.
        _app.Reload(reason);
        co_return false;
    }
    co_await PrepareContentForPopups(false);
    Check(alive);
    if (initError->ErrorStatusCode == 406) {
        // The full texts are loaded only in LoadContentAndData, so a popup this early needs the
        // device locale's texts before Translated is called.
        co_await _app.Localization()->LoadDeviceLocaleAsync();
        Check(alive);
        ShowReloadingError(content::Translated("login.maintenance_desc"), "",
                           "StartUp, Server Maintenance (406)");
    } else {
        co_await _app.Localization()->LoadDeviceLocaleAsync();
        Check(alive);
        ShowReloadingError(content::Translated("connection.service_not_available") + "\n" +
                               content::Translated("connection.check_connection"),
                           "", reason);
    }
    co_return false;
}

// Returns true only for Loaded. Every other outcome ends in a popup and false.
platform::engine::Task<bool> StartUp::ValidateSession() {
    const auto alive = _weak.GetRef();
    DoneProgress(0.5f, "Validating Session");
    auto& session = *_app.Session();
    std::optional<std::vector<int>> ignoredCodes(std::vector<int>{4, 6, 115});
    core::app::Session::Result result =
        co_await session.LoadInitialSessionDataAsync(std::move(ignoredCodes));
    Check(alive);
    // An expired session gets one attempt at a new one. If that comes back Expired as well, it
    // falls into the error branch of the switch.
    if (result.type == Outcome::Expired) {
        DoneProgress(0.6f, "Creating new session");
        result = co_await session.CreateSessionAsync();
        Check(alive);
    }

    // Read after a new session may have been created, so the log and Firebase get the ids that are
    // in force now.
    const auto& user = _app.Data()->User();
    Print("Device ID: " + user.DeviceId());
    Print("Session ID: " +
          core::network::SecretMask::MaskSession(session.SessionId().value_or("")));
    Print("User ID: " + user.Id());
    if (auto* firebase = Firebase()) {
        firebase->SetUserId(user.Id());
    }

    switch (result.type) {
        case Outcome::Loaded:
            break;
        case Outcome::UserLogin:
        case Outcome::Deleted: {
            co_await _app.Localization()->LoadDeviceLocaleAsync();
            Check(alive);
            // Only this branch removes the loading scene itself; the ban and error branches leave
            // it loaded.
            foundation::GelvUtils::UnloadSceneAsyncIfLoaded(LoadingSceneName);
            foundation::SceneParameter parameters("ReloadOnClose", true);
            parameters.Add("ShowGuestButton", true);
            _app.Scenes()->ShowPopupScene("login/loginscene", std::move(parameters));
            co_return false;
        }
        case Outcome::Banned:
            co_await _app.Localization()->LoadDeviceLocaleAsync();
            Check(alive);
            ShowReloadingError(content::Translated("login.error_banned_title"), "", "User Banned.");
            co_return false;
        case Outcome::Error:
        case Outcome::Expired: {
            co_await _app.Localization()->LoadDeviceLocaleAsync();
            Check(alive);
            DoneProgress(0.6f, "Error while login");
            const auto* error = result.request ? result.request->Error().get() : nullptr;
            // Without a request, or without an error in it, the details are empty and the popup
            // carries no code; the outcome's name still reaches the reload reason.
            ShowReloadingError(content::Translated("login.server_error_init"),
                               error ? error->Message : std::string(),
                               "Error while login. Result: " + OutcomeName(result.type));
            co_return false;
        }
    }
    // Counted from the start of Run, so the loading scene and the configuration are part of this
    // figure.
    Print("Login took: " + Seconds(StageSeconds()) + "s");
    ResetStage();
    co_return true;
}

// Works in two batches: the tasks within one wait together, and the second starts only when the
// downloads are complete. Tasks of one batch must not rely on each other's order.
platform::engine::Task<void> StartUp::LoadContentAndData() {
    const auto alive = _weak.GetRef();
    DoneProgress(0.65f, "Downloading Assets");
    std::vector<platform::engine::Task<void>> downloads;
    downloads.push_back(foundation::DLCManager::CheckForUpdatesAsync());
    downloads.push_back(foundation::AssetManager::DownloadBaseSkinAssetsAsync());
    co_await platform::engine::WhenAll(std::move(downloads));
    Check(alive);

    DoneProgress(0.8f, "Loading Data");
    auto& data = *_app.Data();
    std::vector<platform::engine::Task<void>> loads;
    loads.push_back(_app.Localization()->LoadAsync());
    loads.push_back(data.ContentControl().InitializeAsync());
    loads.push_back(data.Games().GetAllGamesOnStartUpAsync());
    co_await platform::engine::WhenAll(std::move(loads));
    Check(alive);

    Print("App Name (LocalisedAppName):" + core::Configuration::Config::LocalizedAppName());
    // Covers both batches, as the stage clock was last reset after the login.
    Print("Processing parallelTasks took: " + Seconds(StageSeconds()) + "s");
    ResetStage();

    // The culture is read after LoadAsync has completed, so that it matches the loaded texts.
    foundation::AssetManager::SetLocale(_app.Localization()->CultureInfo());
    // The sequence does not wait for the connection; later steps cannot assume an open socket.
    _app.Socket()->Connect(false);
    // Runs that stopped earlier are not counted, while one that fails later in a feature is.
    // Example: a stored 4 becomes 5.
    SetTotalAppStartsSinceInstall(TotalAppStartsSinceInstall() + 1);
    services::frameworks::FrameworkManager::Instance().PostStartUpInit();
}

platform::engine::Task<void> StartUp::InitializeFeatures() {
    const auto alive = _weak.GetRef();
    DoneProgress(0.9f, "Initializing Features");
    std::vector<platform::engine::Task<void>> features;
    for (auto* feature : _app.Features()) {
        // A disabled feature is left out for the whole run; nothing here comes back to it.
        if (feature->IsEnabled()) {
            features.push_back(feature->InitializeOnStartUpAsync());
        }
    }
    co_await platform::engine::WhenAll(std::move(features));
    Check(alive);
    Print("Initializing features took: " + Seconds(StageSeconds()) + "s");
    // Comes after the wait, so that no enabled feature gets the heartbeat while still
    // initialising.
    _app.Data()->TriggerHeartbeatReceived();
}

// Runs only after all steps returned true. Both modes meet again at the callback; only the lobby
// mode schedules the offer.
platform::engine::Task<void> StartUp::Finish(std::function<void()> onStartedUpCallback) {
    const auto alive = _weak.GetRef();
    if (_app.StartUpMode() == Mode::AutoLoadLobby) {
        DoneProgress(1.0f, "Complete");
        co_await _app.Scenes()->LoadBaseScenes();
        Check(alive);
        ScheduleStartOffer();
    } else {
        DoneProgress(1.0f, "Complete");
        foundation::GelvUtils::UnloadSceneAsyncIfLoaded(LoadingSceneName);
    }
    if (onStartedUpCallback) {
        // Called before _isStarted is set and before the scene queue starts, so the callback still
        // sees IsStarted as false.
        onStartedUpCallback();
    }
    _isStarted = true;
    _app.Scenes()->StartQueue();
    if (auto* firebase = Firebase()) {
        firebase->StopTrace(std::string(kTraceName));
    }
    // Keeps the destructor from stopping the trace a second time.
    _traceRunning = false;
    Print("Startup took: " +
          Seconds(std::chrono::duration<double>(Clock::now() - _runStart).count()) + "s");
}

// The delay counts from the later of lobby and store. Example: a store ready 3 s after the lobby
// puts the offer 13 s after the lobby.
void StartUp::ScheduleStartOffer() {
    platform::engine::Ref<App> app(_app);
    auto offer = [app] {
        if (auto* running = app.Get()) {
            foundation::ExtensionMethods::DelayAction(
                *running,
                [app] {
                    // Tested again because the App can go away, or have no offer manager, by the
                    // time the delay has passed.
                    if (auto* live = app.Get(); live && live->Offer()) {
                        live->Offer()->Trigger(std::optional<std::string>(), false, "app-start",
                                               "finish", std::nullopt);
                    }
                },
                StartOfferDelaySeconds);
        }
    };
    if (core::payment::PaymentManager::IsInitialized()) {
        offer();
        return;
    }
    // Subscribed once, so a repeated event does not schedule a second offer.
    _app.Payment()->Initialized.SubscribeOnce(offer);
}

// The asset layer's preparation before a popup (the skin index that locates the popups).
// With onlyWhenUnprepared, nothing is awaited once the index was built in this process. Its
// failure is logged and the popup is opened all the same (the popups are compiled in).
platform::engine::Task<void> StartUp::PrepareContentForPopups(bool onlyWhenUnprepared) {
    if (onlyWhenUnprepared && foundation::ResourceLocationDatabase::Initialized()) {
        co_return;
    }
    try {
        co_await foundation::AssetManager::Initialize(false);
    } catch (const std::exception& error) {
        Log::Error(std::string("The content for the popups could not be prepared: ") + error.what(),
                   LogTag);
    }
}

// Never throws: it is the last handler of the sequence.
platform::engine::Task<void> StartUp::HandleFailure(std::string message) {
    const auto alive = _weak.GetRef();
    std::string text;
    try {
        DoneProgress(1.0f, message);
        Log::Error(message, LogTag);
        Log::Error("Error while app startup: " + message, LogTag);
        text = content::Translated("login.server_error_init");
    } catch (const std::exception& error) {
        Log::Error(std::string("Error while reporting the start-up failure: ") + error.what(),
                   LogTag);
    }
    co_await PrepareContentForPopups(true);
    if (!alive) {
        co_return;
    }
    try {
        // The message also serves as details, so this popup shows a short code that can be found
        // in the log.
        ShowReloadingError(text, message, "StartUp Error: " + message);
    } catch (const std::exception& error) {
        Log::Error(std::string("The start-up's error popup could not be shown: ") + error.what(),
                   LogTag);
    }
}

}  // namespace app
