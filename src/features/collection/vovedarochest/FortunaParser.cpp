/*
 * Turns a pushed chest message into a call on the feature: the envelope is unwrapped, its payload
 * read as a ChestResponse and the chest in it handed over. A payload that can't be read ends in a
 * warning instead of an exception for the caller.
 */
#include "features/collection/vovedarochest/FortunaParser.h"

#include <exception>
#include <string>

#include "core/network/socket/PushEnvelope.h"
#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestLogChannel.h"
#include "foundation/Log.h"

namespace features::collection::VovedaroChest {

void FortunaParser::ParseMessage(Feature& feature, const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        foundation::Log::Warning("Task chest push without a payload object", LogChannelName);
        return;
    }
    try {
        const auto response = foundation::json::Read<ChestResponse>(*payload, Feature::PushKey);
        // The pointer leads into response, so it is valid only inside this block; it is null when
        // the push has no chest.
        feature.SetChestIfPresent(response.TopLevelChest(), Feature::PushKey);
    } catch (const std::exception& e) {
        foundation::Log::Warning(std::string("Task chest push unreadable: ") + e.what(),
                                 LogChannelName);
    }
}

}  // namespace features::collection::VovedaroChest
