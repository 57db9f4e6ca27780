/*
 * Passes a log entry first to the message event, then to the installed sink or, without one, to
 * stdout. The event is raised only on the thread that first called MessageReceived; until that
 * call, entries go straight to the sink. The sink, the flags and the thread id are function-local
 * statics, built on first use.
 */
#include "platform/engine/PlatformLog.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace platform::engine {
namespace {

PlatformLog::Sink& CurrentSink() {
    static PlatformLog::Sink sink;
    return sink;
}

std::array<bool, 5>& StackTraces() {
    static std::array<bool, 5> flags{};
    return flags;
}

// The thread that first asks for the event owns it: the main thread.
std::atomic<std::thread::id>& EventThread() {
    static std::atomic<std::thread::id> id;
    return id;
}

}  // namespace

PlatformLog::MessageEvent& PlatformLog::MessageReceived() {
    static MessageEvent event;
    std::thread::id none;
    // The swap succeeds only while no thread is recorded, so later calls leave the owner
    // unchanged.
    EventThread().compare_exchange_strong(none, std::this_thread::get_id());
    return event;
}

void PlatformLog::Write(LogLevel level, std::string_view message) {
    if (EventThread().load() == std::this_thread::get_id()) {
        MessageReceived().Raise(message, std::string_view(), level);
    }
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::string line;
    // Twelve covers the longest level name, "Exception" (9), plus the colon and space (2) and the
    // newline (1).
    line.reserve(message.size() + 12);
    line.append(LevelName(level)).append(": ").append(message).append("\n");
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

PlatformLog::Sink PlatformLog::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void PlatformLog::SetStackTraceEnabled(LogLevel level, bool enabled) {
    StackTraces()[static_cast<size_t>(level)] = enabled;
}

bool PlatformLog::StackTraceEnabled(LogLevel level) {
    return StackTraces()[static_cast<size_t>(level)];
}

std::string_view PlatformLog::LevelName(LogLevel level) {
    return platform::engine::EnumName(level).value_or("Log");
}

}  // namespace platform::engine
