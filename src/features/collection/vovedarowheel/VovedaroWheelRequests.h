#pragma once
// The fortune wheel's backend calls (namespace features::collection::VovedaroWheel). Each
// carries the session, is resent on a bad connection and shows no error to the player.
//
//   "vovedaro-wheel/status"          {}                  -> BaseStatusResponse
//   "vovedaro-wheel/peek"            {"type", "rarity"}  -> PeekResponse
//   "vovedaro-wheel/use"             {"type", "rarity"}  -> BaseStatusResponse
//   "vovedaro-wheel/collect"         {}                  -> BaseStatusResponse
//   "vovedaro-wheel/claim-free-item" {"type", "rarity"}  -> BaseStatusResponse
//
// The status-family calls hand their answer's "data" to the feature (SetData) before the
// caller resumes; without a live feature the answer only reaches the caller.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"

namespace features::collection::VovedaroWheel {

class BaseStatusRequest : public core::network::GenericRequest<BaseStatusResponse> {
public:
    explicit BaseStatusRequest(std::string_view path);

protected:
    BaseStatusRequest(std::string_view path, CreditType type, VovedaroWheel::Rarity rarity);
    void HandleResponse(BaseStatusResponse& response) override;
};

class StatusRequest : public BaseStatusRequest {
public:
    static constexpr std::string_view Path = "vovedaro-wheel/status";
    StatusRequest() : BaseStatusRequest(Path) {}
};

class SpinRequest : public BaseStatusRequest {
public:
    static constexpr std::string_view Path = "vovedaro-wheel/use";
    SpinRequest(CreditType type, VovedaroWheel::Rarity rarity)
        : BaseStatusRequest(Path, type, rarity) {}
};

class CollectRequest : public BaseStatusRequest {
public:
    static constexpr std::string_view Path = "vovedaro-wheel/collect";
    CollectRequest() : BaseStatusRequest(Path) {}
};

class ClaimFreeRequest : public BaseStatusRequest {
public:
    static constexpr std::string_view Path = "vovedaro-wheel/claim-free-item";
    ClaimFreeRequest(CreditType type, VovedaroWheel::Rarity rarity)
        : BaseStatusRequest(Path, type, rarity) {}
};

class PeekRequest : public core::network::GenericRequest<PeekResponse> {
public:
    static constexpr std::string_view Path = "vovedaro-wheel/peek";
    PeekRequest(CreditType type, VovedaroWheel::Rarity rarity);
};

}  // namespace features::collection::VovedaroWheel
