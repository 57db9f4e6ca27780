/*
 * Keeps the player's current card in step with the server and brings up its scene. Heartbeats,
 * added inventory items and the end of a pause lead to Init, whose answer goes to
 * OnInitRequestSuccess, which stores the card and queues the matching overlay. Reveal and collect
 * requests run as coroutines that update the same _data before their callbacks run, so a callback
 * can read the new card through Data(). Every answer checks a Ref to the feature first, as it may
 * be gone by then.
 */
#include "features/bonuses/scratchcard/ScratchCardFeature.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/InventoryData.h"
#include "core/data/InventoryItem.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/scratchcard/ScratchCardLogChannel.h"
#include "features/bonuses/scratchcard/ScratchCardRequests.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::ThreeLuckySymbols {

namespace {

using foundation::Log;

}  // namespace

// Types match exactly. The returned views point at static constants, so they stay valid for as
// long as a caller keeps them.
std::string_view Feature::ScenePathFor(std::string_view type) {
    if (type == "joker") {
        return JokerScenePath;
    }
    if (type == "chips") {
        return DefaultScenePath;
    }
    if (type == "deluxe-chips") {
        return DeluxeChipsScenePath;
    }
    if (type == "deluxe-joker") {
        return DeluxeJokerScenePath;
    }
    return InvalidScenePath;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    if (auto* data = core::data::DataManager::Running()) {
        // The subscriptions are kept in members so that they last beyond this coroutine, which
        // finishes right after the first Init.
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto&) {
            auto* feature = self.Get();
            if (feature && feature->Match3Available()) {
                feature->Init();
            }
        });
        _itemAdded = data->User().Inventory().ItemAdded.SubscribeScoped(
            [self](const core::data::Inventory::InventoryItem& item) {
                auto* feature = self.Get();
                // Availability is not checked again here: the added item is itself a card, so a
                // fetch is due in any case.
                if (feature && item.Type == InventoryItemType) {
                    feature->Init();
                }
            });
    }
    // Covers a card that was already available before the subscriptions above existed, so start-up
    // does not wait for the next heartbeat.
    if (Match3Available()) {
        Init();
    }
    co_return;
}

// Asks two sources in turn. An active flag in the heartbeat is enough; if any part of that chain
// is missing or the flag is off, the inventory decides, and null entries there are skipped.
bool Feature::Match3Available() const {
    const auto* data = core::data::DataManager::Running();
    if (!data) {
        return false;
    }
    const auto& heartbeat = data->CurrentHeartbeat();
    if (heartbeat && heartbeat->Response() && heartbeat->Response()->MatchThree &&
        heartbeat->Response()->MatchThree->Active) {
        return true;
    }
    const auto& available = data->User().Inventory().Available();
    return std::any_of(available.begin(), available.end(),
                       [](const auto& item) { return item && item->Type == InventoryItemType; });
}

void Feature::SetIsPaused(bool paused) {
    _isPaused = paused;
    // Several Init calls during a pause leave just one flag, so three of them cause a single
    // request here. Ending a pause in which none was asked for sends nothing.
    if (!paused && _isInit) {
        _isInit = false;
        Init();
    }
}

void Feature::Init() {
    // Records the debt instead of sending. _isPaused must already be false when SetIsPaused calls
    // back in, or the request would only be owed again.
    if (_isPaused) {
        _isInit = true;
        return;
    }
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<InitRequest>()->Request([self](const auto& response) {
        auto* feature = self.Get();
        if (feature && response) {
            feature->OnInitRequestSuccess(*response);
        }
    });
}

