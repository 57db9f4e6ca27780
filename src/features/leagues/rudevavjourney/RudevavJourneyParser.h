#pragma once
// RudevavJourneyParser: the journey's pushes of "_user_journey3" turned into events (namespace
// features::leagues::RudevavJourney).
//
//   {"s": "", "target": "user", "type": "journey3", "payload": {"event": "task-progress",
//    "nodes": [{"tasks": [{"id": 7, "progress": 40}]}]}}
//
// "task-achieved" raises TaskAchieved once per listed task, "task-progress" TaskProgressed
// with the task's progress, in message order. Another event logs "<event> <- not processed".
// A message without "payload", a known event without "nodes" or a node without "tasks"
// throws, so that the main socket logs it as not handled; events raised for earlier tasks of
// the message stand.
//
// Rules: main thread only; handlers run inside ParseMessage.

#include <cstdint>

#include "platform/engine/Event.h"

namespace foundation::json {
class Value;
}

namespace features::leagues::RudevavJourney {

class RudevavJourneyParser {
public:
    platform::engine::Event<std::int32_t> TaskAchieved;
    platform::engine::Event<std::int32_t, std::int32_t> TaskProgressed;

    void ParseMessage(const foundation::json::Value& message);
};

}  // namespace features::leagues::RudevavJourney
