/*
 * Turns a push into a game record in two steps: the envelope yields the payload object, then the
 * JSON reader maps it to DataResponse. Either failure ends in a warning and none, which the event
 * takes as no change.
 */
#include "features/minigames/richspoils/RichSpoilsParser.h"

#include <exception>
#include <string>

#include "core/network/socket/PushEnvelope.h"
#include "features/minigames/richspoils/RichSpoilsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"

namespace features::minigames::RichSpoils {

std::optional<DataResponse> RichSpoilsParser::Parse(const foundation::json::Value& message) {
    // Covers both the envelope and the record, so a std::exception from either stays out of the
    // push's caller.
    try {
        const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
        if (!payload) {
            foundation::Log::Warning("Suitcase push without a payload object, the record is kept",
                                     LogChannelName);
            return std::nullopt;
        }
        return foundation::json::Read<DataResponse>(*payload, "suite_user_brastow");
    } catch (const std::exception& e) {
        foundation::Log::Warning(
            std::string("Suitcase push unreadable, the record is kept: ") + e.what(),
            LogChannelName);
        return std::nullopt;
    }
}

}  // namespace features::minigames::RichSpoils
