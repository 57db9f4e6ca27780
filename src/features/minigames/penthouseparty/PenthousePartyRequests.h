#pragma once
// The penthouse challenge's calls (namespace features::minigames::PenthouseParty). Each carries
// the session, is resent on a bad connection and shows no error to the player; the body holds
// only "deviceId" and "sessionId".
//
//   "penthouse-party/userData"  -> InitResponse; "data"."status" sets InitData::Status
//                                  (absent: "progress"; see StatusFromText)
//   "penthouse-party/collect"   -> CollectResponse  } every "data":[] is read as "data":{},
//   "penthouse-party/playOn"    -> ProceedResponse  } a record of zeros
//
// Rules: main thread only; one call per object.

#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/penthouseparty/PenthousePartyData.h"

namespace features::minigames::PenthouseParty {

struct ApiEndpoints {
    static constexpr std::string_view Init = "penthouse-party/userData";
    static constexpr std::string_view Collect = "penthouse-party/collect";
    static constexpr std::string_view Proceed = "penthouse-party/playOn";
};

// "progress", "next-level-play-request" and "level-failed" by their push meaning; else the
// ModifiedBy member of that name in any case ("proceed" is Proceed); else Init.
ModifiedBy StatusFromText(std::string_view text);

// The text with every "data":[] as "data":{}.
std::string EmptyDataAsObject(std::string text);

class InitRequest : public core::network::GenericRequest<InitResponse> {
public:
    InitRequest();

protected:
    std::shared_ptr<InitResponse> FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    CollectRequest();

protected:
    std::string PreParseRawJson(std::string text) override;
};

class ProceedRequest : public core::network::GenericRequest<ProceedResponse> {
public:
    ProceedRequest();

protected:
    std::string PreParseRawJson(std::string text) override;
};

}  // namespace features::minigames::PenthouseParty
