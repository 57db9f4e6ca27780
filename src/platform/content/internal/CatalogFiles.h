#pragma once
// The content system's own file formats: the local index files under the content root, the
// downloaded catalogues and hash files, and the packs' manifests. Every field is checked;
// the first fault throws ContentError naming where it is ("entries[2].type: ...").
//
// Local index ("content-index.json" in any folder under the content root; files are
// relative to that folder):
//   {"entries": [{"address": "common/sprites/coin", "type": "Sprite", "file": "coin.png",
//                 "labels": ["default", "base"]},
//                {"address": "common/prefabs/chip", "type": "ObjectTemplate",
//                 "builder": "common/prefabs/chip", "labels": ["default"]}]}
//
// Catalogue (downloaded; pack URLs are relative to the catalogue's URL or absolute http(s);
// "hash" is the cache version of the pack, "size" its byte count):
//   {"packs": [{"name": "default-base", "url": "packs/base.zip", "size": 3512,
//               "hash": "1f0c"}],
//    "entries": [{"address": "remote/sprites/gem", "type": "Sprite", "pack": "default-base",
//                 "file": "gem.png", "labels": ["default", "base"]}]}
// Its hash file sits beside it (".json" replaced by ".hash") and holds one line of text.
//
// Pack manifest ("manifest.json" inside the zip): {"name": "journey", "entries": [...]}, the
// entries as in a local index with files named inside the zip.
//
// Scene and ObjectTemplate entries name a compiled-in builder ("builder", the address when
// absent); every other type names a file. Unknown keys are ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceLocation.h"

namespace platform::content::internal {

inline constexpr std::string_view kIndexFileName = "content-index.json";
inline constexpr std::string_view kManifestFileName = "manifest.json";

struct EntrySpec {
    std::string address;
    ResourceType type = ResourceType::Text;
    // The file (data types) or the builder address (Scene, ObjectTemplate).
    std::string target;
    std::vector<std::string> labels;
    // Catalogues only: the pack that holds it (may be empty for builders).
    std::string pack;
};

struct PackSpec {
    std::string name;
    std::string url;  // resolved, absolute
    std::uint64_t size = 0;
    std::string hash;
};

struct CatalogSpec {
    std::vector<PackSpec> packs;
    std::vector<EntrySpec> entries;
};

struct ManifestSpec {
    std::string name;
    std::vector<EntrySpec> entries;
};

std::vector<EntrySpec> ParseIndex(std::string_view text);
CatalogSpec ParseCatalog(std::string_view text, std::string_view catalogUrl);
ManifestSpec ParseManifest(std::string_view text);
// The trimmed hash line; throws for an empty or oversized one, or one with control characters.
std::string ParseHash(std::string_view text);

// Locations from parsed specs.
std::vector<LocationPtr> LocalLocations(const std::vector<EntrySpec>& entries,
                                        std::string_view folder);
std::vector<LocationPtr> CatalogLocations(const CatalogSpec& catalog, std::string_view sourceId);
std::vector<LocationPtr> PackLocations(const std::vector<EntrySpec>& entries,
                                       const LocationPtr& pack, std::string_view sourceId);

// A relative path of "/"-separated parts, none empty, "." or "..", no backslash or NUL.
bool IsSafeRelativePath(std::string_view path);
// folder + "/" + file (just file for an empty folder).
std::string JoinPath(std::string_view folder, std::string_view file);
// The folder part of a relative path ("" for a bare name).
std::string_view ParentFolder(std::string_view path);
// The last "/"-separated segment of an address.
std::string_view LastSegment(std::string_view address);

// `reference` against `base`: an absolute http(s) URL stays, "/x" keeps base's origin, any
// other text is relative to base's folder. Other schemes throw.
std::string ResolveUrl(std::string_view base, std::string_view reference);
// The hash file's URL: ".json" at the end of the path becomes ".hash" (else ".hash" is added).
std::string HashUrl(std::string_view catalogUrl);

}  // namespace platform::content::internal
