#pragma once
// The content-version tag rule shared by the content system's requests and the content-pack
// requests: key = the URL's absolute path without its leading "/"; when
// SharedProperties::CDNContentVersions has the key the URL gets "__cv=" + version, otherwise
// it stays as it is and onMissing is told the key (each caller words its own warning).

#include <functional>
#include <string>
#include <string_view>

namespace foundation::internal {

std::string ContentVersionKey(std::string_view url);
std::string TagWithContentVersion(const std::string& url,
                                  const std::function<void(const std::string& key)>& onMissing);

}  // namespace foundation::internal
