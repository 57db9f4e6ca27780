/*
 * Keeps a layout's journey button in step with the feature. Awake subscribes to Updated and draws
 * once straight away; after that each Updated event redraws the whole button through Refresh. A
 * click goes the other way, into the feature's ContinueJourney.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyButton.h"

#include <optional>
#include <string>

#include "core/l10n/LocalizationManager.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

namespace {

// Without a running localization manager the slug itself is returned between marks, as in
// "###profile.level###", so the label is never blank for that reason.
std::string Translated(std::string_view slug,
                       const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(std::string(slug), replacement)
                : "###" + std::string(slug) + "###";
}

}  // namespace

// Without a feature the button neither subscribes nor redraws, and so keeps the look of its
// template.
void RudevavJourneyButton::Awake() {
    DefaultButton::Awake();
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<RudevavJourneyButton> self(this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& f) {
        if (auto* button = self.Get()) {
            button->Refresh(f);
        }
    });
    Refresh(*feature);
}

// Hides progress and padlock label first, then shows what applies, so no earlier state lingers.
// The order of the tests matters: switched off remotely wins over locked, and locked wins over any
// journey status.
void RudevavJourneyButton::Refresh(const Feature& feature) {
    ui::SetShown(progress, false);
    if (auto* locked = lockedLabel.Get()) {
        locked->GetObject().SetActive(false);
    }
    if (!feature.IsRemoteEnabled()) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    if (!feature.IsActive()) {
        if (auto* locked = lockedLabel.Get()) {
            locked->GetObject().SetActive(true);
            // The padlock is drawn at 150% and lowered a little; the second size tag returns the
            // level text to normal size.
            locked->SetText(
                "<size=150%><voffset=-0.1em>" + foundation::TextIcons::Padlock() +
                "</voffset><size=100%>" +
                Translated("profile.level", core::l10n::TextReplacement(
                                                "level", std::to_string(feature.UnlockLevel()))));
        }
        return;
    }
    ui::SetShown(progress, true);
    auto* text = label.Get();
    if (!text) {
        return;
    }
    switch (feature.Status()) {
        case Enums::JourneyStatus::Collectable:
            text->SetText(Translated(CollectSlug));
            break;
        case Enums::JourneyStatus::Running:
            text->SetText(std::to_string(feature.StarsCollected()) + "/" +
                          std::to_string(feature.StarsTotal()));
            break;
        default:
            text->SetText(Translated(StartSlug));
            break;
    }
}

// Calls ContinueJourney whatever the label shows; no status is tested here.
void RudevavJourneyButton::ActualClick() {
    DefaultButton::ActualClick();
    if (auto* feature = Feature::Instance()) {
        feature->ContinueJourney();
    }
}

// Drops the subscription before the base class tears down, so no update reaches a half-destroyed
// button.
void RudevavJourneyButton::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

}  // namespace features::leagues::RudevavJourney
