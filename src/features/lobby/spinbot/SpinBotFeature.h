#pragma once
// SpinBot::Feature: the spin bot, spins the backend runs on its own virtual slot while the
// player does anything else (namespace features::lobby::SpinBot; log channel "spinbot").
//
//   auto* bot = SpinBot::Feature::Instance();
//   bot->OpenMainScene("settings");     // "help", "history"; anything else plays the last game
//   bot->DataController()->GetConditions().Bet = 500;
//   bot->StartSpinBot();
//   bot->SpinBotUpdate.Subscribe([](const SpinBotStatus& status) { ... });   // start, stop
//
// Initialisation: the data controller, the configuration request (not awaited), the get
// request (awaited, its outcome not looked at), the teasers, then the listener of
// "_user_idle-slot". The feature logs every push its controller applies.
//
// Scenes: the settings, help and summary popups open past the scene queue. ShowHistory with
// loadStats waits for "idleslot/stats" and opens nothing when it gets no answer.
//
// Rules: main thread only. OnConditionUpdate is class-wide: the settings scene's steppers
// raise it, the settings scene handles it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/lobby/spinbot/SpinBotData.h"
#include "platform/engine/Event.h"

namespace features::lobby::SpinBot {

class SpinBotDataController;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view SocketKey = "_user_idle-slot";
    static constexpr std::string_view SettingsSceneAddress = "spinbot/scenes/SpinBotSettingsScene";
    static constexpr std::string_view HelpSceneAddress = "spinbot/scenes/SpinBotHelpScene";
    static constexpr std::string_view SummarySceneAddress = "spinbot/scenes/SpinBotSummaryScene";
    static constexpr std::string_view TeaserAddress = "spinbot/teaser/Feature Teaser";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // The player's chips. Empty: the running data manager's user (0 without one).
        std::function<std::int64_t()> walletChips;
        // The player's level. Empty: the running data manager's user (0 without one).
        std::function<int()> level;
        // ScenesManager::ShowPopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address)> showPopupScene;
        // GamesManager::LastPlayedGame and its play flow. Empty: the running catalogue's.
        std::function<void()> playLastGame;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    Feature();
    ~Feature() override;

    // Raised when a start or stop answer replaced the run's status.
    platform::engine::Event<const SpinBotStatus&> SpinBotUpdate;
    // Raised by the settings scene's steppers whenever a shown value changes.
    static platform::engine::Event<>& OnConditionUpdate();

    // Null until the feature initialised.
    SpinBotDataController* DataController() const { return _dataController.get(); }
    // The live feature's controller; null without a feature or before it initialised.
    static SpinBotDataController* RunningDataController() {
        auto* feature = Instance();
        return feature ? feature->DataController() : nullptr;
    }
    // The live feature's SpinBotDataController::StatusPushed; no subscription without a
    // feature or before its controller exists.
    static platform::engine::Subscription SubscribeStatusPushed(
        std::function<void(const SpinBotStatusSocket& push)> handler);

    void OpenMainScene(const std::string& parameter) override;
    void ShowSettings();
    void ShowHelp();
    void ShowHistory(bool loadStats);
    void StartSpinBot();

    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    static std::int64_t WalletChips();

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> ShowHistoryAsync(bool loadStats);

    std::unique_ptr<SpinBotDataController> _dataController;
    platform::engine::Subscription _statusUpdate;
};

}  // namespace features::lobby::SpinBot
