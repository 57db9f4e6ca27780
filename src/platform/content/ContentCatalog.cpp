/*
 * Keeps an ordered list of sources and an address index derived from it. SetSource and
 * RemoveSource change the list and then rebuild the index in full, so both hold the same shared
 * locations in the same order. Label queries scan the list through one shared template, while
 * address queries read only the index.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>

namespace platform::content {

void ContentCatalog::SetSource(std::string id, std::vector<LocationPtr> locations) {
    auto it = std::find_if(_sources.begin(), _sources.end(),
                           [&](const Source& source) { return source.id == id; });
    // The search has finished before id is moved from, and the move happens only in the branch
    // that found no match.
    if (it != _sources.end()) {
        it->locations = std::move(locations);
    } else {
        _sources.push_back(Source{std::move(id), std::move(locations)});
    }
    // Needed after both branches: until the rebuild, Locate would go on returning the replaced
    // locations, which the index keeps alive.
    Reindex();
}

bool ContentCatalog::RemoveSource(std::string_view id) {
    const auto removed =
        std::erase_if(_sources, [&](const Source& source) { return source.id == id; });
    if (removed > 0) {
        Reindex();
    }
    return removed > 0;
}

bool ContentCatalog::HasSource(std::string_view id) const {
    return std::any_of(_sources.begin(), _sources.end(),
                       [&](const Source& source) { return source.id == id; });
}

std::vector<std::string> ContentCatalog::SourceIds() const {
    std::vector<std::string> ids;
    for (const auto& source : _sources) {
        ids.push_back(source.id);
    }
    return ids;
}

std::vector<LocationPtr> ContentCatalog::SourceLocations(std::string_view id) const {
    for (const auto& source : _sources) {
        if (source.id == id) {
            return source.locations;
        }
    }
    return {};
}

// Keeps a location when predicate returns true. The pointer is dereferenced unchecked, so sources
// must never contain a null location.
template <class Predicate>
std::vector<LocationPtr> ContentCatalog::Select(Predicate predicate) const {
    std::vector<LocationPtr> found;
    for (const auto& source : _sources) {
        for (const auto& location : source.locations) {
            if (predicate(*location)) {
                found.push_back(location);
            }
        }
    }
    return found;
}

std::vector<LocationPtr> ContentCatalog::All() const {
    return Select([](const ResourceLocation&) { return true; });
}

std::vector<LocationPtr> ContentCatalog::LocationsByLabel(std::string_view label,
                                                          std::optional<ResourceType> type) const {
    // With no type given, !type is already true and *type is not read.
    return Select([&](const ResourceLocation& location) {
        return location.HasLabel(label) && (!type || location.resourceType == *type);
    });
}

std::vector<LocationPtr> ContentCatalog::LocationsByLabels(std::string_view first,
                                                           std::string_view second,
                                                           std::optional<ResourceType> type) const {
    return Select([&](const ResourceLocation& location) {
        return location.HasLabel(first) && location.HasLabel(second) &&
               (!type || location.resourceType == *type);
    });
}

std::vector<LocationPtr> ContentCatalog::Locate(std::string_view address,
                                                std::optional<ResourceType> type) const {
    // The map's transparent comparator (std::less<>) lets the string_view be looked up without
    // building a std::string.
    auto it = _byAddress.find(address);
    if (it == _byAddress.end()) {
        return {};
    }
    if (!type) {
        return it->second;
    }
    std::vector<LocationPtr> found;
    for (const auto& location : it->second) {
        if (location->resourceType == *type) {
            found.push_back(location);
        }
    }
    return found;
}

bool ContentCatalog::HasAddress(std::string_view address) const {
    // Reindex creates a key only while adding a location to it, so a present key has at least one
    // location.
    return _byAddress.contains(address);
}

// Counts entries, not addresses: one address present in two sources counts twice.
std::size_t ContentCatalog::Count() const {
    std::size_t count = 0;
    for (const auto& source : _sources) {
        count += source.locations.size();
    }
    return count;
}

// Starts from an empty map, since appending to the old one would duplicate entries. If sources A
// and B both have "x", its list holds A's location, then B's.
void ContentCatalog::Reindex() {
    _byAddress.clear();
    for (const auto& source : _sources) {
        for (const auto& location : source.locations) {
            _byAddress[location->primaryKey].push_back(location);
        }
    }
}

}  // namespace platform::content
