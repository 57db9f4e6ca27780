#include "features/minigames/richspoils/CollectableSuitcase.h"

#include <algorithm>

#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"

namespace features::minigames::RichSpoils {

using platform::tween::Ease;
using platform::tween::Tweens;

void CollectableSuitcase::Awake() {
    _startPosition = platform::ui::EnsureRect(GetObject()).AnchoredPosition();
    GetObject().SetActive(false);
}

SuitcaseStatus CollectableSuitcase::Status() const {
    const auto* event = Event::Instance();
    if (!_targetIndex || !event || !event->Data()) {
        return SuitcaseStatus::Pickable;
    }
    return event->Data()->StatusOf(*_targetIndex);
}

void CollectableSuitcase::Initialize(int index) {
    _targetIndex = index;
    SetGlowAlpha(0);
    GetObject().SetName("Suitcase [" + std::to_string(index) + "]");
    Show(IsPickable());
    if (auto* button = GetObject().GetComponent<ui::DefaultButton>()) {
        const platform::engine::Ref<CollectableSuitcase> self(this);
        _clicked = button->Clicked.SubscribeScoped([self] {
            if (auto* suitcase = self.Get()) {
                suitcase->OnTapToPick.Raise(*suitcase);
            }
        });
    }
}

void CollectableSuitcase::Show(bool shown) {
    GetObject().SetActive(shown && _targetIndex.has_value());
}

void CollectableSuitcase::Fall(double lowest, double highest, double duration,
                               const Uniform& uniform) {
    if (!IsPickable()) {
        return;
    }
    _fallTween.Kill();
    const double seconds = std::max(0.0, uniform(duration - 0.2, duration + 0.2));
    const double start = uniform(lowest, highest);
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition({_startPosition.x, start});
    Show(true);
    const platform::engine::Ref<CollectableSuitcase> self(this);
    const double target = _startPosition.y;
    _fallTween = Tweens::Float(start, target, seconds,
                               [self](double y) {
                                   if (auto* suitcase = self.Get()) {
                                       auto& r = platform::ui::EnsureRect(suitcase->GetObject());
                                       r.SetAnchoredPosition({r.AnchoredPosition().x, y});
                                   }
                               })
                     .SetEase(Ease::OutQuad)
                     .SetTarget(GetObject())
                     .OnComplete([] { SoundController::PlayRandomCaseDrop(); });
}

void CollectableSuitcase::SetGlowAlpha(double alpha) {
    if (auto* glow = glowEffect.Get()) {
        glow->SetAlpha(alpha);
    }
}

void CollectableSuitcase::Glow(double duration) {
    if (!IsPickable() || !glowEffect) {
        return;
    }
    _glowTween.Kill();
    SetGlowAlpha(0);
    const platform::engine::Ref<CollectableSuitcase> self(this);
    _glowTween = Tweens::Float(0, 1, duration,
                               [self](double a) {
                                   if (auto* suitcase = self.Get()) {
                                       suitcase->SetGlowAlpha(a);
                                   }
                               })
                     .SetEase(Ease::OutQuad)
                     .SetLoops(2, platform::tween::LoopType::Yoyo)
                     .SetTarget(GetObject());
}

void CollectableSuitcase::StopGlow() {
    _glowTween.Kill();
    SetGlowAlpha(0);
}

void CollectableSuitcase::Clear() {
    _clicked.Reset();
    OnTapToPick.Clear();
    StopGlow();
}

}  // namespace features::minigames::RichSpoils
