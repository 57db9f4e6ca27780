/*
 * Prefixes messages with their channel and hands them to the platform log at a level fixed by each
 * function.
 */
#include "core/network/MapiLog.h"

#include "platform/engine/PlatformLog.h"

namespace core::network::MapiLog {
namespace {

using platform::engine::LogLevel;
using platform::engine::PlatformLog;

// Channel "mapi" and message "up" give "[mapi] up"; an empty channel leaves the message bare,
// without brackets.
std::string Tagged(std::string_view channel, const std::string& message) {
    return channel.empty() ? message : "[" + std::string(channel) + "] " + message;
}

}  // namespace

void Print(const std::string& message) {
    PlatformLog::Write(LogLevel::Log, Tagged(kChannel, message));
}

void Warning(const std::string& message, std::string_view channel) {
    PlatformLog::Write(LogLevel::Warning, Tagged(channel, message));
}

void Error(const std::string& message) {
    PlatformLog::Write(LogLevel::Error, Tagged(kChannel, message));
}

// Logged at error level as one line, "type: description".
void Trace(const std::string& type, const std::string& description) {
    PlatformLog::Write(LogLevel::Error, Tagged(kChannel, type + ": " + description));
}

void Breadcrumb(const std::string&, const Metadata&) {}

}  // namespace core::network::MapiLog
