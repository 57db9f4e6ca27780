#include "platform/device/links/DeepLinkSource.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/engine/PlatformLog.h"
#include "platform/net/ws/NetIo.h"

namespace platform::device {
namespace {

using engine::LogLevel;
using engine::PlatformLog;

bool IsSchemeStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeChar(char c) {
    return IsSchemeStart(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string_view WithoutLineBreak(std::string_view url) {
    if (!url.empty() && url.back() == '\n') {
        url.remove_suffix(1);
        if (!url.empty() && url.back() == '\r') {
            url.remove_suffix(1);
        }
    }
    return url;
}

// Fills a socket address; false when the path does not fit.
bool SocketAddress(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

}  // namespace

struct DeepLinkSource::Impl {
    engine::Loop* loop = nullptr;
    DeepLinkSource* owner = nullptr;
    int fd = -1;
    std::filesystem::path socketPath;
    // Readiness comes from the loop's I/O poll (the network layer's io_context), so a frame
    // with nothing pending costs no read and no allocation here.
    std::unique_ptr<boost::asio::posix::stream_descriptor> watch;
    std::vector<char> buffer;

    void Raise(const std::string& url) {
        if (owner) {
            owner->LinkActivated.Raise(url);
        }
    }

    // Waits for the next datagram; the handler reads every one that is there, then waits again.
    void Watch(const std::weak_ptr<Impl>& weak) {
        watch->async_wait(boost::asio::posix::descriptor_base::wait_read,
                          [weak](const boost::system::error_code& error) {
                              auto impl = weak.lock();
                              if (error || !impl || !impl->watch) {
                                  return;
                              }
                              impl->Poll();
                              if (impl->watch) {
                                  impl->Watch(weak);
                              }
                          });
    }

    void Poll() {
        while (fd >= 0) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
            if (n < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    PlatformLog::Write(LogLevel::Error,
                                       "Deep link socket read failed: " + ErrnoText(errno));
                }
                return;
            }
            if (static_cast<std::size_t>(n) > buffer.size()) {
                PlatformLog::Write(LogLevel::Warning, "Deep link dropped: longer than " +
                                                          std::to_string(kMaxLinkLength) +
                                                          " bytes (" + std::to_string(n) +
                                                          " bytes)");
                continue;
            }
            Accept(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        }
    }

    // Validates and raises a link that arrived on the main thread.
    void Accept(std::string_view raw) {
        const std::string_view url = WithoutLineBreak(raw);
        const std::string reason = Check(url);
        if (!reason.empty()) {
            PlatformLog::Write(LogLevel::Warning, "Deep link dropped: " + reason + " (" +
                                                      std::to_string(url.size()) + " bytes)");
            return;
        }
        Raise(std::string(url));
    }

    void Close() {
        if (watch) {
            boost::system::error_code ignored;
            watch->cancel(ignored);
            watch->release();  // the descriptor is closed below
            watch.reset();
        }
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
            std::error_code ec;
            std::filesystem::remove(socketPath, ec);
        }
    }
};

DeepLinkSource::DeepLinkSource(engine::Loop& loop) : _impl(std::make_shared<Impl>()) {
    _impl->loop = &loop;
    _impl->owner = this;
}

DeepLinkSource::~DeepLinkSource() {
    _impl->Close();
    _impl->owner = nullptr;
}

void DeepLinkSource::SetLaunchUrl(std::string url) {
    const std::string_view trimmed = WithoutLineBreak(url);
    if (trimmed.empty()) {
        _launchUrl.clear();
        return;
    }
    const std::string reason = Check(trimmed);
    if (!reason.empty()) {
        PlatformLog::Write(LogLevel::Warning, "Deep link dropped: " + reason + " (" +
                                                  std::to_string(trimmed.size()) + " bytes)");
        _launchUrl.clear();
        return;
    }
    _launchUrl = std::string(trimmed);
}

std::string DeepLinkSource::Check(std::string_view url) {
    if (url.empty()) {
        return "empty";
    }
    if (url.size() > kMaxLinkLength) {
        return "longer than " + std::to_string(kMaxLinkLength) + " bytes";
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            return "control character";
        }
    }
    std::size_t i = 0;
    if (!IsSchemeStart(url[0])) {
        return "no scheme";
    }
    while (i < url.size() && IsSchemeChar(url[i])) {
        ++i;
    }
    if (i == url.size() || url[i] != ':') {
        return "no scheme";
    }
    return {};
}

bool DeepLinkSource::IsListening() const {
    return _impl->fd >= 0;
}

bool DeepLinkSource::Listen(const std::filesystem::path& dataFolder) {
    if (IsListening()) {
        return true;
    }
    const auto path = dataFolder / kSocketName;
    sockaddr_un address{};
    if (!SocketAddress(path, address)) {
        PlatformLog::Write(LogLevel::Error, "Deep link socket path is too long: " + path.string());
        return false;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            PlatformLog::Write(LogLevel::Error,
                               "Deep link socket path is taken by another file: " + path.string());
            return false;
        }
        const int probe = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const bool served =
            probe >= 0 &&
            ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) {
            ::close(probe);
        }
        if (served) {
            PlatformLog::Write(LogLevel::Error, "Deep link socket is served by another instance");
            return false;
        }
        ::unlink(path.c_str());
    }
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        PlatformLog::Write(LogLevel::Error,
                           "Deep link socket could not be made: " + ErrnoText(errno));
        return false;
    }
    // Only this user may send links: the umask covers the window until the chmod.
    const mode_t previousMask = ::umask(0177);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int bindError = errno;
    ::umask(previousMask);
    if (bound != 0 || ::chmod(path.c_str(), 0600) != 0) {
        PlatformLog::Write(LogLevel::Error, "Deep link socket could not be bound: " +
                                                ErrnoText(bound != 0 ? bindError : errno));
        ::close(fd);
        return false;
    }
    if (!net::internal::EnsurePolling()) {
        PlatformLog::Write(LogLevel::Error, "Deep link socket cannot be watched without a loop");
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    }
    _impl->fd = fd;
    _impl->socketPath = path;
    _impl->buffer.resize(kMaxLinkLength + 3);
    _impl->watch =
        std::make_unique<boost::asio::posix::stream_descriptor>(net::internal::IoContext(), fd);
    _impl->Watch(_impl);
    return true;
}

void DeepLinkSource::Deliver(std::string url) {
    std::weak_ptr<Impl> weak = _impl;
    _impl->loop->GetDispatcher().Post([weak, url = std::move(url)] {
        if (auto impl = weak.lock()) {
            impl->Accept(url);
        }
    });
}

bool DeepLinkSource::SendToRunningInstance(const std::filesystem::path& dataFolder,
                                           std::string_view url) {
    sockaddr_un address{};
    if (!SocketAddress(dataFolder / kSocketName, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const ssize_t sent = ::sendto(fd, url.data(), url.size(), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return sent == static_cast<ssize_t>(url.size());
}

}  // namespace platform::device
