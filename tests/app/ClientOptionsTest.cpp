// The client's command line: every flag parsed into its option, the exact error of a missing
// value, a bad URL, a bad run time and an unknown flag, and the default data folder.

#include "app/ClientOptions.h"
#include "support/SourcePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using app::ClientOptions;

// The options that differ from an empty command line, in a fixed order.
std::string Describe(const ClientOptions& o) {
    // Starts empty and gains an item only where an option is off its default, so a flag that
    // spells out the default leaves no trace: "--sign-in success" and "--lobby v2" both expect "".
    // The order of the blocks below is the order of the words in the expected strings, whatever
    // order the flags were given in.
    std::string text;
    // Captures text by reference and puts a space before an item only if something is already
    // there, so the result has no leading or trailing space.
    const auto add = [&text](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    // Tests whether a value is present, not whether it is non-empty: an option holding "" would
    // still show as "name=".
    const auto optional = [&add](const char* name, const std::optional<std::string>& value) {
        if (value) {
            add(std::string(name) + "=" + *value);
        }
    };
    optional("api", o.apiUrl);
    optional("cdn", o.cdnUrl);
    optional("static", o.staticUrl);
    optional("web", o.webUrl);
    // DefaultDataDir() follows the environment, so the comparison holds only while the environment
    // is the same as it was when the options were parsed.
    if (o.dataDir != ClientOptions::DefaultDataDir()) {
        add("data=" + o.dataDir.string());
    }
    optional("env", o.environment);
    optional("bundle", o.bundle);
    optional("link", o.deepLink);
    // Whatever is not Current is written as "v1", so a further lobby version would need its own
    // text here.
    if (o.lobby != features::lobby::LobbyVersion::Current) {
        add("lobby=v1");
    }
    // The enumerator's number is written, not its name: "cancel" gives "sign-in=2" and "error"
    // gives "sign-in=3". Renumbering the enum therefore changes the expected strings in the table.
    if (o.signIn != platform::device::SignInScript::Succeed) {
        add("sign-in=" + std::to_string(static_cast<int>(o.signIn)));
    }
    if (o.exitAfterStartup) {
        add("exit");
    }
    if (o.runSeconds) {
        // std::to_string writes a floating-point number with six decimals, which is why 2.5 is
        // expected as "run=2.500000".
        add("run=" + std::to_string(*o.runSeconds));
    }
    if (o.logAllChannels) {
        add("channels=all");
    }
    if (!o.logChannels.empty()) {
        std::string list;
        // Joins the names with commas in their stored order, so "startup,,mapi," comes back as
        // "startup,mapi" once the parser has dropped the empty parts.
        for (const auto& channel : o.logChannels) {
            list += (list.empty() ? "" : ",") + channel;
        }
        add("channels=" + list);
    }
    // Headless is the default, so it is the window that gets a word. "--window --headless" ends up
    // at the default again and expects "".
    if (!o.headless) {
        add("window");
    }
    if (o.screen) {
        add("screen=" + std::to_string(o.screen->first) + "x" + std::to_string(o.screen->second));
    }
    if (o.screenshot) {
        add("shot=" + o.screenshot->string());
    }
    if (o.screenshotAfter) {
        add("after=" + std::to_string(*o.screenshotAfter));
    }
    // Steps keep the order of the flags that made them; two --tap flags give two "step=" items,
    // each with the step's JSON text.
    for (const auto& step : o.play) {
        add("step=" + step.text);
    }
    if (o.buyPricePoint) {
        // A purchase without a store answer is shown as "paid", so "--buy 499" gives
        // "buy=499/paid". An explicit "paid" reads the same.
        add("buy=" + std::to_string(*o.buyPricePoint) + "/" + o.storeAnswer.value_or("paid"));
    } else if (o.storeAnswer) {
        // Reached only without --buy: the answer then stands alone, as when a scripted tap on
        // "BuyButton" starts the purchase.
        add("answer=" + *o.storeAnswer);
    }
    if (o.storeSettle) {
        add("settle");
    }
    if (o.watchVideo) {
        add("video=" + *o.watchVideo);
    }
    // Like the sign-in answer, this is written as the enumerator's number: "closed" is 1 and
    // "failed" is 2, while the default "watched" is left out.
    if (o.adAnswer != platform::device::RewardedOutcome::Watched) {
        add("ads=" + std::to_string(static_cast<int>(o.adAnswer)));
    }
    if (o.pickImage) {
        add("pick=" + *o.pickImage);
    }
    if (o.help) {
        add("help");
    }
    return text;
}

// Runs each row through Parse and compares the error word for word; the options are compared
// through Describe, so one string stands for the whole result. A new option needs a block in
// Describe before a row here can notice it.
TEST(ClientOptionsTest, CommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        std::string options;  // Describe() of the result when the line is good
        // Empty means the line must be accepted. Otherwise it is the full message, including the
        // offending value as it was typed.
        std::string error;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"--api-url", "http://127.0.0.1:4100", "--cdn-url", "https://cdn.test/c", "--static-url",
          "http://127.0.0.1:4100/static/", "--web-url", "http://127.0.0.1:4100"},
         "api=http://127.0.0.1:4100 cdn=https://cdn.test/c static=http://127.0.0.1:4100/static/ "
         "web=http://127.0.0.1:4100",
         ""},
        {{"--data-dir", "/tmp/casino", "--env", "LIVE", "--deep-link", "casino://lobby?x=1"},
         "data=/tmp/casino env=LIVE link=casino://lobby?x=1",
         ""},
        {{"--exit-after-startup", "--run-seconds", "2.5", "--headless"}, "exit run=2.500000", ""},
        {{"--help"}, "help", ""},
        {{"--store-settle"}, "settle", ""},
        {{"-h"}, "help", ""},
        {{"--log-channels", "all"}, "channels=all", ""},
        {{"--log-channels", "startup,,mapi,"}, "channels=startup,mapi", ""},
        // A flag given twice: the last value counts.
        {{"--env", "LIVE", "--env", "Staging1"}, "env=Staging1", ""},
        {{"--window", "--screenshot", "a.png", "--screenshot-after", "0"},
         "window shot=a.png after=0.000000",
         ""},
        {{"--window", "--headless"}, "", ""},
        {{"--screen", "2340x1080"}, "screen=2340x1080", ""},
        {{"--screen", "320x8192"}, "screen=320x8192", ""},
        {{"--screen", "2340"},
         "",
         "--screen 2340 is not a screen size WIDTHxHEIGHT of 320 to 8192 pixels"},
        {{"--screen", "2340x1080x2"},
         "",
         "--screen 2340x1080x2 is not a screen size WIDTHxHEIGHT of 320 to 8192 pixels"},
        {{"--screen", "100x100"},
         "",
         "--screen 100x100 is not a screen size WIDTHxHEIGHT of 320 to 8192 pixels"},
        {{"--screen", "9000x1080"},
         "",
         "--screen 9000x1080 is not a screen size WIDTHxHEIGHT of 320 to 8192 pixels"},
        {{"--list-objects"}, "step={\"list\":{}}", ""},
        {{"--tap", "OK", "--tap", "Popup/Close"},
         "step={\"tap\":\"OK\"} step={\"tap\":\"Popup/Close\"}",
         ""},
        // Arguments are bytes: one that is no UTF-8 is shown with U+FFFD, not a crash.
        {{"--tap", "O\xffK"}, "step={\"tap\":\"O\xef\xbf\xbdK\"}", ""},
        {{"--screenshot"}, "", "--screenshot needs a value"},
        {{"--screenshot-after", "-1"},
         "",
         "--screenshot-after -1 is not a number of seconds, 0 or more"},
        {{"--screenshot-after", "soon"},
         "",
         "--screenshot-after soon is not a number of seconds, 0 or more"},
        {{"--tap"}, "", "--tap needs a value"},
        {{"--sign-in", "success"}, "", ""},
        {{"--sign-in", "cancel"}, "sign-in=2", ""},
        {{"--sign-in", "error"}, "sign-in=3", ""},
        {{"--sign-in", "maybe"}, "", "--sign-in maybe is not one of success, cancel, error"},
        {{"--lobby", "v1"}, "lobby=v1", ""},
        {{"--bundle", "Kalvo"}, "bundle=Kalvo", ""},
        {{"--bundle", "kalvo"}, "", "--bundle kalvo is not an edition name"},
        {{"--lobby", "v2"}, "", ""},
        {{"--lobby", "V1"}, "", "--lobby V1 is not v1 or v2"},
        {{"--play", "/nonexistent/play.json"},
         "",
         "--play /nonexistent/play.json is a bad play: cannot be read"},

        {{"--api-url"}, "", "--api-url needs a value"},
        {{"--exit-after-startup", "--run-seconds"}, "", "--run-seconds needs a value"},
        {{"--log-channels"}, "", "--log-channels needs a value"},
        {{"--api-url", "ftp://127.0.0.1"},
         "",
         "--api-url ftp://127.0.0.1 is not an http or https URL"},
        {{"--cdn-url", "http://"}, "", "--cdn-url http:// is not an http or https URL"},
        {{"--static-url", "127.0.0.1/static/"},
         "",
         "--static-url 127.0.0.1/static/ is not an http or https URL"},
        // A flag where the value should be is a missing value, not a value.
        {{"--data-dir", "--exit-after-startup"}, "", "--data-dir needs a value"},
        {{"--run-seconds", "0"}, "", "--run-seconds 0 is not a positive number of seconds"},
        {{"--run-seconds", "-3"}, "", "--run-seconds -3 is not a positive number of seconds"},
        {{"--run-seconds", "5s"}, "", "--run-seconds 5s is not a positive number of seconds"},
        {{"--run-seconds", ""}, "", "--run-seconds  is not a positive number of seconds"},
        {{"--run-seconds", "nan"}, "", "--run-seconds nan is not a positive number of seconds"},
        {{"--run-seconds", "inf"}, "", "--run-seconds inf is not a positive number of seconds"},
        {{"--run-seconds", "1e8"}, "", "--run-seconds 1e8 is not a positive number of seconds"},
        {{"--buy", "499"}, "buy=499/paid", ""},
        {{"--buy", "299", "--store-answer", "none"}, "buy=299/none", ""},
        {{"--tap", "BuyButton", "--store-answer", "declined"},
         "step={\"tap\":\"BuyButton\"} answer=declined",
         ""},
        {{"--buy", "0"}, "", "--buy 0 is not a price point (1 to 999999)"},
        {{"--buy", "4.99"}, "", "--buy 4.99 is not a price point (1 to 999999)"},
        {{"--buy", "499", "--store-answer", "maybe"},
         "",
         "--store-answer maybe is not paid, cancelled, declined, deferred or none"},
        {{"--watch-video", "watched"}, "video=watched", ""},
        {{"--watch-video", "failed"}, "video=failed", ""},
        {{"--watch-video", "skipped"},
         "",
         "--watch-video skipped is not watched, closed or failed"},
        {{"--ad-answer", "watched"}, "", ""},
        {{"--ad-answer", "closed"}, "ads=1", ""},
        {{"--ad-answer", "failed"}, "ads=2", ""},
        {{"--ad-answer", "none"}, "", "--ad-answer none is not watched, closed or failed"},
        {{"--verbose"}, "", "unknown flag --verbose"},
        {{"--exit-after-startup", "lobby"}, "", "unknown flag lobby"},
        {{"--api-url", "http://a", "--api-url=http://b"}, "", "unknown flag --api-url=http://b"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& argument : c.arguments) {
            // The brackets keep an empty argument visible: the row with "" for --run-seconds is
            // traced as " [--run-seconds] []".
            line += " [" + argument + "]";
        }
        // The trace lasts until the end of this pass of the loop, so a failure in either check
        // below names its own command line and no other.
        SCOPED_TRACE("command line:" + line);
        const auto parsed = ClientOptions::Parse(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        // What the options hold after an error is not compared, so rows that expect an error leave
        // their options text empty.
        if (c.error.empty()) {
            EXPECT_EQ(Describe(parsed.options), c.options);
        }
    }
}

