/*
 * Turns dotted version text into numeric parts and back. Parse refuses the whole text at the first
 * bad part, and ToString writes plain numbers, so "1.02" comes back as "1.2".
 */
#include "core/config/Version.h"

#include <charconv>
#include <vector>

namespace core::Configuration {

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('.', start);
        std::string_view part =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty part catches "", "1..2" and a trailing dot; four stored parts catch "1.2.3.4.5"
        // at its fifth.
        if (part.empty() || parts.size() == 4) {
            return std::nullopt;
        }
        int value = 0;
        // from_chars accepts a minus sign, so "1.-2" has to be refused here.
        for (char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
        }
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits alone can still fail: a number too large for int makes from_chars report an
        // error.
        if (ec != std::errc() || ptr != part.data() + part.size()) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (parts.size() < 2) {
        return std::nullopt;
    }
    Version v;
    v.Major = parts[0];
    v.Minor = parts[1];
    v.Build = parts.size() > 2 ? parts[2] : -1;
    v.Revision = parts.size() > 3 ? parts[3] : -1;
    return v;
}

std::string Version::ToString() const {
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) {
        text += "." + std::to_string(Build);
        if (Revision >= 0) {
            text += "." + std::to_string(Revision);
        }
    }
    return text;
}

}  // namespace core::Configuration
