/*
 * Reports the state of the achievements' cards in the current overlay scene as one line, and does
 * so again when the text differs from the last one written. Update searches the overlay for both
 * card kinds, lets a later find replace an earlier one, and passes the result through _last, which
 * holds back repeats. With no overlay or no card, _last is cleared, so the same text is reported
 * afresh when a profile opens again.
 */
#include "features/profile/achievements/ProfileCardsLine.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/AchievementsFeatureCard.h"
#include "features/profile/achievements/ProfileAchievementFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RichText.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::profile::Achievements {

void ProfileCardsLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    const auto* overlay = scenes ? scenes->CurrentOverlayScene() : nullptr;
    if (!overlay) {
        _last.Clear();
        return;
    }
    std::string text;
    for (const auto* card :
         overlay->GetObject().GetComponentsInChildren<AchievementsFeature>(true)) {
        const auto* status = card->featureStatus.Get();
        text = card->Available() && status ? platform::ui::RichText::Strip(status->GetText())
                                           : std::string("help");
    }
    // Runs second, so an older card's text or "hidden" replaces what the newer card gave. A
    // missing status or bar adds an empty part around the space.
    for (auto* card :
         overlay->GetObject().GetComponentsInChildren<ProfileAchievementFeature>(true)) {
        if (!card->Available()) {
            text = "hidden";
            continue;
        }
        auto* status = card->status.Get();
        const auto* bar = card->progressBar.Get();
        text = (status ? platform::ui::RichText::Strip(status->Text()) : std::string()) + " " +
               (bar ? platform::ui::RichText::Strip(bar->ProgressText()) : std::string());
    }
    if (text.empty()) {
        _last.Clear();
        return;
    }
    if (const auto line = "Profile cards: achievements " + text; _last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::profile::Achievements
