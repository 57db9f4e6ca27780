#pragma once
// ContentCatalog: every resource location the content system knows, gathered from sources
// and asked by label, by two labels at once, or by address.
//
//   catalog.SetSource("builtin", BuiltInContent::Locations());
//   auto base = catalog.LocationsByLabels("default", "base");      // both labels
//   auto sprites = catalog.LocationsByLabel("default", ResourceType::Sprite);
//   auto coin = catalog.Locate("common/sprites/coin", ResourceType::Sprite);
//
// A source is one origin of locations: the compiled-in builders ("builtin"), the index files
// under the content root ("local"), one downloaded catalogue (its URL), one loaded pack
// ("pack:<url>"). Results keep source order (sources in the order they were first set),
// then the order within each source. Replacing a source keeps its place.
//
// Rules: main thread only. Queries copy out shared locations; holding them is cheap.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceLocation.h"

namespace platform::content {

class ContentCatalog {
public:
    // --- Sources
    // Replaces the source's locations, or appends a new source at the end.
    void SetSource(std::string id, std::vector<LocationPtr> locations);
    bool RemoveSource(std::string_view id);
    bool HasSource(std::string_view id) const;
    std::vector<std::string> SourceIds() const;
    std::vector<LocationPtr> SourceLocations(std::string_view id) const;

    // --- Queries (a type of nullopt means any type)
    std::vector<LocationPtr> All() const;
    std::vector<LocationPtr> LocationsByLabel(std::string_view label,
                                              std::optional<ResourceType> type = {}) const;
    // The locations that carry both labels.
    std::vector<LocationPtr> LocationsByLabels(std::string_view first, std::string_view second,
                                               std::optional<ResourceType> type = {}) const;
    // The locations of one address (exact, case-sensitive).
    std::vector<LocationPtr> Locate(std::string_view address,
                                    std::optional<ResourceType> type = {}) const;
    bool HasAddress(std::string_view address) const;
    std::size_t Count() const;

private:
    struct Source {
        std::string id;
        std::vector<LocationPtr> locations;
    };
    template <class Predicate>
    std::vector<LocationPtr> Select(Predicate predicate) const;
    void Reindex();

    std::vector<Source> _sources;
    std::map<std::string, std::vector<LocationPtr>, std::less<>> _byAddress;
};

}  // namespace platform::content
