/*
 * Turns app commands from deep links into calls on games, scenes, ads, chat and other features.
 * The constructor fills an ordered table of names and actions; a link then passes from
 * OnDeepLinkActivated through GetAction to the action, which gets the link's parameter as its
 * argument. Many actions first try a hook from the installed Services and fall back to the running
 * managers, while others run what a feature has bound in AppCommands. Hooks and bindings are
 * looked up when a command runs, so they may be installed after the table is built.
 */
#include "screens/deeplinks/AppCmdActions.h"

#include <memory>

#include "core/app/DeepLinkManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/feature/AppCommands.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/frameworks/FreshChat.h"

namespace screens::deeplinks::AppCmdActions {

namespace {

using core::feature::AppCommands;

// One set for the whole process, made empty on first use and shared by all Feature objects, so it
// outlives a single feature.
Services& Installed() {
    static Services services;
    return services;
}

core::data::GamesManager* Games() {
    // An installed source has the last word: if it returns null, the DataManager is not asked.
    if (const auto& source = Installed().games) {
        return source();
    }
    auto* data = core::data::DataManager::Running();
    return data ? &data->Games() : nullptr;
}

void Warn(const std::string& message) {
    foundation::Log::Warning(message, Feature::LogTag);
}

void NotAvailable(const std::string& command, const std::string& owner) {
    Warn("App Cmd " + command + ": " + owner + " is not available");
}

// The game a command names: the catalogue game of the slug, else the last played one.
std::shared_ptr<core::data::Data::Game> ChooseGame(const std::string& command,
                                                   const std::string& slug) {
    core::data::GamesManager* games = Games();
    if (!games) {
        Warn("App Cmd " + command + ": no game catalogue");
        return nullptr;
    }
    std::shared_ptr<core::data::Data::Game> game;
    if (!slug.empty()) {
        game = games->GetGame(slug);
        // A catalogue game that is not valid counts as not found, so a link with such a slug
        // starts the last played game, just as an unknown or empty slug does.
        if (game && !game->IsValid()) {
            game = nullptr;
        }
    }
    if (!game) {
        game = games->LastPlayedGame();
    }
    if (!game) {
        Warn("App Cmd " + command + ": no game to start");
    }
    return game;
}

}  // namespace

void Feature::SetServices(Services services) {
    // Replaces the whole set. A hook left empty in the new set is empty afterwards, even if an
    // earlier call had installed it.
    Installed() = std::move(services);
}

const Services& Feature::InstalledServices() {
    return Installed();
}

Feature::Feature() {
    const auto nothing = [](const std::string&) {};
    // Must stay the first entry: GetAction returns the front of the table for unknown names.
    Add(std::string(DefaultCommand), nothing);
    Add("start_game", &StartGame);
    AddGameWithContext("start_game_with_journey", "journey");
    AddGameWithContext("start_game_with_pluscalendar", "plus calendar");
    AddBound("open_pluscalendarinfo", "plus calendar");
    AddBound("open_booster_shop", "booster inventory");
    Add("show_favorites", [this](const std::string&) { ShowFavoritesAsync().Forget(); });
    AddBound("open_myrudevav", "my rudevav");
    AddBound("open_myrudevav_all", "my rudevav");
    AddBound("coupon", "shop");
    Add("register", [](const std::string&) { OpenRegisterLayer(); });
    AddBound("open_fortunachest", "task chest");
    AddBound("open_collection", "card collection");
    AddBound("open_clubs", "clubs");
    AddBound("collect_magicbonus", "magic bonus wheel");
    AddBound("open_league", "league");
    AddBound("open_premiumshop", "trophy shop");
    Add("watch_video", [](const std::string&) {
        if (const auto& show = Installed().showRewardVideoInfo) {
            show();
            return;
        }
        services::ads::VideoAdManager::ShowRewardVideoInfo();
    });
    Add("trigger_offer", &TriggerOffer);
    Add("show_support_chat", [](const std::string&) {
        if (const auto& show = Installed().showSupportChat) {
            show();
            return;
        }
        // The chat wrapper may be missing; then the command ends in the warning below.
        if (const auto& chat = services::frameworks::FrameworkManager::Instance().FreshChat()) {
            chat->Show();
            return;
        }
        NotAvailable("show_support_chat", "support chat");
    });
    Add("open_shop", &OpenShop);
    Add("action", nothing);
    Add("open-layer", &OpenLayer);
}

// Wraps a one-argument function in the two-argument Action type and drops the second text. Names
// are not checked for duplicates; with two equal names the earlier entry would win in GetAction.
void Feature::Add(std::string command, std::function<void(const std::string& argument)> action) {
    _commands.emplace_back(std::move(command),
                           [action = std::move(action)](const std::string& argument,
                                                        const std::string&) { action(argument); });
}

// Only the name is stored here. The binding is looked up at each run, so a feature may bind,
// rebind or unbind its command at any time without touching this table.
void Feature::AddBound(const std::string& command, std::string owner) {
    Add(command, [command, owner = std::move(owner)](const std::string& argument) {
        // Copied: the action may bind commands anew.
        if (const auto* bound = AppCommands::Find(command)) {
            const AppCommands::Action action = *bound;
            action(argument);
            return;
        }
        NotAvailable(command, owner);
    });
}

void Feature::AddGameWithContext(const std::string& command, std::string owner) {
    Add(command, [command, owner = std::move(owner)](const std::string& argument) {
        // A missing context means that the feature has not bound the command, which is worth a
        // warning.
        const auto* context = AppCommands::FindGameContext(command);
        if (!context) {
            NotAvailable(command, owner);
            return;
        }
        auto parameters = (*context)();
        // A context that yields no parameters declines the start, so the command ends silently and
        // no game is chosen.
        if (!parameters) {
            return;
        }
        if (auto game = ChooseGame(command, argument)) {
            game->Play(std::move(*parameters));
        }
    });
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The handler captures `this`; the scoped subscription in _deepLink must therefore not outlive
    // the feature, and OnDestroy resets it before the base class cleans up.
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
    // The parameter is not part of the event, so it is read from the link sent last. It is copied
    // into the argument before the action starts, and a link without one gives an empty text.
    const std::string* parameter = core::app::DeepLinkManager::Find(
        core::app::DeepLinkManager::LastSendDeepLinkParameter(), ParameterKey);
    action(parameter ? *parameter : std::string(), std::string());
}

// Searches in table order and compares names exactly, including case. The reference points into
// _commands and holds only as long as the table is unchanged.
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
    if (auto game = ChooseGame("start_game", slug)) {
        game->Play();
    }
}

