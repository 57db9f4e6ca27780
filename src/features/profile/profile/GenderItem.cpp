/*
 * Turns a gender into a translated label for a toggle row and passes the row's click on as an
 * event that carries the item itself.
 */
#include "features/profile/profile/GenderItem.h"

#include "core/l10n/LocalizationManager.h"

namespace features::profile::ProfileV2 {

std::string_view GenderItem::LabelSlug(Gender gender) {
    switch (gender) {
        case Gender::Female:
            return "profile.gender_female_option";
        case Gender::None:
            return "profile.gender_diverse_option";
        // Male leaves the switch and shares the final return with values outside the enum, so a
        // slug always comes back.
        case Gender::Male:
            break;
    }
    return "profile.gender_male_option";
}

std::string GenderItem::GetTranslatedLabel(Gender gender) {
    const auto slug = LabelSlug(gender);
    auto* localization = core::l10n::LocalizationManager::Running();
    // Without a running localization manager the slug itself is shown between marks, as
    // "###profile.gender_male_option###".
    return localization ? localization->GetTranslatedText(slug) : "###" + std::string(slug) + "###";
}

void GenderItem::Initialize(Gender gender, bool selected) {
    TargetGender = gender;
    ToggleItem::Initialize(GetTranslatedLabel(gender), selected);
}

void GenderItem::ActualClick() {
    OnClicked.Raise(*this);
}

}  // namespace features::profile::ProfileV2
