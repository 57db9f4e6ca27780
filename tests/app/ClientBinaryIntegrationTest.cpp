// The casino-client binary itself against the backend emulator: a start-up that completes
// exits 0 after the player saw the full loading bar and the loading screen go; maintenance
// and the other popups that wait for the player stop with exit code 3; bad flags exit 2 with
// the usage text.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "platform/content/ImageDecoder.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "support/TimeScale.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A run that outlives this is killed; the sanitizer build's clients get longer.
Clock::duration RunLimit(double seconds = 60) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(seconds * testsupport::TimeScale()));
}

struct ClientRun {
    int exitCode = -1;  // -1 when the process did not exit by itself
    std::string signal;
    bool timedOut = false;
    std::string out;
    std::string err;

    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    bool HasLine(const std::string& line) const {
        for (const auto& each : OutLines()) {
            if (each == line) {
                return true;
            }
        }
        return false;
    }
    bool HasLineStarting(const std::string& prefix) const {
        for (const auto& each : OutLines()) {
            if (each.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    // Enough of the run to tell what went wrong.
    std::string Summary() const {
        return "exit code " + std::to_string(exitCode) + (signal.empty() ? "" : ", " + signal) +
               (timedOut ? ", killed at the deadline" : "") + "\n--- stdout\n" + out +
               "--- stderr\n" + err;
    }
};

void Drain(int& fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        close(fd);
        fd = -1;
    }
}

// Looks at a running client after each read of its output; true ends the run (SIGTERM).
using Watch = std::function<bool(pid_t pid, const ClientRun& sofar)>;

// Starts casino-client with the arguments, stdin on /dev/null, and reads its stdout and
// stderr until both close; kills it when it outlives the limit.
ClientRun RunClientBinary(const std::vector<std::string>& arguments, const Watch& watch = {}) {
    ClientRun run;
    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    std::vector<std::string> argv = {CASINO_CLIENT_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (auto& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        ADD_FAILURE() << "posix_spawn " << argv[0] << ": " << std::strerror(spawned);
        return run;
    }

    int fds[2] = {outPipe[0], errPipe[0]};
    std::string* sinks[2] = {&run.out, &run.err};
    const auto deadline = Clock::now() + RunLimit();
    int status = 0;
    bool reaped = false;
    bool ended = false;
    while (!reaped) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        pollfd polled[2];
        nfds_t count = 0;
        for (int fd : fds) {
            if (fd >= 0) {
                polled[count++] = pollfd{fd, POLLIN, 0};
            }
        }
        // With both pipes closed, wake now and then to see whether the process has gone.
        const int timeout = count ? static_cast<int>(left) : std::min<int>(20, left);
        if (poll(polled, count, timeout) < 0 && errno != EINTR) {
            ADD_FAILURE() << "poll: " << std::strerror(errno);
            break;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (polled[i].revents == 0) {
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                if (fds[k] == polled[i].fd) {
                    Drain(fds[k], *sinks[k]);
                }
            }
        }
        if (watch && !ended && watch(pid, run)) {
            ended = true;
            kill(pid, SIGTERM);
        }
        if (fds[0] < 0 && fds[1] < 0) {
            reaped = waitpid(pid, &status, WNOHANG) == pid;
        }
    }
    for (int fd : fds) {
        if (fd >= 0) {
            close(fd);
        }
    }
    if (WIFEXITED(status) && !run.timedOut) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = std::string("signal ") + strsignal(WTERMSIG(status));
    }
    return run;
}

// A fresh data folder per run, so every start-up is a first start.
using DataDir = testsupport::TempDir;

std::vector<std::string> StartUpArguments(const testsupport::BackendSim& sim, const DataDir& data) {
    const std::string url = sim.BaseUrl();
    return {
        "--api-url",      url,          "--cdn-url",        url + "/cdn",          "--static-url",
        url + "/static/", "--data-dir", data.path.string(), "--exit-after-startup"};
}

TEST(ClientBinaryIntegrationTest, AStartUpThatCompletesExitsZero) {
    testsupport::BackendSim sim;
    DataDir data;
    const ClientRun run = RunClientBinary(StartUpArguments(sim, data));
    EXPECT_EQ(run.exitCode, 0) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [startup] Complete")) << run.Summary();
    EXPECT_TRUE(run.HasLineStarting("Log: [player] Loading bar 100% | ")) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] Loading screen gone")) << run.Summary();
    // The client reached the emulator it was pointed at.
    EXPECT_NE(sim.Log().find("\"path\":\"/init\""), std::string::npos);
}

