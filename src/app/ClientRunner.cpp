/*
 * Runs the client once, from parsed options to a process exit code. RunClient deals with bad flags
 * and help, applies the command line to the build settings and then calls Run, which builds the
 * loop and the platform, boots the app and drives the loop until a stop condition holds or the
 * time limit passes. The condition given to the loop also does the run's scripted work: the
 * picture, the player's steps, the deferred payment, the video and the purchase. The start-up's
 * state is read afresh from App::Instance() at each check, so nothing here has to follow a reload.
 * The build settings must be applied before Run, which reads them for the device info.
 */
#include "app/ClientRunner.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/AppScene.h"
#include "app/ClientDisplay.h"
#include "app/DevelopmentPurchase.h"
#include "app/FeatureRegistrations.h"
#include "app/Main.h"
#include "app/PlayerView.h"
#include "app/ScriptedPlayer.h"
#include "core/config/BuildSettings.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AddressableObjectPooler.h"
#include "platform/content/ContentOptions.h"
#include "platform/device/links/ApplicationEvents.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FramePacing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "services/ads/VideoAdManager.h"

namespace app {

namespace {

using core::Configuration::BuildSettings;
using platform::engine::LogLevel;
using platform::engine::PlatformLog;

// These are codes from the list in ClientOptions::Usage. A failed scripted step has no constant
// here, because Run passes on the exit code of the player or the purchase.
constexpr int kCompleted = 0;
constexpr int kInternalError = 1;
constexpr int kBadFlags = 2;
constexpr int kStoppedAtPopup = 3;
constexpr int kRunEndedBeforeStart = 5;
// Used only for --exit-after-startup without scripted steps and without --run-seconds.
constexpr double kStartUpLimitSeconds = 120;
// Frames per second of a headless run while nothing happens: fast enough that the fixed steps
// of an idle frame (0.1 s, five of 0.02 s) stay under the loop's cap of eight a frame.
constexpr int kIdleFrameRate = 10;

// The type a signal handler may write to; the stop condition in Run reads it.
volatile std::sig_atomic_t g_interrupted = 0;

// Does nothing but set the mark, since little else is allowed in a signal handler. The loop then
// stops at its next check, and the scenes are still destroyed in order.
void OnSignal(int) {
    g_interrupted = 1;
}

// False as well while there is no App or it has no start-up yet, so it can be asked at any moment
// of the run.
bool IsStarted() {
    auto* app = App::Instance();
    return app && app->StartUp() && app->StartUp()->IsStarted();
}

// The download popup shows progress and closes by itself; every other popup waits for the
// player (the start-up's own, the API manager's connection and service popups, the session
// popup, the login popup).
constexpr std::string_view kDownloadPopup = "featureloader/scenes/FeatureLoader";

// The start-up has not completed and cannot go on without the player: the address of the
// popup it waits behind, or nullptr.
const std::string* BlockingPopup() {
    // A reload counts as not blocked, and so does a start-up that is already complete: a popup the
    // player meets later must not look like a stopped start-up.
    auto* app = App::Instance();
    if (!app || app->IsReloading() || !app->StartUp() || app->StartUp()->IsStarted() ||
        !app->Scenes()) {
        return nullptr;
    }
    for (const auto* handle : app->Scenes()->SceneHandles()) {
        if (handle->Type == core::scenes::SceneType::Popup && handle->IsActivated() &&
            handle->Address() != kDownloadPopup) {
            // Points at the handle's own string instead of a copy, so it must be used before the
            // scenes are destroyed; Run writes its note about the popup before that step.
            return &handle->Address();
        }
    }
    return nullptr;
}

bool IsStoppedAtPopup() {
    return BlockingPopup() != nullptr;
}

// Without --log-channels every channel shows but "mapi", whose request and answer bodies fill
// the terminal.
foundation::LogSettings LogSettingsOf(const ClientOptions& options) {
    // Must come before Known() is read below, as in ChannelList, so that the defaults match the
    // channels shown in the help.
    FeatureRegistrations();
    foundation::LogSettings settings;
    settings.forceShowAll = options.logAllChannels;
    settings.showUntaggedLogs = true;
    if (!options.logChannels.empty()) {
        // A given list replaces the defaults completely: naming one channel hides the others, and
        // naming "mapi" is the way to show it without "all".
        settings.tags = options.logChannels;
    } else {
        for (const auto channel : foundation::LogChannel::Known()) {
            if (channel != foundation::LogChannel::Mapi) {
                settings.tags.emplace_back(channel);
            }
        }
    }
    return settings;
}

// A finished start-up is tested first. The last case means neither finished nor waiting at a
// popup; Run turns it into kRunEndedBeforeStart when the caller's own run time was what ended the
// run.
int StartUpExitCode() {
    if (IsStarted()) {
        return kCompleted;
    }
    return IsStoppedAtPopup() ? kStoppedAtPopup : kInternalError;
}

// The bundle id of the build settings' row for that edition; none without a row.
std::optional<std::string> BundleIdOf(const std::string& name) {
    // An unknown name gives no edition and so matches no row. If several rows name the same
    // edition, the first one counts.
    const auto edition = core::Configuration::ParseBundleName(name);
    for (const auto& row : BuildSettings::Current().Bundles()) {
        if (edition && row.edition == *edition) {
            return row.id;
        }
    }
    return std::nullopt;
}

// Stops at the first refused value and returns false, leaving the earlier overrides in place;
// RunClient then ends the process's work with kBadFlags, so a half-applied command line is not
// run.
bool ApplyCommandLine(const ClientOptions& options) {
    const auto settingsFile = platform::content::DefaultContentRoot() / "build" / "settings.json";
    // Loaded first, because the overrides and the bundle lookup below work on the loaded settings.
    BuildSettings::Load(settingsFile);
    if (options.environment && !BuildSettings::OverrideEnvironment(*options.environment)) {
        return false;
    }
    if (options.apiUrl && !BuildSettings::OverrideApiUrl(*options.apiUrl)) {
        return false;
    }
    if (options.cdnUrl && !BuildSettings::OverrideCdnUrl(*options.cdnUrl)) {
        return false;
    }
    if (options.staticUrl && !BuildSettings::OverrideStaticUrl(*options.staticUrl)) {
        return false;
    }
    if (options.webUrl && !BuildSettings::OverrideWebUrl(*options.webUrl)) {
        return false;
    }
    // Refused here so that Run can look the id up again and rely on finding it.
    if (options.bundle && !BundleIdOf(*options.bundle)) {
        foundation::Log::Error(
            "--bundle " + *options.bundle + " has no bundle id in the build settings",
            foundation::LogChannel::Config);
        return false;
    }
    foundation::Log::RegisterAllChannels();
    foundation::Log::SetIsBuild(true);
    AppSceneOptions scene;
    scene.logSettings = LogSettingsOf(options);
    SetAppSceneOptions(scene);
    return true;
}

// Adds the prefix of PlayerView, so that the lines of the scripted steps look like those of the
// view.
void WritePlayer(const std::string& text) {
    PlatformLog::Write(LogLevel::Log, PlayerView::kPrefix + text);
}

// Taps and the window's mouse go to the current event system; the client's scenes bring
// none of their own.
// The sheet answer of the run: --store-answer, else paid for --buy's own sheet.
std::string StoreAnswer(const ClientOptions& options) {
    return options.storeAnswer.value_or("paid");
}

void EnsureEventSystem(platform::engine::Loop& loop) {
    // An event system that is already current is left alone, so this does not add a second one.
    if (!platform::ui::EventSystem::Current()) {
        loop.Scenes()
            .SurvivorScene()
            .CreateObject("EventSystem")
            .AddComponent<platform::ui::EventSystem>();
    }
}

// The display's window for the run: input first in each frame, drawn after the late step.
class WindowHooks {
public:
    // Both lambdas hold the display by reference, so the display must outlive this object, as must
    // the loop.
    WindowHooks(platform::engine::Loop& loop, ClientDisplay& display) : _loop(loop) {
        _tokens.push_back(loop.AddPoller([&display] { display.PumpWindow(); }));
        _tokens.push_back(loop.AddHook(platform::engine::FramePhase::EndOfFrame,
                                       [&display] { display.DrawWindow(); }));
    }
    ~WindowHooks() {
        // Without this the loop would go on calling into the display after the run's window is
        // done.
        for (auto token : _tokens) {
            _loop.RemoveHook(token);
        }
    }
    // A copy would hold the same tokens and remove the hooks a second time.
    WindowHooks(const WindowHooks&) = delete;
    WindowHooks& operator=(const WindowHooks&) = delete;

private:
    platform::engine::Loop& _loop;
    std::vector<platform::engine::HookToken> _tokens;
};

int Run(const ClientOptions& options, ClientDisplay* display) {
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop(clock);
    int code = kInternalError;
    {
        // The platform, the window hooks, the player and the purchase live in this block, so they
        // are gone before the loop and the clock they work with.
        AppOptions appOptions;
        appOptions.dataDir = options.dataDir;
        appOptions.deepLink = options.deepLink;
        appOptions.signIn = options.signIn;
        appOptions.adAnswer = options.adAnswer;
        appOptions.pickedImage = options.pickImage;
        appOptions.lobby = options.lobby;
        appOptions.deviceInfo = BuildSettings::Current().DeviceInfoSettings();
        if (options.bundle) {
            // Replaces only the identifier; the rest of the device info stays as the build
            // settings give it.
            appOptions.deviceInfo.applicationIdentifier = BundleIdOf(*options.bundle).value_or("");
        }
        AppPlatform platform(loop, appOptions);
        // Done before the window opens and before the app boots, so that both start with the
        // requested size.
        if (options.screen) {
            platform::ui::Screen::SetResolution(options.screen->first, options.screen->second);
        }
        auto& view = PlayerView::Create(
            [](const std::string& line) { PlatformLog::Write(LogLevel::Log, line); });
        EnsureEventSystem(loop);
        // Nobody watches a headless run: it slows down while it waits. A window, a picture or
        // a scripted player keeps every frame.
        if (!options.NeedsDisplay() && !options.scripted) {
            platform::engine::FramePacing::SetIdleFrameRate(loop, kIdleFrameRate);
        }

        std::unique_ptr<WindowHooks> window;
        if (options.window) {
            // The text that stays when there is no display at all; OpenWindow gets a pointer to it
            // to give its own reason.
            std::string error = "no display for --window: this build has no renderer";
            if (!display ||
                !display->OpenWindow(
                    [&platform](bool focus) { platform.ApplicationEvents().SetFocus(focus); },
                    &error)) {
                PlatformLog::Write(LogLevel::Error, "casino-client: " + error);
                // Objects such as the event system may already exist, so this early way out
                // destroys the scenes itself while the platform is still alive.
                loop.Scenes().DestroyAll();
                return kInternalError;
            }
            window = std::make_unique<WindowHooks>(loop, *display);
        }
        Main::Boot(loop);

        // Installed once the app has booted; from here on an interrupt ends the loop instead of
        // the process.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // Run time counts from here, after the boot, so --screenshot-after does not include the
        // time Main::Boot took.
        const double start = platform::engine::Time::UnscaledNow();
        // Shared by --screenshot and the player's screenshot steps. Without a display it fails
        // with a reason, which makes it usable in every run.
        const auto screenshot = [display](const std::filesystem::path& file, std::string* error) {
            if (!display) {
                *error = "this build has no renderer";
                return false;
            }
            return display->Screenshot(file, error);
        };
        // Marks like this one make a job of the stop condition happen once, although the condition
        // is checked again and again.
        bool shotPending = options.screenshot.has_value();
        bool failed = false;
        std::unique_ptr<ScriptedPlayer> player;
        std::unique_ptr<DevelopmentPurchase> purchase;
        if (options.buyPricePoint) {
            purchase = std::make_unique<DevelopmentPurchase>(*options.buyPricePoint,
                                                             StoreAnswer(options), WritePlayer);
        }
        if (options.buyPricePoint || options.storeAnswer) {
            DevelopmentPurchase::AnswerEverySheet(platform.Store(), StoreAnswer(options),
                                                  WritePlayer);
        }
        bool settlePending = options.storeSettle;
        bool videoPending = options.watchVideo.has_value();
        if (options.watchVideo) {
            using platform::device::RewardedOutcome;
            platform.AdMediation().SetRewardedOutcome(
                *options.watchVideo == "watched"  ? RewardedOutcome::Watched
                : *options.watchVideo == "closed" ? RewardedOutcome::Closed
                                                  : RewardedOutcome::Failed);
        }
        // --run-seconds wins over everything. Without it, --exit-after-startup alone gets 120 s,
        // while the same flag with --tap, or no flag at all, gets 1e9 s, over thirty years and so
        // in practice no limit.
        const double limit = options.runSeconds.value_or(
            options.exitAfterStartup && !options.scripted ? kStartUpLimitSeconds : 1e9);
        // The condition returns true to stop the run. `ended` is then true, and it is false when
        // the limit passed first, which the exit code below depends on.
        const bool ended = loop.RunUntil(
            [&] {
                // Worked out at each check, so it can turn false again when a popup closes and the
                // start-up goes on.
                const bool startUpEnded = IsStarted() || IsStoppedAtPopup();
                const double runTime = platform::engine::Time::UnscaledNow() - start;
                if (shotPending && (options.screenshotAfter ? runTime >= *options.screenshotAfter
                                                            : startUpEnded)) {
                    // Cleared before the attempt: a picture that fails is not tried again but ends
                    // the run.
                    shotPending = false;
                    std::string error;
                    if (!screenshot(*options.screenshot, &error)) {
                        PlatformLog::Write(LogLevel::Error, "casino-client: screenshot " +
                                                                options.screenshot->string() +
                                                                " not written: " + error);
                        failed = true;
                        return true;
                    }
                    WritePlayer("Screenshot: " + options.screenshot->string());
                }
                // Being stopped at a popup is enough to start the player, so a script can tap the
                // popup away and let the start-up go on.
                if (options.scripted && !player && startUpEnded) {
                    player =
                        std::make_unique<ScriptedPlayer>(options.play, WritePlayer, screenshot);
                }
                if (player && !player->Finished()) {
                    player->Tick();
                }
                // A failed script ends the run at once. A successful one ends it only without
                // --run-seconds: with --run-seconds 60, a script done after 10 s leaves the client
                // running up to 60 s.
                if (player && player->Finished() &&
                    (player->ExitCode() != 0 || !options.runSeconds)) {
                    return true;
                }
                // The first deferred payment the ready store holds, delivered then or later.
                if (settlePending && core::payment::PaymentManager::IsInitialized() &&
                    AppPlatform::Current()->Store().SettleDeferredPayment()) {
                    // Reached only when a payment was settled. Until then the mark stays set and
                    // the store is asked again, which lets a payment deferred later in this same
                    // run be settled too.
                    settlePending = false;
                    WritePlayer("The bank settles the deferred payment: paid");
                }
                // One rewarded video of the placement Default, as the reward-info popup starts it.
                if (auto* ads = services::ads::VideoAdManager::Running();
                    videoPending && startUpEnded && ads) {
                    // Waits for both the end of the start-up and a running manager, then clears
                    // the mark, so that one video is started.
                    videoPending = false;
                    WritePlayer("Starting a rewarded video, the player's answer: " +
                                *options.watchVideo);
                    ads->StartRewardedVideo(services::ads::VideoAdManager::PlacementType::Default,
                                            true);
                }
                if (purchase && !purchase->Finished()) {
                    // Called from the first check on, also before the start-up has ended; the
                    // purchase is told the state and can wait by itself.
                    purchase->Tick(startUpEnded);
                    if (purchase->Finished() &&
                        (purchase->ExitCode() != 0 || !options.runSeconds)) {
                        return true;
                    }
                }
                // The stops that need no script: a signal, a closed window, or the end of the
                // start-up under --exit-after-startup. A pending picture holds the last one back:
                // with --screenshot-after 30 and a start-up done after 10 s, the run goes on to 30
                // s.
                return g_interrupted != 0 ||
                       (display && options.window && display->WindowClosed()) ||
                       (options.exitAfterStartup && !options.scripted && startUpEnded &&
                        !shotPending);
            },
            limit);
        // The first match decides. A failed picture outranks everything; a finished player gives
        // its own code, so a completed script returns 0 even if the start-up still waits at a
        // popup. A purchase counts only when it failed; a successful one, or a script cut short,
        // leaves the answer to the start-up's state.
        code = failed ? kInternalError
               : player && player->Finished()
                   ? (player->ExitCode() != 0 ? player->ExitCode() : kCompleted)
               : purchase && purchase->Finished() && purchase->ExitCode() != 0
                   ? purchase->ExitCode()
                   : StartUpExitCode();
        // A run time shorter than the start-up is the caller's choice, not a fault.
        if (!ended && options.runSeconds && code == kInternalError && !failed) {
            // With --run-seconds 5 and a start-up that needs 8 s the result is 5, not 1. A run
            // that stopped at a popup keeps its 3, since the test asks for kInternalError.
            code = kRunEndedBeforeStart;
            char seconds[32];
            // %g drops needless zeros: 10 is written as "10" and 2.5 as "2.5".
            std::snprintf(seconds, sizeof seconds, "%g", *options.runSeconds);
            view.Note(std::string("The run's ") + seconds +
                      " s ended before the start-up finished");
        }
        // Only explains the result and leaves the code alone. It has to be asked while the scenes
        // still exist.
        if (const std::string* popup = BlockingPopup(); popup && options.exitAfterStartup) {
            view.Note("Start-up waits for the player at popup " + *popup);
        }
        // Never reported together with the note above about the run's seconds, because this one
        // requires that --run-seconds was not given.
        if (!ended && options.exitAfterStartup && !options.runSeconds && code == kInternalError) {
            PlatformLog::Write(LogLevel::Error, "casino-client: start-up did not finish within " +
                                                    std::to_string(static_cast<int>(limit)) + " s");
        }
        // Raised first, so that it is already set while the pooled objects in the scenes are
        // destroyed.
        foundation::AddressableObjectPooler::PooledObject::SetQuitting(true);
        // The scenes go while the platform still exists; the platform itself goes at the end of
        // this block.
        loop.Scenes().DestroyAll();
    }
    return code;
}

}  // namespace

// `display` may be null: Run then refuses --window and reports each picture as failed, and other
// runs work without it.
int RunClient(const ClientOptions::Parsed& parsed, ClientDisplay* display) {
    // Tested before the help, so a command line with both --help and a bad flag prints the error
    // and returns 2. Errors go to stderr and the requested help to stdout.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "casino-client: %s\n%s", parsed.error.c_str(),
                     ClientOptions::Usage().c_str());
        return kBadFlags;
    }
    if (parsed.options.help) {
        std::fputs(ClientOptions::Usage().c_str(), stdout);
        return kCompleted;
    }
    if (!ApplyCommandLine(parsed.options)) {
        std::fprintf(stderr,
                     "casino-client: the build settings refused a flag's value (see the "
                     "error line above)\n%s",
                     ClientOptions::Usage().c_str());
        return kBadFlags;
    }
    try {
        // An exception that leaves Run has already destroyed Run's objects by the time it is
        // caught here; it is logged and becomes exit code 1.
        return Run(parsed.options, display);
    } catch (const std::exception& error) {
        PlatformLog::Write(LogLevel::Error, std::string("casino-client: ") + error.what());
        return kInternalError;
    }
}

}  // namespace app
