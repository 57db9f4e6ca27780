#pragma once
// TextTable: a lookup from one text to another (slug to message id, message id to
// translation), with lookups by string_view.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace core::l10n {

using TextTable = std::map<std::string, std::string, std::less<>>;

namespace internal {
// The text without a leading UTF-8 byte order mark.
inline std::string_view WithoutBom(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return text.starts_with(bom) ? text.substr(bom.size()) : text;
}
}  // namespace internal

}  // namespace core::l10n
