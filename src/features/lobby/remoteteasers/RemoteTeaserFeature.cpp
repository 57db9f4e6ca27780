/*
 * Brings the remote teasers in line with each heartbeat. The events are parsed into a flat list of
 * configurations with unique ids, which is then compared with the teaserables held by id from
 * earlier heartbeats: those no longer described are dropped, unchanged ones are taken out of the
 * list, and what remains is created and, for the full-screen kind, shown. The steps share that
 * list and the id map, and each relies on the one before. Errors are reported and logged here and
 * do not reach the heartbeat's other listeners.
 */
#include "features/lobby/remoteteasers/RemoteTeaserFeature.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/feature/FeatureServices.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/EventConfigResponseData.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/remoteteasers/DynamicRemoteTeaserable.h"
#include "features/lobby/remoteteasers/RemoteImageFullscreenTeaserScene.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"

namespace features::lobby::RemoteTeaser {

namespace {

namespace json = foundation::json;
using core::feature::TeaserType;
using foundation::Log;

constexpr std::string_view RemoteTeaserFeatureLogTag = foundation::LogChannel::TeaserSystem;

// The teaser data as a JSON object, or none for text that is no JSON object.
std::optional<json::Value> TeaserData(const std::string& text) {
    // Text that cannot be parsed and valid JSON of another kind, such as an array or a number,
    // both end as nullopt, so the caller has one case to handle.
    try {
        auto value = json::Value::Parse(text);
        if (value.IsObject()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The report hook is optional; without one the error is still logged by the caller.
void ReportHandled(std::exception_ptr error) {
    if (const auto& report = core::scenes::ScenesManager::Services().reportHandledException) {
        report(std::move(error));
    }
}

}  // namespace

// The order counts: AddDescription keeps the first configuration of an id, so within one event an
// earlier key wins over a later one.
const std::vector<std::string_view>& Feature::TeaserConfigKeys() {
    static const std::vector<std::string_view> keys{
        RotationTeaserConfigKey, LobbyTeaserConfigKey, BarTeaserConfigKey,
        FeatureTeaserConfigKey,  BigTeaserConfigKey,   FullscreenTeaserConfigKey,
        TabRightTeaserConfigKey,
    };
    return keys;
}

// Rotation has no test of its own and is the fallback. A new key added to TeaserConfigKeys
// therefore needs a case here, or its teasers become rotation teasers.
TeaserType Feature::GetTypeFromTeaserKey(std::string_view key) {
    if (key == LobbyTeaserConfigKey) {
        return TeaserType::Lobby;
    }
    if (key == BarTeaserConfigKey) {
        return TeaserType::Bar;
    }
    if (key == FeatureTeaserConfigKey) {
        return TeaserType::Feature;
    }
    if (key == BigTeaserConfigKey) {
        return TeaserType::Big;
    }
    if (key == FullscreenTeaserConfigKey) {
        return TeaserType::Fullscreen;
    }
    if (key == TabRightTeaserConfigKey) {
        return TeaserType::TabRight;
    }
    return TeaserType::Rotation;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    if (const auto& subscribe = core::feature::Services().subscribeHeartbeatReceived) {
        // The callback captures this, so the subscription is kept in a member rather than dropped
        // at the end of the call.
        _heartbeatReceived = subscribe([this](const core::network::HeartbeatResponse* heartbeat) {
            OnHeartbeatReceived(heartbeat);
        });
    }
    return platform::engine::Task<void>::Completed();
}

void Feature::OnHeartbeatReceived(const core::network::HeartbeatResponse* heartbeat) {
    // The other heartbeat listeners go on whatever happens here.
    try {
        // A missing heartbeat counts as one without events, which removes all remote teasers held
        // so far.
        HandleRemoteTeaser(heartbeat ? heartbeat->Events : Events{});
    } catch (const std::exception& e) {
        ReportHandled(std::current_exception());
        Log::Error(std::string("Remote teasers could not be updated: ") + e.what(),
                   RemoteTeaserFeatureLogTag);
    }
}

// The order matters. Obsolete and changed teaserables must be gone before new ones are created
// under the same ids, and UpdateExistingTeaser must shorten the list before the last two steps, or
// every heartbeat would create and show the same teasers again.
void Feature::HandleRemoteTeaser(const Events& events) {
    auto configs = ParseRemoteTeaser(events);
    RemoveObsoleteTeaser(configs);
    UpdateExistingTeaser(configs);
    CreateDynamicRemoteTeasers(configs);
    ShowFullscreenTeasers(configs);
}

std::vector<Feature::Config> Feature::ParseRemoteTeaser(const Events& events) const {
    std::vector<Config> configs;
    for (const auto& event : events) {
        // The empty array stands for an event without teasers. It is skipped first because
        // TeaserData accepts objects only and would cause a warning for it.
        if (event.TeaserDataAsJson == "[]") {
            continue;
        }
        const auto data = TeaserData(event.TeaserDataAsJson);
        if (!data) {
            Log::Warning("Teaser data of " + event.Slug +
                             " is not a JSON object; its remote teasers are skipped",
                         RemoteTeaserFeatureLogTag);
            continue;
        }
        for (const auto key : TeaserConfigKeys()) {
            const auto value = data->Find(key);
            if (!value) {
                continue;
            }
            // A key may hold one description or an array of them. Values of any other kind are
            // passed over without a log entry.
            if (value->IsArray()) {
                for (std::size_t i = 0; i < value->Size(); ++i) {
                    AddDescription(event.Slug, key, value->At(i), event, configs);
                }
            } else if (value->IsObject()) {
                AddDescription(event.Slug, key, *value, event, configs);
            }
        }
    }
    return configs;
}

void Feature::AddDescription(const std::string& slug, std::string_view key,
                             const json::Value& value,
                             const core::network::EventConfigResponseData& event,
                             std::vector<Config>& configs) const {
    // The try covers a single description, so a malformed one is logged and the others of the
    // event are still read.
    try {
        auto config = json::Read<Config>(value, "remote teaser");
        // A deactivated description never enters the list. If its teaser already exists,
        // RemoveObsoleteTeaser finds it undescribed and drops it.
        if (config.Deactivated) {
            return;
        }
        // Type and end come from the key and the event. They are set before the id is taken, so
        // the duplicate check sees the configuration in its final state, like the later steps that
        // call Id() again.
        config.Type = GetTypeFromTeaserKey(key);
        config.EndDateTime = foundation::UnixTime::ToDateTime(event.End).ToLocalTime();
        const std::string id = config.Id();
        const bool duplicate = std::any_of(configs.begin(), configs.end(),
                                           [&id](const Config& held) { return held.Id() == id; });
        // The first configuration of an id wins, across all events of the heartbeat. One without
        // an Asset is refused too, so the later steps can count on an Asset being present, though
        // it may be empty.
        if (!config.Asset || duplicate) {
            Log::Print("Invalid or duplicated Teaser (" + id + ") in " + slug,
                       RemoteTeaserFeatureLogTag);
            return;
        }
        configs.push_back(std::move(config));
        Log::Print("Teaser found: " + id + " in " + slug + " ", RemoteTeaserFeatureLogTag);
    } catch (const std::exception&) {
        ReportHandled(std::current_exception());
        Log::Error("In " + slug + " Remote Teaser (" + std::string(key) +
                       ") Configuration could not be parsed: " + value.Dump(),
                   RemoteTeaserFeatureLogTag);
    }
}

// Takes the teaserable out of the manager while it still exists, then destroys its whole object.
// The caller erases the map entry.
void Feature::Drop(DynamicRemoteTeaserable& teaserable) {
    if (auto* manager = core::feature::TeaserManager::Running()) {
        manager->Remove(teaserable);
    }
    platform::engine::Object::Destroy(teaserable.GetObject());
}

void Feature::RemoveObsoleteTeaser(const std::vector<Config>& configs) {
    std::vector<std::string> obsolete;
    for (const auto& entry : _dynamicRemoteTeaserables) {
        const std::string& id = entry.first;
        const auto& teaserable = entry.second;
        const bool described =
            std::any_of(configs.begin(), configs.end(),
                        [&id](const Config& config) { return config.Id() == id; });
        // An entry stays only if it is still described and its component is alive. One whose
        // object was destroyed elsewhere is forgotten here, so that CreateDynamicRemoteTeasers
        // builds it anew.
        if (described && teaserable) {
            continue;
        }
        Log::Print("Remove Obsolete Teaser: " + id, RemoteTeaserFeatureLogTag);
        if (auto* live = teaserable.Get()) {
            Drop(*live);
        }
        // Ids are gathered first and erased after the loop, because erasing an entry during the
        // walk would invalidate the iterator in use.
        obsolete.push_back(id);
    }
    for (const auto& id : obsolete) {
        _dynamicRemoteTeaserables.erase(id);
    }
}

// Leaves only new and changed configurations in the list. If A and B are held and the heartbeat
// describes A as before, B changed and C new, then A is removed from the list, B's old teaserable
// is dropped, and B and C remain to be created.
void Feature::UpdateExistingTeaser(std::vector<Config>& configs) {
    std::vector<std::string> unchanged;
    for (const auto& config : configs) {
        const std::string id = config.Id();
        auto it = _dynamicRemoteTeaserables.find(id);
        if (it == _dynamicRemoteTeaserables.end()) {
            continue;
        }
        auto* held = it->second.Get();
        if (held && held->Config() && config.Compare(*held->Config())) {
            unchanged.push_back(id);
            continue;
        }
        Log::Print("Remove updated Teaser: " + id, RemoteTeaserFeatureLogTag);
        if (held) {
            Drop(*held);
        }
        _dynamicRemoteTeaserables.erase(it);
    }
    // Done after the loop, which still walks the list. Ids are unique there, so each unchanged id
    // removes exactly one configuration.
    std::erase_if(configs, [&unchanged](const Config& config) {
        return std::find(unchanged.begin(), unchanged.end(), config.Id()) != unchanged.end();
    });
}

// Full-screen configurations get a teaserable as well, although they offer no list teaser. Its map
// entry is what lets the next heartbeat recognise them as unchanged and not show them again.
void Feature::CreateDynamicRemoteTeasers(const std::vector<Config>& configs) {
    for (const auto& config : configs) {
        const std::string id = config.Id();
        auto& object = platform::engine::Object::Create(id, &GetObject());
        auto& teaserable = object.AddComponent<DynamicRemoteTeaserable>();
        // The configuration is set before the manager gets the teaserable, since without one it
        // has no kind and no teaser to offer.
        teaserable.Set(config);
        Log::Print("Teaser Created: " + id, RemoteTeaserFeatureLogTag);
        _dynamicRemoteTeaserables.insert_or_assign(
            id, platform::engine::Ref<DynamicRemoteTeaserable>(&teaserable));
        if (auto* manager = core::feature::TeaserManager::Running()) {
            manager->Add(teaserable);
        }
    }
}

// Receives the shortened list, so a full-screen teaser is shown when it first appears and again
// when its configuration changes.
void Feature::ShowFullscreenTeasers(const std::vector<Config>& configs) {
    for (const auto& config : configs) {
        if (config.Type != TeaserType::Fullscreen) {
            continue;
        }
        const std::string scene = config.Scene.value_or("");
        if (scene == "remoteimage") {
            RemoteImageFullscreenTeaserScene::PreloadAndShow(config);
        } else if (scene == "customscene") {
            if (auto* scenes = core::scenes::ScenesManager::Running()) {
                // Here the Asset is itself the scene address and nothing is preloaded. Any other
                // Scene value, or none, shows nothing.
                scenes->QueueOverlayScene(config.Asset.value_or(""));
            }
        }
    }
}

}  // namespace features::lobby::RemoteTeaser
