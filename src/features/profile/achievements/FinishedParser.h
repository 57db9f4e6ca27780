#pragma once
// FinishedParser: the handler of the main socket's "_user_achievements" pushes (namespace
// features::profile::Achievements).
//
//   {"payload": {"achievement": Achievement, "event": "achievement-finished"}}
//
// The achievement replaces its record (UpdateData). "achievement-finished" then fires
// AchievementFinished and tracks UnlockAchievement; "stage-finished" fires StageFinished; either
// shows the unlock toast while the overlay is closed. Other events only update the record. A
// push without payload or achievement is ignored; an achievement that cannot be read (no object,
// no slug) changes nothing and is logged with the key.
//
// Rules: main thread only. Pushes after the feature is gone change nothing.

#include "core/network/socket/IMessageParser.h"
#include "platform/engine/Ref.h"

namespace features::profile::Achievements {

class Feature;

class FinishedParser : public core::network::IMessageParser {
public:
    static constexpr std::string_view AchievementFinished = "achievement-finished";
    static constexpr std::string_view StageFinished = "stage-finished";

    explicit FinishedParser(platform::engine::Ref<Feature> feature);

    void ParseMessage(const foundation::json::Value& message) override;

private:
    platform::engine::Ref<Feature> _feature;
};

}  // namespace features::profile::Achievements
