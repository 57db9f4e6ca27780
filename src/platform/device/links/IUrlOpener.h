#pragma once
// IUrlOpener: the device service that opens a URL outside the program: the system browser for
// a web page, the store app for a store page. Code reaches it through UrlOpener, which checks
// the URL first; an implementation receives only URLs that passed that check.
//
// Rules: main thread only.

#include <string>

namespace platform::device {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform::device
