/*
 * Maps the text keys of teaser actions to functions and runs them through a replaceable set of
 * service hooks. GetAction looks in the registered table first, then in the built-in one, and
 * falls back to an action that only logs. The built-in actions reach games, offers, videos and
 * most scenes through the current hooks, so SetServices has to come before an action is run, not
 * before it is fetched. BindTeaserActions supplies hooks over the running scenes manager and a
 * games manager looked up at each call.
 */
#include "core/feature/TeaserActionsManager.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/feature/BaseTeaserable.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/UnsetHooks.h"

namespace core::feature {

namespace {

// Actions read this when they run, so one fetched earlier uses the services set since. SetServices
// replaces the whole set: a hook left empty in the new one is empty from then on.
TeaserActionServices& CurrentServices() {
    static TeaserActionServices services;
    return services;
}

// An empty hook makes the action do nothing, without a log entry. The hook's result, if it has
// one, is dropped.
template <class F, class... Args>
void Call(const F& function, Args&&... args) {
    if (function) {
        function(std::forward<Args>(args)...);
    }
}

void StartLastGame(BaseTeaserable* event) {
    Call(CurrentServices().playLastGame, event);
}

void ShowOverlay(const std::string& address,
                 std::optional<foundation::SceneParameter> parameter = std::nullopt) {
    Call(CurrentServices().showOverlayScene, address, std::move(parameter));
}

// The zone tells where the click came from: "trigger_offer" with slug "x" calls the hook with "x",
// "teaser" and "click".
void TriggerOffer(const std::string& slug, const char* zone) {
    Call(CurrentServices().triggerOffer, slug, std::string(zone), std::string("click"));
}

using Table = std::vector<std::pair<std::string, TeaserActionsManager::Action>>;

// Keys match exactly, including letter case. The result points into the table, so it must be used
// or copied before a registration or removal changes that table.
const TeaserActionsManager::Action* Find(const Table& table, std::string_view key) {
    for (const auto& [name, action] : table) {
        if (name == key) {
            return &action;
        }
    }
    return nullptr;
}

// Kept apart from the built-in table, so a registered key can cover a built-in one and be taken
// away again without losing it.
Table& Registered() {
    static Table table;
    return table;
}

// Built once, at the first call, and constant afterwards.
const Table& Actions() {
    static const Table table = [] {
        using M = TeaserActionsManager;
        Table t;
        // This entry must stay first: GetAction returns the front of the table for an unknown key.
        t.emplace_back("no_action", [](const std::string&) {
            foundation::Log::Print("Default Action does nothing...");
        });
        t.emplace_back("open_feature", &M::OpenFeature);
        t.emplace_back("start_last_game", [](const std::string&) { StartLastGame(nullptr); });
        // Both spellings are accepted and reach the same function.
        t.emplace_back("start_last_game_width_event", &M::StartLastGameWithEvent);
        t.emplace_back("start_last_game_with_event", &M::StartLastGameWithEvent);
        t.emplace_back("start_game", [](const std::string& slug) {
            const auto& play = CurrentServices().playGame;
            // The hook returns false when it cannot start the game, so an unset hook and an
            // unknown slug end in the same warning.
            if (!play || !play(slug)) {
                foundation::Log::Warning("Teaser action start_game: no game '" + slug + "'",
                                         foundation::LogChannel::EventSystem);
            }
        });
        t.emplace_back("open_overlay_scene",
                       [](const std::string& address) { ShowOverlay(address); });
        t.emplace_back("open_popup_scene", [](const std::string& address) {
            Call(CurrentServices().showPopupScene, address);
        });
        t.emplace_back("open_shop", [](const std::string& goTo) {
            scenes::ScenesManager::Helper().ShowShop(goTo);
        });
        t.emplace_back("trigger_offer",
                       [](const std::string& slug) { TriggerOffer(slug, "teaser"); });
        t.emplace_back("trigger_offer_gametabteaser",
                       [](const std::string& slug) { TriggerOffer(slug, "gametabteaser"); });
        // One function serves both video keys; the parameter is ignored.
        auto videoInfo = [](const std::string&) { Call(CurrentServices().showRewardVideoInfo); };
        t.emplace_back("show_video_ad", videoInfo);
        t.emplace_back("watch_video", videoInfo);
        // Asks for both kinds of scene to be closed, popup first. The hooks are independent, so
        // one being empty does not stop the other.
        t.emplace_back("close_current_scene", [](const std::string&) {
            Call(CurrentServices().closeCurrentPopupScene);
            Call(CurrentServices().closeCurrentOverlayScene);
        });
        t.emplace_back("show_interstitial", [](const std::string&) {
            Call(CurrentServices().startInterstitialOnTeaser);
        });
        t.emplace_back("symbols_open_goto", [](const std::string& goTo) {
            // The parameter travels as "goto" even when it is empty.
            ShowOverlay("symbols/scenes/Symbols", foundation::SceneParameter("goto", goTo));
        });
        t.emplace_back("open_trophyshop_goto", [](const std::string& goTo) {
            ShowOverlay("premiumshop/TrophyShop", foundation::SceneParameter("goto", goTo));
        });
        t.emplace_back("openmatch3deluxe", [](const std::string&) {
            ShowOverlay("threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxebuyscene");
        });
        return t;
    }();
    return table;
}

}  // namespace

std::vector<std::string> TeaserActionServices::Unset() const {
    // The list is kept by hand: a hook added to the struct needs its own Check here, or it will
    // not be reported when empty.
    return platform::engine::UnsetHooks("TeaserActionServices")
        .Check("showOverlayScene", showOverlayScene)
        .Check("showPopupScene", showPopupScene)
        .Check("closeCurrentPopupScene", closeCurrentPopupScene)
        .Check("closeCurrentOverlayScene", closeCurrentOverlayScene)
        .Check("isPlaySceneActive", isPlaySceneActive)
        .Check("showGameTeaser", showGameTeaser)
        .Check("playLastGame", playLastGame)
        .Check("playGame", playGame)
        .Check("triggerOffer", triggerOffer)
        .Check("showRewardVideoInfo", showRewardVideoInfo)
        .Check("startInterstitialOnTeaser", startInterstitialOnTeaser)
        .Names();
}

void TeaserActionsManager::SetServices(TeaserActionServices services) {
    CurrentServices() = std::move(services);
}

const TeaserActionServices& TeaserActionsManager::Services() {
    return CurrentServices();
}

// A known key has its action replaced in place, so the table holds one entry per key. A built-in
// key may be registered too and then wins in GetAction until it is removed.
void TeaserActionsManager::RegisterAction(std::string key, Action action) {
    auto& registered = Registered();
    for (auto& entry : registered) {
        if (entry.first == key) {
            entry.second = std::move(action);
            return;
        }
    }
    registered.emplace_back(std::move(key), std::move(action));
}

void TeaserActionsManager::RemoveAction(std::string_view key) {
    auto& registered = Registered();
    // Removing a key that covered a built-in action brings the built-in back; an unknown key
    // changes nothing.
    std::erase_if(registered, [key](const auto& entry) { return entry.first == key; });
}

// Returns a copy, so an action already handed out stays as it was when its key is later registered
// anew or removed.
TeaserActionsManager::Action TeaserActionsManager::GetAction(const std::string& key) {
    if (const auto* action = Find(Registered(), key)) {
        return *action;
    }
    if (const auto* action = Find(Actions(), key)) {
        return *action;
    }
    foundation::Log::Warning("Teaser action (" + key + ") not defined, binding to default action",
                             foundation::LogChannel::EventSystem);
    return Actions().front().second;
}

std::vector<std::string> TeaserActionsManager::AllActionKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : Actions()) {
        keys.push_back(entry.first);
    }
    for (const auto& entry : Registered()) {
        // A registered key that covers a built-in one is already in the list. Registering
        // "open_shop" and "my_action" adds only "my_action".
        if (!Find(Actions(), entry.first)) {
            keys.push_back(entry.first);
        }
    }
    return keys;
}

