#pragma once
// ClientOptions: the command line of casino-client (namespace app).
//
//   auto parsed = ClientOptions::Parse({"--api-url", "http://127.0.0.1:4100",
//   "--exit-after-startup"}); if (!parsed.error.empty()) { std::cerr << parsed.error; return 2; }
//
// Every flag is validated here: URLs must be http or https, --run-seconds a positive number,
// --screenshot-after a number of seconds, 0 or more, --screen a size of 320 to 8192 pixels a side,
// --sign-in one of its three answers, --lobby v1 or v2; a play file is read and checked here
// (PlayScript), so a bad one is a bad flag naming the file, the step and the reason; an unknown
// flag or a missing value is an error naming it. Host values are checked again (and applied) by the
// build settings.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayScript.h"
#include "features/lobby/lobby/LobbySceneContent.h"
#include "platform/device/services/ads/RewardedOutcome.h"
#include "platform/device/services/signin/SignInScript.h"

namespace app {

struct ClientOptions {
    std::optional<std::string> apiUrl;
    std::optional<std::string> cdnUrl;
    std::optional<std::string> staticUrl;
    // The web content host (avatar pictures and other site paths).
    std::optional<std::string> webUrl;
    std::filesystem::path dataDir;
    std::optional<std::string> environment;
    // The edition whose bundle id the run reports (--bundle NAME, a row of the build settings'
    // "bundles"); none: the build settings' application identifier.
    std::optional<std::string> bundle;
    std::optional<std::string> deepLink;
    // How the device's sign-in services answer (--sign-in success, cancel or error).
    platform::device::SignInScript signIn = platform::device::SignInScript::Succeed;
    // Which controller the lobby scene carries (--lobby v2, the default, or v1).
    features::lobby::LobbyVersion lobby = features::lobby::LobbyVersion::Current;
    bool exitAfterStartup = false;
    std::optional<double> runSeconds;
    // Channels whose prints show; "all" shows every line.
    std::vector<std::string> logChannels;
    bool logAllChannels = false;
    // The screen's pixel size (--screen WIDTHxHEIGHT; none: 1920 x 1080).
    std::optional<std::pair<int, int>> screen;
    bool headless = true;
    bool window = false;
    // One offscreen picture, at the first frame at or after screenshotAfter seconds of run
    // time (none: once start-up has ended).
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAfter;
    // The scripted player's steps (--play files and --tap names, in command-line order).
    std::vector<PlayStep> play;
    bool scripted = false;
    // A development purchase once start-up ended: the offer of this price point
    // (DevelopmentPurchase).
    std::optional<int> buyPricePoint;
    // The answer at every payment sheet of the run, --buy's and those a tap opens; without it
    // --buy's sheet is paid and a tapped sheet stays open.
    std::optional<std::string> storeAnswer;
    // Once the store is ready, the stand-in settles the first deferred payment it holds (one
    // from an earlier run or this run's --buy) as paid and delivers it again (--store-settle),
    // as the bank does on a device.
    bool storeSettle = false;
    // How the ad stand-in ends every rewarded video of the run ("watched", "closed" or
    // "failed"); once start-up has ended one video of the placement Default is started
    // through the running VideoAdManager (--watch-video).
    std::optional<std::string> watchVideo;
    // How the ad stand-in ends every ad of the run, a second after it shows (--ad-answer).
    platform::device::RewardedOutcome adAnswer = platform::device::RewardedOutcome::Watched;
    // The picture the device gallery gives when the player picks one (--pick-image); without
    // it a pick answers cancelled.
    std::optional<std::string> pickImage;
    bool help = false;

    // A window, a screenshot or a play step that takes one: the run needs the renderer.
    bool NeedsDisplay() const;

    struct Parsed;
    static Parsed Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
    // $XDG_DATA_HOME/casino-client, else ~/.local/share/casino-client, else ./casino-data.
    static std::filesystem::path DefaultDataDir();
};

struct ClientOptions::Parsed {
    ClientOptions options;
    // Empty when the command line is good.
    std::string error;
};

}  // namespace app
