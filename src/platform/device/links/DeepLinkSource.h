#pragma once
// DeepLinkSource: where deep links come from on this platform. A link such as
// "casino://open?app_cmd=shop" reaches the program in one of three ways:
//   - the launch link, given on the command line when the program starts (LaunchUrl);
//   - a link sent while the program runs, by another process (for example the same program
//     started again with a link, or the desktop's URL handler) as one datagram on the Unix
//     socket "deeplink.sock" in the data folder (SendToRunningInstance does that);
//   - a link handed over directly (Deliver), by tests or by platform code on any thread.
// Links that arrive while running are raised as LinkActivated on the main thread, in arrival
// order, during the dispatch step of a frame; never inside the call that delivered them.
//
//   DeepLinkSource links(loop);
//   links.SetLaunchUrl(options.deepLink);
//   links.Listen(files.DataPath());
//   auto s = links.LinkActivated.SubscribeScoped([](const std::string& url) { ... });
//   // elsewhere, another process:
//   DeepLinkSource::SendToRunningInstance(dataPath, "casino://open?app_cmd=shop");
//
// Validation. A link must be at most kMaxLinkLength bytes, start with a scheme
// (letter, then letters, digits, "+", "-" or "."; then ":") and hold no control characters;
// one trailing line break is removed. Anything else is dropped with the warning
// "Deep link dropped: <reason> (<n> bytes)". Links may carry login secrets, so no log line of
// this type ever shows a link's text.
//
// Socket. Listen binds a datagram socket readable and writable by this user only (0600) and
// watches it through the loop's I/O poll (the network layer's io context): a frame reads
// only when a datagram is there, and a frame with none costs no call of its own. No threads. A
// socket file left by a crashed run is replaced; one that another running instance still serves is
// not touched and Listen returns false ("Deep link socket is served by another instance"). A path
// too long for a Unix socket, or a file of that name that is not a socket, also makes Listen return
// false with an error line. The destructor closes and removes the socket.
//
// Rules: main thread only, except Deliver and SendToRunningInstance (any thread; a source must
// outlive the Deliver calls made on other threads). The loop must outlive the source.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Loop.h"

namespace platform::device {

class DeepLinkSource {
public:
    static constexpr std::string_view kSocketName = "deeplink.sock";
    static constexpr std::size_t kMaxLinkLength = 8192;

    explicit DeepLinkSource(engine::Loop& loop);
    ~DeepLinkSource();
    DeepLinkSource(const DeepLinkSource&) = delete;
    DeepLinkSource& operator=(const DeepLinkSource&) = delete;

    // --- The launch link ("" when the program was started without one or with a bad one)
    void SetLaunchUrl(std::string url);
    const std::string& LaunchUrl() const { return _launchUrl; }

    // --- Links while running
    bool Listen(const std::filesystem::path& dataFolder);
    bool IsListening() const;
    void Deliver(std::string url);
    engine::Event<const std::string&> LinkActivated;

    // Sends one link to the instance that listens in that data folder. False when none does.
    static bool SendToRunningInstance(const std::filesystem::path& dataFolder,
                                      std::string_view url);
    // The check described under Validation; the reason, or "" when the link is fine.
    static std::string Check(std::string_view url);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
    std::string _launchUrl;
};

}  // namespace platform::device