// Only a window, a screenshot or a play that takes one needs the renderer (the headless client
// then continues in the display client).
TEST(ClientOptionsTest, NeedsDisplayForAWindowOrAPicture) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    const auto shot = (folder / "needs-display-shot-play.json").string();
    const auto noShot = (folder / "needs-display-plain-play.json").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file. Parse opens the same path further down and would otherwise risk reading an empty or
    // partial play.
    std::ofstream(shot) << R"([{"wait": 1}, {"screenshot": "lobby.png"}])";
    // Holds a wait, a tap and a list step, to show that having a play is not enough: only its
    // screenshot step asks for the display.
    std::ofstream(noShot) << R"([{"wait": 1}, {"tap": "Ok"}, {"list": {}}])";
    struct Case {
        std::vector<std::string> arguments;
        bool needsDisplay;
    };
    // The last row puts the plain play before the one with a picture, so the answer has to come
    // from the steps of both files and not just the first. "--window --headless" shows that the
    // later flag decides.
    const Case cases[] = {
        {{}, false},
        {{"--exit-after-startup", "--run-seconds", "5"}, false},
        {{"--window"}, true},
        {{"--window", "--headless"}, false},
        {{"--screenshot", "a.png"}, true},
        {{"--tap", "Ok"}, false},
        {{"--play", noShot}, false},
        {{"--play", shot}, true},
        {{"--play", noShot, "--play", shot}, true},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& argument : c.arguments) {
            line += " " + argument;
        }
        SCOPED_TRACE("command line:" + line);
        const auto parsed = ClientOptions::Parse(c.arguments);
        // Stops the whole test at the first line that does not parse, since NeedsDisplay() would
        // then be judged on options that were never completely read.
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.NeedsDisplay(), c.needsDisplay);
    }
}

