/*
 * Shows the feature's count of collected numbers on a label and opens a popup on click. Awake
 * subscribes to Updated and fills the label once by hand; later updates take the same DataUpdated
 * path until OnDestroy drops the subscription.
 */
#include "features/leagues/myrudevav/MiniButton.h"

#include <string>

#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "foundation/assets/SkinableText.h"

namespace features::leagues::MyRudevav {

void MiniButton::Awake() {
    DefaultButton::Awake();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The handler holds a Ref instead of a bare this, so a late call finds null and does nothing.
    const platform::engine::Ref<MiniButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* button = self.Get()) {
            button->DataUpdated(f);
        }
    });
    DataUpdated(*feature);
}

void MiniButton::DataUpdated(const Feature& feature) {
    if (auto* label = progressLabel.Get()) {
        label->SetText(std::to_string(feature.CollectedCount()) + "/" +
                       std::to_string(feature.NumbersTotal()));
    }
}

void MiniButton::ActualClick() {
    DefaultButton::ActualClick();
    Feature::ShowPopup(std::string(Feature::LuckyNumbersAddress));
}

void MiniButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

}  // namespace features::leagues::MyRudevav
