/*
 * Builds the three calls of the flash event and passes their answers on. The constructors fill the
 * body, and the shared HandleResponse gives the parsed answer to the running event, so all three
 * change its state by the same path.
 */
#include "features/lobby/megaflashwin/MegaFlashWinRequests.h"

#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "foundation/extensions/Enumerations.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::MegaFlashWin {

using foundation::ExtensionMethods::ToLowerString;

EventRequest::EventRequest(std::string path) : GenericRequest(std::move(path), true, true, false) {}

void EventRequest::HandleResponse(EventResponse& response) {
    // An answer that comes when no event instance exists is dropped here.
    if (auto* event = Event::Instance()) {
        event->ApplyAnswer(response);
    }
}

GetRequest::GetRequest() : EventRequest(std::string(kPath)) {}

UnlockRequest::UnlockRequest(std::string path) : EventRequest(std::move(path)) {}

void UnlockRequest::AddPaymentType(PaymentType paymentType) {
    AddField("paymentType", foundation::json::Value(ToLowerString(paymentType)));
}

UnlockSlotRequest::UnlockSlotRequest(const std::string& slug, UnlockPeriod period,
                                     PaymentType paymentType)
    : UnlockRequest(std::string(kPath)) {
    AddField("slug", foundation::json::Value(slug));
    // The enum's name goes out in lower case: UnlockPeriod::Day is sent as "day", and
    // PaymentType::Joker below as "joker". Renaming an entry in EnumTraits would change the
    // request.
    AddField("unlockPeriod", foundation::json::Value(ToLowerString(period)));
    AddPaymentType(paymentType);
}

UnlockBundleRequest::UnlockBundleRequest(PaymentType paymentType)
    : UnlockRequest(std::string(kPath)) {
    AddPaymentType(paymentType);
}

}  // namespace features::lobby::MegaFlashWin
