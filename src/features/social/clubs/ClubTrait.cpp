/*
 * Reads and writes a card trait's icon address and text, and fills both from a culture. A missing
 * icon or text is tolerated: the getters give an empty string and the setters do nothing.
 */
#include "features/social/clubs/ClubTrait.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

std::string ClubTrait::IconAddress() const {
    return icon ? icon->Address() : std::string();
}

void ClubTrait::SetIconAddress(std::string address) {
    if (icon) {
        icon->SetAddress(std::move(address));
    }
}

std::string ClubTrait::Text() const {
    return text ? text->GetText() : std::string();
}

void ClubTrait::SetText(std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void LanguageTrait::SetLocale(std::shared_ptr<const platform::device::CultureInfo> culture) {
    _locale = std::move(culture);
    // A null culture is stored, but the icon and text of the previous one stay on show.
    if (!_locale) {
        return;
    }
    using core::l10n::LocalizationManager;
    const std::string localeLong = LocalizationManager::CulturalInfoToLocaleLong(*_locale);
    // A culture of no region (the invariant one) names no flag.
    if (localeLong.empty()) {
        return;
    }
    // Both values come from the same long form, so flag and letters agree.
    SetIconAddress(std::string(FlagPrefix) + localeLong);
    SetText(LocalizationManager::ConvertToIso2(localeLong));
}

}  // namespace features::social::Clubs