platform::engine::Task<void> Feature::ShowFavoritesAsync() {
    // The feature may be destroyed during the delay, so the coroutine keeps a Ref and checks it
    // before going on.
    const platform::engine::Ref<Feature> self(this);
    if (const auto& goToLobby = Installed().goToLobby) {
        goToLobby();
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->GoToLobbyScene();
    }
    // The scroll is held back to give the lobby time to appear after the change of scene.
    co_await platform::engine::Delay(FavoritesScrollDelay);
    if (!self) {
        co_return;
    }
    const std::string category(FavoriteCategory);
    if (const auto& scroll = Installed().scrollLobbyTo) {
        scroll(category);
        co_return;
    }
    // Fetched again after the wait, since the manager seen before it may no longer be running.
    // Without a manager or a lobby the scroll is dropped.
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* lobby = scenes ? scenes->LobbyScene() : nullptr) {
        lobby->ScrollToCategory(category);
    }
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
    // There is no fallback to a running manager here: without the hook the command only warns.
    const auto& trigger = Installed().triggerOffer;
    if (!trigger) {
        Warn("App Cmd trigger_offer: no offer manager");
        return;
    }
    trigger(slug, false, "teaser", "click");
}

void Feature::OpenShop(const std::string& page) {
    // The page "coupon" is handed to the shop's own coupon command, with "coupon" as its argument.
    // If that is not bound, the command warns and does not open the ordinary shop instead.
    if (page == "coupon") {
        if (const auto* coupon = AppCommands::Find("coupon")) {
            // Copied, as in AddBound, so that the action stays alive if it changes the bindings
            // while it runs.
            const AppCommands::Action action = *coupon;
            action("coupon");
            return;
        }
        NotAvailable("open_shop", "shop");
        return;
    }
    if (const auto& show = Installed().showShop) {
        show(page);
        return;
    }
    core::scenes::ScenesManager::Helper().ShowShop(page);
}

// Translates the link's word into a feature name, which may differ: "shop" opens "shopv2" and
// "premiumshop" opens "trophy-shop". A word that is not in the list falls out of the loop without
// a warning.
void Feature::OpenLayer(const std::string& layer) {
    for (const auto& entry : OpenLayerFeatures) {
        if (entry.argument != layer) {
            continue;
        }
        const std::string featureName(entry.featureName);
        const auto& installed = Installed().openFeatureMainScene;
        const auto& open =
            installed ? installed : core::scenes::ScenesManager::Services().openFeatureMainScene;
        // Two cases share the warning: no opener at all, or an opener that returns false for this
        // feature.
        if (!open || !open(featureName, std::string())) {
            NotAvailable("open-layer", featureName);
        }
        return;
    }
}

}  // namespace screens::deeplinks::AppCmdActions