TEST(ClientBinaryIntegrationTest, ADevelopmentRunShowsTheAvatarWithItsHatFromTheEmulator) {
    testsupport::BackendSim sim;
    DataDir data;
    const std::string url = sim.BaseUrl();
    auto arguments = StartUpArguments(sim, data);
    arguments.back() = "--run-seconds";
    arguments.insert(arguments.end(), {"6", "--web-url", url});
    const ClientRun run = RunClientBinary(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.Summary();
    EXPECT_TRUE(run.HasLineStarting("Log: [remoteAsset] Loaded from Web: " + url + "/avatars/"))
        << run.Summary();
    // The pack of the build's target player, not of a folder this platform has none of.
    EXPECT_TRUE(
        run.HasLine("Log: [dlc-manager] Loaded Bundle 'avatar-cosmetics/hat-cowboy' from web or "
                    "cache (v1-0-0, revision 1)."))
        << run.Summary();
    for (const auto& line : run.OutLines()) {
        EXPECT_EQ(line.find("127.0.0.1:0/"), std::string::npos) << line;
        EXPECT_EQ(line.find("not supported by the DLCManager"), std::string::npos) << line;
    }
}

// Commands of the README with what it says they show: each runs as written there, against
// the emulator scripts/run starts, and its effect is in the run's output or the emulator's log.
struct ReadmeCommand {
    const char* name;
    const char* scenario;
    std::vector<std::string> arguments;  // after the hosts and the data folder
    std::vector<std::string> lines;      // the client prints each
    const char* request;                 // the emulator saw this path; "" none
};

void PrintTo(const ReadmeCommand& c, std::ostream* out) {
    *out << c.name;
}

class ReadmeCommands : public ::testing::TestWithParam<ReadmeCommand> {};

TEST_P(ReadmeCommands, ShowWhatTheReadmeSays) {
    const auto& c = GetParam();
    testsupport::BackendSim sim({"--scenario", c.scenario});
    DataDir data;
    auto arguments = StartUpArguments(sim, data);
    arguments.pop_back();  // scripts/run drops --exit-after-startup for these
    arguments.insert(arguments.end(), {"--web-url", sim.BaseUrl()});
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ClientRun run = RunClientBinary(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.Summary();
    for (const auto& line : c.lines) {
        EXPECT_TRUE(run.HasLineStarting(line)) << line << "\n" << run.Summary();
    }
    if (*c.request != '\0') {
        EXPECT_NE(sim.Log().find(std::string("\"path\":\"") + c.request + "\""), std::string::npos)
            << c.request;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readme, ReadmeCommands,
    ::testing::Values(
        ReadmeCommand{"newsletter",
                      "registered-player",
                      {"--lobby", "v1", "--tap", "MenuButton", "--tap", "NewsletterSetting",
                       "--run-seconds", "8"},
                      {},
                      "/user/setNewsletter"},
        ReadmeCommand{
            "settledPayment",
            "default",
            {"--buy", "499", "--store-answer", "deferred", "--store-settle", "--run-seconds", "12"},
            {"Log: [player] The bank settles the deferred payment: paid",
             "Log: [player] Purchase succeeded: offer_499_playstore"},
            "/purchase/playstore/close"},
        // Into a game and home by its button, the list dragged both ways, into
        // a game again and home by the back key.
        ReadmeCommand{"playerRoad",
                      "default",
                      {"--play", std::string(CASINO_SOURCE_DIR) + "/docs/player-road-play.json"},
                      {"Log: [player] Game page: ",
                       "Log: [player] Step 16: {\"timeout\":20,\"waitFor\":{"
                       "\"scene\":\"lobby/scenes/Lobby\"}}"},
                      "/play"},
        // Casts in the fishing view beside a game, reels in, collects, is offered the new rod
        // and buys it with fish.
        ReadmeCommand{"fishingPlay",
                      "default",
                      {"--play", std::string(CASINO_SOURCE_DIR) + "/docs/fishing-play.json"},
                      {"Log: [player] Opened popup fishnchips/scenes/collectscene",
                       "Log: [player] Opened popup fishnchips/scenes/NewRodPopUpScene",
                       "Log: [player] Fishing: pending | rod 2 | 0/6 | fish "},
                      "/fish-n-chips/user/rod/upgrade"},
        // Joins a random club, writes "Hello" in its chat and sees it come back.
        ReadmeCommand{
            "clubsPlay",
            "default",
            {"--lobby", "v1", "--play", std::string(CASINO_SOURCE_DIR) + "/docs/clubs-play.json"},
            {"Log: [player] Clubs: messages",
             "Log: [player] Club chat: 16 messages, 3 new | last: Guest 1001: Hello"},
            "/clubs/user/message/post"},
        ReadmeCommand{"clubSettings",
                      "default",
                      {"--lobby", "v1", "--tap", "MenuButton", "--tap", "ClubSettingsButton",
                       "--tap", "ShowUsernameToggle", "--run-seconds", "6"},
                      {"Log: [player] Opened popup clubs/scenes/ClubSettings"},
                      "/clubs/user/settings/set"},
        // The suitcase feature teaser of a player still collecting opens the info scene.
        ReadmeCommand{"suitcaseInfo",
                      "suitcase",
                      {"--lobby", "v1", "--run-seconds", "30", "--play",
                       std::string(CASINO_SOURCE_DIR) + "/docs/suitcase-play.json"},
                      {"Log: [player] Suitcase: 3/10 collected",
                       "Log: [player] Opened overlay richspoils/Scenes/InfoScene"},
                      "/brastow/userInit"},
        // A whole suitcase game: lock, three picks, a rejected offer, two picks, the taken
        // offer and the claim (within the run limit, not the README's 90 s).
        ReadmeCommand{"suitcaseGame",
                      "suitcase-ready",
                      {"--lobby", "v1", "--run-seconds", "50", "--play",
                       std::string(CASINO_SOURCE_DIR) + "/docs/suitcase-game-play.json"},
                      {"Log: [player] Opened overlay richspoils/Scenes/GameScene",
                       "Log: [player] Suitcase: locked 0",
                       "Log: [player] Suitcase: collect view | round 2 | pick 2",
                       "Log: [player] Suitcase: offer ", "Log: [player] Suitcase: claimed "},
                      "/brastow/claim"},
        // The dice board from the feature bar: three throws, two reward popups, out of throws,
        // one bought.
        ReadmeCommand{"diceBoardPlay",
                      "dice-board",
                      {"--lobby", "v1", "--play",
                       std::string(CASINO_SOURCE_DIR) + "/docs/dice-board-play.json"},
                      {"Log: [player] Opened overlay treasurequest/Scenes/GameScene",
                       "Log: [player] Dice board: rolled 0 + 2 | path 1 2 3",
                       "Log: [player] Dice board: rewards Both | 5 000 chips, xp-booster",
                       "Log: [player] Opened popup treasurequest/Scenes/NoDiceLayer",
                       "Log: [player] Dice board: stage 1 | field 12 | 1 throws | 52%"},
                      "/board-game2/game/dice/roll/buy"},
        // One throw onto the treasure: its rewards, the next stage.
        ReadmeCommand{"diceBoardTreasure",
                      "dice-board-treasure",
                      {"--lobby", "v1", "--play",
                       std::string(CASINO_SOURCE_DIR) + "/docs/dice-board-treasure-play.json"},
                      {"Log: [player] Opened popup treasurequest/Scenes/FinalRewardLayer",
                       "Log: [player] Opened popup treasurequest/Scenes/NextStageLayer",
                       "Log: [player] Dice board: stage 2 | field 0 | 2 throws | 0%"},
                      "/board-game2/game/run"},
        // The penthouse beside a game: the floor loads, rounds reach the target, play on.
        ReadmeCommand{
            "penthousePlay",
            "penthouse-rounds",
            {"--play", std::string(CASINO_SOURCE_DIR) + "/docs/penthouse-play.json"},
            {"Log: [player] Penthouse: floor 000 | ", "Log: [player] Penthouse: level completed",
             "Log: [player] Penthouse: floor 001 | "},
            "/penthouse-party/playOn"},
        ReadmeCommand{"searchTyping",
                      "default",
                      {"--lobby", "v1", "--tap", "MenuButton", "--tap", "SearchButton", "--play",
                       std::string(CASINO_SOURCE_DIR) + "/docs/search-play.json"},
                      {"Log: [player] Search 'ST': "},
                      ""},
        // A bingo round from the lobby teaser: the side view's play button, ten draws a second
        // apart, the five numbers of row 2 tapped, the collect; the run ends with the play.
        ReadmeCommand{
            "bingoRound",
            "bingo-quick",
            {"--lobby", "v1", "--play", std::string(CASINO_SOURCE_DIR) + "/docs/bingo-play.json"},
            {"Log: [player] Opened overlay blitzbingo/Scenes/Bingo",
             "Log: [player] Bingo: ball 12 | hits 0 | missed 0",
             "Log: [player] Bingo: bingo row 2 | collect 12 500"},
            "/bingo2/game/collect"},
        // The digging game's own socket feeds its state; its tab shows the map beside the game,
        // where a tile and the shovel dig it up.
        ReadmeCommand{
            "diggingPlay",
            "dinodigger",
            {"--lobby", "v1", "--play", std::string(CASINO_SOURCE_DIR) + "/docs/digging-play.json"},
            {"Log: [player] Digging: playing | stage 1/3 | shovels 2+1 | detectors 1",
             "Log: [player] Digging: playing | stage 1/3 | shovels 1+1 | detectors 1",
             "Log: [player] Digging: tile 2,5 dig", "Log: [player] Digging: tile 2,5 open"},
            "/competitions3/triggerGameAction"}),
    [](const auto& command) { return std::string(command.param.name); });

TEST(ClientBinaryIntegrationTest, MaintenanceStopsAtTheErrorPopupWithExitCodeThree) {
    testsupport::BackendSim sim;
    sim.Scenario("maintenance");
    DataDir data;
    const ClientRun run = RunClientBinary(StartUpArguments(sim, data));
    EXPECT_EQ(run.exitCode, 3) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] Opened popup common/scenes/Error")) << run.Summary();
    EXPECT_FALSE(run.HasLine("Log: [startup] Complete")) << run.Summary();
}

TEST(ClientBinaryIntegrationTest, ARunTimeShorterThanTheStartUpEndsWithExitCodeFive) {
    testsupport::BackendSim sim;
    DataDir data;
    auto arguments = StartUpArguments(sim, data);
    arguments.pop_back();  // --exit-after-startup
    arguments.insert(arguments.end(), {"--run-seconds", "0.5"});
    const ClientRun run = RunClientBinary(arguments);
    EXPECT_EQ(run.exitCode, 5) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] The run's 0.5 s ended before the start-up finished"))
        << run.Summary();
    EXPECT_EQ(run.out.find("Error: "), std::string::npos) << run.Summary();
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG of the screen's size that shows more than one colour.
void ExpectPicture(const std::filesystem::path& file) {
    std::string error;
    const auto picture = platform::content::DecodeImage(ReadBytes(file), &error);
    ASSERT_TRUE(picture) << file << ": " << error;
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    bool varied = false;
    for (std::size_t i = 4; i < picture->rgba.size() && !varied; i += 4) {
        varied = !std::equal(picture->rgba.begin() + i, picture->rgba.begin() + i + 4,
                             picture->rgba.begin());
    }
    EXPECT_TRUE(varied) << file << " is one colour";
}

TEST(ClientBinaryIntegrationTest, ScreenshotOfTheErrorPopupAtTheEndOfStartUp) {
    testsupport::BackendSim sim;
    sim.Scenario("maintenance");
    DataDir data;
    const auto shot = data.path / "popup.png";
    auto arguments = StartUpArguments(sim, data);
    arguments.insert(arguments.end(), {"--screenshot", shot.string()});
    const ClientRun run = RunClientBinary(arguments);
    EXPECT_EQ(run.exitCode, 3) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] Screenshot: " + shot.string())) << run.Summary();
    ExpectPicture(shot);
}

TEST(ClientBinaryIntegrationTest, APlayTapsThroughTheErrorPopupAndTakesAScreenshot) {
    testsupport::BackendSim sim;
    sim.Scenario("maintenance");
    DataDir data;
    const auto shot = data.path / "again.png";
    const auto play = data.path / "play.json";
    // The popup's button starts again (the loading screen's status shows); under maintenance
    // the popup comes back.
    std::ofstream(play) << R"([{"waitFor": {"scene": "common/scenes/Error"}},
        {"tap": "ContinueButton"},
        {"waitFor": {"text": "Loading Config"}, "timeout": 30},
        {"waitFor": {"text": "Please come back soon"}, "timeout": 30},
        {"screenshot": ")"
                        << shot.string() << R"("}])";
    auto arguments = StartUpArguments(sim, data);
    arguments.pop_back();  // a play ends the run itself
    arguments.insert(arguments.end(), {"--play", play.string()});
    const ClientRun run = RunClientBinary(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.Summary();
    EXPECT_TRUE(run.HasLine(R"(Log: [player] Step 2: {"tap":"ContinueButton"})")) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] Closed common/scenes/Error")) << run.Summary();
    EXPECT_TRUE(run.HasLine("Log: [player] Step 5: {\"screenshot\":\"" + shot.string() + "\"}"))
        << run.Summary();
    ExpectPicture(shot);

    std::ofstream(play) << R"([{"tap": "NoSuchButton", "timeout": 1}])";
    const ClientRun failed = RunClientBinary(arguments);
    EXPECT_EQ(failed.exitCode, 4) << failed.Summary();
    EXPECT_TRUE(
        failed.HasLine("Log: [player] Step 1 failed: no object NoSuchButton to tap "
                       "within 1 s"))
        << failed.Summary();
}

