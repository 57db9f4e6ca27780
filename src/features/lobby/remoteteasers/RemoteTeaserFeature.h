#pragma once
// RemoteTeaser::Feature: the teasers the backend describes in the teaser data of the
// heartbeat's running events (namespace features::lobby::RemoteTeaser). Each heartbeat the
// feature reads the descriptions under the kind keys below (one JSON object or a list of
// them), and keeps exactly one registered DynamicRemoteTeaserable per described teaser:
// unchanged ones stay, changed ones are made anew, gone ones are removed. New full-screen
// descriptions are shown once: "remoteimage" after its pictures preloaded, "customscene" as
// the overlay scene at its Asset.
//
//   {"_rotationteaser": [{"Asset": "teasers/spring/bg_{locale}.png", "Prefab": "RemoteImage",
//                         "Action": "open_url", "Param": "https://..."}, ...],
//    "_lobbyteaser": {"Asset": "...", "Priority": 2}}
//
// A teaser's identity is RemoteTeaserConfig::Id (asset and kind); across all events of one
// heartbeat the first description of an Id wins. Descriptions without Asset, duplicates and
// teaser data that is no JSON object are logged on "teasersystem" and skipped; a description
// that cannot be mapped is reported to the crash reporter and logged, the others go on.
//
// Rules: main thread only. The heartbeat subscription ends with the component; the
// teaserables live on child objects of the feature's object.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/feature/RemoteTeaserConfig.h"
#include "core/feature/TeaserType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace core::network {
struct EventConfigResponseData;
struct HeartbeatResponse;
}  // namespace core::network
namespace foundation::json {
class Value;
}

namespace features::lobby::RemoteTeaser {

class DynamicRemoteTeaserable;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using Config = core::feature::RemoteTeaserConfig;
    using Events = std::vector<core::network::EventConfigResponseData>;

    // The teaser-data keys, in the order they are read.
    static constexpr std::string_view RotationTeaserConfigKey = "_rotationteaser";
    static constexpr std::string_view LobbyTeaserConfigKey = "_lobbyteaser";
    static constexpr std::string_view BarTeaserConfigKey = "_barteaser";
    static constexpr std::string_view FeatureTeaserConfigKey = "_featureteaser";
    static constexpr std::string_view BigTeaserConfigKey = "_bigteaser";
    static constexpr std::string_view FullscreenTeaserConfigKey = "_fullscreenteaser";
    static constexpr std::string_view TabRightTeaserConfigKey = "_tabrightteaser";
    static const std::vector<std::string_view>& TeaserConfigKeys();

    // The kind of a key; Rotation for any other key.
    static core::feature::TeaserType GetTypeFromTeaserKey(std::string_view key);

    // The teaserables of the last heartbeat handled, by teaser Id.
    const std::map<std::string, platform::engine::Ref<DynamicRemoteTeaserable>>&
    DynamicRemoteTeaserables() const {
        return _dynamicRemoteTeaserables;
    }

    void OnHeartbeatReceived(const core::network::HeartbeatResponse* heartbeat);
    void HandleRemoteTeaser(const Events& events);
    std::vector<Config> ParseRemoteTeaser(const Events& events) const;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void AddDescription(const std::string& slug, std::string_view key,
                        const foundation::json::Value& value,
                        const core::network::EventConfigResponseData& event,
                        std::vector<Config>& configs) const;
    void RemoveObsoleteTeaser(const std::vector<Config>& configs);
    void UpdateExistingTeaser(std::vector<Config>& configs);
    void CreateDynamicRemoteTeasers(const std::vector<Config>& configs);
    void ShowFullscreenTeasers(const std::vector<Config>& configs);
    // Leaves the teaser manager and destroys the teaserable's object.
    static void Drop(DynamicRemoteTeaserable& teaserable);

    std::map<std::string, platform::engine::Ref<DynamicRemoteTeaserable>> _dynamicRemoteTeaserables;
    platform::engine::Subscription _heartbeatReceived;
};

}  // namespace features::lobby::RemoteTeaser
