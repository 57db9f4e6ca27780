/*
 * Shows the chips and plays two sounds in turn, the second from a delayed action. A missing label
 * or jukebox is skipped without stopping the rest.
 */
#include "features/shop/piggybank/RewardScreen.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Action.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/Jukebox.h"

namespace features::shop::Piggybank {

void RewardScreen::Show(std::int64_t chips) {
    _shown = chips;
    if (auto* text = amount.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(chips, false, true, true));
    }
    GetObject().SetActive(true);
    if (auto* box = jukebox.Get()) {
        box->PlayTrack(BlingSfx);
    }
    // The action captures a Ref instead of this and tests both screen and jukebox when it runs,
    // because either may be null by then.
    const platform::engine::Ref<RewardScreen> self(*this);
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([self] {
        auto* screen = self.Get();
        if (auto* box = screen ? screen->jukebox.Get() : nullptr) {
            box->PlayTrack(WinChipRainSfx);
        }
    }),
                                              0.75);
}

}  // namespace features::shop::Piggybank
