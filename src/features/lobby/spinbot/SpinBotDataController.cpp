/*
 * Keeps the spin bot's config, status, stats and start conditions, and fills them from request
 * answers and pushes. Each request takes a weak reference first and tests it when the answer
 * comes, because the controller may be gone by then. Start and stop answers replace the status and
 * go out through the feature's SpinBotUpdate, while a push patches the status and goes out through
 * StatusPushed. In both cases the state is stored before the event is raised, so a subscriber that
 * reads Status() sees the new values.
 */
#include "features/lobby/spinbot/SpinBotDataController.h"

#include <memory>
#include <string>

#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotLogChannel.h"
#include "features/lobby/spinbot/SpinBotRequests.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace features::lobby::SpinBot {

namespace {

using foundation::Log;
constexpr std::string_view LogTag = features::lobby::SpinBot::LogChannelName;

std::string Describe(const Config& config) {
    auto list = [](const std::vector<std::int64_t>& values) {
        std::string text;
        for (const auto value : values) {
            // The comma goes in front of a value unless the text is still empty: 100 and 200 give
            // "[100,200]", no values give "[]".
            text += (text.empty() ? "" : ",") + std::to_string(value);
        }
        return "[" + text + "]";
    };
    return "bets " + list(config.bets) + " default " + std::to_string(config.defaultBet) +
           ", spins " + list(config.spins) + " default " + std::to_string(config.defaultSpin);
}

}  // namespace

SpinBotDataController::SpinBotDataController(Feature& feature) : _feature(feature) {}

bool SpinBotDataController::ShowSummary() {
    return foundation::LocalStorage::GetPlayerPref(ShowSummaryKey, false);
}

void SpinBotDataController::SetShowSummary(bool value) {
    foundation::LocalStorage::SetPlayerPref(ShowSummaryKey, value);
}

void SpinBotDataController::RequestConfig() {
    const auto alive = _weak.GetRef();
    std::make_shared<ConfigRequest>()->Request([alive](const std::shared_ptr<ConfigResponse>& r) {
        auto* self = alive.Get();
        if (!self || !r) {
            return;
        }
        if (!r->data) {
            Log::Warning("Spin bot config answer without \"data\": the config stays unknown",
                         LogTag);
            return;
        }
        self->_config = *r->data;
        Log::Print("Spin bot config: " + Describe(*self->_config), LogTag);
        // Replaces the bet and spins held so far, including ones set before the answer came;
        // Wallet, Chips and UseBoosters keep their values.
        self->_conditions.Bet = self->_config->defaultBet;
        self->_conditions.Spins = self->_config->defaultSpin;
    });
}

platform::engine::Task<bool> SpinBotDataController::RequestGet() {
    const auto alive = _weak.GetRef();
    const auto answer = co_await std::make_shared<GetRequest>()->RequestAsync();
    // The reference and the answer live in the coroutine's frame, so they can be tested even when
    // the controller is gone; no member may be touched before this test.
    if (!alive || !answer) {
        co_return false;
    }
    if (answer->data) {
        _stats = answer->data->Stats;
    }
    if (answer->data && answer->data->Slot) {
        _status = *answer->data->Slot;
    } else {
        // An answer without a slot still says something: there is no run. A status marked inactive
        // records that, whereas an empty optional would mean that nothing is known yet.
        SpinBotStatus none;
        none.Status = std::string(InactiveStatus);
        _status = std::move(none);
    }
    co_return true;
}

platform::engine::Task<bool> SpinBotDataController::RequestStats() {
    const auto alive = _weak.GetRef();
    const auto answer = co_await std::make_shared<StatsRequest>()->RequestAsync();
    if (!alive || !answer) {
        co_return false;
    }
    _stats = answer->data;
    co_return true;
}

void SpinBotDataController::StartSpinBot() {
    const auto alive = _weak.GetRef();
    std::make_shared<StartRequest>(_conditions)
        ->Request([alive](const std::shared_ptr<StatusResponse>& r) {
            if (auto* self = alive.Get(); self && r) {
                // An answer without data still replaces the status, with a default one whose
                // counts are 0.
                self->OnStartResult(r->data.value_or(SpinBotStatus{}));
            }
        });
}

void SpinBotDataController::StopSpinBot() {
    const auto alive = _weak.GetRef();
    std::make_shared<StopRequest>()->Request([alive](const std::shared_ptr<StatusResponse>& r) {
        if (auto* self = alive.Get(); self && r) {
            self->OnStopResult(r->data.value_or(SpinBotStatus{}));
        }
    });
}

void SpinBotDataController::OnStartResult(const SpinBotStatus& status) {
    _status = status;
    // Taken before the event because a subscriber may destroy the controller; the reference tells
    // afterwards whether it still exists.
    const auto alive = _weak.GetRef();
    _feature.SpinBotUpdate.Raise(*_status);
    if (alive) {
        SetShowSummary(true);
    }
}

void SpinBotDataController::OnStopResult(const SpinBotStatus& status) {
    _status = status;
    const auto alive = _weak.GetRef();
    _feature.SpinBotUpdate.Raise(*_status);
    if (!alive) {
        return;
    }
    // Runs up to the wait for the stats and then returns, so the setting below is cleared without
    // waiting for the popup. The feature owns this controller, which is why the test above has to
    // come first.
    _feature.ShowHistory(true);
    SetShowSummary(false);
}

void SpinBotDataController::UpdateStatus(const SpinBotStatusSocket& push) {
    // Narrowed before anything is written: 3,000,000,000 spins exceed the int maximum of
    // 2,147,483,647 and throw here, with no status created or half patched.
    const int spins = NarrowSpins(push.Spins);
    if (!_status) {
        _status.emplace();
    }
    // Id, Bet, Updated and Conditions keep what the last answer gave. The push's Wins are not
    // stored; listeners get them from the event's argument.
    _status->ChipsWon = push.Won;
    _status->Spins = spins;
    _status->Status = push.Status;
    if (push.SpinsRemaining) {
        _status->SpinsRemaining = *push.SpinsRemaining;
    }
    StatusPushed.Raise(push);
}

}  // namespace features::lobby::SpinBot
