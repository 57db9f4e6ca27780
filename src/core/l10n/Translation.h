#pragma once
// Translation: a text slug bound to a localisation manager, resolved anew at every read, so
// that a text component that keeps one follows language changes.
//
//   Translation title = manager.GetTranslation("lobby.title");
//   label.SetText(title.Text());                   // again after OnLocaleChanged
//   title.SetReplacements(TextReplacement("amount", "5"));
//
// Rules: main thread only. The translation holds its manager weakly: once the manager is
// destroyed (a reload), Localization() is nullptr and Text() is the empty text.

#include <optional>
#include <string>

#include "core/l10n/TextReplacement.h"
#include "platform/engine/Ref.h"

namespace core::l10n {

class LocalizationManager;

class Translation {
public:
    Translation(LocalizationManager& localization, std::string slug,
                std::optional<TextReplacement> replacements = std::nullopt);

    const std::string& Slug() const { return _slug; }
    void SetSlug(std::string slug) { _slug = std::move(slug); }
    LocalizationManager* Localization() const { return _localization.Get(); }
    const std::optional<TextReplacement>& Replacements() const { return _replacements; }
    void SetReplacements(std::optional<TextReplacement> replacements) {
        _replacements = std::move(replacements);
    }

    // LocalizationManager::GetTranslatedText(Slug(), Replacements()) at this moment.
    std::string Text() const;

private:
    platform::engine::Ref<LocalizationManager> _localization;
    std::string _slug;
    std::optional<TextReplacement> _replacements;
};

}  // namespace core::l10n
