/*
 * Turns a slug into shown text along one path: Translation() supplies the cached object,
 * UpdateText() copies its result into _internalText, and SetText() writes the unescaped string to
 * the Text. The slug, prefix and suffix setters change one input and then take that path again.
 * Components on one object share its Text, so a redraw by one of them builds the string from them
 * all. The Text and the siblings are searched for once, so components added after that search go
 * unnoticed.
 */
#include "ui/LocalizedText.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace ui {

using core::l10n::LocalizationManager;
using core::l10n::TextReplacement;

void LocalizedText::Awake() {
    // Subscribed before the empty-slug return, so a component that gets its slug later still
    // follows language changes.
    _localeChanged = LocalizationManager::OnLocaleChanged.SubscribeScoped(
        [this](const std::string& locale) { UpdateText(locale); });
    if (translationSlug.empty()) {
        return;
    }
    // Without a running manager this is empty; SetTranslation() then still reports a missing Text
    // before it gives up.
    if (Translation()) {
        UpdateText();
    } else {
        SetTranslation();
    }
}

// --- Properties

void LocalizedText::SetTranslationSlug(std::string slug) {
    translationSlug = std::move(slug);
    // The slug is stored first because Translation() may build a new object from it; SetSlug()
    // matters for one that was already cached.
    if (Translation()) {
        _translation->SetSlug(translationSlug);
        UpdateText();
    }
}

void LocalizedText::SetPrefix(std::string value) {
    prefix = std::move(value);
    UpdateText();
}

void LocalizedText::SetSuffix(std::string value) {
    suffix = std::move(value);
    UpdateText();
}

platform::ui::Text* LocalizedText::TextField() {
    // The flag records the search, not its success, so an object without a Text is not searched
    // again at each redraw.
    if (!_textFieldSearched) {
        _textField = GetObject().GetComponent<platform::ui::Text>();
        _textFieldSearched = true;
    }
    return _textField.Get();
}

const std::optional<core::l10n::Translation>& LocalizedText::Translation() {
    // A translation whose manager went with a reload translates nothing: bind anew, keeping
    // its replacements.
    if (!_translation || !_translation->Localization()) {
        if (auto* localization = LocalizationManager::Running()) {
            auto replacements = _translation ? _translation->Replacements() : std::nullopt;
            _translation = localization->GetTranslation(translationSlug, std::move(replacements));
        }
    }
    return _translation;
}

void LocalizedText::SetTranslationObject(std::optional<core::l10n::Translation> translation) {
    _translation = std::move(translation);
}

std::string LocalizedText::Text() {
    auto* field = TextField();
    return field ? field->GetText() : std::string();
}

void LocalizedText::SetText(const std::string& value) {
    if (auto* field = TextField()) {
        field->SetText(Unescape(value));
    }
}

std::string LocalizedText::InternalText() const {
    return prefix + _internalText + suffix;
}

bool LocalizedText::IsMultiLine() {
    return Siblings().size() > 1;
}

// --- Translation and replacements

void LocalizedText::SetTranslation() {
    if (!TextField()) {
        foundation::Log::Error("LocalizedText - no Text component found on " + GetObject().Name(),
                               foundation::LogChannel::L10n);
        return;
    }
    if (translationSlug.empty()) {
        return;
    }
    auto* localization = LocalizationManager::Running();
    if (!localization) {
        return;
    }
    // Replaces the cached object without passing on its replacements, unlike Translation(), which
    // carries them over.
    _translation = localization->GetTranslation(translationSlug);
    UpdateText();
}

void LocalizedText::SetReplacements(const std::optional<TextReplacement>& replacements) {
    if (!replacements) {
        return;
    }
    // This already redraws once without the new values; the redraw at the end is the one that
    // shows them.
    SetTranslation();
    if (_translation) {
        _translation->SetReplacements(replacements);
    }
    UpdateText();
}

void LocalizedText::SetReplacements(const std::string& key1, const std::string& value1,
                                    const std::string& key2, const std::string& value2) {
    if (!TextField()) {
        return;
    }
    TextReplacement replacements;
    if (!key1.empty()) {
        replacements.AddOrReplace(key1, value1);
    }
    if (!key2.empty()) {
        replacements.AddOrReplace(key2, value2);
    }
    SetReplacements(std::optional<TextReplacement>(std::move(replacements)));
}

void LocalizedText::AddReplacement(const std::string& key, const std::string& value) {
    if (!TextField()) {
        return;
    }
    // With no set to extend, starting a new translation loses nothing.
    if (!_translation || !_translation->Replacements()) {
        SetReplacements(key, value, "", "");
        return;
    }
    // Extends a copy of the current set: with name=Ada stored, adding bonus=500 leaves both pairs,
    // while adding name=Bob changes only the value.
    auto replacements = *_translation->Replacements();
    replacements.AddOrReplace(key, value);
    _translation->SetReplacements(std::move(replacements));
    UpdateText();
}

// --- Redraw

void LocalizedText::UpdateText(const std::string& /*locale*/) {
    if (!Translation()) {
        return;
    }
    // Stored even when several components share the Text, because MultiLineText() reads it from
    // each sibling. Siblings are not translated again here; after a language change each redraws
    // from its own subscription, and the last redraw joins only new texts.
    _internalText = _translation->Text();
    if (!IsMultiLine()) {
        SetText(InternalText());
        return;
    }
    SetText(MultiLineText());
}

std::vector<LocalizedText*> LocalizedText::Siblings() {
    if (!_siblingsSearched) {
        for (auto* text : GetObject().GetComponents<LocalizedText>()) {
            _siblings.emplace_back(text);
        }
        _siblingsSearched = true;
    }
    std::vector<LocalizedText*> alive;
    for (const auto& sibling : _siblings) {
        if (auto* text = sibling.Get()) {
            alive.push_back(text);
        }
    }
    return alive;
}

std::string LocalizedText::MultiLineText() {
    std::string joined;
    bool first = true;
    for (auto* sibling : Siblings()) {
        // Reads the field rather than calling Translation(), so joining never creates a sibling's
        // translation. One sibling without a translation empties the whole result.
        if (!sibling->_translation) {
            return {};
        }
        if (!first) {
            // Adds a backslash and an n, not a line break; Unescape() converts them later. "Hi"
            // and "Ada" are joined as Hi\nAda and show on two lines.
            joined += "\\n";
        }
        joined += sibling->InternalText();
        first = false;
    }
    return joined;
}

std::string LocalizedText::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds check lets a trailing backslash fall through and be copied as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                // Skips the second character of the escape so that it is not read again: two
                // backslashes and an n give one backslash and an n, not a line break.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace ui
