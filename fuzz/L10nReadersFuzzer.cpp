// Feeds arbitrary bytes to the readers of the localisation files (the INI text mapping and
// the PO catalogue). Besides crashes it checks what the formats promise: mapping values are
// trimmed, no mapping key or value holds "\n", catalogue entries hold no line break, and
// reading a mapping written back from its own entries gives the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/l10n/IniReader.h"
#include "core/l10n/PoReader.h"

using core::l10n::IniReader;
using core::l10n::PoReader;
using core::l10n::TextTable;

namespace {

// The mapping splits lines at "\n" only (a "\r" inside a line stays); the catalogue at
// "\n", "\r\n" and "\r".
bool HasNewline(std::string_view text) {
    return text.find('\n') != std::string_view::npos;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsTrimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    return text.empty() || (blanks.find(text.front()) == std::string_view::npos &&
                            blanks.find(text.back()) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TextTable mapping = IniReader::Read(text);
    std::string written;
    for (const auto& [key, value] : mapping) {
        if (HasNewline(key) || HasNewline(value) || !IsTrimmed(value)) {
            std::abort();
        }
        // Keys that cannot be written back as one plain line are left out of the round trip.
        if (!key.empty() && IsTrimmed(key) && key.find('=') == std::string::npos &&
            key.front() != '[' && key.front() != ';' && key.front() != '#' &&
            !key.starts_with("\xEF\xBB\xBF")) {
            written += key + " = " + value + "\n";
        }
    }
    for (const auto& [key, value] : IniReader::Read(written)) {
        const auto original = mapping.find(key);
        if (original == mapping.end() || original->second != value) {
            std::abort();
        }
    }

    for (const auto& [id, translation] : PoReader::Read(text)) {
        if (HasLineBreak(id) || HasLineBreak(translation)) {
            std::abort();
        }
    }
    return 0;
}
