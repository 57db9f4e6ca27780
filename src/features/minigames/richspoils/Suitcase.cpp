#include "features/minigames/richspoils/Suitcase.h"

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::RichSpoils {

namespace {

void SetHeight(platform::engine::Object& object, double y) {
    auto& rect = platform::ui::EnsureRect(object);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

void Suitcase::Initialize() {
    _targetPos = platform::ui::EnsureRect(GetObject()).AnchoredPosition().y;
    _isEstablished = false;
    GetObject().SetActive(false);
    _isInitialized = true;
}

void Suitcase::Restart() {
    _fall.Kill();
    GetObject().SetActive(false);
    _isEstablished = false;
}

bool Suitcase::IsShown() const {
    return GetObject().ActiveSelf();
}

void Suitcase::Fall(double topHeight, double duration, platform::tween::Ease ease) {
    if (IsShown()) {
        return;
    }
    GetObject().SetActive(true);
    SetHeight(GetObject(), topHeight);
    const platform::engine::Ref<Suitcase> self(this);
    _fall = platform::tween::Tweens::Float(topHeight, _targetPos, duration,
                                           [self](double y) {
                                               if (auto* suitcase = self.Get()) {
                                                   SetHeight(suitcase->GetObject(), y);
                                               }
                                           })
                .SetEase(ease)
                .SetTarget(GetObject())
                .OnComplete([self] {
                    if (auto* suitcase = self.Get()) {
                        suitcase->Land();
                    }
                });
}

void Suitcase::Land() {
    if (_isEstablished) {
        return;
    }
    _isEstablished = true;
    ++_flashes;
    if (auto* flash = GetObject().GetComponent<ui::ImageFX>()) {
        flash->Play();
    }
}

void Suitcase::Show() {
    _fall.Kill();
    GetObject().SetActive(true);
    _isEstablished = true;
    if (_isInitialized) {
        SetHeight(GetObject(), _targetPos);
    }
}

}  // namespace features::minigames::RichSpoils
