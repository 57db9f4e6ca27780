/*
 * Turns index, catalogue and manifest JSON into locations in two steps. The Parse functions check
 * the text and fill plain specs, throwing a ContentError that names the faulty place; the
 * Locations functions then build shared records from those specs without checking them again, so
 * they expect specs that have passed through parsing. Path and URL helpers at the end serve both
 * steps, and AssetDecoder uses the path ones too. The functions work on their arguments alone and
 * share only constants.
 */
#include "platform/content/internal/CatalogFiles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/content/internal/ContentError.h"

namespace platform::content::internal {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxAddressLength = 1024;
constexpr std::size_t kMaxLabelLength = 256;
constexpr std::size_t kMaxHashLength = 128;

// Puts the position before the message, as in "entries[3].type: unknown type 'Foo'". Since it
// never returns, callers can use the checked value right after the test.
[[noreturn]] void Fault(const std::string& where, const std::string& what) {
    throw ContentError(where.empty() ? what : where + ": " + what);
}

json ParseDocument(std::string_view text) {
    json doc;
    try {
        // The throwing form of parse is used here so that the parser's own description of the
        // fault can go into the message.
        doc = json::parse(text);
    } catch (const json::exception& e) {  // also a number out of range ("1e999")
        Fault("", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_object()) {
        Fault("", "expected a JSON object at the top level");
    }
    return doc;
}

bool HasControlCharacters(std::string_view text) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as below 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Returns a pointer into the object, valid only while that object lives unchanged. A key whose
// value is null is present and gives a non-null pointer, so it fails the caller's type check
// instead of passing as absent.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// For an optional key, absent and empty both come back as an empty text. The length limit counts
// bytes, not characters of UTF-8.
std::string Text(const json& object, const char* key, const std::string& where, bool required,
                 std::size_t maxLength = kMaxAddressLength) {
    const json* value = Member(object, key);
    if (!value) {
        if (required) {
            Fault(where + "." + key, "missing");
        }
        return {};
    }
    if (!value->is_string()) {
        Fault(where + "." + key, "expected a string");
    }
    std::string text = value->get<std::string>();
    if (text.empty() && required) {
        Fault(where + "." + key, "must not be empty");
    }
    if (text.size() > maxLength) {
        Fault(where + "." + key, "longer than " + std::to_string(maxLength) + " characters");
    }
    if (HasControlCharacters(text)) {
        Fault(where + "." + key, "contains control characters");
    }
    return text;
}

std::vector<std::string> Labels(const json& entry, const std::string& where) {
    const json* value = Member(entry, "labels");
    if (!value) {
        return {};
    }
    if (!value->is_array()) {
        Fault(where + ".labels", "expected an array of strings");
    }
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& label = (*value)[i];
        const std::string at = where + ".labels[" + std::to_string(i) + "]";
        if (!label.is_string() || label.get_ref<const std::string&>().empty()) {
            Fault(at, "expected a non-empty string");
        }
        const auto& text = label.get_ref<const std::string&>();
        if (text.size() > kMaxLabelLength || HasControlCharacters(text)) {
            Fault(at, "not a usable label");
        }
        // Repeated labels are dropped without a fault and the first position is kept: "base",
        // "default", "base" becomes "base", "default".
        if (std::find(labels.begin(), labels.end(), text) == labels.end()) {
            labels.push_back(text);
        }
    }
    return labels;
}

// These types name compiled-in builders, so they need no file and, in a catalogue, no pack.
bool IsBuilderType(ResourceType type) {
    return type == ResourceType::Scene || type == ResourceType::ObjectTemplate;
}

enum class PackField { Forbidden, Allowed };

// Checks one entry on its own. Whether its pack is declared, or may be left out, depends on the
// rest of the catalogue and is left to ParseCatalog.
EntrySpec Entry(const json& entry, const std::string& where, PackField packField) {
    if (!entry.is_object()) {
        Fault(where, "expected an object");
    }
    EntrySpec spec;
    spec.address = Text(entry, "address", where, true);
    const std::string typeName = Text(entry, "type", where, true);
    const auto type = ParseResourceType(typeName);
    // Pack is a known type name, but packs are declared in their own array and not as entries, so
    // it is refused like an unknown one.
    if (!type || *type == ResourceType::Pack) {
        Fault(where + ".type", "unknown type '" + typeName + "'");
    }
    spec.type = *type;
    spec.labels = Labels(entry, where);
    if (IsBuilderType(spec.type)) {
        spec.target = Text(entry, "builder", where, false);
        // The builder key defaults to the address: a scene entry "scenes/lobby" without one looks
        // for a builder of that name.
        if (spec.target.empty()) {
            spec.target = spec.address;
        }
    } else {
        spec.target = Text(entry, "file", where, true);
        if (!IsSafeRelativePath(spec.target)) {
            Fault(where + ".file", "'" + spec.target + "' is not a plain relative path");
        }
    }
    // Tests for the key itself, so even an empty pack is refused where packs are forbidden. Where
    // they are allowed it must be non-empty, which lets an empty spec.pack stand for "no pack
    // given".
    if (Member(entry, "pack")) {
        if (packField == PackField::Forbidden) {
            Fault(where + ".pack", "only catalogues name packs");
        }
        spec.pack = Text(entry, "pack", where, true);
    }
    return spec;
}

std::vector<EntrySpec> Entries(const json& doc, PackField packField) {
    const json* entries = Member(doc, "entries");
    // The array must be there but may be empty. Entries with the same address are kept, since an
    // address can have several locations.
    if (!entries || !entries->is_array()) {
        Fault("entries", "expected an array");
    }
    std::vector<EntrySpec> specs;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        specs.push_back(Entry((*entries)[i], "entries[" + std::to_string(i) + "]", packField));
    }
    return specs;
}