void TeaserActionsManager::OpenFeature(const std::string& parameter) {
    if (parameter.empty()) {
        return;
    }
    // A name that matches no feature is ignored without a log entry.
    if (auto* feature = FindFeature(parameter)) {
        feature->OpenMainScene("");
    }
}

// Without a parameter it closes the feature bar and starts the last game plainly. With a known
// feature it closes the bar, then shows that feature's teaser if a play scene is active, or else
// starts the last game with the feature as its event.
void TeaserActionsManager::StartLastGameWithEvent(const std::string& parameter) {
    if (parameter.empty()) {
        scenes::ScenesManager::Helper().CloseFeatureBarScene();
        StartLastGame(nullptr);
        return;
    }
    auto* feature = FindFeature(parameter);
    // Checked before the bar is closed, so an unknown name leaves the screen as it was.
    if (!feature) {
        return;
    }
    scenes::ScenesManager::Helper().CloseFeatureBarScene();
    // A feature need not be a BaseTeaserable. The cast then gives null: an active play scene shows
    // no teaser, and otherwise the last game starts without an event.
    auto* teaserable = dynamic_cast<BaseTeaserable*>(feature);
    const auto& services = CurrentServices();
    // An empty hook counts as no active play scene, so the last game is started.
    if (services.isPlaySceneActive && services.isPlaySceneActive()) {
        if (teaserable) {
            Call(services.showGameTeaser, *teaserable);
        }
        return;
    }
    StartLastGame(teaserable);
}

