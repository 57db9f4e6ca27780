/*
 * Switches between two pages that sit side by side in one container, by moving the container and
 * changing the pages' alpha. Initialize prepares the home page and puts it in place without
 * animation; ShowInfo and ShowHome then go through ShowPage, which animates. Both ways of showing
 * share _current, and a request for the page already there does nothing.
 */
#include "features/bonuses/dailyloginbonus/MainLayerBody.h"

#include <utility>

#include "features/bonuses/dailyloginbonus/BodyPage.h"
#include "features/bonuses/dailyloginbonus/HomePage.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

using platform::tween::Tweens;

// Gives null when there is no object or its transform is not a RectTransform; the callers then
// skip the move but still switch and fade the pages.
platform::ui::RectTransform* RectOf(platform::engine::Object* object) {
    return object ? dynamic_cast<platform::ui::RectTransform*>(&object->GetTransform()) : nullptr;
}

void SetAlpha(BodyPage* page, double alpha) {
    if (page && page->canvasGroup) {
        page->canvasGroup->SetAlpha(alpha);
    }
}

void Fade(BodyPage* page, double to, double duration, double delay) {
    if (!page || !page->canvasGroup) {
        return;
    }
    auto* group = page->canvasGroup;
    // Starts from the group's present alpha, not from a fixed 0 or 1, so a page that is only
    // partly faded does not jump.
    Tweens::Float(group->Alpha(), to, duration, [group](double v) { group->SetAlpha(v); })
        .SetTarget(*group)
        .SetDelay(delay);
}

}  // namespace

void MainLayerBody::Initialize(std::function<void()> completed) {
    // Forgetting the page makes ShowPageImmediately place and show home even if it was the current
    // page before.
    _current = nullptr;
    if (!homePage) {
        return;
    }
    homePage->Initialize();
    if (completed) {
        homePage->OnChipsAnimationComplete.Subscribe(std::move(completed));
    }
    ShowPageImmediately(*homePage);
}

void MainLayerBody::ShowPageImmediately(BodyPage& page) {
    if (_current == &page) {
        return;
    }
    SetAlpha(_current, 0);
    _current = &page;
    if (auto* rect = RectOf(container)) {
        rect->SetAnchoredPosition({page.ScreenPosition(), rect->AnchoredPosition().y});
    }
    SetAlpha(&page, 1);
}

void MainLayerBody::ShowPage(BodyPage& page) {
    if (_current == &page) {
        return;
    }
    // With the default settings the old page fades out from 0 to 0.2 s (0.4 * 0.5), the slide runs
    // from 0 to 0.4 s, and the new page fades in from 0.1 to 0.3 s, so it is fully visible before
    // the slide ends.
    Fade(_current, 0, transitionSpeed * fadeSpeedMultiplier, 0);
    _current = &page;
    if (auto* rect = RectOf(container)) {
        const double y = rect->AnchoredPosition().y;
        Tweens::Float(rect->AnchoredPosition().x, page.ScreenPosition(), transitionSpeed,
                      [rect, y](double x) {
                          rect->SetAnchoredPosition({x, y});
                      })
            .SetTarget(*rect)
            .SetEase(transitionEase);
    }
    Fade(&page, 1, transitionSpeed * fadeSpeedMultiplier, fadeInDelay);
}

void MainLayerBody::ShowInfo() {
    if (infoPage) {
        ShowPage(*infoPage);
    }
}

void MainLayerBody::ShowHome() {
    if (homePage) {
        ShowPage(*homePage);
    }
}

}  // namespace features::bonuses::DailyLoginBonus
