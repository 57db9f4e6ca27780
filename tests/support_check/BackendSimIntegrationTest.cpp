/*
 * Drives the emulator process through its launcher and checks what the other integration tests
 * lean on: plain and scripted answers, scenarios, socket pushes, large bodies, and the process's
 * start and end. The fixture's tests share one emulator and reset it before each test, while the
 * launcher tests start their own because they watch it fail or stop. Answers are judged by the
 * HTTP status, the transport error and the status inside the JSON envelope, which can differ from
 * one another.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "support/BackendSim.h"

namespace {

using nlohmann::json;
using testsupport::BackendSim;
using testsupport::SimHttpResponse;

// Starting an emulator once for the suite means that state could leak from test to test. Reset()
// before each one prevents that, and the exact log sizes expected below depend on it.
class BackendSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sim_ = std::make_unique<BackendSim>(); }
    // Stops the emulator when the suite ends instead of leaving it to the destruction of statics
    // at process exit.
    static void TearDownTestSuite() { sim_.reset(); }
    void SetUp() override { sim_->Reset(); }

    static std::unique_ptr<BackendSim> sim_;
};

std::unique_ptr<BackendSim> BackendSimTest::sim_;

TEST_F(BackendSimTest, EchoAnswersTheBodyAndIsLogged) {
    const std::string body = R"({"deviceId":"d-1","n":[1,2],"s":"x\"y"})";
    const SimHttpResponse response = sim_->Post("/echo", body);

    ASSERT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    // The sent text is spliced into the expected envelope unchanged, so the echo has to return the
    // same JSON value under "r". Both sides are parsed, so spacing and key order do not matter.
    EXPECT_EQ(json::parse(response.body), json::parse(R"({"status":200,"r":)" + body + "}"));

    const json log = json::parse(sim_->Log());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["method"], "POST");
    EXPECT_EQ(log[0]["path"], "/echo");
    // The log keeps the body twice: as the exact text received, here with its escaped quote, and
    // parsed under "json".
    EXPECT_EQ(log[0]["body"], body);
    EXPECT_EQ(log[0]["json"], json::parse(body));
    EXPECT_EQ(log[0]["headers"]["content-type"], "application/json");
}

TEST_F(BackendSimTest, UnknownPathIsAnEnvelopeError) {
    const SimHttpResponse response = sim_->Post("/no/such/path", "{}");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(json::parse(response.body)["errors"][0]["code"], 404);
}

TEST_F(BackendSimTest, ScriptedAnswersAreTakenInOrderThenTheHandlerAnswers) {
    sim_->Script(R"({"echo": [
        {"drop": "close"},
        {"drop": "reset"},
        {"body": "{broken", "httpStatus": 503},
        {"status": 406}
    ]})");

    struct Expected {
        int status;
        const char* error;
        const char* body;
    };
    // A dropped connection has no HTTP status, hence 0 and an error word. The third answer is sent
    // raw with its own HTTP status, while a bare "status" becomes an envelope over HTTP 200. The
    // fifth request finds the script used up and reaches the normal handler.
    const Expected table[] = {
        {0, "closed", ""},
        {0, "reset", ""},
        {503, "", "{broken"},
        {200, "", R"({"status":406})"},
        {200, "", R"({"status":200,"r":{}})"},
    };
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE("answer " + std::to_string(i));
        const SimHttpResponse response = sim_->Post("/echo", "{}");
        EXPECT_EQ(response.status, table[i].status);
        EXPECT_EQ(response.error, table[i].error);
        EXPECT_EQ(response.body, table[i].body);
    }
    // Dropped requests count too: all five have to be in the log.
    EXPECT_EQ(json::parse(sim_->Log()).size(), std::size(table));
}

TEST_F(BackendSimTest, BadScriptIsRefused) {
    EXPECT_THROW(sim_->Script(R"({"echo": [{"drop": "sometimes"}]})"), std::runtime_error);
    // A refused script leaves nothing behind, so the path still answers normally.
    EXPECT_EQ(sim_->Post("/echo", "{}").status, 200);
}

TEST_F(BackendSimTest, ScenarioHoldsUntilChangedOrReset) {
    const std::string init =
        R"({"locale":"en_GB","type":"android","version":"1.0.0","store":"en"})";
    // Gives the HTTP status and the envelope's status as a pair, because maintenance arrives as
    // HTTP 200 with 406 inside, while a failing init is 500 in both.
    const auto initStatus = [&] {
        const SimHttpResponse response = sim_->Post("/init", init);
        return std::pair(response.status, json::parse(response.body)["status"].get<int>());
    };
    sim_->Scenario("maintenance");
    EXPECT_EQ(initStatus(), std::pair(200, 406));
    EXPECT_THROW(sim_->Scenario("no-such-scenario"), std::runtime_error);
    // The unknown name was refused without disturbing the scenario already set.
    EXPECT_EQ(initStatus(), std::pair(200, 406));
    sim_->Scenario("init-fails-once");
    EXPECT_EQ(initStatus(), std::pair(500, 500));
    EXPECT_EQ(initStatus(), std::pair(200, 200));
    // Set but not queried, so that the 200 after the reset can only come from the reset having
    // dropped it.
    sim_->Scenario("init-fails");
    sim_->Reset();  // back to the scenario of the command line: none given, so "default"
    EXPECT_EQ(initStatus(), std::pair(200, 200));
}

TEST_F(BackendSimTest, PushToUserWithoutClientDeliversNothing) {
    const json answer =
        json::parse(sim_->Push(R"({"userId": "nobody", "event": "message", "args": [{"s": "suite"}],
                       "binary": ["AQI="]})"));
    // With no socket client connected, both counts are zero and both lists are empty instead of an
    // error, and the server goes on answering.
    EXPECT_EQ(answer["r"]["delivered"], 0);
    EXPECT_EQ(json::parse(sim_->Disconnect("nobody"))["r"]["disconnected"], 0);
    EXPECT_EQ(json::parse(sim_->Clients()), json::array());
    EXPECT_EQ(json::parse(sim_->SocketLog()), json::array());
    EXPECT_EQ(sim_->Post("/echo", "{}").status, 200);
}

// Both framings of a large answer: with Content-Length and chunked.
TEST_F(BackendSimTest, LargeBodiesArriveWhole) {
    for (const char* path : {"/__sim/bytes?n=300000", "/__sim/bytes?n=300000&chunked=1"}) {
        SCOPED_TRACE(path);
        const SimHttpResponse response = sim_->Get(path);
        ASSERT_EQ(response.status, 200);
        ASSERT_EQ(response.body.size(), 300000u);
        size_t wrong = 0;
        for (size_t i = 0; i < response.body.size(); ++i) {
            // Byte i has to be i modulo 251, so index 250 holds 250 and index 251 holds 0. A lost
            // block of 4096 bytes would shift the pattern by 80 and show up here. Counting the
            // mismatches gives one failure instead of thousands.
            wrong += static_cast<unsigned char>(response.body[i]) != i % 251;
        }
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(BackendSimLauncherTest, StartFailureNamesTheCause) {
    try {
        BackendSim sim({"--no-such-flag"});
        FAIL() << "the emulator started with an unknown flag";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("unknown flag \"--no-such-flag\""),
                  std::string::npos)
            << error.what();
    }
    // The port is refused by the launcher itself, with a different exception type from that of a
    // failed start.
    EXPECT_THROW(BackendSim({"--port", "8080"}), std::invalid_argument);
}

// Tells whether something listens on the loopback port: a completed connect is enough, no data is
// exchanged and the socket is closed at once.
bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

TEST(BackendSimLauncherTest, DestructorStopsTheEmulator) {
    int port = 0;
    {
        BackendSim sim({"--ping-interval", "100"});
        port = sim.Port();
        ASSERT_EQ(sim.Get("/cdn/sample.txt").body, "Sample file of the emulated CDN.\n");
        // Shows that the port was open before the scope ended, which gives the refusal after it
        // its meaning.
        ASSERT_TRUE(Accepts(port));
    }
    EXPECT_FALSE(Accepts(port));
}

// A test process that dies without running destructors must not leave the emulator behind:
// its stdin pipe closes and it stops by itself.
TEST(BackendSimLauncherTest, EmulatorStopsWhenItsParentDies) {
    // Carries the emulator's port number from the forked child back to this process.
    int portPipe[2];
    ASSERT_EQ(pipe(portPipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(portPipe[0]);
        int childPort = 0;
        try {
            // Leaked on purpose: the process ends without destructors, as in a crash.
            childPort = (new BackendSim())->Port();
        } catch (...) {
            // A port of 0 tells the parent that the start failed; its check for a positive port
            // then ends the test.
            childPort = 0;
        }
        const ssize_t written = write(portPipe[1], &childPort, sizeof childPort);
        // _exit skips destructors and exit handlers, so the child neither stops its emulator nor
        // runs the test program's own shutdown a second time.
        _exit(written == sizeof childPort ? 0 : 1);
    }
    // While this process held a write end, its read could not see end of file if the child died
    // before writing.
    close(portPipe[1]);
    int port = 0;
    const ssize_t got = read(portPipe[0], &port, sizeof port);
    close(portPipe[0]);
    int status = 0;
    // After this the child is surely gone. The assertions wait until the pipe is closed and the
    // child reaped, so a failure leaves neither behind.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof port));
    ASSERT_GT(port, 0);

    // The emulator notices the closed pipe in its own time, so the port is polled every 20 ms for
    // up to 5 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool accepting = Accepts(port);
    while (accepting && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        accepting = Accepts(port);
    }
    EXPECT_FALSE(accepting) << "the emulator on port " << port << " outlived its parent";
}

}  // namespace
