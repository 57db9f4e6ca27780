/*
 * Keeps a two-sided view's shown side, its button and its x scale in step. A flip runs as a chain:
 * scale x from 1 to 0, swap the side while the view has no width, call the middle action, then
 * scale back to 1 and call the end action. _isFace records the side and also keeps a flip from
 * being started twice.
 */
#include "features/bonuses/dailyloginbonus/DoubleFaceState.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "ui/DefaultButton.h"

namespace features::bonuses::DailyLoginBonus {

void DoubleFaceState::Initialize(int day, int currentDay, Action onTap) {
    if (button && onTap) {
        button->Clicked.Subscribe(std::move(onTap));
    }
    UpdateData(day, currentDay);
    SetFaceView();
}

// Leaves the view hidden and on its face, so a caller that wants it seen calls SetVisibility(true)
// afterwards.
void DoubleFaceState::UpdateData(int day, int currentDay) {
    _index = day;
    _currentDay = currentDay;
    if (todayHeader) {
        todayHeader->SetActive(day == currentDay);
    }
    _isFace = true;
    SetVisibility(false);
}

void DoubleFaceState::SetVisibility(bool visible) {
    _visible = visible;
    // Showing the view resets it to its face, even if the back was up before.
    if (visible) {
        SetFaceView();
    }
    GetObject().SetActive(visible);
}

void DoubleFaceState::SetFaceView() {
    _isFace = true;
    if (faceState) {
        faceState->SetActive(true);
    }
    if (backState) {
        backState->SetActive(false);
    }
    if (button) {
        button->SetInteractable(true);
    }
}

void DoubleFaceState::SetBackView() {
    _isFace = false;
    if (faceState) {
        faceState->SetActive(false);
    }
    if (backState) {
        backState->SetActive(true);
    }
    if (button) {
        button->SetInteractable(false);
    }
}

std::string DoubleFaceState::ChipsIconAddress() const {
    return std::string(TodayChipsAddress) + std::to_string(_index);
}

void DoubleFaceState::ScaleTo(double fromX, double toX, Action completed) {
    _scaleTween.Kill();
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale({fromX, 1, 1});
    // Each half takes half of flipSpeed: with 0.4 that is 0.2 out and 0.2 in.
    _scaleTween = platform::tween::Scale(transform, {toX, 1, 1}, flipSpeed * 0.5)
                      .SetEase(flipEase)
                      .OnComplete([completed = std::move(completed)] {
                          if (completed) {
                              completed();
                          }
                      });
}

void DoubleFaceState::ScaleOut(Action completed) {
    ScaleTo(1, 0, std::move(completed));
}

void DoubleFaceState::ScaleIn(Action completed) {
    ScaleTo(0, 1, std::move(completed));
}

void DoubleFaceState::FlipFace(Action middle, Action completed) {
    if (_isFace) {
        return;
    }
    // Set before the turn has run, so a second FlipFace during it returns at once, and neither
    // action of that second call runs.
    _isFace = true;
    const platform::engine::Ref<DoubleFaceState> self(*this);
    ScaleOut([self, middle = std::move(middle), completed = std::move(completed)]() mutable {
        auto* view = self.Get();
        if (!view) {
            return;
        }
        view->SetFaceView();
        if (middle) {
            middle();
        }
        // The middle action may destroy the view, so the reference is looked up again before the
        // second half.
        if (auto* still = self.Get()) {
            still->ScaleIn(std::move(completed));
        }
    });
}

void DoubleFaceState::FlipBack(Action middle, Action completed) {
    if (!_isFace) {
        return;
    }
    _isFace = false;
    const platform::engine::Ref<DoubleFaceState> self(*this);
    ScaleOut([self, middle = std::move(middle), completed = std::move(completed)]() mutable {
        auto* view = self.Get();
        if (!view) {
            return;
        }
        // The call is virtual, so an override in a derived view takes effect here, while the width
        // is 0.
        view->SetBackView();
        if (middle) {
            middle();
        }
        if (auto* still = self.Get()) {
            still->ScaleIn(std::move(completed));
        }
    });
}

void DoubleFaceState::OnDestroy() {
    _scaleTween.Kill();
}

}  // namespace features::bonuses::DailyLoginBonus
