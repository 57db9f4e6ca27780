/*
 * Checks how catalogue, index, manifest and hash texts become content records, and which of them
 * are refused. ParseCatalog reads a text into a spec, and CatalogLocations turns that spec into
 * locations that point to their packs; ParseIndex and LocalLocations do the same for files in a
 * folder. Faulty input is reported as ContentError, and the table of bad catalogues looks for a
 * piece of the message so that a row cannot pass because of some other fault. The URL and path
 * helpers are also tested on their own.
 */
#include "platform/content/internal/CatalogFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/internal/ContentError.h"
#include "support/CasePrinter.h"

namespace platform::content::internal {
namespace {

// Relative pack URLs are resolved against this, so packs/base.zip ends up under /cdn/content/.
constexpr const char* kCatalogUrl = "http://127.0.0.1:9/cdn/content/catalog.json";

TEST(CatalogFiles, CatalogBecomesLocationsWithTheirPacks) {
    // Besides the plain fields, the text has a key the parser does not know, a repeated label and
    // a pack without a size. All three must be accepted.
    const auto spec = ParseCatalog(R"({
        "packs": [{"name": "base", "url": "packs/base.zip", "size": 120, "hash": "h1"},
                  {"name": "far", "url": "https://cdn.example/far.zip", "hash": "h2"}],
        "entries": [
            {"address": "a/sprite", "type": "Sprite", "pack": "base", "file": "s.png",
             "labels": ["skin", "base", "skin"], "unknownKey": 1},
            {"address": "a/scene", "type": "Scene", "labels": ["skin"]}
        ]})",
                                   kCatalogUrl);
    const auto locations = CatalogLocations(spec, kCatalogUrl);
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(locations.size(), 2u);
    const auto& sprite = *locations[0];
    EXPECT_EQ(sprite.primaryKey, "a/sprite");
    EXPECT_EQ(sprite.resourceType, ResourceType::Sprite);
    EXPECT_EQ(sprite.internalId, "s.png");
    // The second "skin" is dropped and the labels keep the order in which they first appeared.
    EXPECT_EQ(sprite.labels, (std::vector<std::string>{"skin", "base"}));
    ASSERT_EQ(sprite.dependencies.size(), 1u);
    // The pack becomes a location of its own, with its name as the key, its resolved URL as the
    // internal id and its hash as the cache version.
    EXPECT_EQ(sprite.dependencies[0]->primaryKey, "base");
    EXPECT_EQ(sprite.dependencies[0]->internalId, "http://127.0.0.1:9/cdn/content/packs/base.zip");
    EXPECT_EQ(sprite.dependencies[0]->size, 120u);
    EXPECT_EQ(sprite.dependencies[0]->cacheVersion, "h1");
    // An absolute URL is left as it is, even on another host.
    EXPECT_EQ(spec.packs[1].url, "https://cdn.example/far.zip");
    const auto& scene = *locations[1];
    EXPECT_EQ(scene.internalId, "a/scene");  // the builder defaults to the address
    EXPECT_TRUE(scene.dependencies.empty());
}

struct BadFile {
    const char* name;
    const char* text;
    // A part of the expected message, not the whole of it.
    const char* error;
};

using testsupport::PrintTo;

class BadCatalog : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadCatalog, IsRefusedNamingTheFault) {
    const auto& c = GetParam();
    try {
        static_cast<void>(ParseCatalog(c.text, kCatalogUrl));
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        // Prints the whole message on failure, since a missing fragment alone would not show which
        // fault was reported instead.
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCatalog,
    ::testing::Values(
        BadFile{"not_json", "{\"entries\": [", "not valid JSON"},
        BadFile{"number_out_of_range", "{\"entries\": 1e999}", "not valid JSON"},
        BadFile{"array", "[]", "expected a JSON object"},
        BadFile{"no_entries", "{}", "entries: expected an array"},
        BadFile{"unknown_type", R"({"entries": [{"address": "a", "type": "Hologram"}]})",
                "entries[0].type: unknown type 'Hologram'"},
        BadFile{"pack_type", R"({"entries": [{"address": "a", "type": "Pack", "file": "x"}]})",
                "unknown type 'Pack'"},
        BadFile{"empty_address", R"({"entries": [{"address": "", "type": "Scene"}]})",
                "entries[0].address: must not be empty"},
        BadFile{"label_number",
                R"({"entries": [{"address": "a", "type": "Scene", "labels": [3]}]})",
                "entries[0].labels[0]: expected a non-empty string"},
        BadFile{"escaping_file",
                R"({"packs": [{"name": "p", "url": "p.zip", "hash": "1"}],
                    "entries": [{"address": "a", "type": "Text", "pack": "p",
                                 "file": "../etc/passwd"}]})",
                "not a plain relative path"},
        BadFile{"file_without_pack",
                R"({"entries": [{"address": "a", "type": "Text", "file": "a.txt"}]})",
                "entries[0].pack: missing"},
        BadFile{"undeclared_pack",
                R"({"entries": [{"address": "a", "type": "Text", "pack": "q", "file": "a"}]})",
                "names no declared pack ('q')"},
        BadFile{"pack_twice",
                R"({"packs": [{"name": "p", "url": "a.zip", "hash": "1"},
                              {"name": "p", "url": "b.zip", "hash": "2"}], "entries": []})",
                "pack 'p' is declared twice"},
        BadFile{"negative_size",
                R"({"packs": [{"name": "p", "url": "a.zip", "size": -1, "hash": "1"}],
                    "entries": []})",
                "packs[0].size: expected a byte count"},
        BadFile{"hash_with_slash",
                R"({"packs": [{"name": "p", "url": "a.zip", "hash": "../1"}], "entries": []})",
                "packs[0].hash: only letters"},
        BadFile{"file_scheme",
                R"({"packs": [{"name": "p", "url": "file:///etc/passwd", "hash": "1"}],
                    "entries": []})",
                "packs[0].url: 'file:///etc/passwd' is not an http or https URL"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CatalogFiles, IndexFilesAreRelativeToTheirFolderAndNameNoPacks) {
    const auto locations = LocalLocations(
        ParseIndex(R"({"entries": [{"address": "x/coin", "type": "Sprite", "file": "img/c.png"},
                                   {"address": "x/chip", "type": "ObjectTemplate",
                                    "builder": "skin/x/chip"}]})"),
        "samples");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]->internalId, "samples/img/c.png");
    EXPECT_EQ(locations[0]->sourceId, "local");
    EXPECT_EQ(locations[1]->internalId, "skin/x/chip");
    // The same entry without the pack would be accepted; index files lie in their folder, so
    // naming a pack is an error.
    EXPECT_THROW(ParseIndex(R"({"entries": [{"address": "a", "type": "Text", "file": "a",
                                             "pack": "p"}]})"),
                 ContentError);
}

