/*
 * Keeps the drops by id and turns collectable ones into popups. Pushes and collect answers go
 * through ReceiveDrop, which writes the map and then raises an event; get-all answers go through
 * RebuildMap, which replaces the map and raises nothing. CollectableDropReceived leads to
 * ShowMainScene, which hands the drop to the popup or queues it in _remembered. The popup's
 * removal asks for a fresh map and takes the next queued drop, so the queue moves only while the
 * subscriptions made in Activate are alive.
 */
#include "features/lobby/dropslot/DropSlotEvent.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/dropslot/DropSlotLogChannel.h"
#include "features/lobby/dropslot/DropSlotRequests.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::lobby::DropSlot {

namespace {

using foundation::Log;
constexpr std::string_view LogTag = features::lobby::DropSlot::LogChannelName;

// Empty when there is no data manager, no last played game, or a game without a slug; the caller
// treats the three alike.
std::string LastPlayedSlug() {
    auto* data = core::data::DataManager::Running();
    auto game = data ? data->Games().LastPlayedGame() : nullptr;
    return game ? game->Slug() : std::string();
}

}  // namespace

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Lobby, std::string(LobbyTeaserAddress));
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    // The answer comes after Activate has returned, so the callback holds a Ref that yields null
    // once the event is gone, not a bare this.
    const platform::engine::Ref<Event> self(this);
    SendGetAllRequest([self](const ResponseData* data) {
        if (auto* event = self.Get()) {
            event->RebuildMap(data);
        }
    });
    _dropReceived = CollectableDropReceived.SubscribeScoped(
        [this](const DropData& drop) { OnCollectableDrop(drop); });
    // Output data that is no object, has no "slot" or has one that is no string gives an empty
    // slug. Activation goes on: pushes and popups do not need the slug, only the teaser does.
    const auto output = ParseOutputData();
    const auto slot = output.IsObject() ? output.Find("slot") : std::nullopt;
    _gameSlug = slot && slot->IsString() ? slot->AsString() : std::string();
    if (_gameSlug.empty()) {
        Log::Warning("Drop slot event without a \"slot\": the lobby teaser starts no game", LogTag);
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        _sceneRemoved = scenes->SceneRemoved.SubscribeScoped(
            [this](const std::string& address) { OnSceneRemoved(address); });
    }
}

// The map, the queue and the slug stay as they are. A drop received after this still updates the
// map, but its raise no longer reaches OnCollectableDrop, so it opens no popup.
void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    _dropReceived.Reset();
    _sceneRemoved.Reset();
}

// Both handlers capture a bare this, so they are unsubscribed before the base is torn down.
void Event::OnDestroy() {
    _dropReceived.Reset();
    _sceneRemoved.Reset();
    BaseEvent<Event>::OnDestroy();
}

void Event::ParseMessage(const foundation::json::Value& message) {
    std::optional<DropData> drop;
    try {
        const auto envelope = core::network::PushEnvelope::Read(message);
        const auto& payload = envelope.Payload();
        // A payload of another kind, such as a number or an array, leaves the drop empty and ends
        // in the warning below instead of a read error.
        if (payload && (payload->IsObject() || payload->IsString())) {
            drop = foundation::json::Read<DropData>(*payload, SocketKey);
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("Drop push that is no drop, ignored: ") + e.what(), LogTag);
        return;
    }
    if (!drop) {
        Log::Warning("Drop push without a payload, ignored", LogTag);
        return;
    }
    ReceiveDrop(drop, SocketSource);
    SetDirty();
}

// The map is written before the raise, so a handler that reads DropsMap sees the new record. The
// raise passes the caller's drop and not the map's entry, so it stays valid even if a handler
// changes the map. Example: "d-7" arrives Collectable, is added and raises
// CollectableDropReceived; the collect answer then brings "d-7" as Collected, which replaces the
// entry and raises DropUpdated.
void Event::ReceiveDrop(const std::optional<DropData>& drop, std::string_view source) {
    const std::string from(source);
    if (!drop) {
        Log::Error("DropReceived[" + from + "] > Received null drop slot!", LogTag);
        return;
    }
    const std::string status = StatusName(drop->Status);
    if (auto known = _dropsMap.find(drop->Id); known != _dropsMap.end()) {
        Log::Print(
            "DropReceived[" + from + "] > Drop Exists .. id[" + drop->Id + "] [" + status + "]",
            LogTag);
        known->second = *drop;
        if (drop->Status == DropStatus::Collected) {
            DropUpdated.Raise(*drop);
        } else {
            CollectableDropReceived.Raise(*drop);
        }
        return;
    }
    Log::Unicorn(
        "DropReceived[" + from + "] > Add new drop .. id[" + drop->Id + "] [" + status + "]",
        LogTag);
    _dropsMap.emplace(drop->Id, *drop);
    // A new drop that is already Collected is stored without a raise.
    if (drop->Status == DropStatus::Collectable) {
        CollectableDropReceived.Raise(*drop);
    }
}

// Null data or an answer without a drop list means no drops and leaves the map empty. A call that
// got no answer never comes here, because GetAll returns before its callback.
void Event::RebuildMap(const ResponseData* data) {
    _dropsMap.clear();
    if (!data || !data->DropSlots) {
        return;
    }
    for (const auto& drop : *data->DropSlots) {
        // The lookup serves only the warning; insert_or_assign makes the later drop win. With
        // "d-7" listed as status 0 and then as status 1, the map ends with "d-7" Collected.
        if (_dropsMap.contains(drop.Id)) {
            Log::Warning("Drop id[" + drop.Id + "] twice in the answer, the later one is kept",
                         LogTag);
        }
        _dropsMap.insert_or_assign(drop.Id, drop);
    }
}

