#pragma once
// The golden-slot calls (namespace features::lobby::GoldenSlot). Each carries the session, is
// resent on a bad connection and shows no error to the player.
//
// | class              | path                   | body                   | answer            |
// |--------------------|------------------------|------------------------|-------------------|
// | GetRequest         | "golden-slots/get"     | none                   | applied (below)   |
// | BuyRequest         | "golden-slots/buy"     | "slotSlug": game slug  | ShoppingCartId    |
// | UnlockFreeRequest  | "golden-slots/useItem" | "slotSlug": game slug  | nothing read      |
//
// GetRequest's answer is applied to the running feature as it is accepted, before any caller
// resumes (GoldenSlot::Feature::ApplyGetAnswer).
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/lobby/goldenslot/GoldenSlotData.h"

namespace features::lobby::GoldenSlot {

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view kPath = "golden-slots/get";
    GetRequest();

protected:
    void HandleResponse(GetResponse& response) override;
};

class BuyRequest : public core::network::GenericRequest<BuyResponse> {
public:
    static constexpr std::string_view kPath = "golden-slots/buy";
    explicit BuyRequest(const std::string& slotSlug);
};

class UnlockFreeRequest : public core::network::GenericRequest<UnlockFreeResponse> {
public:
    static constexpr std::string_view kPath = "golden-slots/useItem";
    explicit UnlockFreeRequest(const std::string& slotSlug);
};

}  // namespace features::lobby::GoldenSlot
