/*
 * Keeps the latest extra-bets data of the backend and tells the panel when it changes. Entering
 * the play scene leads to RequestGet, whose answer is stored, announced through GetDataReceived
 * and followed by a rebuild of the teasers; returning to the lobby removes them. Settings calls
 * replace the same stored data, and pushes update its reward history. What the event needs from
 * the app comes through the process-wide Services, where an empty hook falls back to a neutral
 * value.
 */
#include "features/lobby/extrabets/ExtraBetsEvent.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/extrabets/ExtraBetsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::lobby::ExtraBets {

namespace {

using foundation::Log;

// Created at the first call and shared by the whole process, so services can be set before an
// event exists.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::vector<std::string> Event::Services::Unset() const {
    return platform::engine::UnsetHooks("ExtraBetsServices")
        .Check("walletChips", walletChips)
        .Check("extraBetGames", extraBetGames)
        .Check("runningGameSlug", runningGameSlug)
        .Names();
}

// Replaces the whole set: a hook left empty in the new one is empty afterwards, even if it was set
// before.
void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

// Returns a copy, so a caller's list stays valid when the next answer replaces the data.
std::vector<std::int64_t> Event::GetBetSizes() const {
    return _data ? _data->BetSizes : std::vector<std::int64_t>{};
}

std::int64_t Event::GetUserBetSize() const {
    return _data ? _data->UserBetSize : 0;
}

bool Event::GetUserBetActive() const {
    return _data && _data->UserBetActive;
}

std::vector<LatestReward> Event::GetLatestRewards() const {
    return _data ? _data->LatestRewards : std::vector<LatestReward>{};
}

// Among 10000, 50000 and 100000, a size of 50000 gives 1, while 70000 gives 0. A result of 0
// therefore does not prove that the size was found.
int Event::SizeIndex(const std::vector<std::int64_t>& sizes, std::int64_t userBetSize) {
    const auto at = std::find(sizes.begin(), sizes.end(), userBetSize);
    return at == sizes.end() ? 0 : static_cast<int>(at - sizes.begin());
}

