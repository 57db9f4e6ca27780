/*
 * Shows and hides a panel through two routines with the same shape: start the matching child
 * animations, wait for their tweens, then call a finish hook. Activate runs the entry routine and
 * Close the exit routine, whose hook removes the teaser. An override of either routine has to call
 * its hook itself, or that last step is lost.
 */
#include "ui/teasers/DefaultGameTeaser.h"

#include "core/feature/Teaser.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace ui {

using core::l10n::CoreExtensionMethods;
using platform::tween::TweenHandle;

void DefaultGameTeaser::Awake() {
    GetObject().SetActive(false);
}

void DefaultGameTeaser::Activate() {
    foundation::Log::Breadcrumb("Game Teaser Show",
                                foundation::BreadcrumbMetadata{{"Feature-Name", FeatureName()}});
    // Awake left the object off, so it is switched on before its children are animated.
    GetObject().SetActive(true);
    StartRoutine(PlayEntryAnimations());
}

void DefaultGameTeaser::Close() {
    foundation::Log::Breadcrumb("Game Teaser Hide",
                                foundation::BreadcrumbMetadata{{"Feature-Name", FeatureName()}});
    StartRoutine(PlayExitAnimations());
}

platform::engine::Routine DefaultGameTeaser::PlayEntryAnimations() {
    auto tweens =
        CoreExtensionMethods::PlayChildrenAnimations(GetObject(), entryAnimationId, false);
    // CombinedId joins the two ids, "entry" + "exit" = "entryexit", for animations that serve both
    // directions. They join the same list, so the wait below covers both sets.
    for (auto& tween :
         CoreExtensionMethods::PlayChildrenAnimations(GetObject(), CombinedId(), false)) {
        tweens.push_back(std::move(tween));
    }
    co_await CoreExtensionMethods::WaitForTweensToComplete(std::move(tweens));
    OnEntryAnimationFinished();
}

platform::engine::Routine DefaultGameTeaser::PlayExitAnimations() {
    auto tweens = CoreExtensionMethods::PlayChildrenAnimations(GetObject(), exitAnimationId, false);
    // The last argument is true here and false on entry: the shared animations run backwards to
    // undo what the entry did.
    for (auto& tween :
         CoreExtensionMethods::PlayChildrenAnimations(GetObject(), CombinedId(), true)) {
        tweens.push_back(std::move(tween));
    }
    co_await CoreExtensionMethods::WaitForTweensToComplete(std::move(tweens));
    OnExitAnimationFinished();
}

// Runs after the exit tweens are done, so the panel is not removed in mid-animation. An override
// that skips this leaves the teaser in place.
void DefaultGameTeaser::OnExitAnimationFinished() {
    if (auto* teaser = AssociatedTeaser()) {
        teaser->Remove();
    }
}

// Matches the id exactly, so "entry" does not find "entryexit". With no match the list comes back
// empty.
std::vector<TweenHandle> DefaultGameTeaser::SearchAndTweenID(const std::string& id) {
    std::vector<TweenHandle> tweens;
    for (auto* animation : GetObject().GetComponentsInChildren<platform::tween::TweenAnimation>()) {
        if (animation->Id() != id) {
            continue;
        }
        // There is no tween to restart, so this animation is left out and the search goes on. The
        // message names the view's object, not the child that carries the animation.
        if (!animation->HasTween()) {
            foundation::Log::Print(
                "Did you forget to set AutoKill to false for your entry/exit animation on " +
                GetObject().Name() + "?");
            continue;
        }
        tweens.push_back(animation->Tween());
        tweens.back().Restart(true);
    }
    return tweens;
}

}  // namespace ui
