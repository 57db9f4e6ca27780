#pragma once

// BackendSim runs the local backend emulator (tools/backend-sim/server.js) as a child
// process for one test or fixture, on a free loopback port.
//
// Use it where a test needs a real HTTP or Socket.IO peer:
//
//   testsupport::BackendSim sim;                       // starts node, waits for its port
//   sim.Script(R"({"heartbeat": [{"drop": "close"}]})");
//   sim.Scenario("maintenance");                       // every "init" answers status 406
//   ... point the client at sim.BaseUrl() and step the loop ...
//   EXPECT_NE(sim.Log().find("\"path\":\"/heartbeat\""), std::string::npos);
//
// Rules:
// - The constructor blocks until the emulator printed its port (at most 10 s) and throws
//   std::runtime_error with the cause (node missing, npm packages missing, node's stderr)
//   when it does not start.
// - The destructor stops the emulator (stdin closed and SIGTERM, SIGKILL after 3 s). The
//   emulator also stops by itself when this process dies, because its stdin pipe closes.
// - The helpers are blocking, single-threaded and talk plain HTTP/1.1 over a POSIX socket;
//   they are meant for test set-up and checks, not for the code under test.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One answer of the plain client. When no HTTP answer arrived, status is 0 and error says
// why: "closed" (the server ended the connection without answering), "reset" (RST),
// "timeout", or a system error text.
struct SimHttpResponse {
    int status = 0;
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    // The first value of the header with this name (any case), or an empty text.
    std::string Header(const std::string& name) const;
};

class BackendSim {
public:
    // extraArgs go to server.js after "--port 0" (for example "--ping-interval", "200").
    // "--port" and "--host" are refused: the emulator always takes a free loopback port.
    // clockSpeed above 1 runs the emulator's time and timers that much faster, from the origin
    // of the process's FastClocks ("--clock-speed", "--clock-origin-ms", refused in extraArgs).
    explicit BackendSim(std::vector<std::string> extraArgs = {}, double clockSpeed = 1);
    ~BackendSim();

    BackendSim(const BackendSim&) = delete;
    BackendSim& operator=(const BackendSim&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT" (no trailing slash).
    std::string BaseUrl() const;
    // "ws://127.0.0.1:PORT/socket.io/", the main socket's address form.
    std::string SocketUrl() const;

    // Plain HTTP/1.1 exchange (Connection: close). path starts with "/". Never throws for
    // transport failures; see SimHttpResponse.
    SimHttpResponse Request(const std::string& method, const std::string& path,
                            const std::string& body = {}, int timeoutMs = 10000) const;
    SimHttpResponse Post(const std::string& path, const std::string& jsonBody) const;
    SimHttpResponse Get(const std::string& path) const;

    // Control endpoints. Each throws std::runtime_error unless the emulator answers 200.
    void Script(const std::string& scriptJson) const;     // POST /__sim/script
    std::string Log() const;                              // GET /__sim/log, the JSON list
    std::string SocketLog() const;                        // GET /__sim/socketlog
    std::string Clients() const;                          // GET /__sim/clients
    std::string Push(const std::string& pushJson) const;  // POST /__sim/push, answer body
    std::string Disconnect(const std::string& userId) const;
    std::string Stream(const std::string& streamJson) const;  // POST /__sim/stream, 120 s
    void Reset() const;                                       // POST /__sim/reset
    // POST /__sim/scenario: the start-up failure scenario from now on ("default",
    // "init-fails-once", "init-fails", "maintenance", "expired-session", "deleted-account",
    // "banned", "heartbeat-error"; see the emulator's README). An unknown name throws and
    // leaves the scenario as it was. Reset() goes back to the one given by "--scenario".
    void Scenario(const std::string& name) const;

    // What the emulator wrote to stderr so far (empty unless something went wrong or
    // "--verbose" was passed).
    std::string StderrText() const;

private:
    std::string Control(const std::string& method, const std::string& path, const std::string& body,
                        int timeoutMs = 10000) const;
    void Stop();

    int pid_ = -1;
    int stdinFd_ = -1;
    int stderrFd_ = -1;
    int port_ = 0;
};

// body as a JSON string literal, quotes included.
std::string JsonQuote(const std::string& text);

}  // namespace testsupport
