/*
 * Moves a suitcase between hidden, falling and standing. Initialize takes the resting height from
 * the layout and hides the object, so it has to come before the first Fall. Fall tweens down to
 * that height and ends in Land; Show skips the tween, and Restart hides the suitcase for another
 * round. The shadow is shown with the suitcase but may move only once it stands.
 */
#include "features/minigames/richspoils/Suitcase.h"

#include "features/minigames/richspoils/SuitcaseShadow.h"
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

void Suitcase::SetShadow(bool shown, bool canMove) {
    if (auto* dark = shadow.Get()) {
        dark->SetVisibility(shown);
        dark->CanMove = canMove;
    }
}

void Suitcase::Initialize() {
    SetShadow(false, false);
    // Reads the current height, so the suitcase must be at its resting place here; a call in
    // mid-fall would make that height the target.
    _targetPos = platform::ui::EnsureRect(GetObject()).AnchoredPosition().y;
    _isEstablished = false;
    GetObject().SetActive(false);
    _isInitialized = true;
}

void Suitcase::Restart() {
    // A tween left running would go on moving the hidden suitcase and could land it, setting
    // _isEstablished again.
    _fall.Kill();
    SetShadow(false, false);
    GetObject().SetActive(false);
    _isEstablished = false;
}

bool Suitcase::IsShown() const {
    return GetObject().ActiveSelf();
}

void Suitcase::Fall(double topHeight, double duration, platform::tween::Ease ease) {
    // The object is active from the start of a fall, so this also ignores a second Fall while the
    // first is running.
    if (IsShown()) {
        return;
    }
    GetObject().SetActive(true);
    SetShadow(true, false);
    // Placed at the top at once, so it does not show at its old height before the tween's first
    // step.
    SetHeight(GetObject(), topHeight);
    // The callbacks hold a Ref and test it, since the component may be gone when the tween calls
    // them.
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
    SetShadow(true, true);
    if (_isEstablished) {
        return;
    }
    _isEstablished = true;
    // Counts the landing even when the object has no ImageFX to play.
    ++_flashes;
    if (auto* flash = GetObject().GetComponent<ui::ImageFX>()) {
        flash->Play();
    }
}

void Suitcase::Show() {
    _fall.Kill();
    GetObject().SetActive(true);
    _isEstablished = true;
    SetShadow(true, true);
    // Before Initialize _targetPos is still 0, not the layout's height, so the suitcase stays
    // where it is.
    if (_isInitialized) {
        SetHeight(GetObject(), _targetPos);
    }
}

}  // namespace features::minigames::RichSpoils