// Compares against ASCII ranges, so the answer does not depend on the locale.
bool IsVersionText(std::string_view text) {
    return !text.empty() && text.size() <= kMaxHashLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
           });
}

// Makes a non-const object and returns it as a pointer to const. Callers that still have to add
// dependencies may therefore cast the const away, as long as they do so before handing the
// location out.
LocationPtr MakeLocation(const EntrySpec& spec, std::string internalId, std::string_view sourceId) {
    auto location = std::make_shared<ResourceLocation>();
    location->primaryKey = spec.address;
    location->resourceType = spec.type;
    location->internalId = std::move(internalId);
    location->labels = spec.labels;
    location->sourceId = std::string(sourceId);
    return location;
}

}  // namespace

std::vector<EntrySpec> ParseIndex(std::string_view text) {
    return Entries(ParseDocument(text), PackField::Forbidden);
}

// Reads the packs first, so that every declared name is known when the entries are checked against
// them. The packs array may be missing, which suits a catalogue of builder entries alone.
CatalogSpec ParseCatalog(std::string_view text, std::string_view catalogUrl) {
    const json doc = ParseDocument(text);
    CatalogSpec catalog;
    std::set<std::string> names;
    if (const json* packs = Member(doc, "packs")) {
        if (!packs->is_array()) {
            Fault("packs", "expected an array");
        }
        for (std::size_t i = 0; i < packs->size(); ++i) {
            const json& pack = (*packs)[i];
            const std::string where = "packs[" + std::to_string(i) + "]";
            if (!pack.is_object()) {
                Fault(where, "expected an object");
            }
            PackSpec spec;
            spec.name = Text(pack, "name", where, true, kMaxLabelLength);
            // Names must be unique because CatalogLocations links by name; a duplicate would give
            // an entry two pack dependencies.
            if (!names.insert(spec.name).second) {
                Fault(where + ".name", "pack '" + spec.name + "' is declared twice");
            }
            const std::string url = Text(pack, "url", where, true, 4096);
            // ResolveUrl does not know which pack it works for, so its error is caught and thrown
            // again with the position in front.
            try {
                spec.url = ResolveUrl(catalogUrl, url);
            } catch (const ContentError& e) {
                Fault(where + ".url", e.what());
            }
            const json* size = Member(pack, "size");
            if (size) {
                // Asking for a signed value also catches counts above the int64 range, which turn
                // negative in the conversion.
                if (!size->is_number_integer() || size->get<std::int64_t>() < 0) {
                    Fault(where + ".size", "expected a byte count");
                }
                spec.size = size->get<std::uint64_t>();
            }
            spec.hash = Text(pack, "hash", where, true, kMaxHashLength);
            if (!IsVersionText(spec.hash)) {
                Fault(where + ".hash", "only letters, digits, '.', '_' and '-' are allowed");
            }
            catalog.packs.push_back(std::move(spec));
        }
    }
    catalog.entries = Entries(doc, PackField::Allowed);
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const EntrySpec& entry = catalog.entries[i];
        const std::string where = "entries[" + std::to_string(i) + "]";
        if (entry.pack.empty()) {
            // Builder entries may stand without a pack because their code is compiled in; a file
            // from a catalogue has no other place to come from.
            if (!IsBuilderType(entry.type)) {
                Fault(where + ".pack", "missing (downloaded files come in packs)");
            }
        } else if (!names.contains(entry.pack)) {
            Fault(where + ".pack", "names no declared pack ('" + entry.pack + "')");
        }
    }
    return catalog;
}

