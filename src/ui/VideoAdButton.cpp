/*
 * Shows a rewarded video button only where the feature is enabled and the platform allows it, and
 * starts a video when tapped.
 */
#include "ui/VideoAdButton.h"

#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "platform/engine/Object.h"
#include "ui/ButtonServices.h"

namespace ui {

void VideoAdButton::Awake() {
    DefaultButton::Awake();
    bool enabled = false;
    for (auto* feature : core::feature::internal::Features()) {
        if (feature->FeatureName() == VideoAdsFeatureName) {
            enabled = feature->IsEnabled();
            break;
        }
    }
    const auto& allowed = ButtonServices::Get().videoAdsAllowedOnPlatform;
    // A feature that is not listed or a hook that is not set also hides the button, and Clicked is
    // then not subscribed.
    if (!enabled || !allowed || !allowed()) {
        GetObject().SetActive(false);
        return;
    }
    _tap = Clicked.SubscribeScoped([this] { OnTap(); });
}

void VideoAdButton::OnTap() {
    if (const auto& start = ButtonServices::Get().startRewardedVideo) {
        start(true);
    }
}

}  // namespace ui
