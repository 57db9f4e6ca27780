#pragma once
// The suitcase banker game's six calls (namespace features::minigames::RichSpoils). Each carries
// the session, is resent on a bad connection and shows no error to the player; each answers a
// RequestDataResponse whose "Kestrum" is the whole record. The suitcase calls send "index" as
// decimal text (a JSON string, not a number).
//
//   "brastow/userInit"     {}            "brastow/setLocked"   {"index": "4"}
//   "brastow/setPicked"    {"index"}     "brastow/takeOffer"   {}
//   "brastow/rejectOffer"  {}            "brastow/claim"       {}
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/richspoils/RichSpoilsData.h"

namespace features::minigames::RichSpoils {

struct EndPoints {
    static constexpr std::string_view RejectOffer = "brastow/rejectOffer";
    static constexpr std::string_view SetLocked = "brastow/setLocked";
    static constexpr std::string_view SetPicked = "brastow/setPicked";
    static constexpr std::string_view TakeOffer = "brastow/takeOffer";
    static constexpr std::string_view UserInit = "brastow/userInit";
    static constexpr std::string_view Claim = "brastow/claim";
};

class RichSpoilsRequest : public core::network::GenericRequest<RequestDataResponse> {
public:
    explicit RichSpoilsRequest(std::string_view path);
};

class UserInitRequest : public RichSpoilsRequest {
public:
    UserInitRequest() : RichSpoilsRequest(EndPoints::UserInit) {}
};

class SetLockedRequest : public RichSpoilsRequest {
public:
    explicit SetLockedRequest(const std::string& index);
};

class SetPickedRequest : public RichSpoilsRequest {
public:
    explicit SetPickedRequest(const std::string& index);
};

class TakeOfferRequest : public RichSpoilsRequest {
public:
    TakeOfferRequest() : RichSpoilsRequest(EndPoints::TakeOffer) {}
};

class RejectOfferRequest : public RichSpoilsRequest {
public:
    RejectOfferRequest() : RichSpoilsRequest(EndPoints::RejectOffer) {}
};

class ClaimRequest : public RichSpoilsRequest {
public:
    ClaimRequest() : RichSpoilsRequest(EndPoints::Claim) {}
};

}  // namespace features::minigames::RichSpoils
