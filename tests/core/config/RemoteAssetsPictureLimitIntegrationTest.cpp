// Pictures past the picture limit, from a loopback server of the test's own: each is refused
// within one network read past the limit, and ten of them leave the process's peak memory far
// below ten pictures' worth.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "RemoteAssetsFixture.h"
#include "core/config/BuildSettings.h"
#include "support/CasePrinter.h"

namespace remoteassetstest {
namespace {

constexpr std::size_t kLimit = core::Configuration::HttpLimits::kDefaultPictureBytes;
// Each picture is one and a half limits long.
constexpr std::size_t kPicture = kLimit + kLimit / 2;
constexpr int kPictures = 10;

// Serves every connection in turn with a picture of kPicture bytes: its length in the header,
// or none (the body ends with the connection). Counts what each connection managed to send.
class PictureServer {
public:
    explicit PictureServer(bool announced) : _announced(announced) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_listener < 0 ||
            bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(_listener, 16) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "loopback listener failed";
            return;
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~PictureServer() {
        _stop = true;
        if (_thread.joinable()) {
            _thread.join();
        }
        if (_listener >= 0) {
            close(_listener);
        }
    }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    std::string Url(int picture) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/picture-" + std::to_string(picture) +
               ".png";
    }
    int Served() const { return _served; }

private:
    void Serve() {
        while (!_stop) {
            pollfd ready{_listener, POLLIN, 0};
            if (poll(&ready, 1, 50) != 1) {
                continue;
            }
            const int peer = accept(_listener, nullptr, nullptr);
            if (peer < 0) {
                continue;
            }
            Answer(peer);
            close(peer);
            ++_served;
        }
    }
    void Answer(int peer) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto got = recv(peer, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n";
        if (_announced) {
            head += "Content-Length: " + std::to_string(kPicture) + "\r\n";
        }
        head += "\r\n";
        if (!SendAll(peer, head.data(), head.size())) {
            return;
        }
        const std::vector<char> chunk(64 * 1024, 'p');
        for (std::size_t sent = 0; sent < kPicture && !_stop; sent += chunk.size()) {
            if (!SendAll(peer, chunk.data(), std::min(chunk.size(), kPicture - sent))) {
                return;  // the client hung up
            }
        }
    }
    static bool SendAll(int peer, const char* data, std::size_t size) {
        while (size > 0) {
            const auto put = send(peer, data, size, MSG_NOSIGNAL);
            if (put <= 0) {
                return false;
            }
            data += put;
            size -= static_cast<std::size_t>(put);
        }
        return true;
    }

    bool _announced;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _served{0};
    std::thread _thread;
};

// The process's resident and peak resident memory ("VmRSS", "VmHWM"), in bytes.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stoull(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

// Starts a new peak at the current resident size.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

bool SanitizedBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

struct LimitCase {
    const char* name;
    bool announced;
};
using testsupport::PrintTo;

class RemoteAssetsPictureLimitTest : public RemoteAssetsFixture<platform::engine::SteadyClock>,
                                     public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RemoteAssetsPictureLimitTest, TenPicturesPastTheLimitAreRefusedWithoutTheirMemory) {
    PictureServer server(GetParam().announced);
    core::Configuration::RemoteAssetsServices services;
    services.host = host;
    services.maxPictureBytes = kLimit;
    RemoteAssets assets(std::move(services));

    const bool measured = ResetPeak() && !SanitizedBuild();
    const std::size_t before = StatusBytes("VmRSS");
    for (int picture = 0; picture < kPictures; ++picture) {
        EXPECT_EQ(LoadImage(assets, server.Url(picture), 60), nullptr) << picture;
    }
    const std::size_t peak = StatusBytes("VmHWM");

    // Every picture ends on the limit with a line that names it.
    const std::regex refused(
        "Remote image loading failed: Url '.*picture-[0-9]\\.png' State "
        "'TransportError' Exception 'answer too large: ([0-9]+) bytes "
        "\\(limit " +
        std::to_string(kLimit) + " bytes\\)'");
    int lines = 0;
    for (const auto& text : log.Texts(LogLevel::Error)) {
        std::smatch match;
        if (!std::regex_match(text, match, refused)) {
            continue;
        }
        ++lines;
        const std::uint64_t received = std::stoull(match[1]);
        if (GetParam().announced) {
            EXPECT_EQ(received, kPicture) << "refused on the announced length";
        } else {
            // Reading stops within one network read past the limit.
            EXPECT_GT(received, kLimit);
            EXPECT_LE(received, kLimit + 1'000'000);
        }
    }
    EXPECT_EQ(lines, kPictures);
    EXPECT_EQ(server.Served(), kPictures);

    if (!measured) {
        GTEST_SKIP() << "peak memory not measured (no clear_refs, or the sanitizers' allocator "
                        "keeps freed blocks)";
    }
    // A refused picture costs up to two limits while it grows; ten kept would be ten.
    EXPECT_LT(peak - std::min(peak, before), 4 * kLimit)
        << "peak grew by " << (peak - before) / 1024 << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteAssetsPictureLimitTest,
                         ::testing::Values(LimitCase{"lengthAnnounced", true},
                                           LimitCase{"lengthUnannounced", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace remoteassetstest
