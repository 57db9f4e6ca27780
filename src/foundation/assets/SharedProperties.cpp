/*
 * Holds one process-wide map of content versions and uses it to tag URLs: a URL is reduced to its
 * path key, looked up, and extended with the version found.
 */
#include "foundation/assets/SharedProperties.h"

#include "foundation/assets/ContentUrl.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "foundation/assets/internal/ContentVersionTagging.h"

namespace foundation {
namespace {

SharedProperties::ContentVersions& Versions() {
    static SharedProperties::ContentVersions versions;
    return versions;
}

}  // namespace

const SharedProperties::ContentVersions& SharedProperties::CDNContentVersions() {
    return Versions();
}

void SharedProperties::SetCDNContentVersions(ContentVersions versions) {
    Versions() = std::move(versions);
}

namespace internal {

void ResetSharedProperties() {
    Versions().clear();
}

std::string ContentVersionKey(std::string_view url) {
    const std::string path = ContentUrl::AbsolutePath(url);
    // Drops the leading "/", so "/app/a.json" becomes "app/a.json". The empty case is separate
    // because substr(1) on an empty string throws.
    return path.empty() ? path : path.substr(1);
}

std::string TagWithContentVersion(const std::string& url,
                                  const std::function<void(const std::string& key)>& onMissing) {
    const std::string key = ContentVersionKey(url);
    const auto& versions = SharedProperties::CDNContentVersions();
    if (auto found = versions.find(key); found != versions.end()) {
        return ContentUrl::AddContentVersion(url, found->second);
    }
    // A missing version is not fatal: the optional callback receives the key and the URL is
    // returned unchanged.
    if (onMissing) {
        onMissing(key);
    }
    return url;
}

}  // namespace internal

}  // namespace foundation
