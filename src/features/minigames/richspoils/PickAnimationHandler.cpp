/*
 * Plays a pick as a chain in which Phase feeds a time from 0 to 1 to a step method and then calls
 * the method that starts the next phase. _isRun gates motion and sounds but not the chain itself.
 * After a reset the current tween runs out without effect, and the phases left fall through at
 * once to Close. Events still ahead in the chain are therefore raised even then. Show and End turn
 * their single time back into seconds to overlap several movements.
 */
#include "features/minigames/richspoils/PickAnimationHandler.h"

#include <algorithm>

#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/SoundController.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RichSpoils {

namespace {

template <class T>
void PickAnimationHandlerSetActive(const platform::engine::Ref<T>& ref, bool active) {
    if (auto* target = ref.Get()) {
        target->GetObject().SetActive(active);
    }
}

// The template reaches the object through a component; for a Ref to an Object the compiler prefers
// this non-template overload.
void PickAnimationHandlerSetActive(const platform::engine::Ref<platform::engine::Object>& ref,
                                   bool active) {
    if (auto* target = ref.Get()) {
        target->SetActive(active);
    }
}

void SetAlpha(const platform::engine::Ref<platform::ui::Image>& image, double alpha) {
    if (auto* target = image.Get()) {
        target->SetAlpha(alpha);
    }
}

void PickAnimationHandlerSetScale(platform::engine::Object* object, double scale) {
    if (object) {
        object->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace

void PickAnimationHandler::ResetAnimation() {
    PickAnimationHandlerSetActive(animHolder, false);
    PickAnimationHandlerSetActive(openedSuitcase, false);
    PickAnimationHandlerSetActive(closedSuitcase, false);
    PickAnimationHandlerSetActive(shine, false);
    PickAnimationHandlerSetActive(rewardHolder, false);
    _isRun = false;
    // A pick interrupted during the cross-fade leaves the closed image partly transparent, so its
    // alpha is restored for the next one.
    SetAlpha(closedSuitcase, 1);
    SetAlpha(background, 0);
}

void PickAnimationHandler::Close() {
    // Cleared before the event is raised, so a listener may open the next pick from within
    // OnComplete.
    _isRun = false;
    PickAnimationHandlerSetActive(animHolder, false);
    OnComplete.Raise();
}

std::string PickAnimationHandler::AmountText() const {
    const auto* text = rewardAmountTxt.Get();
    return text ? text->GetText() : std::string();
}

void PickAnimationHandler::Open(const std::string& amountText, platform::engine::Vector2 position) {
    const auto* event = Event::Instance();
    // A missing event or record counts as having no rewards.
    const bool noRewards = !event || !event->Data() || event->Data()->Rewards.empty();
    if (noRewards || _isRun) {
        // Raised before Open returns. If another pick is running, that one goes on undisturbed and
        // raises OnComplete again at its own end.
        OnComplete.Raise();
        return;
    }
    // Must come before _isRun is set, because the reset clears it.
    ResetAnimation();
    if (auto* text = rewardAmountTxt.Get()) {
        text->SetText(amountText);
    }
    PickAnimationHandlerSetActive(animHolder, true);
    _isRun = true;
    // Intro reads the start position on each step, so it has to be stored before the phase starts.
    _from = position;
    PickAnimationHandlerSetActive(closedSuitcase, true);
    Phase(introSpeed, &PickAnimationHandler::Intro, &PickAnimationHandler::StartExplore);
}

// step is called while the pick runs, next exactly when the phase is over. Each next starts
// another phase except Close, which ends the chain.
void PickAnimationHandler::Phase(double seconds, void (PickAnimationHandler::*step)(double),
                                 void (PickAnimationHandler::*next)()) {
    // Without a running pick the phase takes no time: next is called directly, and the calls nest
    // until Close is reached.
    if (!_isRun) {
        (this->*next)();
        return;
    }
    const platform::engine::Ref<PickAnimationHandler> self(this);
    platform::tween::Tweens::Float(0, 1, seconds,
                                   [self, step](double t) {
                                       if (auto* pick = self.Get(); pick && pick->_isRun) {
                                           (pick->*step)(t);
                                       }
                                   })
        .SetTarget(GetObject())
        .OnComplete([self, next] {
            if (auto* pick = self.Get()) {
                (pick->*next)();
            }
        });
}

void PickAnimationHandler::Intro(double t) {
    SetAlpha(background, 0.65 * t);
    if (auto* closed = closedSuitcase.Get()) {
        auto& rect = platform::ui::EnsureRect(closed->GetObject());
        rect.SetAnchoredPosition(
            {_from.x + (introPosition.x - _from.x) * t, _from.y + (introPosition.y - _from.y) * t});
        PickAnimationHandlerSetScale(&closed->GetObject(),
                                     introStartScale.x + (1 - introStartScale.x) * t);
    }
}

void PickAnimationHandler::StartExplore() {
    if (_isRun) {
        SoundController::Play(SfxMapping::CaseOpen, false);
        PickAnimationHandlerSetActive(rewardHolder, false);
        // Made transparent before it is activated, so the open suitcase can't flash up at full
        // strength before the fade.
        SetAlpha(openedSuitcase, 0);
        PickAnimationHandlerSetActive(openedSuitcase, true);
        // Intro moved only the closed suitcase, so the open one is placed on it here; otherwise
        // the cross-fade would show two suitcases apart.
        if (auto* opened = openedSuitcase.Get(); opened && closedSuitcase) {
            platform::ui::EnsureRect(opened->GetObject())
                .SetAnchoredPosition(
                    platform::ui::EnsureRect(closedSuitcase->GetObject()).AnchoredPosition());
        }
    }
    Phase(exploreDuration, &PickAnimationHandler::Explore, &PickAnimationHandler::StartShow);
}

void PickAnimationHandler::Explore(double t) {
    SetAlpha(openedSuitcase, t);
    SetAlpha(closedSuitcase, 1 - t);
}

void PickAnimationHandler::StartShow() {
    // Raised after a reset as well, so a listener sees it before OnComplete for each pick that was
    // started. _isRun is tested afterwards, which also covers a listener that resets the pick.
    OnOpenSuitCase.Raise();
    if (_isRun) {
        PickAnimationHandlerSetActive(shine, true);
        PickAnimationHandlerSetScale(shine.Get(), 0.5);
        PickAnimationHandlerSetScale(rewardHolder.Get(), 0.5);
    }
    Phase(showTextDelay + showInSpeed + showTime, &PickAnimationHandler::Show,
          &PickAnimationHandler::StartEnd);
}

// With the default times the phase lasts 1 s. The shine reaches full size at 0.3 s; the amount
// appears at 0.1 s with scale 0.5, is full size at 0.4 s and shrinks back to 0.5 by 1 s.
void PickAnimationHandler::Show(double t) {
    const double total = showTextDelay + showInSpeed + showTime;
    const double at = t * total;
    // The lower bound of 1e-6 keeps a duration of 0 from dividing by zero; the movement then
    // completes at once.
    PickAnimationHandlerSetScale(shine.Get(),
                                 0.5 + 0.5 * std::min(1.0, at / std::max(showInSpeed, 1e-6)));
    if (at >= showTextDelay) {
        PickAnimationHandlerSetActive(rewardHolder, true);
        const double in = (at - showTextDelay) / std::max(showInSpeed, 1e-6);
        const double scale =
            in <= 1 ? 0.5 + 0.5 * in
                    : 1 - 0.5 * (at - showTextDelay - showInSpeed) / std::max(showTime, 1e-6);
        PickAnimationHandlerSetScale(rewardHolder.Get(), scale);
    }
}

void PickAnimationHandler::StartEnd() {
    if (_isRun) {
        SoundController::Play(SfxMapping::CaseClose, false);
    }
    Phase(endScaleOutSpeed + endFadeSpeed + endFallSpeed + endMoveOutSpeed,
          &PickAnimationHandler::End, &PickAnimationHandler::Close);
}

// With the default times the amount, shine and background are gone at 0.2 s. The change from open
// to closed starts halfway through that, at 0.1 s, and ends at 0.3 s.
void PickAnimationHandler::End(double t) {
    const double total = endScaleOutSpeed + endFadeSpeed + endFallSpeed + endMoveOutSpeed;
    const double at = t * total;
    const double out = std::min(1.0, at / std::max(endScaleOutSpeed, 1e-6));
    // Starts from 0.5 because Show leaves the amount at that scale; starting from 1 would make it
    // jump.
    PickAnimationHandlerSetScale(rewardHolder.Get(), 0.5 * (1 - out));
    PickAnimationHandlerSetScale(shine.Get(), 1 - out);
    SetAlpha(background, 0.65 * (1 - out));
    const double fade =
        std::clamp((at - endScaleOutSpeed / 2) / std::max(endFadeSpeed, 1e-6), 0.0, 1.0);
    SetAlpha(openedSuitcase, 1 - fade);
    SetAlpha(closedSuitcase, fade);
}

}  // namespace features::minigames::RichSpoils
