/*
 * Slides the play-on and collect buttons in and out as mirror images about x 0, and passes their
 * taps to the event as requests. Show activates the object that Awake switched off, then places or
 * slides the buttons, while GetOutTween only prepares the way out. A button's running tweens are
 * killed before it gets a new place or slide, so two never pull at the same x.
 */
#include "features/minigames/penthouseparty/LevelCompleted.h"

#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/PenthouseTweens.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace features::minigames::PenthouseParty {

void LevelCompleted::Awake() {
    GetObject().SetActive(false);
}

void LevelCompleted::Show(bool instant) {
    GetObject().SetActive(true);
    auto* proceed = proceedButton.Get();
    auto* collect = collectButton.Get();
    if (instant) {
        // Shown where they stand in: a slide out earlier must not leave them out of view.
        if (proceed) {
            platform::tween::Tweens::Kill(*proceed);
            PlaceX(*proceed, -InPositionX);
        }
        if (collect) {
            platform::tween::Tweens::Kill(*collect);
            PlaceX(*collect, InPositionX);
        }
        return;
    }
    if (proceed) {
        platform::tween::Tweens::Kill(*proceed);
        // Starting from the out position makes the slide cover the full way, here from -203 to
        // -50, wherever the button stood before.
        PlaceX(*proceed, -OutPositionX);
        MoveX(*proceed, -InPositionX, InTweenDuration);
    }
    if (collect) {
        platform::tween::Tweens::Kill(*collect);
        PlaceX(*collect, OutPositionX);
        MoveX(*collect, InPositionX, InTweenDuration);
    }
}

platform::tween::SequenceHandle LevelCompleted::GetOutTween() {
    auto sequence = platform::tween::Tweens::Sequence();
    if (auto* proceed = proceedButton.Get()) {
        platform::tween::Tweens::Kill(*proceed);
        // Both slides are inserted at time 0, so they run side by side and the sequence lasts 0.5
        // s, not 1 s.
        sequence.Insert(0, MoveX(*proceed, -OutPositionX, OutTweenDuration));
    }
    if (auto* collect = collectButton.Get()) {
        platform::tween::Tweens::Kill(*collect);
        sequence.Insert(0, MoveX(*collect, OutPositionX, OutTweenDuration));
    }
    // The caller has to start it. The kills above take effect at this call already, not when the
    // sequence is played.
    sequence.Pause();
    return sequence;
}

void LevelCompleted::OnNextLevelClicked() {
    if (auto* event = Event::Instance()) {
        event->SendProceedRequest();
    }
}

void LevelCompleted::OnCollectClicked() {
    if (auto* event = Event::Instance()) {
        event->SendCollectRequest();
    }
}

}  // namespace features::minigames::PenthouseParty
