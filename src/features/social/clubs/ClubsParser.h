#pragma once
// ClubsParser: the handler of the main socket's "_user_clubs" pushes (namespace
// features::social::Clubs).
//
//   {"s": "", "target": "user", "type": "clubs", "payload": {"event": "message-new",
//                                                            "message": {...}}}
//
// Each payload changes the feature by its "event" and marks it dirty. A message without a
// payload is ignored silently; a payload that is no object is dropped with a warning; an
// event whose record is absent changes nothing. Every push leaves a breadcrumb with its event
// and ids (a chat text only as its length).
//
// Rules: main thread only. Pushes after the feature is gone change nothing.

#include "core/network/socket/IMessageParser.h"
#include "platform/engine/Ref.h"

namespace features::social::Clubs {

class Feature;

class ClubsParser : public core::network::IMessageParser {
public:
    explicit ClubsParser(platform::engine::Ref<Feature> feature);

    void ParseMessage(const foundation::json::Value& message) override;

private:
    platform::engine::Ref<Feature> _feature;
};

}  // namespace features::social::Clubs
