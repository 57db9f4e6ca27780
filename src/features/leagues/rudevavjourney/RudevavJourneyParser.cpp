/*
 * Reads a journey push, picks the event by its name and raises one of two events for each task in
 * the message's nodes. The helpers throw on a missing member or a number of the wrong type, naming
 * the key, and nothing here catches it. Tasks are raised while the walk goes on, not after the
 * whole message has been checked.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyParser.h"

#include <stdexcept>
#include <string>

#include "core/network/socket/PushEnvelope.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"

namespace features::leagues::RudevavJourney {

namespace {

using foundation::json::Value;

Value Member(const Value& object, std::string_view key) {
    auto value = object.Find(key);
    if (!value) {
        throw std::runtime_error("journey push without \"" + std::string(key) + "\"");
    }
    return *value;
}

// The type is checked before reading, so a progress sent as the text "40" throws instead of being
// converted.
std::int32_t IntOf(const Value& object, std::string_view key) {
    const Value value = Member(object, key);
    if (value.GetType() != Value::Type::Integer) {
        throw std::runtime_error("journey push with a \"" + std::string(key) +
                                 "\" that is no whole number");
    }
    return static_cast<std::int32_t>(value.AsInt64());
}

// Visits node by node, then task by task. An empty list of nodes or tasks visits nothing and is no
// error.
template <class Visit>
void ForEachTask(const Value& payload, Visit visit) {
    const Value nodes = Member(payload, "nodes");
    for (std::size_t n = 0; n < nodes.Size(); ++n) {
        const Value tasks = Member(nodes.At(n), "tasks");
        for (std::size_t t = 0; t < tasks.Size(); ++t) {
            visit(tasks.At(t));
        }
    }
}

}  // namespace

void RudevavJourneyParser::ParseMessage(const Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        throw std::runtime_error("journey push without an object \"payload\"");
    }
    const auto event = payload->Find("event");
    // A payload without "event" gives an empty name, which matches neither case and ends in the
    // warning below instead of an exception.
    const std::string name = event ? event->ToText() : std::string();
    if (name == "task-achieved") {
        ForEachTask(*payload, [this](const Value& task) { TaskAchieved.Raise(IntOf(task, "id")); });
    } else if (name == "task-progress") {
        ForEachTask(*payload, [this](const Value& task) {
            // Both numbers are read before Raise is entered, so a task lacking either one raises
            // nothing itself.
            TaskProgressed.Raise(IntOf(task, "id"), IntOf(task, "progress"));
        });
    } else {
        foundation::Log::Warning(name + " <- not processed", LogChannelName);
    }
}

}  // namespace features::leagues::RudevavJourney
