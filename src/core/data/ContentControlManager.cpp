/*
 * Holds the lobby's clusters as last received and turns them into the ordered categories a lobby
 * shows. InitializeAsync needs a first answer before it listens for level changes; after that
 * OnLevelChanged starts the reloads. Accepted answers go through ApplyClusters, which replaces the
 * data and asks for a lobby rebuild when something changed. The reading methods work on the stored
 * data and give an empty, false or missing result while there is none.
 */
#include "core/data/ContentControlManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/data/GamesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::data {
namespace {

using foundation::Log;

// A static object, so that ClusterData can return a reference even when no clusters are stored.
const network::LobbyClusters& EmptyClusters() {
    static const network::LobbyClusters empty;
    return empty;
}

}  // namespace

ContentControlManager::ContentControlManager(platform::engine::Ref<GamesManager> games,
                                             Services services)
    : _games(std::move(games)), _services(std::move(services)) {}

platform::engine::Task<void> ContentControlManager::InitializeAsync() {
    // A reload may destroy the manager while the answer is on its way; its start-up ends then.
    const platform::engine::Ref<ContentControlManager> self(*this);
    auto response = co_await ReloadClustersAsync();
    if (!self) {
        co_return;
    }
    // Throwing ends the initialisation before the level subscription is made, and the awaiting
    // caller gets the error.
    if (!response) {
        throw std::runtime_error("ClusterData not loaded!");
    }
    if (_services.subscribeLevelChanged) {
        // The handler holds a Ref instead of this, so a level change after the manager is gone
        // does nothing.
        _levelChanged = _services.subscribeLevelChanged([self] {
            if (auto* manager = self.Get()) {
                manager->OnLevelChanged();
            }
        });
    }
}

platform::engine::Task<std::shared_ptr<network::LobbyClusterResponse>>
ContentControlManager::ReloadClustersAsync() {
    auto request = std::make_shared<network::LobbyClusterRequest>();
    // The manager may be gone when the answer comes; then the answer changes nothing.
    platform::engine::Ref<ContentControlManager> self(*this);
    // The data is applied in this handler and not from the returned response, so OnLevelChanged
    // can start a reload and ignore its result.
    request->OnAccepted(
        [self](const network::BaseRequest&, const network::LobbyClusterResponse& answer) {
            if (auto* manager = self.Get()) {
                manager->ApplyClusters(answer);
            }
        });
    co_return co_await request->RequestAsync();
}

void ContentControlManager::ApplyClusters(const network::LobbyClusterResponse& response) {
    // Has to be a copy: ClusterData returns a reference to the stored clusters, which SetClusters
    // overwrites, and the comparison below would then see the new data on both sides.
    const network::LobbyClusters previous = ClusterData();
    SetClusters(response.LobbyClusters);
    // Before the base scenes are loaded the data is stored without a rebuild. An unset service
    // counts as not loaded.
    const bool baseScenesLoaded = _services.areBaseScenesLoaded && _services.areBaseScenesLoaded();
    if (baseScenesLoaded && network::LobbyClusterRequest::HasAnyChanges(previous, ClusterData()) &&
        _services.rebuildLobbyGameList) {
        _services.rebuildLobbyGameList();
    }
}

void ContentControlManager::SetClusters(std::optional<network::LobbyClusters> clusters) {
    // An answer without clusters keeps the previous ones instead of clearing the lobby.
    if (clusters) {
        _clusterData = std::move(clusters);
    }
}

void ContentControlManager::OnLevelChanged() {
    // A level change outside the lobby scene starts no reload, and neither does one while the
    // service is unset.
    if (_services.isLobbySceneActive && _services.isLobbySceneActive()) {
        ReloadClustersAsync().Forget(foundation::LogChannel::Lobby);
    }
}

const network::LobbyClusters& ContentControlManager::ClusterData() const {
    return _clusterData ? *_clusterData : EmptyClusters();
}

// Gives nullopt both before any clusters are stored and for an unknown name, but logs only the
// first case. A known cluster without games gives an empty list.
std::optional<std::vector<std::string>> ContentControlManager::GetGameSlugsFromCluster(
    const std::string& clusterName) const {
    if (!_clusterData) {
        Log::Trace("Clusterdata is null", "GetGameSlugsFromCluster " + clusterName);
        return std::nullopt;
    }
    auto it = std::find_if(_clusterData->begin(), _clusterData->end(),
                           [&](const auto& entry) { return entry.first == clusterName; });
    if (it == _clusterData->end()) {
        return std::nullopt;
    }
    return it->second;
}

