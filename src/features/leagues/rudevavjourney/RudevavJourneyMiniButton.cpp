/*
 * Keeps a button's label in step with the journey feature. Waking subscribes to the feature's
 * updates and draws once; each later update draws again through the same Refresh, until
 * destruction drops the subscription.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyMiniButton.h"

#include <string>

#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::leagues::RudevavJourney {

void RudevavJourneyMiniButton::Awake() {
    DefaultButton::Awake();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The handler keeps a Ref instead of the bare pointer and resolves it on each update, so an
    // update after the button is gone does nothing.
    const platform::engine::Ref<RudevavJourneyMiniButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* button = self.Get()) {
            button->Refresh(f);
        }
    });
    // The subscription reports later changes only, so the present state is drawn here.
    Refresh(*feature);
}

void RudevavJourneyMiniButton::Refresh(const Feature& feature) {
    if (!feature.IsRemoteEnabled()) {
        GetObject().SetActive(false);
        return;
    }
    auto* text = label.Get();
    if (!text) {
        return;
    }
    const auto status = feature.Status();
    // Tested before the status, so the padlock wins even if the status is Running or Collectable.
    if (!feature.IsActive()) {
        text->SetText(foundation::TextIcons::Padlock());
    } else if (status == Enums::JourneyStatus::Running ||
               status == Enums::JourneyStatus::Collectable) {
        text->SetText(std::to_string(feature.StarsCollected()) + "/" +
                      std::to_string(feature.StarsTotal()));
    } else {
        text->SetText("");
    }
}

void RudevavJourneyMiniButton::ActualClick() {
    DefaultButton::ActualClick();
    Feature::ShowPopup(std::string(Feature::HelpAddress));
}

void RudevavJourneyMiniButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

}  // namespace features::leagues::RudevavJourney