void Event::SendGetAllRequest(DataCallback callback) {
    GetAll(std::move(callback)).Forget(LogTag);
}

void Event::SendGetCollectablesRequest(DataCallback callback) {
    GetCollectables(std::move(callback)).Forget(LogTag);
}

void Event::SendCollectRequest(const std::string& dropId, std::function<void()> callback) {
    Collect(dropId, std::move(callback)).Forget(LogTag);
}

platform::engine::Task<void> Event::GetAll(DataCallback callback) {
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<GetAllRequest>()->RequestAsync();
    // Without an answer the callback is not run at all; an answer without data does run it, with
    // null.
    if (!self || !answer) {
        co_return;
    }
    // Points into the answer, which lives only as long as this coroutine, so a callback must copy
    // what it wants to keep.
    const ResponseData* data = answer->Data ? &*answer->Data : nullptr;
    const std::size_t drops = data && data->DropSlots ? data->DropSlots->size() : 0;
    const std::size_t slots = data ? data->EventSlots.size() : 0;
    Log::Print("DropSlot count: " + std::to_string(drops) +
                   " - EventSlots count: " + std::to_string(slots),
               LogTag);
    // The slots are replaced as a whole: an answer without data empties them, and repeated slugs
    // collapse in the set.
    _eventSlots.clear();
    if (data) {
        _eventSlots.insert(data->EventSlots.begin(), data->EventSlots.end());
    }
    if (callback) {
        callback(data);
    }
    SetDirty();
}

// Unlike GetAll this touches neither the map nor the event slots; the drops reach only the
// callback.
platform::engine::Task<void> Event::GetCollectables(DataCallback callback) {
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<GetCollectablesRequest>()->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    const ResponseData* data = answer->Data ? &*answer->Data : nullptr;
    const std::size_t drops = data && data->DropSlots ? data->DropSlots->size() : 0;
    Log::Print("User has " + std::to_string(drops) + " collectible drop!", LogTag);
    if (callback) {
        callback(data);
    }
    SetDirty();
}

// The id is taken by value because the coroutine still uses it after the wait, when the caller's
// string may be gone.
platform::engine::Task<void> Event::Collect(std::string dropId, std::function<void()> callback) {
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<CollectRequest>(dropId)->RequestAsync();
    if (self) {
        if (answer) {
            ReceiveDrop(answer->Data, CollectSource);
            SetDirty();
        } else {
            Log::Warning("Collect of drop id[" + dropId +
                             "] failed; the popup closes and the reload brings the backend's state",
                         LogTag);
        }
    }
    // Runs on success, on failure and when the event is gone, because the popup waits for it to
    // close. It comes after ReceiveDrop, so the map already has the collected drop when the
    // closing popup makes OnSceneRemoved look there.
    if (callback) {
        callback();
    }
}

// Without a last played slug the drop stays in the map but is neither shown nor queued.
void Event::OnCollectableDrop(const DropData& drop) {
    if (LastPlayedSlug().empty()) {
        return;
    }
    ShowMainScene(drop);
}

void Event::Remember(const DropData& drop) {
    // A newer record of a queued id replaces the old one in place, so the drop keeps its turn.
    auto same = std::find_if(_remembered.begin(), _remembered.end(),
                             [&drop](const DropData& d) { return d.Id == drop.Id; });
    if (same != _remembered.end()) {
        *same = drop;
        return;
    }
    Log::Print("Drop id[" + drop.Id + "] waits until the shown drop's popup has gone", LogTag);
    _remembered.push_back(drop);
}

void Event::ShowMainScene(const DropData& drop) {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    const std::string address(MainSceneAddress);
    // While "d-7" shows, "d-8" is queued here, but a second "d-7" goes on to the scene manager.
    if (scenes->IsSceneOpen(address) && _shownDropId && *_shownDropId != drop.Id) {
        Remember(drop);
        return;
    }
    if (!scenes->IsSceneOpen(address)) {
        _shownDropId = drop.Id;
    }
    // The popup gets its own copy, so later changes to the map do not alter the drop it shows.
    scenes->ShowPopupScene(
        address, foundation::SceneParameter("dropData", std::make_shared<DropData>(drop)));
}

void Event::OnSceneRemoved(const std::string& address) {
    if (address != MainSceneAddress) {
        return;
    }
    _shownDropId.reset();
    const platform::engine::Ref<Event> self(this);
    SendGetAllRequest([self](const ResponseData* data) {
        if (auto* event = self.Get()) {
            event->RebuildMap(data);
        }
    });
    // Shows at most one drop per removal; the others wait for the next one. The check uses the map
    // as it stands now and does not wait for the reload requested above. With "d-7" Collected and
    // "d-8", "d-9" Collectable in the queue, "d-7" is discarded, "d-8" is shown and "d-9" stays.
    // An id the map does not hold is shown too.
    while (!_remembered.empty()) {
        // Copied, because the erase on the next line destroys the queue's element.
        const DropData next = _remembered.front();
        _remembered.erase(_remembered.begin());
        const auto known = _dropsMap.find(next.Id);
        if (known != _dropsMap.end() && known->second.Status == DropStatus::Collected) {
            continue;
        }
        ShowMainScene(next);
        return;
    }
}

}  // namespace features::lobby::DropSlot
