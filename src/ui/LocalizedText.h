#pragma once
// LocalizedText: shows the translation of its slug on the Text of its object, in the player's
// language, and renders again at every language change (namespace ui).
//
//   auto& label = object.AddComponent<platform::ui::Text>();
//   auto& text = object.AddComponent<LocalizedText>();
//   text.translationSlug = "lobby.welcome";            // set in the scene, shown at Start
//   text.SetReplacements(TextReplacement("name", "Ada"));
//   text.SetTranslationSlug("lobby.goodbye");          // renders again with the new slug
//
// The component binds its slug to the running localisation manager (a Translation) when it
// first renders, at Start or at the first SetReplacements; until then SetTranslationSlug only
// stores the slug. Rendering writes the translation to the object's Text with the escape
// sequences "\n", "\t" and "\\" turned into the characters they stand for. Without a running
// localisation manager, or without a Text on the object, nothing is written.
//
// This is the part of the component that the core layers rely on; its other duties (fonts,
// skins, auto-size) belong with the text components of the UI layer.
//
// Rules: main thread only. It listens to LocalizationManager::OnLocaleChanged from its
// creation until it goes.

#include <optional>
#include <string>

#include "core/l10n/TextReplacement.h"
#include "core/l10n/Translation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {

class LocalizedText : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string translationSlug;

    LocalizedText();

    const std::string& TranslationSlug() const { return translationSlug; }
    // Stores the slug; with a translation already bound, also moves it there and renders.
    void SetTranslationSlug(std::string slug);
    // With a value: binds the translation when needed, sets its replacements and renders.
    // With none: nothing, so earlier replacements stay.
    void SetReplacements(const std::optional<core::l10n::TextReplacement>& textReplacement);
    const std::optional<core::l10n::Translation>& Translation() const { return _translation; }

    // Writes the translation to the object's Text.
    void Render();

    // "\\n" -> newline, "\\t" -> tab, "\\\\" -> backslash; other backslashes stay.
    static std::string Unescape(const std::string& text);

protected:
    void Start() override { Render(); }

private:
    bool EnsureTranslation();

    std::optional<core::l10n::Translation> _translation;
    platform::engine::Subscription _localeChanged;
};

}  // namespace ui
