/*
 * Holds the dice board's last server state and feeds it from two sources, request answers and
 * pushed messages, which meet in UpdateEventData. That method records the cause of the change and
 * marks the event dirty. The request methods pair a request type with its ModifiedBy value and
 * leave the sending and the answer to Send. Pushes reach the state only between Activate and
 * Deactivate, while answers are applied for as long as the event exists. The Open methods pass an
 * address to the running ScenesManager and show nothing when there is none.
 */
#include "features/minigames/treasurequest/TreasureQuestEvent.h"

#include <exception>
#include <utility>

#include "core/network/transport/MapiResponse.h"

#include "core/feature/FeatureServices.h"
#include "core/feature/TeaserType.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/treasurequest/RewardLayer.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"
#include "features/minigames/treasurequest/TreasureQuestRequests.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

namespace {

using core::feature::TeaserType;
using foundation::Log;

}  // namespace

bool Event::IsEvent(const Config& config) const {
    return config.EventType == "board-game";
}

bool Event::HasUserNotification() const {
    // Without a state there is nothing to notify about. Either limit is enough: 1 throw with
    // Progress 0 notifies, 0 throws with Progress 99 does not.
    return _data && (_data->AmountThrows >= 1 || _data->Progress >= 100);
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    // Set before the request and the subscription, so a push that arrives early is not dropped by
    // ParseMessage.
    _listening = true;
    SendGetGameInfoRequest();
    ListenToPush(std::string(PushKey), [this](const auto& message) { ParseMessage(message); });
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    // The push callback is not removed here; this flag is what keeps later pushes away from the
    // state. An answer still on its way is applied all the same, because Send does not look at the
    // flag.
    _listening = false;
}

void Event::ParseMessage(const foundation::json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        // The envelope's own problem text is logged when it has one; an empty text means the
        // payload was simply not an object.
        Log::Warning(
            "Dice board push dropped: " +
                (envelope.Problem().empty() ? std::string("not an object") : envelope.Problem()),
            LogChannelName);
        return;
    }
    DataResponse data;
    // Reading throws on data that does not fit. The catch keeps one bad push from reaching the
    // caller, and the held state is untouched because data is still a local.
    try {
        data = foundation::json::Read<DataResponse>(*payload, PushKey);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Dice board push unreadable: ") + e.what(), LogChannelName);
        return;
    }
    // Checked only after reading, so an unreadable push is logged even while the event is
    // inactive.
    if (_listening) {
        UpdateEventData(std::move(data), ModifiedBy::Socket);
    }
}

void Event::UpdateEventData(DataResponse data, ModifiedBy by) {
    ModifiedBy marker = by;
    // A push can only merge into an existing state. When it is the first data to arrive, it takes
    // the else branch and becomes the state itself.
    if (by == ModifiedBy::Socket && _data) {
        // A throw not yet published this frame stays the frame's change: the push only adds
        // its counts, and the throw is still played.
        if (IsDirty() && _data->ModifiedBy == ModifiedBy::DiceRoll) {
            marker = ModifiedBy::DiceRoll;
        }
        _data->UpdateData(data);
    } else {
        _data = std::move(data);
    }
    // Runs after the merge as well as after the replacement, so both paths leave a normalized
    // stage.
    _data->NormalizeStage();
    _data->ModifiedBy = marker;
    // Tests by and not marker, so a push that inherited the DiceRoll marker is not counted as a
    // throw. With a count of 4, a roll answer makes it 5, and a push in the same frame leaves it
    // at 5.
    if (by == ModifiedBy::DiceRoll) {
        ++_rollCount;
    }
    SetDirty();
}

void Event::Send(std::shared_ptr<GameRequest> request, ModifiedBy by,
                 std::function<void(bool applied)> done) {
    // The callbacks hold a Ref instead of the bare this, because the answer can come after the
    // event is gone; Get() then yields null and they return early.
    const platform::engine::Ref<Event> self(this);
    request->Request(
        [self, by, done](const auto& response) {
            auto* event = self.Get();
            if (!event) {
                return;
            }
            // False both for a null response and for one without Data. Only the second case is
            // logged below.
            const bool applied = response && response->Data;
            if (response && !response->Data) {
                Log::Warning(std::string("Dice board answer without Data (") +
                                 std::string(ToString(by)) + "): the state is kept",
                             LogChannelName);
            }
            if (applied) {
                event->UpdateEventData(*response->Data, by);
                event->SetDirty();
            }
            // Called after the state was updated, so the callback already sees the new data.
            if (done) {
                done(applied);
            }
        },
        [self, done](const core::network::RequestError&) {
            if (self.Get() && done) {
                done(false);
            }
        });
}

