/*
 * Draws the active chest on a teaser and redraws it whenever the feature reports a change.
 * Initialize stores the icon's template pose, subscribes and calls Refresh, which picks the icon,
 * text, bar and pulse from the feature's state and the chest's status. ApplyAppearance sets the
 * scales that StartPulse and StopPulse rely on, so Refresh calls it before either of them.
 * OnDestroy ends the pulse and the subscriptions before the base class cleans up.
 */
#include "features/shop/paymentbox/FeatureTeaser.h"

#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/ProgressBar.h"

namespace features::shop::PaymentBox {

namespace {

constexpr double kPulsePause = 1;
constexpr double kPulseSeconds = 0.65;

}  // namespace

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    // The template pose is read before Refresh can move or scale the icon; ApplyAppearance falls
    // back to it for chest types without an entry of their own.
    if (auto* icon = unlockedIcon.Get()) {
        auto& rect = platform::ui::EnsureRect(icon->GetObject());
        _defaultPosition = rect.AnchoredPosition();
        _defaultScale = icon->GetObject().GetTransform().LocalScale();
    }
    _appearanceScale = _defaultScale;
    _boxScale = {_defaultScale.x + 0.1, _defaultScale.y + 0.1, 0};
    // Forgetting the last type makes the next ApplyAppearance place the icons again instead of
    // returning early.
    _currentBoxType.clear();
    DefaultFeatureTeaser::Initialize(teaser);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<FeatureTeaser> self(*this);
    _boxUpdated = feature->OnActiveBoxUpdated.SubscribeScoped([self](Feature& updated) {
        if (auto* view = self.Get()) {
            view->Refresh(updated);
        }
    });
    // Only a Bar view listens for the last collect; other kinds stay and merely hide their
    // progress bar in Refresh.
    if (type == core::feature::TeaserType::Bar) {
        _lastCollected = feature->OnLastBoxCollected.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                platform::engine::Object::Destroy(view->GetObject());
            }
        });
    }
    Refresh(*feature);
}

void FeatureTeaser::Refresh(const Feature& feature) {
    const BoxData* box = feature.ActiveBox();
    if (auto* bar = GetProgressBar()) {
        bar->GetObject().SetActive(box != nullptr);
    }
    // Without a chest the icon and text keep their last content, since only the bar has been
    // switched.
    if (!box) {
        return;
    }
    ApplyAppearance(box->Type);
    // While the feature is inactive only the locked icon is updated; badge, text, progress and
    // pulse stay as they are.
    if (!feature.IsActive()) {
        if (auto* icon = lockedIcon.Get()) {
            icon->SetAddress(boxIconPrefix + box->Type);
        }
        return;
    }
    SetBadgeVisibility(feature.HasNotification());
    const BoxStatus status = box->Status();
    if (status == BoxStatus::Active) {
        if (auto* text = progressionText.Get()) {
            text->SetText(std::to_string(box->Progress) + "%");
        }
        // A chest that was ready may have left the pulse running, so it is stopped before the
        // plain icon is set.
        StopPulse();
        SetIcon(boxIconPrefix + box->Type);
        // The percentage becomes a fraction for the bar: 45 gives 0.45, and anything below 1 gives
        // 0.
        SetProgress(box->Progress < 1 ? 0.0F : static_cast<float>(box->Progress) / 100.0F);
    } else if (status == BoxStatus::Collectable) {
        if (type == core::feature::TeaserType::Feature) {
            SetIcon(boxIconPrefix + box->Type);
        } else if (type == core::feature::TeaserType::Bar) {
            SetIcon(boxIconPrefix + box->Type + "-ready");
            // Repeated refreshes of a ready chest are harmless here, because StartPulse returns
            // while a sequence is active.
            StartPulse();
        } else {
            foundation::Log::Error(
                "Unsupported teaser type : " + std::string(core::feature::TeaserTypeName(type)),
                Feature::LogTag);
        }
        if (auto* text = progressionText.Get()) {
            text->SetText("100%");
        }
        SetProgress(1);
    }
}

void FeatureTeaser::SetIcon(const std::string& address) {
    if (auto* icon = unlockedIcon.Get()) {
        icon->SetAddress(address);
    }
}

void FeatureTeaser::ApplyAppearance(const std::string& boxType) {
    // Refresh runs on every update, so an unchanged type returns here and does not reset the
    // icon's scale in the middle of a pulse.
    if (boxType == _currentBoxType) {
        return;
    }
    _currentBoxType = boxType;
    platform::engine::Vector2 position = _defaultPosition;
    platform::engine::Vector2 scale{_defaultScale.x, _defaultScale.y};
    // The first matching entry wins; later entries for the same type are ignored.
    for (const auto& custom : customBoxesAppearance) {
        if (custom.boxType == boxType) {
            position = custom.position;
            scale = custom.scale;
            break;
        }
    }
    _appearanceScale = {scale.x, scale.y, 0};
    // The pulse target is 0.1 above the chest's own scale on x and y, so 1 grows to 1.1 and 0.8 to
    // 0.9.
    _boxScale = {scale.x + 0.1, scale.y + 0.1, 0};
    for (auto* icon : {unlockedIcon.Get(), lockedIcon.Get()}) {
        if (icon) {
            platform::ui::EnsureRect(icon->GetObject()).SetAnchoredPosition(position);
            icon->GetObject().GetTransform().SetLocalScale(_appearanceScale);
        }
    }
}

void FeatureTeaser::StartPulse() {
    auto* icon = unlockedIcon.Get();
    if (!icon || _animationSeq.IsActive()) {
        return;
    }
    auto& transform = icon->GetObject().GetTransform();
    transform.SetLocalScale(_appearanceScale);
    const platform::engine::Vector3 from = _appearanceScale;
    // One round takes 1.65 s: a pause of 1 s, then 0.65 s of growth. The callback puts the
    // starting scale back so that the next round grows from it again, and -1 repeats without end
    // until StopPulse.
    _animationSeq = platform::tween::Tweens::Sequence()
                        .AppendInterval(kPulsePause)
                        .Append(platform::tween::Scale(transform, _boxScale, kPulseSeconds)
                                    .SetEase(platform::tween::Ease::OutBack))
                        .AppendCallback([&transform, from] { transform.SetLocalScale(from); })
                        .SetLoops(-1, platform::tween::LoopType::Restart);
}

void FeatureTeaser::StopPulse() {
    if (!_animationSeq.IsActive()) {
        return;
    }
    _animationSeq.Kill();
    _animationSeq = {};
    // Killing the sequence can leave the icon partly grown, so its scale is restored after the
    // kill, when the tween can no longer overwrite it.
    if (auto* icon = unlockedIcon.Get()) {
        icon->GetObject().GetTransform().SetLocalScale(_appearanceScale);
    }
}

void FeatureTeaser::Clicked() {
    // Taps are ignored when there is no feature or it is inactive.
    if (auto* feature = Feature::Instance(); feature && feature->IsActive()) {
        feature->OpenMainLayer();
    }
}

void FeatureTeaser::OnDestroy() {
    // The pulse goes first because its callback holds the icon's transform by reference.
    StopPulse();
    _boxUpdated.Reset();
    _lastCollected.Reset();
    DefaultFeatureTeaser::OnDestroy();
}

}  // namespace features::shop::PaymentBox
