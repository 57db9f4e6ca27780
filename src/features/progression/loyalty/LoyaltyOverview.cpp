/*
 * Drives the card carousel. The timer routine, a picked card and showing the view all switch
 * through SetCurrentCard, so the description and the card colours move together.
 */
#include "features/progression/loyalty/LoyaltyOverview.h"

#include <string>

#include "features/progression/loyalty/GreyFade.h"
#include "platform/ui/Graphic.h"
#include "ui/LocalizedText.h"

namespace features::progression::Loyalty {

void LoyaltyOverview::SetCurrentCard(int index) {
    _currentCard = index;
    if (description) {
        description->SetTranslationSlug("loyalty.infoview_card" + std::to_string(index));
    }
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (auto* card = cards[static_cast<std::size_t>(i)]) {
            if (i == index) {
                FadeFromGrey(*card, 0.5);
            } else {
                FadeToGrey(*card, 0.5);
            }
        }
    }
}

void LoyaltyOverview::ActivateCard(int index) {
    StopRoutine(_autoSwitch);
    SetCurrentCard(index);
}

void LoyaltyOverview::NextCard() {
    const int count = static_cast<int>(cards.size());
    // With three cards, index 2 is followed by (2 + 1) % 3 = 0; the zero test avoids a remainder
    // by zero when there are no cards.
    SetCurrentCard(count == 0 ? 0 : (_currentCard + 1) % count);
}

void LoyaltyOverview::OnEnable() {
    SetCurrentCard(0);
    _autoSwitch = StartRoutine(AutoSwitch());
}

void LoyaltyOverview::OnDisable() {
    StopRoutine(_autoSwitch);
}

platform::engine::Routine LoyaltyOverview::AutoSwitch() {
    for (;;) {
        // The wait comes before the switch, so card 0 also gets its full pause after the view is
        // shown.
        co_await platform::engine::WaitForSeconds{autoSwitchPause};
        NextCard();
    }
}

}  // namespace features::progression::Loyalty
