/*
 * Turns the client's command line into a ClientOptions value or an error text, and builds the help
 * text. Parse walks the arguments once from left to right: flags without a value are handled in
 * its own branches, and the others are looked up in a table of setters that check a value and
 * store it. A setter answers with an empty string when it accepted the value, or with the end of
 * an error sentence. The first problem ends the parse, so the options are complete only when the
 * error is empty. Some values, such as the environment and the hosts, are checked further once the
 * build settings are loaded.
 */
#include "app/ClientOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "app/DevelopmentPurchase.h"
#include "app/FeatureRegistrations.h"
#include "core/config/BuildTypes.h"
#include "foundation/LogChannels.h"

namespace app {

namespace {

// A phone's screen, from the smallest to a large tablet's, in pixels a side.
constexpr int kMinScreenSide = 320;
constexpr int kMaxScreenSide = 8192;

bool IsHttpUrl(const std::string& text) {
    // rfind from position 0 can match only at the start of the text, so this is a starts-with
    // test.
    return (text.rfind("http://", 0) == 0 && text.size() > 7) ||
           (text.rfind("https://", 0) == 0 && text.size() > 8);
}

// Drops empty items and keeps spaces: "a,,b," gives "a" and "b", while "a, b" gives "a" and " b".
// An empty text, or one of commas only, gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace

// The play steps are searched too, because a script can ask for a picture without --screenshot or
// --window being given. Run also uses the answer to decide whether a headless run may slow down.
bool ClientOptions::NeedsDisplay() const {
    return window || screenshot || std::any_of(play.begin(), play.end(), [](const PlayStep& step) {
               return step.kind == PlayStep::Kind::Screenshot;
           });
}

// A variable that is set but empty counts as unset and falls through to the next choice. The path
// is only put together here; no directory is made.
std::filesystem::path ClientOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "casino-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "casino-client";
    }
    return std::filesystem::current_path() / "casino-data";
}

namespace {

// The known channels, listed under --log-channels and wrapped at the help's width.
std::string ChannelList() {
    // Called before Known() is read, in the same order as LogSettingsOf, so that the help and the
    // default log settings work from the same list of channels.
    FeatureRegistrations();
    constexpr std::string_view indent = "                           ";
    std::string text;
    std::string line = std::string(indent) + "channels:";
    for (const auto channel : foundation::LogChannel::Known()) {
        // The 1 is the space put before the name. A line of 90 characters still takes a name of 5
        // (90 + 1 + 5 = 96), but a name of 6 starts a new line. A name too long for any line is
        // still written, since the test is made once per name.
        if (line.size() + 1 + channel.size() > 96) {
            text += line + "\n";
            line = indent;
        }
        line += " ";
        line += channel;
    }
    // The line being filled has not been added to the text yet, so it is added here; with no known
    // channel this gives the "channels:" heading alone.
    return text + line + "\n";
}

}  // namespace

// The text is in two pieces so that the channel list lands directly under --log-channels.
// RunClient prints it for --help and also after a refused command line.
std::string ClientOptions::Usage() {
    const std::string flags =
        "Usage: casino-client [flags]\n"
        "  --api-url URL          API base URL (primary and fallback host)\n"
        "  --cdn-url URL          CDN base URL (kept even when the backend names another)\n"
        "  --static-url URL       static host of the localisation files\n"
        "  --web-url URL          web content host (avatar pictures)\n"
        "  --data-dir DIR         persistent data, settings, credentials and caches\n"
        "  --env NAME             environment of the build settings (LIVE, Staging1 ...)\n"
        "  --bundle NAME          edition whose bundle id the run reports (Kalvo ...)\n"
        "  --deep-link URL        the link the app is launched with\n"
        "  --sign-in ANSWER       how the sign-in services answer: success (default), cancel,\n"
        "                         error\n"
        "  --lobby VERSION        the lobby's controller: v2 (default) or v1, the first version\n"
        "  --exit-after-startup   exit once start-up completed or stopped at a popup\n"
        "  --run-seconds N        exit after N seconds\n"
        "  --log-channels LIST    comma-separated channels whose prints show, or \"all\"\n";
    return flags + ChannelList() +
           "  --headless             run without a window (the default)\n"
           "  --window               draw in a window (mouse input, focus, resize)\n"
           "  --screen WxH           the screen's size in pixels (default 1920x1080)\n"
           "  --screenshot FILE      write one offscreen picture as a PNG\n"
           "  --screenshot-after S   ... at S seconds of run time (default: start-up ended)\n"
           "  --play FILE            run the JSON list of player steps once start-up ended\n"
           "  --tap NAME             tap an object by name or path (repeatable)\n"
           "  --list-objects         write the tappable objects of the screen (in order with\n"
           "                         --tap and --play)\n"
           "  --buy POINT            buy the offer of a price point once start-up ended\n"
           "  --store-answer ANSWER  every payment sheet's answer (--buy's and tapped ones):\n"
           "                         paid (--buy's default), cancelled, declined, deferred,\n"
           "                         none (the sheet stays open)\n"
           "  --store-settle         the bank pays the first deferred payment the store holds\n"
           "  --watch-video ANSWER   every rewarded video ends as told: watched, closed, failed;\n"
           "                         one video of the placement Default starts after start-up\n"
           "  --ad-answer ANSWER     every ad ends as told a second after it shows: watched\n"
           "                         (the default), closed, failed\n"
           "  --pick-image FILE      the picture the gallery gives when the player picks one\n"
           "  --help                 this text\n"
           "Exit codes: 0 start-up completed, 3 stopped at a popup, 2 bad flags, 1 internal "
           "error, 4 a scripted step failed (0 also once the play's last step is done), 5 the\n"
           "run time of --run-seconds ended before the start-up finished.\n";
}

