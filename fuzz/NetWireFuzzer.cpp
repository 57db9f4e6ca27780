// Plays a server on a loopback socket that answers with the input's bytes: HTTP answers and
// their headers (through the HTTP client: status line, header fields, lengths, chunking,
// redirects, the size limit), the content-version list "cv.json" (through the remote assets'
// loader) and WebSocket traffic (the opening handshake's answer, or after a correct handshake
// the frames: text, binary, fragments, control frames, masks, lengths, close). Besides crashes
// it checks that every exchange ends, within its time-out, exactly once.
//
// Input: [mode][bytes...]. Mode 0 HTTP, 1 cv.json, 2 WebSocket handshake answer, 3 WebSocket
// frames after a correct handshake.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RemoteAssets.h"
#include "foundation/LocalStorage.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Task.h"
#include "platform/net/http/HttpClient.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/net/ws/WebSocket.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

using namespace platform::net;

namespace {

constexpr double kDeadline = 5;  // seconds; every exchange here has a time-out of 1 or 2

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The listening socket, made once; one connection at a time.
int Listener(int& port) {
    static int fd = -1;
    static int listening = 0;
    if (fd < 0) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        Check(bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0);
        Check(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        listening = ntohs(address.sin_port);
        fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    port = listening;
    return fd;
}

std::string AcceptKey(std::string_view request) {
    constexpr std::string_view field = "Sec-WebSocket-Key: ";
    const auto at = request.find(field);
    if (at == std::string_view::npos) {
        return {};
    }
    const auto end = request.find("\r\n", at);
    const std::string key =
        std::string(request.substr(at + field.size(), end - at - field.size())) +
        "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (int i = 0; i < SHA_DIGEST_LENGTH; i += 3) {
        const unsigned v = digest[i] << 16 | (i + 1 < SHA_DIGEST_LENGTH ? digest[i + 1] << 8 : 0) |
                           (i + 2 < SHA_DIGEST_LENGTH ? digest[i + 2] : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < SHA_DIGEST_LENGTH ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < SHA_DIGEST_LENGTH ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// The server side: every connection (a followed redirect makes a second one) gets the same
// answer once its request has arrived, then the end of the stream. Moved on every frame.
class Peer {
public:
    Peer(std::string answer, bool handshake) : _answer(std::move(answer)), _handshake(handshake) {}
    ~Peer() {
        for (const auto& connection : _connections) {
            close(connection.fd);
        }
    }

    void Step(int listener) {
        for (int fd = accept(listener, nullptr, nullptr); fd >= 0;
             fd = accept(listener, nullptr, nullptr)) {
            fcntl(fd, F_SETFL, O_NONBLOCK);
            _connections.push_back({fd, {}, false});
        }
        for (auto& connection : _connections) {
            Serve(connection);
        }
    }

private:
    struct Connection {
        int fd;
        std::string request;
        bool answered;
    };

    void Serve(Connection& connection) {
        char buffer[4096];
        for (ssize_t got; (got = recv(connection.fd, buffer, sizeof(buffer), 0)) > 0;) {
            connection.request.append(buffer, static_cast<std::size_t>(got));
        }
        if (connection.answered || connection.request.find("\r\n\r\n") == std::string::npos) {
            return;
        }
        std::string out;
        if (_handshake) {
            out =
                "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Accept: " +
                AcceptKey(connection.request) + "\r\n\r\n";
        }
        out += _answer;
        for (std::size_t at = 0; at < out.size();) {
            const ssize_t put = send(connection.fd, out.data() + at, out.size() - at, MSG_NOSIGNAL);
            if (put <= 0) {
                break;
            }
            at += static_cast<std::size_t>(put);
        }
        shutdown(connection.fd, SHUT_WR);
        connection.answered = true;
    }

    std::string _answer;
    bool _handshake;
    std::vector<Connection> _connections;
};

// Memory-backed when the machine has it: the stores sync every write.
std::filesystem::path ScratchRoot() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

// The stores the remote assets' loader reads its cache table from.
void InitializeStorage() {
    static const auto root = [] {
        std::string pattern = (ScratchRoot() / "net-wire-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    static platform::storage::Files files(root);
    static platform::storage::SettingsStore settings(files.DataPath());
    foundation::LocalStorage::Initialize(settings, files.Data());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::engine::PlatformLog::SetSink([](platform::engine::LogLevel, std::string_view) {});
        InitializeStorage();
        return true;
    }();
    (void)ready;
    if (size < 1) {
        return 0;
    }
    const int mode = data[0] % 4;
    int port = 0;
    const int listener = Listener(port);
    // A connection left from an earlier input (its client gave up first) is not this one's.
    for (int stale = accept(listener, nullptr, nullptr); stale >= 0;
         stale = accept(listener, nullptr, nullptr)) {
        close(stale);
    }
    const std::string base = "127.0.0.1:" + std::to_string(port);
    Peer peer(std::string(reinterpret_cast<const char*>(data + 1), size - 1), mode == 3);

    platform::engine::SteadyClock clock;
    platform::engine::Loop loop(clock);
    loop.SetTargetFrameRate(0);
    int ends = 0;
    const auto until = [&](auto done) {
        Check(loop.RunUntil(
            [&] {
                peer.Step(listener);
                return done();
            },
            kDeadline));
    };

    if (mode == 0) {
        HttpClient http(loop);
        auto request = HttpRequest::Get("http://" + base + "/answer");
        request.timeoutSeconds = 2;
        request.connectTimeoutSeconds = 1;
        request.maxRedirects = data[0] & 4 ? 1 : 0;
        request.maxBodyBytes = 64 * 1024;
        HttpResponse response;
        http.Send(std::move(request), [&](HttpResponse r) {
            response = std::move(r);
            ++ends;
        });
        until([&] { return ends > 0; });
        loop.RunFrames(2);
        Check(ends == 1 && response.body.size() <= 64 * 1024);
        Check(response.result != HttpResult::Finished || response.status > 0);
    } else if (mode == 1) {
        core::Configuration::RemoteAssetsServices services;
        services.cdnUrl = [base] { return "http://" + base; };
        core::Configuration::RemoteAssets assets(std::move(services));
        assets.SetCvChecksum("fuzz");
        bool failed = false;
        auto load = assets.LoadContentVersionsAsync();
        load.OnCompleted([&] {
            try {
                load.Result();
            } catch (const std::runtime_error&) {
                failed = true;
            }
            ++ends;
        });
        until([&] { return ends > 0; });
        Check(failed || assets.CdnContentVersions().size() <= size);
    } else {
        WebSocketOptions options;
        options.handshakeTimeout = 1;
        options.maxMessageSize = 64 * 1024;
        WebSocket::Handlers handlers;
        handlers.onClose = [&](const WebSocketCloseInfo&) { ++ends; };
        handlers.onMessage = [](std::string_view, bool) {};
        WebSocket socket(std::move(handlers), options);
        Check(socket.Open("ws://" + base + "/socket.io/?EIO=4&transport=websocket"));
        until([&] { return ends > 0; });
        loop.RunFrames(2);
        Check(ends == 1);
    }
    return 0;
}
