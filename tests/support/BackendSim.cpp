/*
 * Starts a Node child process that emulates the backend and talks to it over loopback HTTP. The
 * constructor spawns it with pipes on stdin and stdout, learns the port from its first output line
 * and throws if none comes. Afterwards Request opens one connection per exchange, collects bytes
 * until the server closes, and hands them to ParseResponse. Control builds on Request and turns a
 * failed exchange into an exception, and the control helpers go through it. Stop releases the
 * child and the descriptors, and serves both the destructor and the constructor's failure paths.
 */
#include "support/BackendSim.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/FastClock.h"
#include "support/SourcePaths.h"
#include "support/TimeScale.h"

extern char** environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Node starts in well under a second; beside a full suite it can take many.
constexpr double kStartSeconds = 20;
constexpr auto kStopGrace = std::chrono::seconds(3);

// The limit grows with TimeScale(): a scale of 3 gives 60 s. The constructor uses the same figure
// for its error text, so the message matches the wait.
double StartSeconds() {
    return kStartSeconds * TimeScale();
}

Clock::duration StartTimeout() {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(StartSeconds()));
}

std::string SimDir() {
    return std::string(CASINO_SOURCE_DIR) + "/tools/backend-sim";
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Clamped at 0 because poll takes a negative timeout as "wait for ever". A deadline that has
// passed thus still gives poll one look without blocking.
int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads up to the first newline of fd, waiting until deadline. Returns false on EOF or
// time-out; line then holds what arrived.
bool ReadLine(int fd, Clock::time_point deadline, std::string& line) {
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        const int ready = poll(&pfd, 1, RemainingMs(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char c = 0;
        // Reads one byte at a time so that nothing after the newline is consumed. The same
        // deadline covers the whole line, so slow single bytes cannot extend the wait.
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        if (c == '\n') {
            return true;
        }
        line.push_back(c);
    }
}

// The port from the emulator's first line {"port":N,"url":"..."}, or 0.
int ParsePort(const std::string& line) {
    const std::string key = "\"port\":";
    const auto at = line.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    const char* start = line.c_str() + at + key.size();
    char* end = nullptr;
    const long port = std::strtol(start, &end, 10);
    return (end != start && port > 0 && port <= 65535) ? static_cast<int>(port) : 0;
}

// Uses pread with its own offset because the child's stderr is a duplicate of this descriptor and
// shares its file position. A plain read or seek here would move the place where the child writes
// next. Each call therefore returns the full text from the beginning.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, offset);
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
}

// Waits for the child to exit until deadline; true when it was reaped.
bool WaitExit(int pid, Clock::time_point deadline, int* status) {
    for (;;) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so it counts as finished; status
        // is then left as the caller set it. The deadline is tested after this, so even an expired
        // one gets one check.
        if (done == pid || (done < 0 && errno == ECHILD)) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string DescribeExit(int status) {
    if (WIFEXITED(status)) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "signal " + std::to_string(WTERMSIG(status));
    }
    return "unknown status";
}

// Decodes a chunked body; false when it is malformed or cut short.
bool DecodeChunked(const std::string& raw, std::string& out) {
    size_t pos = 0;
    for (;;) {
        const auto lineEnd = raw.find("\r\n", pos);
        if (lineEnd == std::string::npos) {
            return false;
        }
        const std::string sizeText = raw.substr(pos, lineEnd - pos);
        char* end = nullptr;
        const unsigned long size = std::strtoul(sizeText.c_str(), &end, 16);
        if (end == sizeText.c_str()) {
            return false;
        }
        pos = lineEnd + 2;
        if (size == 0) {
            return true;
        }
        if (raw.size() < pos + size + 2) {
            return false;
        }
        out.append(raw, pos, size);
        pos += size + 2;
    }
}

// Splits a complete HTTP/1.1 answer into status, headers and body.
SimHttpResponse ParseResponse(const std::string& raw) {
    SimHttpResponse response;
    const auto headEnd = raw.find("\r\n\r\n");
    if (raw.compare(0, 5, "HTTP/") != 0 || headEnd == std::string::npos) {
        response.error = "malformed answer";
        return response;
    }
    const auto firstEnd = raw.find("\r\n");
    const auto space = raw.find(' ');
    if (space == std::string::npos || space > firstEnd) {
        response.error = "malformed status line";
        return response;
    }
    // For "HTTP/1.1 404 Not Found" the first space is at index 8, so the number is read from index
    // 9 and gives 404.
    response.status = std::atoi(raw.c_str() + space + 1);
    // The search for the line end cannot fail inside this loop, because the CRLF at headEnd also
    // ends the last header. With no headers firstEnd equals headEnd, so pos starts past it and the
    // loop is skipped.
    for (size_t pos = firstEnd + 2; pos < headEnd;) {
        const auto end = raw.find("\r\n", pos);
        const std::string line = raw.substr(pos, end - pos);
        pos = end + 2;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string value = line.substr(colon + 1);
        // For a blank value the first erase removes everything; the second then gets npos + 1,
        // which wraps to 0, and erases nothing more.
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        response.headers.emplace_back(Lower(line.substr(0, colon)), value);
    }
    const std::string rest = raw.substr(headEnd + 4);
    // Chunked coding is checked before Content-Length because, as in HTTP/1.1, it takes precedence
    // when both are present. With neither header, the body is whatever arrived before the close.
    if (Lower(response.Header("transfer-encoding")).find("chunked") != std::string::npos) {
        if (!DecodeChunked(rest, response.body)) {
            response.error = "truncated chunked body";
        }
        return response;
    }
    const std::string length = response.Header("content-length");
    if (!length.empty()) {
        const size_t expected = std::strtoul(length.c_str(), nullptr, 10);
        // A short body is still returned next to the error, with the status filled in, so callers
        // have to look at error as well as status.
        if (rest.size() < expected) {
            response.error = "truncated body";
        }
        response.body = rest.substr(0, expected);
        return response;
    }
    response.body = rest;
    return response;
}

// Owns one descriptor and closes it on every way out of a scope, including exceptions. It is not
// copyable, since two owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string SimHttpResponse::Header(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (const auto& [key, value] : headers) {
        if (key == wanted) {
            return value;
        }
    }
    return {};
}

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