TEST(ClientBinaryIntegrationTest, WindowWithoutADisplayEndsWithExitCodeOne) {
    // No display, whatever the machine running the test has.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) {
            saved.emplace_back(name, value);
        }
        unsetenv(name);
    }
    DataDir data;
    const ClientRun run =
        RunClientBinary({"--window", "--data-dir", data.path.string(), "--api-url",
                         "http://127.0.0.1:9", "--run-seconds", "30"});
    for (const auto& [name, value] : saved) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    EXPECT_EQ(run.exitCode, 1) << run.Summary();
    EXPECT_TRUE(run.HasLineStarting("Error: casino-client: no display for --window: "))
        << run.Summary();
}

// The shared libraries a process has mapped.
std::set<std::string> MappedLibraries(pid_t pid) {
    std::set<std::string> libraries;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
            libraries.insert(line.substr(slash));
        }
    }
    return libraries;
}

// The headless client loads none of the window, audio and GUI libraries once it stands in the
// lobby; a screenshot run continues in the display client, which maps SDL2.
TEST(ClientBinaryIntegrationTest, OnlyAWindowOrAPictureLoadsTheDisplayLibraries) {
    const std::regex display(
        R"(/lib(SDL2|X11|xcb|wayland|pulse|asound|GL|EGL|vulkan|drm|gbm)[^/]*$)");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool display;
    };
    testsupport::BackendSim sim;
    DataDir data;
    const auto shot = (data.path / "later.png").string();
    const Case cases[] = {
        {"headless", {"--run-seconds", "120"}, false},
        {"screenshot",
         {"--screenshot", shot, "--screenshot-after", "120", "--run-seconds", "120"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arguments = StartUpArguments(sim, data);
        arguments.pop_back();  // --exit-after-startup: the run lasts until the watch ends it
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::set<std::string> libraries;
        const ClientRun run = RunClientBinary(arguments, [&](pid_t pid, const ClientRun& sofar) {
            if (!sofar.HasLineStarting("Log: [player] Loading bar 100% | ")) {
                return false;
            }
            libraries = MappedLibraries(pid);
            return true;
        });
        ASSERT_FALSE(libraries.empty()) << run.Summary();
        std::vector<std::string> shown;
        std::copy_if(libraries.begin(), libraries.end(), std::back_inserter(shown),
                     [&](const std::string& path) { return std::regex_search(path, display); });
        if (c.display) {
            EXPECT_FALSE(shown.empty()) << "no display library mapped";
        } else {
            EXPECT_TRUE(shown.empty()) << "mapped: " << shown.front();
        }
        EXPECT_FALSE(run.timedOut) << run.Summary();
    }
}

// A start-up that cannot go on without the player exits 3 and names the popup; one that goes
// on past a misbehaving host exits 0. Both well inside the run limit.
TEST(ClientBinaryIntegrationTest, ExitCodesOfMisbehavingHosts) {
    struct Case {
        std::string scenario;
        int exitCode;
        std::string line;
    };
    const Case cases[] = {
        {"catalog-missing", 0, "Log: [startup] Complete"},
        {"heartbeat-held", 3,
         "Log: [player] Start-up waits for the player at popup common/scenes/Error"},
        {"expired-on-validation", 3,
         "Log: [player] Start-up waits for the player at popup common/scenes/Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        testsupport::BackendSim sim;
        sim.Scenario(c.scenario);
        DataDir data;
        const auto start = Clock::now();
        const ClientRun run = RunClientBinary(StartUpArguments(sim, data));
        EXPECT_LT(Clock::now() - start, RunLimit(30));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.Summary();
        EXPECT_TRUE(run.HasLine(c.line)) << run.Summary();
        EXPECT_EQ(run.out.find("fire-and-forget"), std::string::npos) << run.Summary();
    }
}

TEST(ClientBinaryIntegrationTest, BadFlagsExitTwoWithTheUsageText) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;  // the line before the usage text; empty when none
    };
    const Case cases[] = {
        {{"--bogus"}, "casino-client: unknown flag --bogus\n"},
        {{"--exit-after-startup", "--api-url"}, "casino-client: --api-url needs a value\n"},
        {{"--run-seconds", "0"},
         "casino-client: --run-seconds 0 is not a positive number of seconds\n"},
        {{"--screenshot-after", "-2"},
         "casino-client: --screenshot-after -2 is not a number of seconds, 0 or more\n"},
        {{"--play", "/nonexistent/play.json"},
         "casino-client: --play /nonexistent/play.json is a bad play: cannot be read\n"},
        // Refused by the build settings, which log the reason themselves.
        {{"--env", "NoSuchEnvironment", "--exit-after-startup"},
         "casino-client: the build settings refused a flag's value (see the error line "
         "above)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ClientRun run = RunClientBinary(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.Summary();
        EXPECT_EQ(run.err, c.reason + app::ClientOptions::Usage());
    }
    // The refused environment's line lists the known ones.
    const ClientRun env = RunClientBinary({"--env", "NOPE"});
    EXPECT_NE(env.out.find("\"NOPE\" is unknown; known: LIVE, Staging1, Staging2"),
              std::string::npos)
        << env.Summary();
}

}  // namespace
