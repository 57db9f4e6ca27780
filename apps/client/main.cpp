#include "platform/engine/PlatformLog.h"

int main() {
    platform::engine::PlatformLog::Write(platform::engine::LogLevel::Log, "casino-client: boot");
    return 0;
}
