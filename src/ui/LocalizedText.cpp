#include "ui/LocalizedText.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace ui {

using core::l10n::LocalizationManager;

LocalizedText::LocalizedText()
    : _localeChanged(LocalizationManager::OnLocaleChanged.SubscribeScoped(
          [this](const std::string&) { Render(); })) {}

void LocalizedText::SetTranslationSlug(std::string slug) {
    translationSlug = std::move(slug);
    if (_translation) {
        _translation->SetSlug(translationSlug);
        Render();
    }
}

void LocalizedText::SetReplacements(
    const std::optional<core::l10n::TextReplacement>& textReplacement) {
    if (!textReplacement) {
        return;
    }
    if (!EnsureTranslation()) {
        return;
    }
    _translation->SetReplacements(textReplacement);
    Render();
}

bool LocalizedText::EnsureTranslation() {
    if (_translation && _translation->Localization()) {
        return true;
    }
    LocalizationManager* localization = LocalizationManager::Running();
    if (!localization) {
        return false;
    }
    auto replacements = _translation ? _translation->Replacements() : std::nullopt;
    _translation.emplace(*localization, translationSlug, std::move(replacements));
    return true;
}

void LocalizedText::Render() {
    if (!EnsureTranslation()) {
        return;
    }
    if (auto* text = GetObject().GetComponent<platform::ui::Text>()) {
        text->SetText(Unescape(_translation->Text()));
    }
}

std::string LocalizedText::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace ui
