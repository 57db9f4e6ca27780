#pragma once
// SpinBotDataController: the spin bot's state, owned by SpinBot::Feature (namespace
// features::lobby::SpinBot). It sends the bot's requests and applies their answers.
//
//   controller.RequestConfig();                 // Config, and the Conditions' bet and spins
//   bool answered = co_await controller.RequestGet();   // Status and Stats
//   controller.GetConditions().Wallet = 5000;
//   controller.StartSpinBot();                  // the answer raises Feature::SpinBotUpdate
//
// State:
// - Config: the last "idleslot/config" data; absent until one arrives. An answer without
//   "data" leaves it as it was (warning).
// - Status: from "idleslot/get" (no "data" or no "Slot": a new status "inactive"), from the
//   start and stop answers, patched by pushes. A push while no status is known makes one from
//   the push (Status, ChipsWon = Won, Spins, SpinsRemaining when present).
// - Stats: from "idleslot/get" and "idleslot/stats".
// - Conditions: what the next start sends; empty at first, then the config's defaults and the
//   settings scene's choices.
// A start answer sets the setting "SpinBotShowSummary" after it raised SpinBotUpdate; a stop
// answer raises SpinBotUpdate, starts the summary (which loads the stats first) and clears
// the setting at once. Requests that get no answer change nothing.
//
// Rules: main thread only. Answers that arrive after the controller is gone do nothing.

#include <optional>

#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"

namespace features::lobby::SpinBot {

class Feature;

class SpinBotDataController {
public:
    static constexpr std::string_view ShowSummaryKey = "SpinBotShowSummary";

    explicit SpinBotDataController(Feature& feature);

    const std::optional<SpinBot::Config>& GetConfig() const { return _config; }
    const std::optional<SpinBotStatus>& Status() const { return _status; }
    const std::optional<SpinBot::Stats>& GetStats() const { return _stats; }
    SpinBot::Conditions& GetConditions() { return _conditions; }
    const SpinBot::Conditions& GetConditions() const { return _conditions; }

    void RequestConfig();
    // True when an answer arrived.
    platform::engine::Task<bool> RequestGet();
    platform::engine::Task<bool> RequestStats();
    void StartSpinBot();
    void StopSpinBot();
    // One status push; std::overflow_error (nothing changed) for spins beyond 32 bits.
    void UpdateStatus(const SpinBotStatusSocket& push);
    // Raised by UpdateStatus once the push has patched the status; the scenes and the teaser
    // listen here.
    platform::engine::Event<const SpinBotStatusSocket&> StatusPushed;

    // The setting "SpinBotShowSummary" (false when never written).
    static bool ShowSummary();
    static void SetShowSummary(bool value);

private:
    void OnStartResult(const SpinBotStatus& status);
    void OnStopResult(const SpinBotStatus& status);

    Feature& _feature;
    std::optional<SpinBot::Config> _config;
    std::optional<SpinBotStatus> _status;
    std::optional<SpinBot::Stats> _stats;
    SpinBot::Conditions _conditions;
    platform::engine::WeakFactory<SpinBotDataController> _weak{this};
};

}  // namespace features::lobby::SpinBot