ManifestSpec ParseManifest(std::string_view text) {
    const json doc = ParseDocument(text);
    ManifestSpec manifest;
    manifest.name = Text(doc, "name", "", false, kMaxLabelLength);
    manifest.entries = Entries(doc, PackField::Forbidden);
    return manifest;
}

// Strips blanks and line ends around the hash, so " abc123\n" gives "abc123".
std::string ParseHash(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        Fault("hash", "empty");
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // Both positions are inclusive, hence the + 1: first 1 and last 6 give six characters.
    const std::string_view hash = text.substr(first, last - first + 1);
    // A line break or tab left after trimming lies inside the text, so content of several lines is
    // refused here.
    if (hash.size() > kMaxHashLength || HasControlCharacters(hash)) {
        Fault("hash", "not a hash line");
    }
    return std::string(hash);
}

std::vector<LocationPtr> LocalLocations(const std::vector<EntrySpec>& entries,
                                        std::string_view folder) {
    std::vector<LocationPtr> locations;
    for (const auto& entry : entries) {
        // Only files are placed under the folder: "ui/coin.png" in "content" becomes
        // "content/ui/coin.png". A builder's target is a registry key and would no longer be found
        // with a prefix.
        std::string id = IsBuilderType(entry.type) ? entry.target : JoinPath(folder, entry.target);
        locations.push_back(MakeLocation(entry, std::move(id), "local"));
    }
    return locations;
}

// Creates one location per pack and shares it among the entries that name it. Pack locations are
// not in the returned list; they are reached through dependencies, so a pack that no entry names
// is dropped on return.
std::vector<LocationPtr> CatalogLocations(const CatalogSpec& catalog, std::string_view sourceId) {
    std::vector<std::pair<std::string, LocationPtr>> packs;
    for (const auto& spec : catalog.packs) {
        auto pack = std::make_shared<ResourceLocation>();
        pack->primaryKey = spec.name;
        pack->resourceType = ResourceType::Pack;
        pack->internalId = spec.url;
        pack->size = spec.size;
        pack->cacheVersion = spec.hash;
        pack->sourceId = std::string(sourceId);
        packs.emplace_back(spec.name, std::move(pack));
    }
    std::vector<LocationPtr> locations;
    for (const auto& entry : catalog.entries) {
        // The cast is valid because MakeLocation created the object non-const and nobody else
        // holds it yet. The dependency has to be added now, as locations do not change once
        // published.
        auto location =
            std::const_pointer_cast<ResourceLocation>(MakeLocation(entry, entry.target, sourceId));
        if (!entry.pack.empty()) {
            for (const auto& [name, pack] : packs) {
                if (name == entry.pack) {
                    location->dependencies.push_back(pack);
                }
            }
        }
        locations.push_back(std::move(location));
    }
    return locations;
}

// Ties each entry to the given pack, builder entries included. The target is used unchanged
// because it names an entry inside the pack, not a path on disk.
std::vector<LocationPtr> PackLocations(const std::vector<EntrySpec>& entries,
                                       const LocationPtr& pack, std::string_view sourceId) {
    std::vector<LocationPtr> locations;
    for (const auto& entry : entries) {
        auto location =
            std::const_pointer_cast<ResourceLocation>(MakeLocation(entry, entry.target, sourceId));
        location->dependencies.push_back(pack);
        locations.push_back(std::move(location));
    }
    return locations;
}

