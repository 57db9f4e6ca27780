#pragma once
// TextReplacement: named values for the placeholders of a translated text.
//
//   TextReplacement repl("amount", "5");
//   repl.AddOrReplace("name", "Ann");
//   manager.GetTranslatedText("lobby.welcome", repl);   // "Hi Ann, you have 5 chips"
//
// Names keep the order in which they were first added; replacing a value keeps its place.
// The texts replace "{name}", "{ name }", "{{name}}", "{{ name }}" and the form with zero-width
// non-joiners inside the braces, in any letter case (see LocalizationManager).
//
// Rules: a plain value; copy it freely.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::l10n {

class TextReplacement {
public:
    using Pair = std::pair<std::string, std::string>;

    TextReplacement() = default;
    TextReplacement(std::string name, std::string value);

    // Adds the pair, or overwrites the value of an existing name (compared exactly).
    void AddOrReplace(std::string_view name, std::string value);

    // The pairs in the order their names were first added.
    const std::vector<Pair>& ReplacementKeys() const { return _replacementKeys; }

    friend bool operator==(const TextReplacement&, const TextReplacement&) = default;

private:
    std::vector<Pair> _replacementKeys;
};

}  // namespace core::l10n