// Leaves triggerOffer, showRewardVideoInfo and startInterstitialOnTeaser empty for the caller to
// fill; Unset() on the result can show what remains.
TeaserActionServices BindTeaserActions(std::function<data::GamesManager*()> games) {
    using scenes::ScenesManager;
    TeaserActionServices services;
    services.showOverlayScene = [](const std::string& address,
                                   std::optional<foundation::SceneParameter> parameter) {
        // The running manager is looked up at each call rather than captured, so the hook follows
        // a replacement and does nothing while there is none.
        if (auto* scenes = ScenesManager::Running()) {
            scenes->ShowOverlayScene(address, std::move(parameter), {}, false);
        }
    };
    services.showPopupScene = [](const std::string& address) {
        if (auto* scenes = ScenesManager::Running()) {
            scenes->ShowPopupScene(address);
        }
    };
    services.closeCurrentPopupScene = [] {
        if (auto* scenes = ScenesManager::Running()) {
            scenes->CloseCurrentPopupScene();
        }
    };
    services.closeCurrentOverlayScene = [] {
        if (auto* scenes = ScenesManager::Running()) {
            scenes->CloseCurrentOverlayScene();
        }
    };
    services.isPlaySceneActive = [] {
        auto* scenes = ScenesManager::Running();
        return scenes && scenes->IsPlaySceneActive();
    };
    services.showGameTeaser = [](BaseTeaserable& feature) {
        auto* scenes = ScenesManager::Running();
        // Either the manager or its play scene may be null; in both cases nothing is shown.
        if (auto* play = scenes ? scenes->PlayScene() : nullptr) {
            play->ShowGameTeaser(feature);
        }
    };
    // The games function is copied into the hook and asked at each call. An empty function, a null
    // manager or no last game all end quietly.
    services.playLastGame = [games](BaseTeaserable* event) {
        auto* manager = games ? games() : nullptr;
        auto game = manager ? manager->LastPlayedGame() : nullptr;
        if (!game) {
            return;
        }
        if (event) {
            // The event is passed as a Ref, not a raw pointer, so its holder can tell when the
            // teaserable has been destroyed.
            game->Play(
                foundation::SceneParameter("event", platform::engine::Ref<BaseTeaserable>(event)));
        } else {
            game->Play();
        }
    };
    services.playGame = [games](const std::string& slug) {
        auto* manager = games ? games() : nullptr;
        auto game = manager ? manager->GetGame(slug) : nullptr;
        // An invalid game counts as missing; the false returned here is what makes start_game log
        // its warning.
        if (!game || !game->IsValid()) {
            return false;
        }
        game->Play();
        return true;
    };
    return services;
}

}  // namespace core::feature