// A repeated flag with a single value keeps the last one given, while --play, --tap and
// --list-objects add to one list in command-line order. On an error the options hold whatever was
// set before it, so a caller must look at the error first.
ClientOptions::Parsed ClientOptions::Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    ClientOptions& o = parsed.options;
    // Set before the flags are read, so that --data-dir simply replaces it.
    o.dataDir = DefaultDataDir();

    using Setter = std::function<std::string(const std::string&)>;
    // Makes the setter for one URL option. The inner lambda refers to the option itself, not to
    // this lambda's parameter, so it stays valid after this call returns, for as long as `parsed`
    // lives.
    const auto url = [](std::optional<std::string>& target) {
        return Setter([&target](const std::string& value) {
            if (!IsHttpUrl(value)) {
                return std::string("is not an http or https URL");
            }
            target = value;
            return std::string();
        });
    };
    // The setters write straight into `parsed` through references, so the table must not outlive
    // this call. A flag listed here always takes the next argument as its value.
    const std::map<std::string, Setter> valued = {
        {"--api-url", url(o.apiUrl)},
        {"--cdn-url", url(o.cdnUrl)},
        {"--static-url", url(o.staticUrl)},
        {"--web-url", url(o.webUrl)},
        {"--data-dir",
         [&o](const std::string& value) {
             o.dataDir = value;
             return std::string();
         }},
        {"--env",
         [&o](const std::string& value) {
             // Stored unchecked: whether the environment exists is known only after the build
             // settings are loaded, and ApplyCommandLine can still refuse it.
             o.environment = value;
             return std::string();
         }},
        {"--bundle",
         [&o](const std::string& value) {
             // Only the name is checked here. Whether the build settings hold a row for that
             // edition is checked in ApplyCommandLine.
             if (!core::Configuration::ParseBundleName(value)) {
                 return std::string("is not an edition name");
             }
             o.bundle = value;
             return std::string();
         }},
        {"--deep-link",
         [&o](const std::string& value) {
             o.deepLink = value;
             return std::string();
         }},
        {"--sign-in",
         [&o](const std::string& value) {
             const auto script = platform::device::ParseSignInScript(value);
             if (!script) {
                 return std::string("is not one of success, cancel, error");
             }
             o.signIn = *script;
             return std::string();
         }},
        {"--lobby",
         [&o](const std::string& value) {
             if (value != "v1" && value != "v2") {
                 return std::string("is not v1 or v2");
             }
             o.lobby = value == "v1" ? features::lobby::LobbyVersion::FirstVersion
                                     : features::lobby::LobbyVersion::Current;
             return std::string();
         }},
        {"--run-seconds",
         [&o](const std::string& value) {
             char* end = nullptr;
             const double seconds = std::strtod(value.c_str(), &end);
             // The whole text must be a number, so "5s" is refused at the "s". The empty text
             // needs its own test because strtod leaves `end` at its terminator. The negated
             // comparison also refuses NaN, for which `seconds <= 0` would be false, and the upper
             // bound refuses "inf".
             if (value.empty() || *end != '\0' || !(seconds > 0) || seconds > 1e7) {
                 return std::string("is not a positive number of seconds");
             }
             o.runSeconds = seconds;
             return std::string();
         }},
        {"--screen",
         [&o](const std::string& value) {
             int width = 0;
             int height = 0;
             char tail = 0;
             // The third conversion is there to catch trailing text: "1920x1080" fills two values
             // and passes, "1920x1080p" fills three and is refused, "1920" fills one and is
             // refused. Both limits are allowed sizes.
             if (std::sscanf(value.c_str(), "%dx%d%c", &width, &height, &tail) != 2 ||
                 width < kMinScreenSide || height < kMinScreenSide || width > kMaxScreenSide ||
                 height > kMaxScreenSide) {
                 return std::string("is not a screen size WIDTHxHEIGHT of 320 to 8192 pixels");
             }
             o.screen = std::pair{width, height};
             return std::string();
         }},
        {"--screenshot",
         [&o](const std::string& value) {
             o.screenshot = value;
             return std::string();
         }},
        {"--screenshot-after",
         [&o](const std::string& value) {
             char* end = nullptr;
             const double seconds = std::strtod(value.c_str(), &end);
             // The same test as for --run-seconds, except that 0 is allowed: it asks for the
             // picture without waiting for the start-up to end.
             if (value.empty() || *end != '\0' || !(seconds >= 0) || seconds > 1e7) {
                 return std::string("is not a number of seconds, 0 or more");
             }
             o.screenshotAfter = seconds;
             return std::string();
         }},
        {"--play",
         [&o](const std::string& value) {
             auto play = PlayScript::Load(value);
             if (!play.error.empty()) {
                 return std::string("is a bad play: ") + play.error;
             }
             // Added behind the steps already given, so "--tap A --play f --tap B" plays A, then
             // the steps of f, then B.
             o.play.insert(o.play.end(), play.steps.begin(), play.steps.end());
             // This mark does more than start the player: in Run it also keeps the full frame
             // rate, lifts the default start-up limit and stops --exit-after-startup from ending
             // the run by itself.
             o.scripted = true;
             return std::string();
         }},
        {"--tap",
         [&o](const std::string& value) {
             o.play.push_back(PlayScript::Tap(value));
             o.scripted = true;
             return std::string();
         }},
        {"--buy",
         [&o](const std::string& value) {
             char* end = nullptr;
             const long point = std::strtol(value.c_str(), &end, 10);
             // Only whole decimal numbers pass; "12.5" stops at the dot. A number too large for a
             // long comes back as LONG_MAX and fails the upper bound, which also guarantees that
             // the cast to int below keeps the value.
             if (value.empty() || *end != '\0' || point <= 0 || point > 999999) {
                 return std::string("is not a price point (1 to 999999)");
             }
             o.buyPricePoint = static_cast<int>(point);
             return std::string();
         }},
        {"--pick-image",
         [&o](const std::string& value) {
             if (!std::filesystem::is_regular_file(value)) {
                 return std::string("is not a file");
             }
             o.pickImage = value;
             return std::string();
         }},
        {"--store-answer",
         [&o](const std::string& value) {
             if (!DevelopmentPurchase::IsStoreAnswer(value)) {
                 return std::string("is not paid, cancelled, declined, deferred or none");
             }
             o.storeAnswer = value;
             return std::string();
         }},
        {"--watch-video",
         [&o](const std::string& value) {
             if (value != "watched" && value != "closed" && value != "failed") {
                 return std::string("is not watched, closed or failed");
             }
             // Kept as text, unlike --ad-answer, because its presence also tells Run to start a
             // video; Run turns it into an outcome.
             o.watchVideo = value;
             return std::string();
         }},
        {"--ad-answer",
         [&o](const std::string& value) {
             using platform::device::RewardedOutcome;
             if (value != "watched" && value != "closed" && value != "failed") {
                 return std::string("is not watched, closed or failed");
             }
             o.adAnswer = value == "watched"  ? RewardedOutcome::Watched
                          : value == "closed" ? RewardedOutcome::Closed
                                              : RewardedOutcome::Failed;
             return std::string();
         }},
        {"--log-channels",
         [&o](const std::string& value) {
             // "all" counts only when it is the whole value; in "all,x" it is an ordinary channel
             // name.
             if (value == "all") {
                 o.logAllChannels = true;
             } else {
                 // Replaces the list of an earlier --log-channels. A value of commas only leaves
                 // it empty, which LogSettingsOf treats as if the flag had not been given.
                 o.logChannels = SplitList(value);
             }
             return std::string();
         }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            // The parse goes on after --help, so an unknown flag behind it still gives an error,
            // and RunClient reports errors before it shows the help.
            o.help = true;
        } else if (flag == "--exit-after-startup") {
            o.exitAfterStartup = true;
        } else if (flag == "--store-settle") {
            o.storeSettle = true;
        } else if (flag == "--list-objects") {
            o.play.push_back(PlayScript::List());
            o.scripted = true;
        } else if (flag == "--headless") {
            // The two marks are kept opposite and the last flag wins: "--window --headless" runs
            // without a window.
            o.headless = true;
            o.window = false;
        } else if (flag == "--window") {
            o.window = true;
            o.headless = false;
        } else if (auto it = valued.find(flag); it != valued.end()) {
            // A following argument that starts with "--" counts as a missing value, so "--tap
            // --window" reports that --tap needs one. A single dash gets through: "--run-seconds
            // -5" reaches the setter, which refuses it.
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                parsed.error = flag + " needs a value";
                return parsed;
            }
            // Steps over the value, so that the loop does not read it as a flag.
            const std::string& value = arguments[++i];
            if (auto problem = it->second(value); !problem.empty()) {
                // Gives sentences such as "--lobby v3 is not v1 or v2", which is why the setters'
                // texts start with a verb.
                parsed.error = flag + " " + value + " " + problem;
                return parsed;
            }
        } else {
            // Also reached by a bare word and by the form "--screen=800x600", since the whole
            // argument is looked up as the flag's name.
            parsed.error = "unknown flag " + flag;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace app
