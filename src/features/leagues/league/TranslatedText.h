#pragma once
// Translated: the league's text for a slug, "###slug###" while no texts are loaded, so that a
// missing text shows on screen.

#include <optional>
#include <string>

#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"

namespace features::leagues::League {

inline std::string Translated(const std::string& slug,
                              const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, replacement) : "###" + slug + "###";
}

}  // namespace features::leagues::League