TEST(CatalogFiles, ManifestNamesItsPack) {
    const auto manifest = ParseManifest(
        R"({"name": "journey", "entries": [{"address": "j/map", "type": "Sprite",
                                            "file": "map.png"}]})");
    EXPECT_EQ(manifest.name, "journey");
    ASSERT_EQ(manifest.entries.size(), 1u);
    // The path stays as written in the manifest, with no folder or URL in front.
    EXPECT_EQ(manifest.entries[0].target, "map.png");
}

TEST(CatalogFiles, HashIsOneTrimmedLine) {
    EXPECT_EQ(ParseHash("  abc123\r\n"), "abc123");
    // Nothing is left after trimming, and an empty hash is refused. The next line does the same
    // for a control character in the middle, which trimming cannot remove.
    EXPECT_THROW(ParseHash(" \n"), ContentError);
    EXPECT_THROW(ParseHash("a\x01z"), ContentError);
}

struct UrlCase {
    const char* base;
    const char* reference;
    const char* resolved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. The suite gives its cases no names, which makes this output the way to tell them apart.
void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << c.base << " + " << c.reference;
}

class ResolveUrlCase : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ResolveUrlCase, Resolves) {
    EXPECT_EQ(ResolveUrl(GetParam().base, GetParam().reference), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveUrlCase,
    ::testing::Values(
        UrlCase{"http://h:1/cdn/c/catalog.json", "packs/a.zip", "http://h:1/cdn/c/packs/a.zip"},
        UrlCase{"http://h:1/cdn/c/catalog.json?v=2", "a.zip", "http://h:1/cdn/c/a.zip"},
        UrlCase{"http://h:1/cdn/c/catalog.json", "/other/a.zip", "http://h:1/other/a.zip"},
        UrlCase{"http://h:1", "a.zip", "http://h:1/a.zip"},
        UrlCase{"http://h:1/c.json", "https://x/y.zip", "https://x/y.zip"}));

TEST(CatalogFiles, OtherSchemesAndHostsAreRefused) {
    EXPECT_THROW(ResolveUrl(kCatalogUrl, "ftp://h/a.zip"), ContentError);
    EXPECT_THROW(ResolveUrl(kCatalogUrl, "javascript:alert(1)"), ContentError);
    // Two leading slashes name another host under the same scheme. This must not be mistaken for
    // the single-slash path that ResolveUrl accepts.
    EXPECT_THROW(ResolveUrl(kCatalogUrl, "//evil/a.zip"), ContentError);
}

TEST(CatalogFiles, HashUrlSitsBesideTheCatalog) {
    EXPECT_EQ(HashUrl("http://h/c/catalog.json"), "http://h/c/catalog.hash");
    // The extension is swapped in the path only, and the query is carried over. A name without an
    // extension, as in the next line, gets .hash added.
    EXPECT_EQ(HashUrl("http://h/c/catalog.json?x=1"), "http://h/c/catalog.hash?x=1");
    EXPECT_EQ(HashUrl("http://h/c/catalog"), "http://h/c/catalog.hash");
}

TEST(CatalogFiles, SafeRelativePaths) {
    for (const char* good : {"a", "a/b.png", "a.b/c-d_e"}) {
        EXPECT_TRUE(IsSafeRelativePath(good)) << good;
    }
    // The rule looks at each segment and not at where the path ends up, so a/../b is refused
    // although it stays inside the folder. A doubled or trailing slash counts as an empty segment,
    // and a backslash is refused anywhere.
    for (const char* bad : {"", "/a", "a/../b", "..", "./a", "a//b", "a/", "a\\b"}) {
        EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
    }
}

}  // namespace
}  // namespace platform::content::internal
