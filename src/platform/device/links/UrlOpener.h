#pragma once
// UrlOpener: where the program asks the device to open a URL in the system browser or the
// store app. The process platform installs the device's IUrlOpener; every caller goes through
// Open.
//
//   UrlOpener::Install(&standIn);                            // the process platform, once
//   UrlOpener::Open("https://legal.example/tos/?locale=en_US");
//   UrlOpener::Install(nullptr);                             // before the opener goes away
//
// Validation. A URL must be at most kMaxUrlLength bytes, start with a scheme (a letter, then
// letters, digits, "+", "-" or "."; then ":") and hold no space or control character. Anything
// else, and any URL while no opener is installed, is refused with the warning
// "Open URL refused: <reason>". URLs may carry a locale and sign-in tokens in their query, so a
// log line names at most WithoutQuery(url).
//
// Rules: main thread only. The installed opener must outlive its installation.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/links/IUrlOpener.h"

namespace platform::device {

class UrlOpener {
public:
    static constexpr std::size_t kMaxUrlLength = 4096;

    static void Install(IUrlOpener* opener);
    static IUrlOpener* Installed();

    // Hands a valid URL to the installed opener; false when it was refused.
    static bool Open(std::string_view url);

    // Empty when the URL is fine to open, else why not.
    static std::string_view Check(std::string_view url);
    // The URL up to its query or fragment, whichever comes first.
    static std::string_view WithoutQuery(std::string_view url);
};

}  // namespace platform::device
