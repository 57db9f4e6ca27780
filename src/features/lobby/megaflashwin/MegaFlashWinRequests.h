#pragma once
// The mega flash win calls (namespace features::lobby::MegaFlashWin). Each carries the
// session, is resent on a bad connection and shows no error to the player; every answer is
// the event data, applied to the running event as it is accepted (Event::ApplyAnswer), before
// any caller resumes.
//
// | class               | path                             | body                          |
// |---------------------|----------------------------------|-------------------------------|
// | GetRequest          | "flash-wins/event/get"           | none                          |
// | UnlockSlotRequest   | "flash-wins/event/unlock/slot"   | "slug", "unlockPeriod",       |
// |                     |                                  | "paymentType"                 |
// | UnlockBundleRequest | "flash-wins/event/unlock/bundle" | "paymentType"                 |
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/lobby/megaflashwin/MegaFlashWinData.h"

namespace features::lobby::MegaFlashWin {

// The answer hook the three requests share.
class EventRequest : public core::network::GenericRequest<EventResponse> {
public:
    explicit EventRequest(std::string path);

protected:
    void HandleResponse(EventResponse& response) override;
};

class GetRequest : public EventRequest {
public:
    static constexpr std::string_view kPath = "flash-wins/event/get";
    GetRequest();
};

// The base of the two unlocks; the derived request gives the path.
class UnlockRequest : public EventRequest {
protected:
    explicit UnlockRequest(std::string path);
    // The last field of the body.
    void AddPaymentType(PaymentType paymentType);
};

class UnlockSlotRequest : public UnlockRequest {
public:
    static constexpr std::string_view kPath = "flash-wins/event/unlock/slot";
    UnlockSlotRequest(const std::string& slug, UnlockPeriod period, PaymentType paymentType);
};

class UnlockBundleRequest : public UnlockRequest {
public:
    static constexpr std::string_view kPath = "flash-wins/event/unlock/bundle";
    explicit UnlockBundleRequest(PaymentType paymentType);
};

}  // namespace features::lobby::MegaFlashWin
