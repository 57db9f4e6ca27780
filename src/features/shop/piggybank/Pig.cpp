/*
 * Drives the pig's skeleton on track 0 and times its sounds. Init, ChangeState and Collect each
 * play a one-shot animation whose completion handler starts the matching idle loop, while Crashed
 * goes straight to the broken loop. _currentState holds the stage from which the next change or
 * crash takes its animation name. Handlers and delayed sounds hold a Ref to the pig and look it up
 * again when they run, since it may be gone by then.
 */
#include "features/shop/piggybank/Pig.h"

#include <utility>

#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "ui/Jukebox.h"

namespace features::shop::Piggybank {

namespace {

std::string Numbered(int stage, std::string_view suffix) {
    return std::to_string(stage) + std::string(suffix);
}

}  // namespace

std::string Pig::OpenAnimation(int stage) {
    return Numbered(stage, "-open");
}

std::string Pig::IdleAnimation(int stage) {
    return Numbered(stage, "-idle");
}

std::string Pig::ChangeAnimation(int from, int to) {
    return std::to_string(from) + "-changeto-" + std::to_string(to);
}

std::string Pig::CrashAnimation(int stage) {
    return Numbered(stage, "-crash");
}

std::string Pig::CrashIdleAnimation(int stage) {
    return Numbered(stage, "-crash-idle");
}

void Pig::PlayLater(std::string_view track, double delay) {
    const platform::engine::Ref<Pig> self(*this);
    // The delayed action needs its own copy of the name, because a string_view does not own its
    // characters.
    const std::string name(track);
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self, name] {
        auto* pig = self.Get();
        if (auto* box = pig ? pig->jukebox.Get() : nullptr) {
            box->PlayTrack(name);
        }
    }),
                                              delay);
}

void Pig::Loop(const std::string& animation) {
    if (auto* view = skeletonGraphic.Get()) {
        view->SetAnimation(0, animation, true);
    }
}

void Pig::Init(int stateIndex) {
    // No animation is named for stage 0, so an index of 0 opens as "1-open" and the stored state
    // becomes 1.
    const int stage = stateIndex == 0 ? 1 : stateIndex;
    _currentState = stage;
    auto* view = skeletonGraphic.Get();
    auto* entry = view ? view->SetAnimation(0, OpenAnimation(stage), false) : nullptr;
    if (!entry) {
        return;
    }
    const platform::engine::Ref<Pig> self(*this);
    entry->Started.SubscribeOnce([self](auto&) {
        if (auto* pig = self.Get()) {
            if (auto* box = pig->jukebox.Get()) {
                box->PlayTrack(PigSfx);
            }
            pig->PlayLater(Coin1Sfx, 0.4);
            pig->PlayLater(Coin2Sfx, 0.8);
            pig->PlayLater(Coin3Sfx, 1.2);
        }
    });
    // The stage is captured by value, so the idle loop matches the opening that was played even if
    // _currentState has changed since.
    entry->Completed.SubscribeOnce([self, stage](auto&) {
        if (auto* pig = self.Get()) {
            pig->Loop(IdleAnimation(stage));
        }
    });
}

void Pig::ChangeState(int to) {
    const int from = _currentState;
    // The new stage is stored at once and not on completion, so a further change starts from it:
    // from stage 2, ChangeState(1) and then ChangeState(3) ask for "2-changeto-1" and
    // "1-changeto-3".
    _currentState = to;
    auto* view = skeletonGraphic.Get();
    if (!view) {
        return;
    }
    view->ClearTrack(0);
    auto* entry = view->SetAnimation(0, ChangeAnimation(from, to), false);
    if (!entry) {
        return;
    }
    const platform::engine::Ref<Pig> self(*this);
    entry->Completed.SubscribeOnce([self, to](auto&) {
        if (auto* pig = self.Get()) {
            // The view is fetched again because it may have gone while the animation ran.
            if (auto* live = pig->skeletonGraphic.Get()) {
                live->ClearTrack(0);
            }
            pig->Loop(IdleAnimation(to));
        }
    });
}

void Pig::Collect(std::function<void()> onComplete) {
    auto* view = skeletonGraphic.Get();
    if (!view) {
        return;
    }
    const int stage = _currentState == 0 ? 1 : _currentState;
    view->ClearTrack(0);
    auto* entry = view->SetAnimation(0, CrashAnimation(stage), false);
    if (!entry) {
        return;
    }
    const platform::engine::Ref<Pig> self(*this);
    entry->Started.SubscribeOnce([self](auto&) {
        auto* pig = self.Get();
        if (!pig) {
            return;
        }
        // This delay adds to those inside it: the hammer turns about 0.45 s after the start and
        // hits at 2.45 s, the crack follows at 2.55 s and the break at 5.15 s.
        foundation::ExtensionMethods::DelayAction(*pig, foundation::Action([self] {
            if (auto* later = self.Get()) {
                later->PlayLater(HammerRotateSfx, 0.3);
                later->PlayLater(HammerHitSfx, 2.3);
                later->PlayLater(CrackSfx, 2.4);
                later->PlayLater(BreakSfx, 5);
            }
        }),
                                                  0.15);
    });
    entry->Completed.SubscribeOnce([self, stage, onComplete = std::move(onComplete)](auto&) {
        auto* pig = self.Get();
        if (!pig) {
            return;
        }
        if (auto* live = pig->skeletonGraphic.Get()) {
            live->ClearTrack(0);
        }
        // The broken loop is running and the state is already 0 when onComplete is called, so the
        // callback sees a finished crash and may start something new on the pig.
        pig->Loop(CrashIdleAnimation(stage));
        pig->_currentState = 0;
        if (onComplete) {
            onComplete();
        }
    });
}

// Shows the broken pig without a crash before it. _currentState is left as it was; only the
// animation changes.
void Pig::Crashed(int stage) {
    if (auto* view = skeletonGraphic.Get()) {
        view->ClearTrack(0);
    }
    Loop(CrashIdleAnimation(stage == 0 ? 1 : stage));
}

}  // namespace features::shop::Piggybank
