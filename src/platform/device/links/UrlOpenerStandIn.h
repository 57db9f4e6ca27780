#pragma once
// UrlOpenerStandIn: the URL opener of a headless run. There is no browser or store app to hand
// the URL to, so it keeps every URL it was given, in order, and writes what the player would
// see as "[player] Open URL: <URL without its query>" (the query can carry a locale and
// tokens, so it is never written).
//
//   UrlOpenerStandIn opener;
//   UrlOpener::Install(&opener);
//   UrlOpener::Open("https://legal.example/tos/?locale=en_US");
//   opener.Opened();   // {"https://legal.example/tos/?locale=en_US"}
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/device/links/IUrlOpener.h"

namespace platform::device {

class UrlOpenerStandIn final : public IUrlOpener {
public:
    static constexpr const char* kLinePrefix = "[player] Open URL: ";

    void OpenUrl(const std::string& url) override;

    // Every URL opened, whole, oldest first.
    const std::vector<std::string>& Opened() const { return _opened; }
    void Clear() { _opened.clear(); }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform::device
