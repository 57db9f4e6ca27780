#pragma once
// UTF-8 stepping for texts and input fields. UI sources only.

#include <cstddef>
#include <string_view>

namespace platform::ui::internal {

// Bytes of the sequence starting at i; 1 for a byte that does not start a valid sequence.
inline std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (i + length > text.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < 0x80 || c > 0xBF) {
            return 1;
        }
    }
    return length;
}

// Calls visit(character) for every character (code point) of the text.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(text, i);
        visit(text.substr(i, length));
        i += length;
    }
}

// Four-byte sequences lie outside the basic plane: two UTF-16 code units.
inline int Utf16Units(std::string_view character) {
    return character.size() == 4 ? 2 : 1;
}

}  // namespace platform::ui::internal
