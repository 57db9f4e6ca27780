/*
 * Keeps name and value pairs in a vector searched from the front, which preserves insertion order.
 */
#include "core/l10n/TextReplacement.h"

namespace core::l10n {

TextReplacement::TextReplacement(std::string name, std::string value) {
    _replacementKeys.emplace_back(std::move(name), std::move(value));
}

// With a=1, b=2, setting a to 3 gives a=3, b=2; a new name goes last.
void TextReplacement::AddOrReplace(std::string_view name, std::string value) {
    for (auto& [existing, current] : _replacementKeys) {
        if (existing == name) {
            current = std::move(value);
            return;
        }
    }
    _replacementKeys.emplace_back(std::string(name), std::move(value));
}

}  // namespace core::l10n