BackendSim::BackendSim(std::vector<std::string> extraArgs, double clockSpeed) {
    for (const auto& arg : extraArgs) {
        if (arg == "--port" || arg == "--host") {
            throw std::invalid_argument("BackendSim: " + arg +
                                        " is fixed by the launcher (free loopback port)");
        }
        if (arg == "--clock-speed" || arg == "--clock-origin-ms") {
            throw std::invalid_argument("BackendSim: " + arg +
                                        " is fixed by the launcher (the clockSpeed argument)");
        }
    }
    // At normal speed neither clock option is passed. Otherwise both go together, so a speed of
    // 2.5 adds "--clock-speed 2.5" and the origin in milliseconds.
    if (clockSpeed != 1) {
        char speed[32];
        std::snprintf(speed, sizeof speed, "%g", clockSpeed);
        extraArgs.insert(extraArgs.end(), {"--clock-speed", speed, "--clock-origin-ms",
                                           std::to_string(ClockOriginUnixMs())});
    }
    const std::string dir = SimDir();
    if (!std::filesystem::exists(dir + "/node_modules/socket.io/package.json")) {
        throw std::runtime_error("BackendSim: " + dir +
                                 "/node_modules is missing; run scripts/setup (npm ci there)");
    }

    int stdinPipe[2] = {-1, -1};
    int stdoutPipe[2] = {-1, -1};
    // Close-on-exec keeps the original pipe ends out of spawned programs. Were the write end of
    // stdin inherited, closing it here would no longer give the emulator an end of file.
    if (pipe2(stdinPipe, O_CLOEXEC) != 0 || pipe2(stdoutPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("BackendSim: pipe failed: ") + std::strerror(errno));
    }
    char stderrPath[] = "/tmp/backend-sim-stderr-XXXXXX";
    stderrFd_ = mkostemp(stderrPath, O_CLOEXEC);
    if (stderrFd_ >= 0) {
        // Only the descriptors keep it alive, so nothing is left behind after a crash.
        unlink(stderrPath);
    }

    std::vector<std::string> args = {"node", dir + "/server.js", "--port", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& arg : args) {
        // argv points into the strings of args, so args must not be changed from here until the
        // spawn is done.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the target, so the child keeps just these standard streams of
    // the descriptors opened here.
    posix_spawn_file_actions_adddup2(&actions, stdinPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, stdoutPipe[1], STDOUT_FILENO);
    if (stderrFd_ >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stderrFd_, STDERR_FILENO);
    }
    pid_t pid = -1;
    const int spawnError = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends. With its own copy of the stdout write end open,
    // ReadLine would see no end of file when node dies and would wait out the full start time.
    close(stdinPipe[0]);
    close(stdoutPipe[1]);
    stdinFd_ = stdinPipe[1];
    const Fd stdoutFd(stdoutPipe[0]);
    if (spawnError != 0) {
        // A throwing constructor never runs the destructor, so the members opened so far are
        // released here by hand.
        Stop();
        throw std::runtime_error(std::string("BackendSim: cannot start node (is it on PATH?): ") +
                                 std::strerror(spawnError));
    }
    pid_ = pid;

    std::string line;
    const bool gotLine = ReadLine(stdoutFd.get(), Clock::now() + StartTimeout(), line);
    port_ = gotLine ? ParsePort(line) : 0;
    if (port_ == 0) {
        int status = 0;
        // End of file on stdout can come slightly before the process can be reaped. This short
        // wait lets the message give the exit status instead of a missing port line.
        const bool exited = WaitExit(pid_, Clock::now() + std::chrono::milliseconds(500), &status);
        std::string why =
            !gotLine && !exited
                ? "no port line within " + std::to_string(static_cast<int>(StartSeconds())) + " s"
            : exited ? "node stopped (" + DescribeExit(status) + ")"
                     : "unexpected first line \"" + line + "\"";
        // The process is already reaped, so its pid may be reused; clearing it stops Stop() from
        // signalling a stranger.
        if (exited) {
            pid_ = -1;
        }
        // Has to be read before Stop(), which closes stderrFd_.
        const std::string stderrText = StderrText();
        Stop();
        throw std::runtime_error("BackendSim: the emulator did not start: " + why +
                                 (stderrText.empty() ? "" : "; stderr: " + stderrText));
    }
}

