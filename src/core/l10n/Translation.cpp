/*
 * Binds a slug and optional replacements to a weakly held manager and asks it for the text on
 * demand.
 */
#include "core/l10n/Translation.h"

#include "core/l10n/LocalizationManager.h"

namespace core::l10n {

Translation::Translation(LocalizationManager& localization, std::string slug,
                         std::optional<TextReplacement> replacements)
    : _localization(&localization),
      _slug(std::move(slug)),
      _replacements(std::move(replacements)) {}

std::string Translation::Text() const {
    // Fetched once per call, so the null test and the use see the same pointer.
    LocalizationManager* localization = _localization.Get();
    return localization ? localization->GetTranslatedText(_slug, _replacements) : std::string();
}

}  // namespace core::l10n
