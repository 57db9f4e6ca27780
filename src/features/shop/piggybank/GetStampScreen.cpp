/*
 * Plays the stamp animation for a given count and language, and reports when it is done. Show
 * activates the object, starts the animation and hangs the sounds on its start and the callback on
 * its completion. Hiding is left to the caller through Hide.
 */
#include "features/shop/piggybank/GetStampScreen.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "ui/Jukebox.h"

namespace features::shop::Piggybank {

std::string GetStampScreen::StampAnimation(int amount, const std::string& language) {
    return "stomp-day" + std::to_string(amount) + "_" + language;
}

void GetStampScreen::PlayLater(std::string_view track, double delay) {
    const platform::engine::Ref<GetStampScreen> self(*this);
    // The name is copied into a string that the delayed action owns, because a string_view does
    // not keep its characters alive.
    const std::string name(track);
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self, name] {
        auto* screen = self.Get();
        if (auto* box = screen ? screen->jukebox.Get() : nullptr) {
            box->PlayTrack(name);
        }
    }),
                                              delay);
}

void GetStampScreen::Show(int amount, std::function<void()> onComplete) {
    GetObject().SetActive(true);
    auto* view = skeletonGraphic.Get();
    const auto* l10n = core::l10n::LocalizationManager::Running();
    const std::string animation = StampAnimation(amount, l10n ? l10n->Locale() : "en");
    auto* entry = view ? view->SetAnimation(0, animation, false) : nullptr;
    // Without a view or an animation entry no completion event will come, so the callback runs at
    // once and the caller's sequence goes on.
    if (!entry) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const platform::engine::Ref<GetStampScreen> self(*this);
    // Both delays count from the start of the animation: the stamp sounds after 1.1 s, the
    // fade-out after 3 s.
    entry->Started.SubscribeOnce([self](auto&) {
        if (auto* screen = self.Get()) {
            screen->PlayLater(StampSfx, 1.1);
            screen->PlayLater(StampCardFadeoutSfx, 3);
        }
    });
    entry->Completed.SubscribeOnce([onComplete = std::move(onComplete)](auto&) {
        if (onComplete) {
            onComplete();
        }
    });
}

void GetStampScreen::Hide() {
    GetObject().SetActive(false);
}

}  // namespace features::shop::Piggybank
