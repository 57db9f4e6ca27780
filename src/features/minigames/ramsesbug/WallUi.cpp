/*
 * Gathers the sound, fade and number helpers that the wall's views share. The track functions look
 * a track up before using it, and the fades replace any running tween on their target and start
 * from its present alpha. Delayed and animated steps hold Refs and test them again when they run,
 * since the target may be gone by then.
 */
#include "features/minigames/ramsesbug/WallUi.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Fades.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "ui/Jukebox.h"

namespace features::minigames::RamsesBug::WallUi {

void PlayTrack(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track) {
    // GetTrack acts as the test for a track's presence, so a name the jukebox lacks is passed
    // over.
    if (auto* box = jukebox.Get(); box && box->GetTrack(track)) {
        box->PlayTrack(track);
    }
}

void FadeOutTrack(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track,
                  double seconds) {
    if (auto* box = jukebox.Get(); box && box->GetTrack(track)) {
        box->FadeOut(track, seconds);
    }
}

void PlayTrackAfter(const platform::engine::Ref<ui::Jukebox>& jukebox, std::string_view track,
                    double seconds) {
    auto* box = jukebox.Get();
    if (!box) {
        return;
    }
    // The name is copied into a string because the view's characters may no longer exist when the
    // delay ends. The call goes through PlayTrack, which checks the jukebox and the track again at
    // that moment.
    foundation::ExtensionMethods::DelayAction(
        *box, [jukebox, name = std::string(track)] { PlayTrack(jukebox, name); }, seconds);
}

void FadeGroup(platform::ui::CanvasGroup* group, double alpha, double seconds) {
    if (!group) {
        return;
    }
    // Ends the earlier fade first, or two tweens would write the same alpha in turn. SetTarget
    // below ties the new tween to the group, which is what lets the next call find and end it.
    platform::tween::Tweens::Kill(*group);
    const platform::engine::Ref<platform::ui::CanvasGroup> target(group);
    // Starting from the current alpha avoids a jump: a fade-out interrupted at 0.4 goes back up
    // from 0.4. The duration stays the full `seconds` however short the remaining way is.
    platform::tween::Tweens::Float(group->Alpha(), alpha, seconds,
                                   [target](double v) {
                                       if (auto* g = target.Get()) {
                                           g->SetAlpha(v);
                                       }
                                   })
        .SetEase(platform::tween::Ease::Linear)
        .SetTarget(*group);
}

void FadeGraphic(platform::ui::Graphic* graphic, double alpha, double seconds) {
    if (!graphic) {
        return;
    }
    platform::tween::Tweens::Kill(*graphic);
    const platform::engine::Ref<platform::ui::Graphic> target(graphic);
    // Works as FadeGroup does, but reads and writes the alpha through the extension methods and
    // sets no ease, so the tween library's default applies.
    platform::tween::Tweens::Float(foundation::ExtensionMethods::GetAlpha(*graphic), alpha, seconds,
                                   [target](double v) {
                                       if (auto* g = target.Get()) {
                                           foundation::ExtensionMethods::SetAlpha(*g, v);
                                       }
                                   })
        .SetTarget(*graphic);
}

std::string PlainChips(std::int64_t chips) {
    return core::l10n::CoreExtensionMethods::ToChipString(chips, false, false);
}

std::string Grouped(std::int64_t chips) {
    return platform::device::NumberFormatter::FormatInteger(
        chips, core::l10n::CoreExtensionMethods::EmptyNfi());
}

}  // namespace features::minigames::RamsesBug::WallUi
