#pragma once
// BundleCatalog: the content-pack catalogue "Catalog.json" on the CDN (namespace foundation).
//
//   {"bundles": [
//       {"address": "journey-map", "bundleHash": "5d1e...",
//        "versions": [{"version": "3.70.0", "revision": 4}, {"version": "3.71.0", "revision":
//        1}]}]}
//
// One entry per pack: its address (also its file name on the CDN), the published hash (read,
// not used) and its builds, each made for an app version (dotted numbers of two to four
// parts) with a revision (the pack-cache version: a new revision is downloaded again). Keys are
// the exact member names; unknown keys are ignored and absent ones leave empty values. A
// member of the wrong JSON type, or a revision outside 0..4294967295, makes the document
// unreadable (Parse throws BundleCatalogError).
//
// Versions compare as numbers part by part from the left; an absent part counts lower than
// any present one, so 1.2 is older than 1.2.0. Version texts are checked where they are
// compared: one that is no dotted version throws BundleVersionError.
//
// Rules: plain values; any thread.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class BundleCatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BundleVersionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A build of a pack: the app version it was made for, as text, and its revision.
struct VersionRevision {
    std::string version;
    std::uint32_t revision = 0;

    friend bool operator==(const VersionRevision&, const VersionRevision&) = default;
};

struct BundleInfo {
    std::string address;
    std::string bundleHash;
    std::vector<VersionRevision> versions;

    BundleInfo() = default;
    // An entry with one build.
    BundleInfo(std::string address, std::string bundleHash, std::string appVersion,
               std::uint32_t revision);
};

struct BundleCatalog {
    std::vector<BundleInfo> bundles;

    static BundleCatalog Parse(std::string_view json);

    // The newest version over all builds of the entries whose address starts with the
    // prefix; nullopt when no entry matches.
    std::optional<std::string> GetLatestVersionForDLC(std::string_view prefix) const;
};

// <0, 0, >0 as a is older than, equal to, newer than b. Throws BundleVersionError.
int CompareBundleVersions(std::string_view a, std::string_view b);

}  // namespace foundation