void Feature::OnInitRequestSuccess(const DefaultResponse& response) {
    if (!response.Data) {
        Log::Trace("Three Lucky Symbols", "OnInitRequestSuccess() got null data!");
        return;
    }
    // Stored before the type is looked up, so a card of unknown type is still available through
    // Data(), although the early return below skips the overlay, SetDirty and RefreshTeaser.
    _data = response.Data;
    Log::Breadcrumb("Three lucky symbols - set Data from OnInitRequestSuccess");
    if (_data->State != State::Collected) {
        const auto path = ScenePathFor(_data->Type);
        if (path.empty()) {
            Log::Error("Match3 - InvalidScenePath not implemented yet! Type: " + _data->Type,
                       LogChannelName);
            return;
        }
        if (auto* scenes = core::scenes::ScenesManager::Running()) {
            const auto& queue = scenes->OverlayQueue();
            // Init runs on every heartbeat while a card is available, so without this check the
            // same scene would pile up in the queue. Entries are compared by address, and null
            // ones are skipped.
            const bool queued = std::any_of(queue.begin(), queue.end(), [&](const auto& item) {
                return item && item->Address == path;
            });
            if (!queued) {
                scenes->QueueOverlayScene(std::string(path));
            }
        }
    }
    // Also reached for a Collected card, which opens no scene but still changes what the teaser
    // has to show.
    SetDirty();
    RefreshTeaser();
}

// Starts the coroutine and returns at once; the result arrives only through the callbacks, which
// are moved into the coroutine so that they outlive this call.
void Feature::SendRevealRequest(std::int32_t tileIndex, std::function<void(std::int32_t)> onSuccess,
                                std::function<void()> onError) {
    RevealAsync(tileIndex, std::move(onSuccess), std::move(onError)).Forget(LogChannelName);
}

platform::engine::Task<void> Feature::RevealAsync(std::int32_t tileIndex,
                                                  std::function<void(std::int32_t)> onSuccess,
                                                  std::function<void()> onError) {
    const platform::engine::Ref<Feature> self(this);
    const auto response = co_await std::make_shared<RevealRequest>(tileIndex)->RequestAsync();
    // Both have to be checked after the co_await, since the feature may have gone while it was
    // suspended. Without an answer the stored card stays as it was and neither callback runs.
    if (!self || !response) {
        co_return;
    }
    // Replaces the card even when the answer carries none, unlike a get answer, which keeps the
    // previous one.
    _data = response->Data;
    Log::Breadcrumb("Three lucky symbols - set Data from SendRevealRequest " +
                    std::to_string(tileIndex));
    if (!_data || !_data->IsRevealed(tileIndex)) {
        Log::Error("Requested tile not in reveal response", LogChannelName);
        if (onError) {
            onError();
        }
    }
    if (onSuccess) {
        onSuccess(tileIndex);
    }
}

void Feature::SendCollectRequest(std::function<void(bool)> onSuccess) {
    CollectAsync(std::move(onSuccess)).Forget(LogChannelName);
}

platform::engine::Task<void> Feature::CollectAsync(std::function<void(bool)> onSuccess) {
    const platform::engine::Ref<Feature> self(this);
    const auto response = co_await std::make_shared<CollectRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    // A failed collect leaves the stored card untouched.
    if (response) {
        _data = response->Data;
        Log::Breadcrumb("Three lucky symbols - set Data from SendCollectRequest");
    }
    // Called for failure as well: the flag is true when an answer came and false otherwise, so the
    // caller can always leave its waiting state.
    if (onSuccess) {
        onSuccess(response != nullptr);
    }
}

// Chip cards' keys go to "matchthree" first, so every card ends under "matchthree_blue".
void Feature::HandleReward(std::string& key, core::data::SerializedReward&) {
    // This has to run before the "matchthree" remap below: "matchthreechips" first becomes
    // "matchthree" and then "matchthree_blue". In the opposite order it would stop at
    // "matchthree".
    for (const auto* chips : {"matchthreechips", "matchthree_chips", "match_three_chips"}) {
        core::data::RewardHelper::RemapKey(key, chips, "matchthree");
    }
    core::data::RewardHelper::RemapKey(key, "match_three", "matchthree_blue");
    core::data::RewardHelper::RemapKey(key, "matchthree", "matchthree_blue");
    core::data::RewardHelper::RemapKey(key, "matchthreecard", "matchthree_blue");
}

}  // namespace features::bonuses::ThreeLuckySymbols
