#pragma once
// LocalizedText: shows the translation of its slug, between a prefix and a suffix, on the Text
// of its object in the player's language, and redraws at every language change (namespace ui).
//
//   auto& label = object.AddComponent<platform::ui::Text>();
//   auto& text = object.AddComponent<LocalizedText>();
//   text.translationSlug = "lobby.welcome";            // set in the scene, shown when it wakes
//   text.AddReplacement("name", "Ada");                // keeps earlier replacements
//   text.SetReplacements("amount", "5", "", "");       // a new translation: only this pair
//   text.SetTranslationSlug("lobby.goodbye");          // redraws with the new slug
//
// The translation (core::l10n::Translation) is made from the running localisation manager
// the first time it is needed; it keeps the replacements, so they survive language changes.
// Without a running manager nothing is translated and the Text keeps what it shows.
//
// Several LocalizedTexts on one object share its Text: it shows each one's prefix,
// translation and suffix, one per line in component order, once every one has a translation
// (the empty text until then).
//
// Escapes. Whatever reaches the Text goes through Unescape: "\n" becomes a line break, "\t" a
// tab, "\\" one backslash; any other backslash (a trailing one included) is shown as written,
// so a value such as the player name "a\q" never blocks a redraw.
//
// Rules: main thread only. It listens to LocalizationManager::OnLocaleChanged from its wake
// until it is destroyed.

#include <optional>
#include <string>
#include <vector>

#include "core/l10n/TextReplacement.h"
#include "core/l10n/Translation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}

namespace ui {

class LocalizedText : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string translationSlug;
    std::string prefix;
    std::string suffix;

    const std::string& TranslationSlug() const { return translationSlug; }
    // Stores the slug; when a translation can be had, moves it there and redraws.
    void SetTranslationSlug(std::string slug);
    const std::string& Prefix() const { return prefix; }
    void SetPrefix(std::string value);
    const std::string& Suffix() const { return suffix; }
    void SetSuffix(std::string value);

    // The Text on the same object, looked up once; nullptr without one.
    platform::ui::Text* TextField();
    // The cached translation; made for the slug when there is none and a localisation manager
    // runs.
    const std::optional<core::l10n::Translation>& Translation();
    // Stores the translation without redrawing.
    void SetTranslationObject(std::optional<core::l10n::Translation> translation);

    // What the Text shows now ("" without a Text).
    std::string Text();
    // Writes the value, unescaped, to the Text.
    void SetText(const std::string& value);
    // Prefix + the last translated text + suffix.
    std::string InternalText() const;
    // Stores the translated part only, without redrawing.
    void SetInternalText(std::string value) { _internalText = std::move(value); }
    // More than one LocalizedText on the object.
    bool IsMultiLine();

    // Makes a new translation from the slug and redraws. Without a Text on the object: an
    // error on "l10n". Empty slug or no localisation manager: nothing.
    void SetTranslation();
    // With a value: a new translation (SetTranslation) that takes these replacements, then a
    // redraw; earlier replacements are dropped. With none: nothing.
    void SetReplacements(const std::optional<core::l10n::TextReplacement>& replacements);
    // The pairs whose key is not empty, as one new set of replacements. Without a Text:
    // nothing.
    void SetReplacements(const std::string& key1, const std::string& value1,
                         const std::string& key2, const std::string& value2);
    // Adds the pair to the replacements there are, or replaces its value, and redraws.
    // Without a Text: nothing.
    void AddReplacement(const std::string& key, const std::string& value);

    // The redraw; the locale of the language event is not used.
    void UpdateText(const std::string& locale = {});

    // "\\n" -> line break, "\\t" -> tab, "\\\\" -> backslash; other backslashes stay.
    static std::string Unescape(const std::string& text);

protected:
    void Awake() override;

private:
    // The LocalizedTexts of the object in component order (this one included) that still live.
    std::vector<LocalizedText*> Siblings();
    std::string MultiLineText();

    std::optional<core::l10n::Translation> _translation;
    std::string _internalText;
    platform::engine::Ref<platform::ui::Text> _textField;
    bool _textFieldSearched = false;
    std::vector<platform::engine::Ref<LocalizedText>> _siblings;
    bool _siblingsSearched = false;
    platform::engine::Subscription _localeChanged;
};

}  // namespace ui
