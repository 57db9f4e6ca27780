/*
 * Stores header fields as a plain list and searches it front to back, with name matching in
 * NameEquals shared by Set, Remove and Get.
 */
#include "platform/net/http/HttpHeaders.h"

#include <algorithm>

namespace platform::net {

namespace {
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool HttpHeaders::NameEquals(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

void HttpHeaders::Add(std::string name, std::string value) {
    _entries.push_back(Entry{std::move(name), std::move(value)});
}

// With A:1, B:2, a:3 stored, setting A to 9 leaves A:9, B:2.
void HttpHeaders::Set(std::string name, std::string value) {
    std::vector<Entry> kept;
    kept.reserve(_entries.size() + 1);
    bool placed = false;
    for (auto& entry : _entries) {
        if (!NameEquals(entry.name, name)) {
            kept.push_back(std::move(entry));
        } else if (!placed) {
            // Name and value are copied, since later entries are still compared with the name.
            kept.push_back(Entry{name, value});
            placed = true;
        }
    }
    if (!placed) {
        kept.push_back(Entry{std::move(name), std::move(value)});
    }
    _entries = std::move(kept);
}

std::size_t HttpHeaders::Remove(std::string_view name) {
    return std::erase_if(_entries, [&](const Entry& e) { return NameEquals(e.name, name); });
}

std::optional<std::string_view> HttpHeaders::Get(std::string_view name) const {
    for (const auto& entry : _entries) {
        if (NameEquals(entry.name, name)) {
            // The view points into the stored entry, so changing the list can leave it dangling.
            return std::string_view(entry.value);
        }
    }
    return std::nullopt;
}

}  // namespace platform::net
