#pragma once
// PaymentBox::FeatureTeaser: the payment box's teaser view of the kinds Feature (the feature
// bar) and Bar (the play scene's bottom bar) (namespace features::shop::PaymentBox). It shows
// the active chest: its icon (boxIconPrefix + type, a ready Bar chest with "-ready" and a
// pulse), "<progress>%" and the progress bar; without an active chest only the bar hides. A
// chest type listed in customBoxesAppearance places and scales both icons its own way.
//
//   view.type = core::feature::TeaserType::Bar;     // set in the template
//   view.boxIconPrefix = "paymentbox/sprites/teaser-";
//
// The pulse starts from, and a stop returns to, the scale of the chest's appearance.
//
// A Bar view destroys its object when a collect leaves no active chest. A tap opens the list
// scene while the feature is active.
//
// Rules: main thread only. Subscribes when initialised, unsubscribes when destroyed.

#include <string>
#include <vector>

#include "core/feature/TeaserType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::shop::PaymentBox {

class Feature;

struct CustomTeaserAppearance {
    std::string boxType = "paymentBox_1";
    platform::engine::Vector2 position;
    platform::engine::Vector2 scale{1, 1};
};

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    // --- Set in the template
    core::feature::TeaserType type = core::feature::TeaserType::Feature;
    platform::engine::Ref<foundation::SkinableImage> unlockedIcon;
    platform::engine::Ref<foundation::SkinableImage> lockedIcon;
    std::string boxIconPrefix;
    platform::engine::Ref<foundation::SkinableText> progressionText;
    std::vector<CustomTeaserAppearance> customBoxesAppearance;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void Refresh(const Feature& feature);
    bool IsPulsing() const { return _animationSeq.IsActive(); }

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    void ApplyAppearance(const std::string& boxType);
    void StartPulse();
    void StopPulse();
    void SetIcon(const std::string& address);

    std::string _currentBoxType;
    platform::engine::Vector2 _defaultPosition;
    platform::engine::Vector3 _defaultScale{1, 1, 1};
    // The scale of the current chest's appearance; the pulse grows it by 0.1 (_boxScale).
    platform::engine::Vector3 _appearanceScale{1, 1, 0};
    platform::engine::Vector3 _boxScale{1.1, 1.1, 0};
    platform::tween::TweenHandle _animationSeq;
    platform::engine::Subscription _boxUpdated;
    platform::engine::Subscription _lastCollected;
};

}  // namespace features::shop::PaymentBox
