#pragma once
// HttpHeaders: the header fields of one HTTP request or response, in the order they were
// added or received, looked up by name without regard to case.
//
//   HttpHeaders headers;
//   headers.Set("Content-Type", "application/json; charset=UTF-8");
//   headers.Add("Accept", "application/json");
//   if (auto type = headers.Get("content-type")) { ... *type ... }
//
// A name may appear more than once (Add keeps duplicates, Set replaces all of them); Get
// gives the first. Rules: a plain value type, no thread affinity.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

class HttpHeaders {
public:
    struct Entry {
        std::string name;
        std::string value;
    };

    // Appends a field, keeping any earlier field of the same name.
    void Add(std::string name, std::string value);
    // Replaces every field of this name by one field (at the place of the first).
    void Set(std::string name, std::string value);
    // Removes every field of this name. Returns how many were removed.
    std::size_t Remove(std::string_view name);
    void Clear() { _entries.clear(); }

    // The value of the first field of this name.
    std::optional<std::string_view> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // Case-insensitive comparison of header names (ASCII).
    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Entry> _entries;
};

}  // namespace platform::net
