/*
 * Brings the spin bot up, opens its popups and passes starts on to the data controller it owns.
 * What it needs of the app (level, chips, popups, the last game) comes from an installed hook if
 * there is one, otherwise from the running managers. Without either, numbers read as 0 and actions
 * do nothing. The coroutines hold a Ref to the feature and test it after a wait, before they touch
 * members again.
 */
#include "features/lobby/spinbot/SpinBotFeature.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotLogChannel.h"
#include "features/lobby/spinbot/SpinBotParser.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Ref.h"

namespace features::lobby::SpinBot {

namespace {

using foundation::Log;
constexpr std::string_view SpinBotFeatureLogTag = features::lobby::SpinBot::LogChannelName;

// One process-wide set, made on first use. SetServices replaces it whole, so a hook left empty in
// the new set falls back to the running manager even if it was installed before.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

int Level() {
    if (const auto& level = Installed().level) {
        return level();
    }
    auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

void ShowPopup(std::string_view address) {
    if (const auto& show = Installed().showPopupScene) {
        show(std::string(address));
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address));
    }
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// Constructor and destructor are defined here because the header merely forward-declares
// SpinBotDataController, and the unique_ptr needs the complete type to delete it.
Feature::Feature() = default;
Feature::~Feature() = default;

// A function-local static, so steppers and scenes can reach the event without a live feature.
platform::engine::Event<>& Feature::OnConditionUpdate() {
    static platform::engine::Event<> event;
    return event;
}

std::int64_t Feature::WalletChips() {
    if (const auto& chips = Installed().walletChips) {
        return chips();
    }
    auto* data = core::data::DataManager::Running();
    return data ? data->User().WalletChips() : 0;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    // Exists before the first wait, so DataController() is already non-null while the status may
    // still be unknown.
    _dataController = std::make_unique<SpinBotDataController>(*this);
    _dataController->RequestConfig();
    co_await _dataController->RequestGet();
    if (!self) {
        co_return;
    }
    AddTeaser();
    _statusUpdate =
        _dataController->StatusPushed.SubscribeScoped([](const SpinBotStatusSocket& push) {
            Log::Print("Spin bot push: " + push.Status + ", " + std::to_string(push.Spins) +
                           " spins, won " + std::to_string(push.Won),
                       SpinBotFeatureLogTag);
        });
    // Listening starts after the get request has finished, so its answer cannot overwrite a newer
    // status that a push has patched in.
    ListenToPush(std::string(SocketKey),
                 [parser = SpinBotParser(self)](const auto& message) mutable {
                     parser.ParseMessage(message);
                 });
}

platform::engine::Subscription Feature::SubscribeStatusPushed(
    std::function<void(const SpinBotStatusSocket& push)> handler) {
    // Without a controller the handler is dropped, not queued; a caller that comes too early has
    // to subscribe again later.
    auto* controller = RunningDataController();
    return controller ? controller->StatusPushed.SubscribeScoped(std::move(handler))
                      : platform::engine::Subscription();
}

void Feature::OnDestroy() {
    _statusUpdate.Reset();
    BaseFeature<Feature>::OnDestroy();
}

void Feature::OpenMainScene(const std::string& parameter) {
    // The level gate covers the settings, help and history too: with an activation level of 10,
    // level 9 opens nothing and level 10 passes.
    if (Level() < ActivateLevel()) {
        return;
    }
    if (parameter == "settings") {
        ShowSettings();
    } else if (parameter == "help") {
        ShowHelp();
    } else if (parameter == "history") {
        ShowHistory(true);
    } else if (const auto& play = Installed().playLastGame) {
        play();
    } else if (auto* data = core::data::DataManager::Running()) {
        auto& games = data->Games();
        games.PlayGame(games.LastPlayedGame());
    }
}

void Feature::ShowSettings() {
    ShowPopup(SettingsSceneAddress);
}

void Feature::ShowHelp() {
    ShowPopup(HelpSceneAddress);
}

void Feature::ShowHistory(bool loadStats) {
    // Starts the coroutine without waiting for it, so callers go on before the popup is open.
    ShowHistoryAsync(loadStats).Forget(SpinBotFeatureLogTag);
}

platform::engine::Task<void> Feature::ShowHistoryAsync(bool loadStats) {
    const platform::engine::Ref<Feature> self(this);
    if (loadStats) {
        if (!_dataController) {
            co_return;
        }
        // False also when the controller went away during the wait. With loadStats false this
        // block is skipped and the popup opens at once, even without a controller.
        const bool answered = co_await _dataController->RequestStats();
        if (!self || !answered) {
            co_return;
        }
    }
    ShowPopup(SummarySceneAddress);
}

void Feature::StartSpinBot() {
    // A start before initialisation has made the controller is ignored, not remembered.
    if (_dataController) {
        _dataController->StartSpinBot();
    }
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(TeaserAddress));
}

}  // namespace features::lobby::SpinBot
