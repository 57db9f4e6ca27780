#pragma once
// OfferFlag: the flag of the current tier-keeping offer (namespace
// features::progression::Loyalty): the chips and loyalty points it brings; a tap opens the
// offer popup. It hides itself when there is no offer, at its start and on any Updated after
// it. An offer without chips or loyalty points leaves that text empty.
//
// Rules: main thread only. The subscription ends with the flag.

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableText;
}

namespace features::progression::Loyalty {

class OfferFlag : public ui::DefaultButton {
public:
    // --- Set in the scene
    foundation::SkinableText* chipsValue = nullptr;
    foundation::SkinableText* loyaltyValue = nullptr;

    // The current offer has no rewards (bought, or none sent).
    static bool IsOfferPurchased();

protected:
    void Start() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::progression::Loyalty