bool ContentControlManager::IsGameInCluster(const std::string& clusterName,
                                            const std::string& gameSlug) const {
    if (!_clusterData) {
        return false;
    }
    auto it = std::find_if(_clusterData->begin(), _clusterData->end(),
                           [&](const auto& entry) { return entry.first == clusterName; });
    return it != _clusterData->end() &&
           std::find(it->second.begin(), it->second.end(), gameSlug) != it->second.end();
}

std::vector<std::string> ContentControlManager::GetClusterNameList() const {
    std::vector<std::string> names;
    for (const auto& [name, slugs] : ClusterData()) {
        names.push_back(name);
    }
    return names;
}

// Filters the clusters, gives each a position, sorts them and finally puts the player's favorites
// in front. The services are read anew at each call, so the result follows their current values.
std::vector<GamesCategory> ContentControlManager::GetCategorizedGames(bool isHighRoller) const {
    if (!_clusterData) {
        Log::Error("GetCategorizedGames - _clusterData is null");
        return {};
    }
    const auto placements = _services.lobbyGameCategories ? _services.lobbyGameCategories()
                                                          : std::vector<ClusterSortPosition>{};
    const auto eventTypes = _services.configuredEventTypes ? _services.configuredEventTypes()
                                                           : std::vector<std::string>{};
    const auto eventConfigured = [&](std::string_view type) {
        return std::find(eventTypes.begin(), eventTypes.end(), type) != eventTypes.end();
    };

    // Points into _clusterData and placements to avoid copying the slug lists; both must stay
    // unchanged until the categories are built.
    struct Entry {
        const std::string* name;
        const std::vector<std::string>* slugs;
        std::int32_t position;
        const ClusterSortPosition* placement;
    };
    std::vector<Entry> kept;
    for (const auto& [name, slugs] : *_clusterData) {
        if (slugs.empty()) {
            continue;
        }
        // The two event clusters appear only while their event type is configured; note that
        // "flash" depends on the differently named "mega-flash-win".
        if (name == "flash" && !eventConfigured("mega-flash-win")) {
            continue;
        }
        if (name == "mega-rudevav" && !eventConfigured("mega-rudevav")) {
            continue;
        }
        auto found = std::find_if(placements.begin(), placements.end(),
                                  [&name = name](const auto& p) { return p.clusterName == name; });
        const ClusterSortPosition* placement = found == placements.end() ? nullptr : &*found;
        std::int32_t position = DefaultSortPosition;
        if (placement) {
            // A high-roller placement hides the cluster from the normal lobby only; the
            // high-roller lobby also shows clusters without that mark.
            if (placement->isHighrollerLobby && !isHighRoller) {
                continue;
            }
            position = placement->position;
        }
        const std::int32_t remote =
            _services.clusterSortIndex ? _services.clusterSortIndex(name) : -1;
        // -1 means no remote position; other values, 0 included, win over the placement. A
        // placement of 4 with a remote index of 2 sorts as 2, with -1 as 4, and without either the
        // default applies.
        if (remote != -1) {
            position = remote;
        }
        kept.push_back({&name, &slugs, position, placement});
    }
    // Stable, so clusters with equal positions, such as those left at DefaultSortPosition, keep
    // their order from _clusterData.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Entry& a, const Entry& b) { return a.position < b.position; });

    std::vector<GamesCategory> categories;
    for (const auto& entry : kept) {
        // The received favorites are dropped because the category is built below from
        // LocalFavorites; keeping both would show it twice.
        if (*entry.name == "favorite") {
            continue;
        }
        std::optional<std::string> prefab;
        // A placement without a custom prefab passes on an empty string, while a cluster without
        // placement passes nullopt.
        if (entry.placement) {
            prefab = entry.placement->customPrefabAddress;
        }
        categories.emplace_back(*entry.name, *entry.slugs, prefab);
    }
    if (auto* games = _games.Get()) {
        const auto favorites = games->LocalFavorites();
        if (!favorites.empty()) {
            std::vector<std::string> slugs;
            for (const auto& game : favorites) {
                slugs.push_back(game->Slug());
            }
            // Inserted after the sort, so favorites come first whatever positions the others have.
            // With no favorites, or with the games manager gone, the category is left out.
            categories.insert(categories.begin(), GamesCategory("favorite", std::move(slugs)));
        }
    }
    return categories;
}

}  // namespace core::data
