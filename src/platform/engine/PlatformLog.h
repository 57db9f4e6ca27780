#pragma once
// The platform log: the process's standard output, one line per entry with its level.
//
// This is the lowest sink of the program. The system's own logging facility writes here;
// platform code writes here directly. Tests may install a capture sink.
//
//   PlatformLog::Write(LogLevel::Warning, "socket closed");
//   auto s = PlatformLog::MessageReceived().SubscribeScoped(
//       [](std::string_view message, std::string_view stackTrace, LogLevel level) { ... });
//
// MessageReceived is raised for every entry before it reaches the sink, with the message, its
// stack trace (always empty: this platform records none) and its level.
//
// Rules: main thread or any thread (the default sink is line-buffered and locked by the
// C library); a replaced sink is called on the writing thread. MessageReceived is an Event
// and so main thread only: its listeners hear only entries written on the main thread.

#include <functional>
#include <string_view>

#include "platform/engine/EnumTraits.h"
#include "platform/engine/Event.h"

namespace platform::engine {

enum class LogLevel { Log, Warning, Error, Exception, Assert };

class PlatformLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    // Installs a sink; an empty sink restores standard output. Returns the previous sink.
    static Sink SetSink(Sink sink);

    // Whether lines of a level carry a stack trace (recorded for the log settings; this
    // platform prints none).
    static void SetStackTraceEnabled(LogLevel level, bool enabled);
    static bool StackTraceEnabled(LogLevel level);

    static std::string_view LevelName(LogLevel level);

    using MessageEvent = Event<std::string_view, std::string_view, LogLevel>;
    static MessageEvent& MessageReceived();
};

}  // namespace platform::engine

template <>
struct platform::engine::EnumTraits<platform::engine::LogLevel> {
    using enum platform::engine::LogLevel;
    static constexpr std::array<EnumEntry<platform::engine::LogLevel>, 5> entries{{
        {Log, "Log"},
        {Warning, "Warning"},
        {Error, "Error"},
        {Exception, "Exception"},
        {Assert, "Assert"},
    }};
};
