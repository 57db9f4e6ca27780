#pragma once
// SpinBotParser: the handler of the main socket's "_user_idle-slot" pushes (namespace
// features::lobby::SpinBot).
//
//   {"payload": {"event": "stats", "data": {"Won", "Spins", "Status", "Wins",
//                                            "SpinsRemaining"}}}
//
// Only the event "stats" with a readable "data" counts; anything else is ignored (logged).
// A push patches the data controller's status (SpinBotDataController::UpdateStatus), which
// raises the controller's StatusPushed. A spin count beyond 32 bits throws (the socket logs
// it) and changes nothing.
//
// Rules: main thread only. Pushes after the feature is gone change nothing.

#include "core/network/socket/IMessageParser.h"
#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::lobby::SpinBot {

class Feature;

class SpinBotParser : public core::network::IMessageParser {
public:
    explicit SpinBotParser(platform::engine::Ref<Feature> feature);

    void ParseMessage(const foundation::json::Value& message) override;

private:
    platform::engine::Ref<Feature> _feature;
};

}  // namespace features::lobby::SpinBot
