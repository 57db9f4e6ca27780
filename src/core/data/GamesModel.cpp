/*
 * Builds the game catalogue manager and the cluster manager as a pair and joins them through
 * callbacks. The callbacks reach the data manager through a weak Ref that is looked up on each
 * call, so once it is gone they give neutral answers: not blocked, sort index -1, an empty
 * subscription.
 */
#include "core/data/GamesModel.h"

#include "core/data/DataManager.h"

namespace core::data {

GamesModel GamesModel::Create(DataManager& data, GamesManager::Settings settings,
                              GamesManager::Services gamesHooks,
                              ContentControlManager::Services lobbyHooks) {
    const platform::engine::Ref<DataManager> owner(data);
    gamesHooks.blockBetLayer = [owner](const std::string& publisher) {
        auto* manager = owner.Get();
        return manager && manager->RemoteConfig().GetBlockBetLayer(publisher);
    };
    lobbyHooks.clusterSortIndex = [owner](const std::string& clusterName) {
        auto* manager = owner.Get();
        return manager ? manager->RemoteConfig().GetClusterSortIndex(clusterName) : -1;
    };
    lobbyHooks.subscribeLevelChanged = [owner](std::function<void()> handler) {
        auto* manager = owner.Get();
        return manager ? manager->User().LevelChanged.SubscribeScoped(std::move(handler))
                       : platform::engine::Subscription();
    };

    GamesModel model;
    // The clusters are made second but asked at play time only, by then they exist.
    auto contentControl = std::make_shared<platform::engine::Ref<ContentControlManager>>();
    // The lambda captures the shared holder, not a Ref. The hook is moved into the games manager
    // while the holder is still empty, and filling the holder later reaches that stored copy too.
    // A Ref captured by value would stay empty.
    gamesHooks.isGameInCluster = [contentControl](const std::string& cluster,
                                                  const std::string& slug) {
        auto* clusters = contentControl->Get();
        return clusters && clusters->IsGameInCluster(cluster, slug);
    };
    model.games = std::make_unique<GamesManager>(std::move(settings), std::move(gamesHooks));
    model.contentControl = std::make_unique<ContentControlManager>(
        platform::engine::Ref(*model.games), std::move(lobbyHooks));
    *contentControl = platform::engine::Ref(*model.contentControl);
    // Moving the model out moves only the two unique_ptrs. The managers keep their heap addresses,
    // so the Refs taken above still point at them.
    return model;
}

}  // namespace core::data
