#pragma once
// PenthouseParty::ProgressParser: reads the pushes "suite_user_penthouse-party" (namespace
// features::minigames::PenthouseParty). The payload's "status" picks the event:
//
//   "progress"                  -> Progress(ProgressResponse)
//   "next-level-play-request"   -> LevelSuccess(LevelSuccessResponse)
//   "level-failed"              -> LevelFailed(LevelFailedResponse)
//
// A message without an object payload, without a text "status" or with another one is ignored;
// so is one whose event has no subscriber (it is not even mapped). The whole payload object is
// the record.
//
// Rules: main thread only.

#include "core/network/socket/IMessageParser.h"
#include "features/minigames/penthouseparty/PenthousePartyData.h"
#include "platform/engine/Event.h"

namespace features::minigames::PenthouseParty {

class ProgressParser : public core::network::IMessageParser {
public:
    platform::engine::Event<const ProgressResponse&> Progress;
    platform::engine::Event<const LevelSuccessResponse&> LevelSuccess;
    platform::engine::Event<const LevelFailedResponse&> LevelFailed;

    void ParseMessage(const foundation::json::Value& message) override;
};

}  // namespace features::minigames::PenthouseParty
