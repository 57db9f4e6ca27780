#pragma once
// ContentControlManager: the lobby clusters, named lists of game slugs by which the backend
// decides which games the lobby shows, grouped and in which order ("games/lobbyClusters").
// It answers whether a game belongs to a cluster and builds the ordered lobby categories.
//
//   ContentControlManager clusters(Ref(games), services);
//   co_await clusters.InitializeAsync();                 // throws "ClusterData not loaded!"
//   clusters.IsGameInCluster("freespins", "book-of-ra");
//   for (const auto& category : clusters.CategorizedLobbyGames()) { ... }
//
// Clusters with a meaning here: "freespins" (games that start without a session or popup),
// "flash" and "mega-rudevav" (shown only while an event of type "mega-flash-win" or
// "mega-rudevav" is configured), "favorite" (never shown as sent: the player's local
// favourites take its place, first of all). Others ("extra-bet", "all") are read by the lobby.
//
// Categories (GetCategorizedGames). Each non-empty cluster in answer order gets a sort
// position: 999, or its designer placement's position (a high-roller-lobby placement leaves it
// out of the normal lobby), or the remote "cluster_sorting"/name when that is not -1. They are
// sorted by position, keeping the answer's order among equals.
//
// Before the first answer nothing is loaded: ClusterData reads empty, GetGameSlugsFromCluster
// none (with a trace) and GetCategorizedGames an empty list (with an error line). Every answer
// with clusters replaces the whole cluster data; a failed reload keeps it. An answer that
// changed the clusters (LobbyClusterRequest::HasAnyChanges) while both base scenes are loaded
// has the lobby rebuild its game lists.
//
// Rules: main thread only. A reload's answer after the manager is gone changes nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ClusterSortPosition.h"
#include "core/data/GamesCategory.h"
#include "core/network/requests/games/LobbyClusterRequest.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace core::data {

class GamesManager;

class ContentControlManager : public platform::engine::Trackable {
public:
    static constexpr std::int32_t DefaultSortPosition = 999;

    struct Services {
        // PriorityConfig::LobbyGameCategories for the player's level. Empty: no placements.
        std::function<std::vector<ClusterSortPosition>()> lobbyGameCategories;
        // RemoteConfig::GetClusterSortIndex(name). Empty: -1.
        std::function<std::int32_t(const std::string& clusterName)> clusterSortIndex;
        // The event types of the app's events that hold a configuration (IEvent::EventType).
        // Empty: none.
        std::function<std::vector<std::string>()> configuredEventTypes;
        // ScenesManager::AreBaseScenesLoaded. Empty: false.
        std::function<bool()> areBaseScenesLoaded;
        // ScenesManager::IsLobbySceneActive. Empty: false.
        std::function<bool()> isLobbySceneActive;
        // ILobbyScene::RebuildGameList of ScenesManager::LobbyScene. Empty: nothing.
        std::function<void()> rebuildLobbyGameList;
        // Subscribes the handler to Data::UserData::LevelChanged. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()> handler)>
            subscribeLevelChanged;
    };

    explicit ContentControlManager(platform::engine::Ref<GamesManager> games,
                                   Services services = {});
    ContentControlManager(const ContentControlManager&) = delete;
    ContentControlManager& operator=(const ContentControlManager&) = delete;

    // Start-up: the first reload, then the level-change subscription.
    platform::engine::Task<void> InitializeAsync();
    // Sends "games/lobbyClusters", awaits it and applies the answer; null on failure.
    platform::engine::Task<std::shared_ptr<network::LobbyClusterResponse>> ReloadClustersAsync();
    // Replaces the cluster data; none changes nothing.
    void SetClusters(std::optional<network::LobbyClusters> clusters);
    // Reloads the clusters (not awaited) while the lobby is shown.
    void OnLevelChanged();

    bool HasClusterData() const { return _clusterData.has_value(); }
    // The clusters, or an empty map while none are loaded.
    const network::LobbyClusters& ClusterData() const;
    std::optional<std::vector<std::string>> GetGameSlugsFromCluster(
        const std::string& clusterName) const;
    bool IsGameInCluster(const std::string& clusterName, const std::string& gameSlug) const;
    std::vector<std::string> GetClusterNameList() const;
    std::vector<GamesCategory> GetCategorizedGames(bool isHighRoller) const;
    std::vector<GamesCategory> CategorizedLobbyGames() const { return GetCategorizedGames(false); }

    const Services& GetServices() const { return _services; }

private:
    void ApplyClusters(const network::LobbyClusterResponse& response);

    platform::engine::Ref<GamesManager> _games;
    Services _services;
    std::optional<network::LobbyClusters> _clusterData;
    platform::engine::Subscription _levelChanged;
};

}  // namespace core::data
