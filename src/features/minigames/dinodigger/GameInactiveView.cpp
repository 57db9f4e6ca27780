/*
 * Fades the info panels through a list of target opacities. FadeTo only records a target; Update
 * moves the panels towards theirs frame by frame. Initialize has to run first, because it sizes
 * the target list, and until then both do nothing to a panel.
 */
#include "features/minigames/dinodigger/GameInactiveView.h"

#include <algorithm>
#include <random>

#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace features::minigames::DinoDigger {

void GameInactiveView::Initialize() {
    _targets.assign(infoList.size(), 0);
    for (auto& panel : infoList) {
        if (auto* group = panel.Get()) {
            group->SetAlpha(0);
        }
    }
    if (infoList.empty()) {
        return;
    }
    if (!autoTransition) {
        static thread_local std::mt19937 random{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, infoList.size() - 1);
        FadeTo(pick(random), 1);
        return;
    }
    // Index -1 means no panel has been shown, and the full elapsed time makes the first Update
    // call PlayCurrentInfo at once, with nothing to fade out.
    _index = -1;
    _elapsed = infoDuration;
    _counting = true;
}

void GameInactiveView::PlayCurrentInfo() {
    if (infoList.empty()) {
        return;
    }
    const int previous = _index;
    _index = (_index + 1) % static_cast<int>(infoList.size());
    // The old panel's target is set first: with a single panel old and new are the same, and the
    // later 1 must win.
    if (previous >= 0) {
        FadeTo(static_cast<std::size_t>(previous), 0);
    }
    FadeTo(static_cast<std::size_t>(_index), 1);
}

void GameInactiveView::FadeTo(std::size_t i, double alpha) {
    if (i < _targets.size()) {
        _targets[i] = alpha;
    }
}

void GameInactiveView::Update() {
    const double dt = platform::engine::Time::DeltaTime();
    if (_counting) {
        _elapsed += dt;
        if (_elapsed >= infoDuration) {
            _elapsed = 0;
            PlayCurrentInfo();
        }
    }
    // With transitionSpeed 0.5 a frame of 0.1 s moves the opacity by 0.2, so a full fade takes
    // five frames. Zero or less gives a step of 1, a full fade in one frame.
    const double step = transitionSpeed > 0 ? dt / transitionSpeed : 1;
    for (std::size_t i = 0; i < infoList.size() && i < _targets.size(); ++i) {
        if (auto* group = infoList[i].Get()) {
            const double alpha = group->Alpha();
            const double target = _targets[i];
            group->SetAlpha(alpha < target ? std::min(target, alpha + step)
                                           : std::max(target, alpha - step));
        }
    }
}

}  // namespace features::minigames::DinoDigger
