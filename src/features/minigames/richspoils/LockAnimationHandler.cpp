/*
 * Flies the locked suitcase to the stand with two chained tweens, first along x, then along y
 * while it shrinks. Each tween step checks _isRun, so a reset stops the motion, but the completion
 * callbacks still lead through MoveVertically to Close. OnComplete is therefore raised at the end
 * of an interrupted flight too. The callbacks hold a Ref and look the handler up again before they
 * use it.
 */
#include "features/minigames/richspoils/LockAnimationHandler.h"

#include <cmath>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RichSpoils {

namespace {

platform::ui::RectTransform* RectOf(const platform::engine::Ref<platform::engine::Object>& o) {
    auto* object = o.Get();
    return object ? &platform::ui::EnsureRect(*object) : nullptr;
}

void SetActive(const platform::engine::Ref<platform::engine::Object>& o, bool active) {
    if (auto* object = o.Get()) {
        object->SetActive(active);
    }
}

}  // namespace

// Raises no event. Position and scale go back to their defaults because the last flight leaves the
// suitcase moved and shrunk.
void LockAnimationHandler::ResetAnimation() {
    SetActive(animHolder, false);
    _isRun = false;
    if (auto* moving = RectOf(suitcase)) {
        moving->SetAnchoredPosition({0, 0});
        suitcase->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void LockAnimationHandler::Close() {
    _isRun = false;
    SetActive(animHolder, false);
    OnComplete.Raise();
}

void LockAnimationHandler::Open(platform::engine::Vector2 position) {
    ResetAnimation();
    // The player's own suitcase stays hidden during the flight and comes back in MoveVertically's
    // finish step.
    SetActive(userChoose, false);
    SetActive(animHolder, true);
    _isRun = true;
    auto* moving = RectOf(suitcase);
    auto* target = RectOf(stand);
    if (!moving || !target) {
        // With no suitcase or stand there is nothing to move, so the chain finishes at once and
        // OnComplete is raised before Open returns. Listeners have to subscribe before calling
        // Open.
        MoveVertically();
        return;
    }
    moving->SetAnchoredPosition(position);
    const double endX = target->AnchoredPosition().x + moveXOffset;
    // The speed is seconds per unit, so a larger value is slower: from x -200 to 300 at 0.002 the
    // move lasts 500 x 0.002 = 1 s.
    const double seconds = moveXSpeed * std::fabs(endX - position.x);
    const platform::engine::Ref<LockAnimationHandler> self(this);
    platform::tween::Tweens::Float(position.x, endX, seconds,
                                   [self](double x) {
                                       if (auto* lock = self.Get(); lock && lock->_isRun) {
                                           auto* r = RectOf(lock->suitcase);
                                           // Only x changes here; y keeps the value Open set,
                                           // which the vertical move then takes as its start.
                                           r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                                       }
                                   })
        .SetTarget(GetObject())
        .OnComplete([self] {
            if (auto* lock = self.Get()) {
                lock->MoveVertically();
            }
        });
}

void LockAnimationHandler::MoveVertically() {
    auto* moving = RectOf(suitcase);
    auto* target = RectOf(stand);
    const platform::engine::Ref<LockAnimationHandler> self(this);
    const auto finish = [self] {
        if (auto* lock = self.Get()) {
            SetActive(lock->userChoose, true);
            lock->Close();
        }
    };
    // After a reset _isRun is false, so the vertical move is skipped, yet the own suitcase is
    // shown and the completion raised.
    if (!_isRun || !moving || !target) {
        finish();
        return;
    }
    const double startY = moving->AnchoredPosition().y;
    const double endY = target->AnchoredPosition().y + moveYOffset;
    const double seconds = moveYSpeed * std::fabs(endY - startY);
    const auto scale = moveYScale;
    platform::tween::Tweens::Float(
        0, 1, seconds,
        [self, startY, endY, scale](double t) {
            auto* lock = self.Get();
            if (!lock || !lock->_isRun) {
                return;
            }
            auto* r = RectOf(lock->suitcase);
            r->SetAnchoredPosition({r->AnchoredPosition().x, startY + (endY - startY) * t});
            // The scale runs from 1 to moveYScale: with 0.6 it is 0.8 halfway.
            const double sx = 1 + (scale.x - 1) * t;
            const double sy = 1 + (scale.y - 1) * t;
            lock->suitcase->GetTransform().SetLocalScale({sx, sy, 1});
        })
        .SetTarget(GetObject())
        .OnComplete(finish);
}

}  // namespace features::minigames::RichSpoils