BackendSim::~BackendSim() {
    Stop();
}

// Safe to repeat, because each member is reset once released. Stdin is closed first, then SIGTERM
// is sent; after the grace period SIGKILL, which cannot be caught, makes the final blocking
// waitpid end. That wait also leaves no zombie behind.
void BackendSim::Stop() {
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        kill(pid_, SIGTERM);
        if (!WaitExit(pid_, Clock::now() + kStopGrace, &status)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    if (stderrFd_ >= 0) {
        close(stderrFd_);
        stderrFd_ = -1;
    }
}

std::string BackendSim::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string BackendSim::SocketUrl() const {
    return "ws://127.0.0.1:" + std::to_string(port_) + "/socket.io/";
}

std::string BackendSim::StderrText() const {
    return stderrFd_ >= 0 ? ReadAll(stderrFd_) : std::string();
}

SimHttpResponse BackendSim::Request(const std::string& method, const std::string& path,
                                    const std::string& body, int timeoutMs) const {
    SimHttpResponse failed;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const Fd sock(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (sock.get() < 0) {
        failed.error = std::strerror(errno);
        return failed;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(sock.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        failed.error = std::strerror(errno);
        return failed;
    }

    std::string request = method + " " + path +
                          " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
                          "\r\nConnection: close\r\n";
    // An empty POST still sends "Content-Length: 0", so the server knows that no body follows.
    if (!body.empty() || method == "POST") {
        request +=
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n";
    }
    request += "\r\n" + body;

    const auto errorName = [](int error) -> std::string {
        return (error == ECONNRESET || error == EPIPE) ? "reset" : std::strerror(error);
    };
    for (size_t sent = 0; sent < request.size();) {
        pollfd pfd{sock.get(), POLLOUT, 0};
        if (poll(&pfd, 1, RemainingMs(deadline)) <= 0) {
            failed.error = "timeout";
            return failed;
        }
        const ssize_t n =
            send(sock.get(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed.error = errorName(errno);
            return failed;
        }
        sent += static_cast<size_t>(n);
    }

    std::string raw;
    char buffer[16384];
    for (;;) {
        pollfd pfd{sock.get(), POLLIN, 0};
        const int ready = poll(&pfd, 1, RemainingMs(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            failed.error = "timeout";
            return failed;
        }
        const ssize_t n = recv(sock.get(), buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed.error = errorName(errno);
            return failed;
        }
        // The request asks for "Connection: close", so end of stream marks the end of the answer.
        // A timeout or reset before that discards the bytes received so far.
        if (n == 0) {
            break;
        }
        raw.append(buffer, static_cast<size_t>(n));
    }
    if (raw.empty()) {
        failed.error = "closed";
        return failed;
    }
    return ParseResponse(raw);
}

SimHttpResponse BackendSim::Post(const std::string& path, const std::string& jsonBody) const {
    return Request("POST", path, jsonBody);
}

SimHttpResponse BackendSim::Get(const std::string& path) const {
    return Request("GET", path);
}

std::string BackendSim::Control(const std::string& method, const std::string& path,
                                const std::string& body, int timeoutMs) const {
    const SimHttpResponse response = Request(method, path, body, timeoutMs);
    // Both tests are needed: a 200 answer with a truncated body has a good status and a non-empty
    // error.
    if (response.status != 200 || !response.error.empty()) {
        throw std::runtime_error(
            "BackendSim: " + method + " " + path + " failed: " +
            (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error) +
            " " + response.body);
    }
    return response.body;
}

void BackendSim::Script(const std::string& scriptJson) const {
    Control("POST", "/__sim/script", scriptJson);
}

std::string BackendSim::Log() const {
    return Control("GET", "/__sim/log", {});
}

std::string BackendSim::SocketLog() const {
    return Control("GET", "/__sim/socketlog", {});
}

std::string BackendSim::Clients() const {
    return Control("GET", "/__sim/clients", {});
}

std::string BackendSim::Push(const std::string& pushJson) const {
    return Control("POST", "/__sim/push", pushJson);
}

std::string BackendSim::Disconnect(const std::string& userId) const {
    // Quoting keeps the body valid JSON for any quotes or backslashes in the id: a"b is sent as
    // {"userId":"a\"b"}.
    return Control("POST", "/__sim/disconnect", "{\"userId\":" + JsonQuote(userId) + "}");
}

std::string BackendSim::Stream(const std::string& streamJson) const {
    // A large stream answers only once every event is handed to the transport.
    return Control("POST", "/__sim/stream", streamJson, 120000);
}

void BackendSim::Reset() const {
    Control("POST", "/__sim/reset", {});
}

void BackendSim::Scenario(const std::string& name) const {
    Control("POST", "/__sim/scenario", "{\"name\":" + JsonQuote(name) + "}");
}

}  // namespace testsupport