// Accepts only paths with forward slashes whose segments are all real names. It looks at the text
// alone and does not touch the file system.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.size() > 1024) {
        return false;
    }
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets the loop see the empty segment after a trailing slash: for "a/b/" start reaches
    // 4, the size, and the path is refused. Without a further slash, end is the size and start
    // moves past it, which ends the loop.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string JoinPath(std::string_view folder, std::string_view file) {
    // Without this case a file in the root would get a leading slash and become an absolute path.
    // ParentFolder returns an empty folder for such files.
    if (folder.empty()) {
        return std::string(file);
    }
    return std::string(folder) + "/" + std::string(file);
}

// The result is a view into the argument and must not outlive it.
std::string_view ParentFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// Also a view into the argument. An address without a slash is returned whole, and one that ends
// in a slash gives an empty text.
std::string_view LastSegment(std::string_view address) {
    const auto slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

// Turns a reference from a catalogue into an absolute URL: http and https references are taken as
// they are, those with a leading slash go onto the base's host, and others onto the base's folder.
std::string ResolveUrl(std::string_view base, std::string_view reference) {
    const auto schemeEnd = reference.find("://");
    const auto colon = reference.find(':');
    const auto slash = reference.find('/');
    // A colon before the first slash marks a scheme even without "://", as in "data:x"; in "a/b:c"
    // the colon belongs to the path. With no slash, npos is the largest value, so any colon
    // counts.
    if (schemeEnd != std::string_view::npos || (colon != std::string_view::npos && colon < slash)) {
        if (reference.starts_with("http://") || reference.starts_with("https://")) {
            return std::string(reference);
        }
        throw ContentError("'" + std::string(reference) + "' is not an http or https URL");
    }
    const auto baseScheme = base.find("://");
    if (baseScheme == std::string_view::npos) {
        throw ContentError("'" + std::string(base) + "' is not an absolute URL");
    }
    // Must come before the test for a single leading slash, which such a reference would also pass
    // and so be appended to the base's host as a path.
    if (reference.starts_with("//")) {
        throw ContentError("'" + std::string(reference) + "' names another host");
    }
    // The search starts behind "://", whose own slashes would otherwise be taken for the start of
    // the path.
    const auto pathStart = base.find('/', baseScheme + 3);
    const std::string_view origin =
        pathStart == std::string_view::npos ? base : base.substr(0, pathStart);
    if (reference.starts_with("/")) {
        return std::string(origin) + std::string(reference);
    }
    std::string_view path = base.substr(origin.size());
    // The query and fragment are cut first, because a slash inside them would move the folder.
    // When neither exists, min gives npos and the path stays whole.
    path = path.substr(0, std::min(path.find('?'), path.find('#')));
    const auto lastSlash = path.rfind('/');
    // The folder keeps its final slash: path "/game/v2/catalog.json" and reference "packs/ui.zip"
    // give "/game/v2/packs/ui.zip". A base without a path counts as the root.
    const std::string_view folder =
        lastSlash == std::string_view::npos ? "/" : path.substr(0, lastSlash + 1);
    return std::string(origin) + std::string(folder) + std::string(reference);
}

// Derives the address of the hash file that belongs to a catalogue, keeping the query or fragment:
// "/v2/catalog.json?x=1" becomes "/v2/catalog.hash?x=1".
std::string HashUrl(std::string_view catalogUrl) {
    const auto queryAt = std::min(catalogUrl.find('?'), catalogUrl.find('#'));
    std::string_view path = catalogUrl.substr(0, queryAt);
    const std::string_view rest =
        queryAt == std::string_view::npos ? std::string_view{} : catalogUrl.substr(queryAt);
    // Tested on the part before the query, where the extension stands at the end. A path without
    // ".json" just gets ".hash" appended.
    if (path.ends_with(".json")) {
        path.remove_suffix(5);
    }
    return std::string(path) + ".hash" + std::string(rest);
}

}  // namespace platform::content::internal
