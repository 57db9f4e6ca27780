/*
 * Checks the scroll position every frame and sets the headline when the page changes, while the
 * nudges push the scroll view through its velocity.
 */
#include "features/leagues/rudevavjourney/HelpScene.h"

#include <string>

#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"

namespace features::leagues::RudevavJourney {

void HelpScene::Update() {
    auto* scroll = scrollView.Get();
    if (!scroll) {
        return;
    }
    const int page = scroll->HorizontalNormalizedPosition() < 0.5 ? 1 : 2;
    // _currentTitle starts at 0, which is no page, so the first Update with a scroll view sets a
    // headline. A position of exactly 0.5 counts as page 2.
    if (page != _currentTitle) {
        SwitchToTitle(page);
    }
}

void HelpScene::SwitchToTitle(int page) {
    _currentTitle = page;
    if (auto* text = headline.Get()) {
        text->SetTranslationSlug("rudevavjourney.help_title" + std::to_string(page));
    }
}

void HelpScene::NudgeLeft() {
    if (auto* scroll = scrollView.Get()) {
        auto velocity = scroll->Velocity();
        // Added to the present velocity, so quick presses build up.
        velocity.x += NudgeForce;
        scroll->SetVelocity(velocity);
    }
}

void HelpScene::NudgeRight() {
    if (auto* scroll = scrollView.Get()) {
        auto velocity = scroll->Velocity();
        velocity.x -= NudgeForce;
        scroll->SetVelocity(velocity);
    }
}

}  // namespace features::leagues::RudevavJourney