void Event::SendGetGameInfoRequest(std::function<void()> completion) {
    // Queued before the in-flight check, so a caller that joins a running request is remembered
    // too.
    if (completion) {
        _getCompletions.push_back(std::move(completion));
    }
    // One "/get" at a time: a second caller waits for the answer of the first instead of
    // being dropped as a duplicate (a teaser's own "/get" and the tap on it).
    if (_getInFlight) {
        return;
    }
    // Set before Send, so an answer delivered during the call could not have its reset
    // overwritten.
    _getInFlight = true;
    const platform::engine::Ref<Event> self(this);
    Send(std::make_shared<GetLatestGameInfoRequest>(), ModifiedBy::GetInfo, [self](bool applied) {
        auto* event = self.Get();
        if (!event) {
            return;
        }
        event->_getInFlight = false;
        // The list is emptied before any callback runs. A callback may therefore call
        // SendGetGameInfoRequest again: its completion goes into the fresh list and the loop below
        // is not disturbed.
        auto completions = std::exchange(event->_getCompletions, {});
        // After a failure the waiting callbacks are discarded without being called. The flag is
        // already cleared, so the next call sends a new request.
        if (!applied) {
            return;
        }
        for (auto& waiting : completions) {
            waiting();
        }
    });
}

void Event::SendRunPendingGameRequest() {
    Send(std::make_shared<RunPendingGameRequest>(), ModifiedBy::RunPending);
}

void Event::SendDiceRollRequest() {
    Send(std::make_shared<DiceRollRequest>(), ModifiedBy::DiceRoll);
}

void Event::SendDiceBuyRequest() {
    Send(std::make_shared<DiceBuyRequest>(), ModifiedBy::DiceBuy);
}

void Event::SendCollectDiceRewardsRequest() {
    Send(std::make_shared<CollectDiceRewardsRequest>(), ModifiedBy::CollectDiceRewards);
}

void Event::SendCollectFieldRewardRequest() {
    Send(std::make_shared<CollectFieldRewardRequest>(), ModifiedBy::CollectFieldReward);
}

void Event::SendCollectFinalRewardRequest() {
    Send(std::make_shared<CollectFinalRewardRequest>(), ModifiedBy::CollectFinalReward);
}

void Event::OpenMainScene(const std::string&) {
    // The level check applies to this entry only; OpenGameScene called directly skips it. A player
    // exactly at the activation level gets in.
    if (core::feature::internal::PlayerLevel() >= ActivateLevel()) {
        OpenGameScene();
    }
}

void Event::OpenGameScene() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(GameSceneAddress));
    }
}

void Event::ShowPopup(std::string_view address) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address));
    }
}

void Event::OpenInfoLayer() {
    ShowPopup(InfoLayerAddress);
}

void Event::OpenNoDiceLayer() {
    ShowPopup(NoDiceLayerAddress);
}

void Event::OpenBuyDiceLayer() {
    ShowPopup(BuyDiceLayerAddress);
}

void Event::OpenFinalRewardLayer() {
    ShowPopup(FinalRewardLayerAddress);
}

void Event::OpenNextStageLayer() {
    ShowPopup(NextStageLayerAddress);
}

void Event::OpenRewardLayer(RewardType type, std::vector<core::data::SerializedReward> rewards) {
    RewardLayer::IsOpen = true;
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        // The rewards are moved into the parameter under one key and the type is added under a
        // second; the popup has to read them by the same two names.
        foundation::SceneParameter parameter(std::string(RewardsParameter), std::move(rewards));
        parameter.Add(std::string(TypeParameter), type);
        scenes->ShowPopupScene(std::string(RewardLayerAddress), std::move(parameter));
    }
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(TeaserType::Feature, std::string(FeatureTeaserAddress));
}

}  // namespace features::minigames::TreasureQuest