// Tries the three kinds of path: a file that exists, a path with nothing there, and a folder. The
// path is checked during parsing, so a bad one shows up as a parse error.
TEST(ClientOptionsTest, APickedImageMustBeAFile) {
    // Points at a real picture in the source tree; moving or renaming it makes the first two
    // checks fail.
    const std::string photo = std::string(CASINO_SOURCE_DIR) + "/docs/scripts-run.png";
    const auto good = ClientOptions::Parse({"--pick-image", photo});
    EXPECT_EQ(good.error, "");
    // Compares an optional with a string, so an option that was left unset also fails here.
    EXPECT_EQ(good.options.pickImage, photo);
    EXPECT_EQ(ClientOptions::Parse({"--pick-image", "/no/such/photo.png"}).error,
              "--pick-image /no/such/photo.png is not a file");
    // The folder does exist, which shows that mere existence is not enough and that a regular file
    // is required.
    EXPECT_EQ(ClientOptions::Parse({"--pick-image", std::string(CASINO_SOURCE_DIR)}).error,
              "--pick-image " + std::string(CASINO_SOURCE_DIR) + " is not a file");
}

// Looks for each flag together with its placeholder, so "--screenshot FILE" cannot be satisfied by
// the text of "--screenshot-after S". The last two entries are the exit code texts, which must
// appear with exactly this wording.
TEST(ClientOptionsTest, UsageNamesEveryFlagAndTheExitCodes) {
    const std::string usage = ClientOptions::Usage();
    for (const char* flag : {"--api-url URL",
                             "--cdn-url URL",
                             "--static-url URL",
                             "--web-url URL",
                             "--store-settle",
                             "--pick-image FILE",
                             "--data-dir DIR",
                             "--env NAME",
                             "--bundle NAME",
                             "--deep-link URL",
                             "--sign-in ANSWER",
                             "--lobby VERSION",
                             "--exit-after-startup",
                             "--run-seconds N",
                             "--log-channels LIST",
                             "--headless",
                             "--window",
                             "--screenshot FILE",
                             "--screenshot-after S",
                             "--play FILE",
                             "--tap NAME",
                             "--buy POINT",
                             "--store-answer ANSWER",
                             "--watch-video ANSWER",
                             "--help",
                             "0 start-up completed, 3 stopped at a popup, 2 bad flags",
                             "4 a scripted step failed"}) {
        // The search does not stop at the first miss; every absent text is reported with its own
        // name.
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    // A null value removes the variable, while "" leaves it set but empty. The tests below need
    // both states.
    void Set(const char* name, const char* value) {
        // Only the first call for a name records the old value. With Set("HOME", "/a") followed by
        // Set("HOME", "/b"), saving again would keep "/a" and the destructor would restore that
        // instead of the original.
        if (!_saved.count(name)) {
            const char* old = std::getenv(name);
            // Copies the text before the variable is changed, because the pointer from getenv may
            // not survive a later setenv or unsetenv. An unset variable is kept as nullopt, apart
            // from one set to "".
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            // The final 1 asks for overwriting; with 0 a variable that already exists would keep
            // its old value.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early. The
    // environment belongs to the whole process, so without this later tests would see the changed
    // values.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // The value each touched variable had before the first Set; nullopt means it was unset and has
    // to be removed again.
    std::map<std::string, std::optional<std::string>> _saved;
};

// Checks the fallback chain: XDG_DATA_HOME, then .local/share under HOME, then "casino-data" in
// the current folder. An empty variable counts the same as an unset one, so the second and third
// rows expect the same path.
TEST(ClientOptionsTest, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/xdg", "/home/ann", "/xdg/casino-client"},
        {"", "/home/ann", "/home/ann/.local/share/casino-client"},
        {nullptr, "/home/ann", "/home/ann/.local/share/casino-client"},
        {nullptr, "", std::filesystem::current_path() / "casino-data"},
        {nullptr, nullptr, std::filesystem::current_path() / "casino-data"},
    };
    for (const auto& c : cases) {
        // Building a std::string from a null pointer is undefined, so unset variables are replaced
        // by "(unset)" before they are joined to the text.
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        // Declared inside the loop so that each row's changes are undone before the next row
        // starts, and ahead of the checks so that they run under the changed values.
        ScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        EXPECT_EQ(ClientOptions::DefaultDataDir(), c.expected);
        // An empty command line must take over the same folder, so the default has to be worked
        // out at the time of the call and not once per process.
        EXPECT_EQ(ClientOptions::Parse({}).options.dataDir, c.expected);
        // A given folder wins over both variables and is taken as it is, without "casino-client"
        // appended.
        EXPECT_EQ(ClientOptions::Parse({"--data-dir", "/d"}).options.dataDir, "/d");
    }
}

}  // namespace
