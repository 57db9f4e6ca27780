#pragma once
// SharedProperties: values the asset layer shares with the start-up (namespace foundation).
//
// CDNContentVersions maps a CDN path without its leading "/" ("app_production/dlc/
// Catalog.json") to that file's content version. Every web request of the asset layer looks
// its path up here and carries the version as "__cv=" (AssetManager::WebRequestOverride,
// DLCManager::AddContentVersionToUrl). The map is empty until the start-up hands over the
// content-version list (RemoteAssets::CdnContentVersions), before AssetManager::Initialize.
//
//   SharedProperties::SetCDNContentVersions(remoteAssets.CdnContentVersions());
//
// Rules: main thread only; process-wide, replaced at every start.

#include <map>
#include <string>

namespace foundation {

class SharedProperties {
public:
    using ContentVersions = std::map<std::string, std::string>;

    static const ContentVersions& CDNContentVersions();
    static void SetCDNContentVersions(ContentVersions versions);
};

}  // namespace foundation
