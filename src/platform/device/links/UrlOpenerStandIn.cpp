#include "platform/device/links/UrlOpenerStandIn.h"

#include "platform/device/links/UrlOpener.h"
#include "platform/engine/PlatformLog.h"

namespace platform::device {

void UrlOpenerStandIn::OpenUrl(const std::string& url) {
    _opened.push_back(url);
    engine::PlatformLog::Write(engine::LogLevel::Log,
                               kLinePrefix + std::string(UrlOpener::WithoutQuery(url)));
}

}  // namespace platform::device
