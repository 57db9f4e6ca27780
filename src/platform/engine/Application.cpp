#include "platform/engine/Application.h"

#include <csignal>

#include "platform/engine/PlatformLog.h"

namespace platform::engine {

void Application::Quit() {
    PlatformLog::Write(LogLevel::Log, "Application quit requested");
    std::raise(SIGTERM);
}

}  // namespace platform::engine
