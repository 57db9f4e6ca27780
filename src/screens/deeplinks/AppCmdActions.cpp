#include "screens/deeplinks/AppCmdActions.h"

#include <algorithm>
#include <memory>

#include "core/app/DeepLinkManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/social/clubs/ClubsFeature.h"
#include "foundation/Log.h"

namespace screens::deeplinks::AppCmdActions {

namespace {

Services& Installed() {
    static Services services;
    return services;
}

core::data::GamesManager* Games() {
    if (const auto& source = Installed().games) {
        return source();
    }
    auto* data = core::data::DataManager::Running();
    return data ? &data->Games() : nullptr;
}

void Warn(const std::string& message) {
    foundation::Log::Warning(message, Feature::LogTag);
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Services& Feature::InstalledServices() {
    return Installed();
}

Feature::Feature() {
    const auto nothing = [](const std::string&, const std::string&) {};
    _commands.emplace_back(std::string(DefaultCommand), nothing);
    _commands.emplace_back(
        "start_game", [](const std::string& argument, const std::string&) { StartGame(argument); });
    _commands.emplace_back("register",
                           [](const std::string&, const std::string&) { OpenRegisterLayer(); });
    _commands.emplace_back("trigger_offer", [](const std::string& argument, const std::string&) {
        TriggerOffer(argument);
    });
    _commands.emplace_back("action", nothing);
    _commands.emplace_back("collect_magicbonus", [](const std::string&, const std::string&) {
        if (auto* wheel = features::bonuses::MagicBonusWheel::Feature::Instance()) {
            wheel->OpenMainLayer();
        }
    });
    _commands.emplace_back("open_booster_shop", [](const std::string&, const std::string&) {
        if (auto* boosters = features::progression::BoosterInventoryV2::Feature::Instance()) {
            boosters->OpenMainLayer();
        }
    });
    _commands.emplace_back("open_premiumshop", [](const std::string&, const std::string&) {
        if (auto* shop = features::progression::TrophyShop::Feature::Instance()) {
            shop->OpenMainScene(std::string());
        }
    });
    _commands.emplace_back("open_clubs", [](const std::string&, const std::string&) {
        features::social::Clubs::Feature::OpenFeature();
    });
    _commands.emplace_back(
        "open-layer", [](const std::string& argument, const std::string&) { OpenLayer(argument); });
}

void Feature::OpenLayer(const std::string& layer) {
    if (layer == "magicbonus") {
        if (auto* wheel = features::bonuses::MagicBonusWheel::Feature::Instance()) {
            wheel->OpenMainScene(std::string());
        }
        return;
    }
    Warn("open-layer: no layer " + layer);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    _deepLink = core::app::DeepLinkManager::DeepLinkActivated.SubscribeScoped(
        [this](const std::string& key, const std::string& value) {
            OnDeepLinkActivated(key, value);
        });
    return platform::engine::Task<void>::Completed();
}

void Feature::OnDestroy() {
    _deepLink.Reset();
    BaseFeature<Feature>::OnDestroy();
}

void Feature::OnDeepLinkActivated(const std::string& key, const std::string& value) {
    if (key != CommandKey) {
        return;
    }
    // Copied: the command may raise further links that replace the parameters.
    const Action action = GetAction(value);
    const std::string* parameter = core::app::DeepLinkManager::Find(
        core::app::DeepLinkManager::LastSendDeepLinkParameter(), ParameterKey);
    action(parameter ? *parameter : std::string(), std::string());
}

const Feature::Action& Feature::GetAction(const std::string& name) const {
    for (const auto& [command, action] : _commands) {
        if (command == name) {
            return action;
        }
    }
    Warn("App Cmd not defined (" + name + ") not defined, binding to default action");
    return _commands.front().second;
}

std::vector<std::string> Feature::CommandNames() const {
    std::vector<std::string> names;
    names.reserve(_commands.size());
    for (const auto& entry : _commands) {
        names.push_back(entry.first);
    }
    return names;
}

void Feature::StartGame(const std::string& slug) {
    core::data::GamesManager* games = Games();
    if (!games) {
        Warn("App Cmd start_game: no game catalogue");
        return;
    }
    std::shared_ptr<core::data::Data::Game> game;
    if (!slug.empty()) {
        game = games->GetGame(slug);
        if (game && !game->IsValid()) {
            game = nullptr;
        }
    }
    if (!game) {
        game = games->LastPlayedGame();
    }
    if (!game) {
        Warn("App Cmd start_game: no game to start");
        return;
    }
    game->Play();
}

void Feature::OpenRegisterLayer() {
    const std::string address(RegisterLayerAddress);
    if (const auto& show = Installed().showOverlayScene) {
        show(address);
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address);
        return;
    }
    Warn("App Cmd register: no scene manager");
}

void Feature::TriggerOffer(const std::string& slug) {
    const auto& trigger = Installed().triggerOffer;
    if (!trigger) {
        Warn("App Cmd trigger_offer: no offer manager");
        return;
    }
    trigger(slug, false, "teaser", "click");
}

}  // namespace screens::deeplinks::AppCmdActions
