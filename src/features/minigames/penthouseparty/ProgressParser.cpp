/*
 * Turns one socket push into one of three typed events. ParseMessage unwraps the envelope and
 * picks the event by status, then Raise maps the payload to that event's record and hands it to
 * the subscribers; nothing is kept between messages.
 */
#include "features/minigames/penthouseparty/ProgressParser.h"

#include <exception>
#include <string>

#include "core/network/socket/PushEnvelope.h"
#include "features/minigames/penthouseparty/PenthousePartyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::minigames::PenthouseParty {

namespace {

constexpr std::string_view PushContext = "suite_user_penthouse-party";

template <class Record>
void Raise(const platform::engine::Event<const Record&>& event,
           const foundation::json::Value& payload) {
    if (event.Empty()) {
        return;
    }
    Record record;
    // A payload that cannot be mapped is logged and dropped, so subscribers never get a partly
    // filled record.
    try {
        record = foundation::json::Read<Record>(payload, PushContext);
    } catch (const std::exception& e) {
        foundation::Log::Warning(std::string("Penthouse push not readable: ") + e.what(), LogTag);
        return;
    }
    // Raised outside the try block, so an exception from a subscriber is not reported as an
    // unreadable push.
    event.Raise(record);
}

}  // namespace

void ProgressParser::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        return;
    }
    const auto status = payload->FindIgnoreCase("status");
    if (!status || !status->IsString()) {
        return;
    }
    // Compared exactly, without the fallback to member names that StatusFromText has: "Progress"
    // with a capital is ignored here.
    const auto& text = status->AsString();
    if (text == ProgressStatus) {
        Raise(Progress, *payload);
    } else if (text == LevelSuccessStatus) {
        Raise(LevelSuccess, *payload);
    } else if (text == LevelFailedStatus) {
        Raise(LevelFailed, *payload);
    }
}

}  // namespace features::minigames::PenthouseParty
