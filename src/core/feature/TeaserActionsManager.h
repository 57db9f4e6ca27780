#pragma once
// TeaserActionsManager: what a tap on a teaser does when the teaser carries an action key and
// a text parameter instead of the feature's own click handling (set in a teaser template, or
// given by the backend for a remote teaser).
//
//   TeaserActionsManager::GetAction("open_feature")("clubs");
//   TeaserActionsManager::GetAction("trigger_offer")("spring-sale");
//
// The table is core's own actions, built on first use, and the actions features register
// (RegisterAction, in their registration at start-up). A feature's action under a key of core's
// replaces core's; RemoveAction brings core's back. An unknown key runs "no_action" after a
// warning. Names and slugs that match nothing do nothing.
//
//   TeaserActionsManager::RegisterAction("symbols_open_goto", [](const std::string& goTo) {...});
//
// Core's actions that open a feature's scene keep that scene's address until its feature
// registers its own action: "symbols_open_goto" ("symbols/scenes/Symbols" with "goto"),
// "open_trophyshop_goto" ("premiumshop/TrophyShop" with "goto") and "openmatch3deluxe"
// ("threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxebuyscene").
//
// What the actions reach of the scenes, the game catalogue, the offers and the adverts comes
// through SetServices; an empty function does nothing (a start of a game logs a warning).
// Features come from FeatureServices::features (App::Features); the shop and the feature bar
// are reached through ScenesManager::Helper.
//
// Rules: main thread only. The table holds no feature: every tap looks the features up anew.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneParameter.h"

namespace core::scenes {
class ScenesManager;
}

namespace core::data {
class GamesManager;
}

namespace core::feature {

class BaseTeaserable;

struct TeaserActionServices {
    // ScenesManager::ShowOverlayScene with the history off.
    std::function<void(const std::string& address,
                       std::optional<foundation::SceneParameter> parameter)>
        showOverlayScene;
    // ScenesManager::ShowPopupScene (at once, past the queue).
    std::function<void(const std::string& address)> showPopupScene;
    std::function<void()> closeCurrentPopupScene;
    // ScenesManager::CloseCurrentOverlayScene, showing the previous overlay again.
    std::function<void()> closeCurrentOverlayScene;
    // ScenesManager::IsPlaySceneActive.
    std::function<bool()> isPlaySceneActive;
    // IPlayScene::ShowGameTeaser of the running play scene with the feature's Game teaser.
    std::function<void(BaseTeaserable& feature)> showGameTeaser;
    // The last played game's Data::Game::Play, with the feature as its "event" when given.
    // Empty: no game starts.
    std::function<void(BaseTeaserable* event)> playLastGame;
    // Data::Game::Play of the catalogue's game with the slug; false when the catalogue has
    // none. Empty: false.
    std::function<bool(const std::string& slug)> playGame;
    // OfferManager::Trigger(slug, forced, zone, action).
    std::function<void(const std::string& slug, const std::string& zone, const std::string& action)>
        triggerOffer;
    // VideoAdManager::ShowRewardVideoInfo.
    std::function<void()> showRewardVideoInfo;
    // VideoAdManager::StartInterstitialOnTeaser without a completion callback.
    std::function<void()> startInterstitialOnTeaser;

    // "TeaserActionServices.<member>" of every empty member.
    std::vector<std::string> Unset() const;
};

// The scene functions of the running scene manager (the play scene's game teaser included) and
// the play functions of the games manager that the function finds; the offer and advert
// functions stay empty.
TeaserActionServices BindTeaserActions(std::function<data::GamesManager*()> games);

class TeaserActionsManager {
public:
    using Action = std::function<void(const std::string& parameter)>;

    static void SetServices(TeaserActionServices services);
    static const TeaserActionServices& Services();

    // --- Filled by the features
    // Registering a key again replaces the feature's action.
    static void RegisterAction(std::string key, Action action);
    static void RemoveAction(std::string_view key);

    // The key's action; an unknown key warns and answers the "no_action" action.
    static Action GetAction(const std::string& key);
    // Core's keys in table order, then the keys only features have, in registration order.
    static std::vector<std::string> AllActionKeys();

    static void OpenFeature(const std::string& parameter);
    static void StartLastGameWithEvent(const std::string& parameter);
};

}  // namespace core::feature
