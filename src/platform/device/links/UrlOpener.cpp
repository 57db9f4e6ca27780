#include "platform/device/links/UrlOpener.h"

#include <string>

#include "platform/engine/PlatformLog.h"

namespace platform::device {

namespace {

IUrlOpener* g_opener = nullptr;

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool UrlOpenerIsSchemeChar(char c) {
    return IsAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool HasScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url.front())) {
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        if (!UrlOpenerIsSchemeChar(url[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

void UrlOpener::Install(IUrlOpener* opener) {
    g_opener = opener;
}

IUrlOpener* UrlOpener::Installed() {
    return g_opener;
}

std::string_view UrlOpener::Check(std::string_view url) {
    if (url.empty()) {
        return "empty";
    }
    if (url.size() > kMaxUrlLength) {
        return "too long";
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return "space or control character";
        }
    }
    if (!HasScheme(url)) {
        return "no scheme";
    }
    return {};
}

std::string_view UrlOpener::WithoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

bool UrlOpener::Open(std::string_view url) {
    using engine::LogLevel;
    using engine::PlatformLog;
    if (const auto problem = Check(url); !problem.empty()) {
        PlatformLog::Write(LogLevel::Warning, "Open URL refused: " + std::string(problem));
        return false;
    }
    if (!g_opener) {
        PlatformLog::Write(LogLevel::Warning, "Open URL refused: no URL opener on this device");
        return false;
    }
    g_opener->OpenUrl(std::string(url));
    return true;
}

}  // namespace platform::device
