/*
 * Turns the catalogue's JSON text into plain structs and finds the newest app version among the
 * packs under an address prefix. Parse reads members through Member and Text, which treat an
 * absent and a null member alike and build error texts from the path they are handed. It is all or
 * nothing: the first bad member throws and no partial catalogue comes back. Version texts pass
 * through Parse unchecked and reach ParseVersion only by way of CompareBundleVersions.
 */
#include "foundation/assets/BundleCatalog.h"

#include <array>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace foundation {
namespace {

using Json = nlohmann::json;

// Four parts; -1 for an absent one.
using VersionParts = std::array<long long, 4>;

// Fills the parts from the left and leaves the rest at -1, so "3.70.0" becomes {3, 70, 0, -1}.
VersionParts ParseVersion(std::string_view text) {
    VersionParts parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::string_view rest = text;
    for (;;) {
        const auto dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        long long value = 0;
        const auto* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // Comparing ptr with end refuses trailing characters, as in "3a", and the empty test
        // refuses "1..2" and "1.". The count test stops a fifth part before it could be written
        // past the array.
        if (part.empty() || ec != std::errc{} || ptr != end || value < 0 ||
            value > std::numeric_limits<std::int32_t>::max() || count == parts.size()) {
            throw BundleVersionError("'" + std::string(text) + "' is not a version");
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        rest = rest.substr(dot + 1);
    }
    if (count < 2) {
        throw BundleVersionError("'" + std::string(text) + "' is not a version");
    }
    return parts;
}

// Returns a pointer into `object`, good only while that document lives, or nullptr when the key is
// absent or null. Callers make sure `object` is a JSON object first, since find on another kind
// would just report the key as absent.
const Json* Member(const Json& object, const char* key, Json::value_t type,
                   std::string_view where) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    // A wanted unsigned number lets negative integers through too, so that Parse can refuse them
    // with the value in its message; 1.5 is refused here.
    const bool ok =
        type == Json::value_t::number_unsigned ? found->is_number_integer() : found->type() == type;
    if (!ok) {
        throw BundleCatalogError(std::string(where) + key + ": expected " +
                                 (type == Json::value_t::string   ? "a string"
                                  : type == Json::value_t::array  ? "an array"
                                  : type == Json::value_t::object ? "an object"
                                                                  : "an unsigned number") +
                                 ", found " + found->type_name());
    }
    return &*found;
}

std::string Text(const Json& object, const char* key, std::string_view where) {
    const Json* value = Member(object, key, Json::value_t::string, where);
    return value ? value->get<std::string>() : std::string();
}

}  // namespace

BundleInfo::BundleInfo(std::string address_, std::string bundleHash_, std::string appVersion,
                       std::uint32_t revision)
    : address(std::move(address_)), bundleHash(std::move(bundleHash_)) {
    versions.push_back({std::move(appVersion), revision});
}

BundleCatalog BundleCatalog::Parse(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        throw BundleCatalogError(e.what());
    }
    if (!document.is_object()) {
        throw BundleCatalogError(std::string("the catalogue is not a JSON object but ") +
                                 document.type_name());
    }
    BundleCatalog catalog;
    const Json* bundles = Member(document, "bundles", Json::value_t::array, "");
    if (!bundles) {
        return catalog;
    }
    for (std::size_t i = 0; i < bundles->size(); ++i) {
        const std::string where = "bundles[" + std::to_string(i) + "].";
        const Json& entry = (*bundles)[i];
        if (!entry.is_object()) {
            // The path loses its final dot, giving for example "bundles[2]: expected an object".
            throw BundleCatalogError(where.substr(0, where.size() - 1) + ": expected an object");
        }
        BundleInfo info;
        info.address = Text(entry, "address", where);
        info.bundleHash = Text(entry, "bundleHash", where);
        if (const Json* versions = Member(entry, "versions", Json::value_t::array, where)) {
            for (std::size_t j = 0; j < versions->size(); ++j) {
                const std::string at = where + "versions[" + std::to_string(j) + "].";
                const Json& build = (*versions)[j];
                if (!build.is_object()) {
                    throw BundleCatalogError(at.substr(0, at.size() - 1) + ": expected an object");
                }
                VersionRevision version;
                version.version = Text(build, "version", at);
                if (const Json* revision =
                        Member(build, "revision", Json::value_t::number_unsigned, at)) {
                    // The sign is tested first, because -1 read as a 64-bit unsigned value would
                    // wrap to a huge number. 4294967295 passes and 4294967296 throws.
                    if (!revision->is_number_unsigned() ||
                        revision->get<std::uint64_t>() >
                            std::numeric_limits<std::uint32_t>::max()) {
                        throw BundleCatalogError(at + "revision: " + revision->dump() +
                                                 " is not an unsigned 32-bit number");
                    }
                    version.revision = revision->get<std::uint32_t>();
                }
                info.versions.push_back(std::move(version));
            }
        }
        catalog.bundles.push_back(std::move(info));
    }
    return catalog;
}

std::optional<std::string> BundleCatalog::GetLatestVersionForDLC(std::string_view prefix) const {
    std::optional<std::string> latest;
    for (const auto& bundle : bundles) {
        if (!bundle.address.starts_with(prefix)) {
            continue;
        }
        for (const auto& build : bundle.versions) {
            // The first build found is taken without a comparison, so its text is not checked
            // until a second one meets it. Of numerically equal texts the earlier stays, and
            // matching entries without builds leave nullopt.
            if (!latest || CompareBundleVersions(build.version, *latest) > 0) {
                latest = build.version;
            }
        }
    }
    return latest;
}

int CompareBundleVersions(std::string_view a, std::string_view b) {
    // Both texts are parsed before any part is compared, so a malformed one throws even if the
    // first parts already differ. For 1.2 against 1.2.0 the third slots hold -1 and 0, and the
    // result is -1.
    const VersionParts left = ParseVersion(a);
    const VersionParts right = ParseVersion(b);
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            return left[i] < right[i] ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace foundation
