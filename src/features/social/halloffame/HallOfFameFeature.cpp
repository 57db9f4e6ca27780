/*
 * Asks the backend for rankings and reward status and passes the answers on. The public request
 * methods start a coroutine without waiting for it, so an answer reaches the caller through a
 * callback or, for status and collect, through _status and SetDirty. The overview, details and
 * paging coroutines run the callback first and load the named users and clubs afterwards. The
 * collect popup goes through a replaceable hook.
 */
#include "features/social/halloffame/HallOfFameFeature.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "core/scenes/ScenesManager.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/halloffame/HallOfFameRequests.h"
#include "platform/engine/Ref.h"

namespace features::social::HallOfFame {

namespace {

Feature::Services& ServicesStore() {
    static Feature::Services services;
    return services;
}

// A set hook takes over completely. Otherwise the popup becomes a child of the main scene if that
// is open and stands alone if not; with neither a hook nor a running manager, nothing opens.
void ShowCollectPopup(foundation::SceneParameter parameters) {
    const std::string address(Feature::CollectSceneAddress);
    if (const auto& show = ServicesStore().showCollectPopup) {
        return show(address, std::move(parameters));
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    if (scenes->IsSceneOpen(std::string(Feature::MainSceneAddress))) {
        scenes->ShowPopupChildScene(address, Feature::MainSceneAddress, std::move(parameters));
    } else {
        scenes->ShowPopupScene(address, std::move(parameters));
    }
}

}  // namespace

void Feature::SetServices(Services services) {
    ServicesStore() = std::move(services);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // Not awaited, so start-up can end while _status is still empty; its readers have to allow for
    // that.
    RequestStatus();
    AddTeaser();
    co_return;
}

bool Feature::HasUserNotification() const {
    return _status && std::any_of(_status->begin(), _status->end(),
                                  [](const auto& s) { return s.HasOpenReward; });
}

bool Feature::HasOpenReward(const std::string& type) const {
    if (!_status) {
        return false;
    }
    const auto found = std::find_if(_status->begin(), _status->end(),
                                    [&](const auto& s) { return s.Type == type; });
    return found != _status->end() && found->HasOpenReward;
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

void Feature::OpenMainScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainSceneAddress));
    }
    RequestStatus();
}

void Feature::OpenMainScene(const std::string&) {
    OpenMainScene();
}

void Feature::RequestStatus() {
    RequestStatusAsync(false, {}).Forget();
}

void Feature::Collect(const std::string& type) {
    RequestStatusAsync(true, type).Forget();
}

// The type is taken by value because the coroutine can outlive the string its caller passed.
platform::engine::Task<void> Feature::RequestStatusAsync(bool collect, std::string type) {
    // Taken before the first co_await: the feature may be gone when the answer arrives, and a dead
    // this must not be touched then.
    const platform::engine::Ref<Feature> self(this);
    std::shared_ptr<RankingStatusAnswer> answer;
    if (collect) {
        answer = co_await std::make_shared<RankingCollectRequest>(type)->RequestAsync();
    } else {
        answer = co_await std::make_shared<RankingStatusRequest>()->RequestAsync();
    }
    if (!self || !answer || !answer->Data) {
        co_return;
    }
    // A collect answer has the same type as a status answer, so it replaces the whole list and no
    // second status call follows.
    self->_status = answer->Data->RankingStatus;
    self->SetDirty();
}

// Gathers the ids in sets, so an id named by several items is loaded once. A "user" item "7" with
// ClubId "3" and a "club" item "3" give users {7} and clubs {3}, hence one call per cache.
void Feature::LoadIds(const std::vector<const Item*>& items) {
    core::data::AvatarDataCache::IdSet users;
    Clubs::ClubDataCache::IdSet clubs;
    for (const auto* item : items) {
        if (item->RefType == "user") {
            users.insert(item->RefId);
        } else if (item->RefType == "club") {
            clubs.insert(item->RefId);
        }
        if (item->ClubId && !item->ClubId->empty()) {
            clubs.insert(*item->ClubId);
        }
    }
    if (!users.empty()) {
        core::data::AvatarDataCache::Load(std::move(users), {});
    }
    if (!clubs.empty()) {
        Clubs::ClubDataCache::Load(std::move(clubs), {});
    }
}

void Feature::RequestOverview(
    const std::string& type,
    std::function<void(const RankingOverviewResponse::Ranking&)> callback) {
    RequestOverviewAsync(type, std::move(callback)).Forget();
}

// Uses no member after the wait, so unlike RequestStatusAsync it needs no Ref to the feature.
platform::engine::Task<void> Feature::RequestOverviewAsync(
    std::string type, std::function<void(const RankingOverviewResponse::Ranking&)> callback) {
    const auto answer = co_await std::make_shared<RankingOverviewRequest>(type)->RequestAsync();
    if (!answer || !answer->Data) {
        co_return;
    }
    // This reference and the item pointers below point into the answer, which the coroutine's own
    // pointer keeps alive to the end.
    const auto& data = *answer->Data;
    if (callback) {
        callback(data);
    }
    std::vector<const Item*> items;
    for (const auto& preview : data.Rankings) {
        for (const auto& item : preview.Items) {
            items.push_back(&item);
        }
    }
    LoadIds(items);
    // Comes after the callback, so the overview is handed over before the popup opens. Position 3
    // in "clubs" gives place 3 and type "clubs".
    if (data.RewardItem) {
        foundation::SceneParameter parameters("place", data.RewardItem->Position);
        parameters.Add("type", type);
        ShowCollectPopup(std::move(parameters));
    }
}

void Feature::RequestDetails(
    const std::string& type, const std::string& period,
    std::function<void(const RankingDetailResponse::RankingData&)> callback) {
    RequestDetailsAsync(type, period, std::move(callback)).Forget();
}

platform::engine::Task<void> Feature::RequestDetailsAsync(
    std::string type, std::string period,
    std::function<void(const RankingDetailResponse::RankingData&)> callback) {
    const auto answer =
        co_await std::make_shared<RankingDetailRequest>(type, period)->RequestAsync();
    if (!answer || !answer->Data) {
        co_return;
    }
    const auto& data = *answer->Data;
    if (callback) {
        callback(data);
    }
    std::vector<const Item*> items;
    // The player's own entry is optional and may lie outside the list, so its ids are added
    // separately; LoadIds merges a repeat.
    if (data.CurrentItem) {
        items.push_back(&*data.CurrentItem);
    }
    for (const auto& item : data.Ranking.Items) {
        items.push_back(&item);
    }
    LoadIds(items);
}

void Feature::RequestMoreRankingItems(const std::string& type, const std::string& period,
                                      int skipAmount, ItemsCallback callback) {
    RequestMoreAsync(type, period, skipAmount, std::move(callback)).Forget();
}

platform::engine::Task<void> Feature::RequestMoreAsync(std::string type, std::string period,
                                                       int skipAmount, ItemsCallback callback) {
    const auto answer =
        co_await std::make_shared<RankingItemsGetRequest>(type, period, skipAmount)->RequestAsync();
    if (!answer || !answer->Data) {
        co_return;
    }
    // The items belong to the answer, so a callback that wants to keep them must copy them, as
    // MainScene::LoadMoreItems does.
    if (callback) {
        callback(answer->Data->Items);
    }
    std::vector<const Item*> items;
    for (const auto& item : answer->Data->Items) {
        items.push_back(&item);
    }
    LoadIds(items);
}

}  // namespace features::social::HallOfFame