std::int64_t Event::ShownBetSize() const {
    const auto sizes = GetBetSizes();
    // The index is in range here: the list is not empty, and SizeIndex falls back to 0. With the
    // sizes 10000 and 50000 and a user size of 70000, 10000 is shown.
    return sizes.empty() ? GetUserBetSize()
                         : sizes[static_cast<std::size_t>(SizeIndex(sizes, GetUserBetSize()))];
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

void Event::RequestGet(const std::string& gameSlug) {
    // Stored before the call goes out, so GameSlug names the requested game even while the answer
    // is pending or if it fails.
    _gameSlug = gameSlug;
    const platform::engine::Ref<Event> self(this);
    std::make_shared<GetRequest>(gameSlug)->Request([self](const std::shared_ptr<GetResponse>& r) {
        if (auto* event = self.Get()) {
            event->OnGetAnswer(r.get());
        }
    });
}

// Leaves the stored data alone until the answer arrives, so the getters keep the last confirmed
// size and state in the meantime.
void Event::RequestSetSetting(std::int64_t betSize, bool isActive, const std::string& gameSlug) {
    Log::Print("RequestSetSetting - " + std::to_string(betSize) + " " + TrueFalse(isActive) + " " +
                   gameSlug,
               LogTag);
    const platform::engine::Ref<Event> self(this);
    std::make_shared<SetSettingsRequest>(betSize, isActive, gameSlug)
        ->Request(
            [self](const std::shared_ptr<GetResponse>& r) {
                if (auto* event = self.Get()) {
                    event->OnSetSettingAnswer(r.get());
                }
            },
            [self](const core::network::RequestError& error) {
                if (auto* event = self.Get()) {
                    // The panel shows what the backend last confirmed, not what was tapped.
                    Log::Warning("RequestSetSetting failed: " + error.Message, LogTag);
                    event->SetSettingFailed.Raise();
                }
            });
}

// An answer without data takes the teasers away and raises nothing; the data stored earlier stays.
void Event::OnGetAnswer(const GetResponse* response) {
    Log::Print("OnSuccessGetCallback", LogTag);
    if (!response || !response->Data) {
        RemoveTeaser();
        return;
    }
    // Stored before the event is raised, because subscribers read the new values through the
    // getters.
    _data = response->Data;
    GetDataReceived.Raise();
    RefreshTeaser();
}

// Unlike a get, this neither removes nor rebuilds teasers, so the open panel stays as it is and
// redraws on GetDataReceived.
void Event::OnSetSettingAnswer(const GetResponse* response) {
    if (!response || !response->Data) {
        return;
    }
    Log::Print("OnSuccessSetSettingCallback", LogTag);
    _data = response->Data;
    GetDataReceived.Raise();
}

void Event::ParseMessage(const foundation::json::Value& message) {
    SocketRewardsPayload payload;
    try {
        // The envelope and the payload are both read inside the try, before any state changes, so
        // an unreadable push is logged and dropped whole.
        payload = foundation::json::Read<SocketRewardsPayload>(
            core::network::PushEnvelope::Read(message).PayloadOrNull(), SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("ExtraBets - Socket update could not be read: " + std::string(e.what()),
                     LogTag);
        return;
    }
    Log::Print("ExtraBets - Socket update - " + payload.Event, LogTag);
    if (payload.Event == "rewards") {
        // Checked before the history is touched: a push without the won reward leaves the old list
        // in place as well.
        if (!payload.WonReward) {
            Log::Warning("ExtraBets - \"rewards\" without \"wonReward\", nothing shown", LogTag);
            return;
        }
        // Before any data there is no history to update.
        if (_data && payload.LatestRewards) {
            _data->LatestRewards = std::move(*payload.LatestRewards);
        }
        // Raised after the history is replaced, so a subscriber that asks for the latest rewards
        // already gets the new list.
        WinUpdate.Raise(*payload.WonReward);
    } else if (payload.Event == "lost") {
        LossUpdate.Raise();
    }
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EVENT_TYPE;
}

void Event::Activate(bool /*addTeaserable*/) {
    // Passes false whatever the caller asked for, since the teasers wait for an answer with data.
    BaseEvent<Event>::Activate(false);
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    // Without a running ScenesManager the event still hears pushes, but no scene switch loads or
    // removes anything.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        _lobbyActivated =
            scenes->LobbySceneActivated.SubscribeScoped([this] { OnLobbySceneActivated(); });
        _playActivated =
            scenes->PlaySceneActivated.SubscribeScoped([this] { OnPlaySceneActivated(); });
    }
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    StopListeningToPush(std::string(SocketKey));
    // Assigning an empty subscription ends the old one; its handler holds a plain this and must
    // not run later.
    _lobbyActivated = {};
    _playActivated = {};
}

void Event::OnDestroy() {
    _lobbyActivated = {};
    _playActivated = {};
    BaseEvent<Event>::OnDestroy();
}

void Event::OnPlaySceneActivated() {
    const auto& services = Installed();
    const auto slugs = services.extraBetGames ? services.extraBetGames() : std::nullopt;
    if (!slugs) {
        return;
    }
    const std::string game = services.runningGameSlug ? services.runningGameSlug() : "";
    // With "joker-sevens" running and listed, its data is requested; an empty slug or a game
    // outside the list sends nothing.
    if (!game.empty() && std::find(slugs->begin(), slugs->end(), game) != slugs->end()) {
        RequestGet(game);
    }
}

std::int64_t Event::WalletChips() {
    const auto& chips = Installed().walletChips;
    return chips ? chips() : 0;
}

void Event::OnLobbySceneActivated() {
    RemoveTeaser();
}

}  // namespace features::lobby::ExtraBets
