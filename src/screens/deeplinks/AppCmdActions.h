#pragma once
// AppCmdActions::Feature: runs the app command that a deep link names. A link such as
// "casino://open?app_cmd=start_game&app_cmd_param=book-of-ra" raises ("app_cmd",
// "start_game") through the deep-link manager; the feature looks the command up in its table
// and runs it with the same link's "app_cmd_param" (empty when the link has none).
//
//   AppCmdActions::Feature::SetServices(services);          // the root object
//   feature.OnDeepLinkActivated("app_cmd", "register");    // as the deep-link manager does
//
// The table, filled once when the feature is made and never changed, in this order:
//   "no_action"                     nothing; every unknown command runs it after the warning
//                                   "App Cmd not defined (<name>) not defined, binding to
//                                   default action" on "eventsystem"
//   "start_game"                    the catalogue game whose slug is the argument, when the
//                                   argument names one; else the last played game
//   "start_game_with_journey"       that game, with the journey's game context
//   "start_game_with_pluscalendar"  that game, with the plus calendar's context while active
//   "open_pluscalendarinfo"         the plus calendar's help scene while active
//   "open_booster_shop"             the booster inventory's main layer
//   "show_favorites"                the lobby; one second later it scrolls to "favorite"
//   "open_myrudevav"                the personal rudevav's wheel when its maximum is collected
//   "open_myrudevav_all"            the personal rudevav's wheel
//   "coupon"                        the shop's coupon scene with the argument as the coupon
//   "register"                      the sign-up layer "singlesignonlayer/SSOLayer" as an
//                                   overlay
//   "open_fortunachest"             the task chest's main layer
//   "open_collection"               the card collection's main scene
//   "open_clubs"                    the clubs
//   "collect_magicbonus"            the magic bonus wheel's main layer
//   "open_league"                   the league
//   "open_premiumshop"              the trophy shop's main scene
//   "watch_video"                   the rewarded-video information popup
//   "trigger_offer"                 the offer trigger of the argument's slug, not forced, zone
//                                   "teaser", action "click"
//   "show_support_chat"             the support chat
//   "open_shop"                     argument "coupon": the "coupon" command with the coupon
//                                   "coupon"; else the shop on the page the argument names
//   "action"                        nothing
//   "open-layer"                    the main scene (empty parameter) of the feature the
//                                   argument names (OpenLayerFeatures); "voucher", "video",
//                                   "boosters", "event-penthouse-party-active" and any other
//                                   text do nothing
//
// A command that belongs to a feature runs what the feature bound (core::feature::AppCommands;
// the two game commands take the feature's game context). Unbound, or a layer whose feature
// is missing, it warns "App Cmd <name>: <feature> is not available" and does nothing.
//
// The feature subscribes to DeepLinkManager::DeepLinkActivated when it initialises and
// unsubscribes when it is destroyed; keys other than "app_cmd" are left to other listeners.
//
// Rules: main thread only. The services hold nothing of a load; a reload makes a new feature.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data {
class GamesManager;
}

namespace screens::deeplinks::AppCmdActions {

struct Services {
    // The game catalogue. Empty: the running DataManager's; null: no game starts (warning).
    std::function<core::data::GamesManager*()> games;
    // Opens an overlay scene without parameters. Empty: the running ScenesManager's.
    std::function<void(const std::string& address)> showOverlayScene;
    // OfferManager::Trigger(slug, forceOffer, zone, action, no source). Empty: nothing is
    // triggered (warning).
    std::function<void(const std::string& slug, bool forceOffer, const std::string& zone,
                       const std::string& action)>
        triggerOffer;
    // ScenesManager::GoToLobbyScene. Empty: the running ScenesManager's.
    std::function<void()> goToLobby;
    // The lobby's ScrollToCategory. Empty: the running ScenesManager's lobby, none: nothing.
    std::function<void(const std::string& category)> scrollLobbyTo;
    // VideoAdManager::ShowRewardVideoInfo. Empty: the static one.
    std::function<void()> showRewardVideoInfo;
    // FreshChat::Show. Empty: the wrapper manager's chat, none: nothing.
    std::function<void()> showSupportChat;
    // SceneHelper::ShowShop(page). Empty: the running ScenesManager's helper.
    std::function<void(const std::string& page)> showShop;
    // IFeature::OpenMainScene of the feature with that name; false without one. Empty:
    // ScenesServices::openFeatureMainScene.
    std::function<bool(const std::string& featureName, const std::string& parameter)>
        openFeatureMainScene;
};

// The "open-layer" arguments and the features whose main scenes they open.
struct OpenLayerFeature {
    std::string_view argument;
    std::string_view featureName;
};
inline constexpr OpenLayerFeature OpenLayerFeatures[] = {
    {"piggy-bank", "piggybank"},
    {"fortunachest", "fortunachest"},
    {"clubs", "clubs"},
    {"shop", "shopv2"},
    {"symbols", "symbols"},
    {"myrudevav", "my-rudevav"},
    {"achievement", "achievements"},
    {"premiumshop", "trophy-shop"},
    {"magicbonus", "magic-wheel"},
};

class Feature : public core::feature::BaseFeature<Feature> {
public:
    // The argument, and a second text that no command reads (always empty).
    using Action = std::function<void(const std::string& argument, const std::string& unused)>;

    static constexpr std::string_view CommandKey = "app_cmd";
    static constexpr std::string_view ParameterKey = "app_cmd_param";
    static constexpr std::string_view DefaultCommand = "no_action";
    static constexpr std::string_view RegisterLayerAddress = "singlesignonlayer/SSOLayer";
    static constexpr std::string_view FavoriteCategory = "favorite";
    static constexpr double FavoritesScrollDelay = 1.0;
    static constexpr std::string_view LogTag = foundation::LogChannel::EventSystem;

    Feature();

    // The deep-link listener (see the header note).
    void OnDeepLinkActivated(const std::string& key, const std::string& value);
    // The command's action; an unknown name warns and gives "no_action".
    const Action& GetAction(const std::string& name) const;
    // The command names in table order.
    std::vector<std::string> CommandNames() const;

    static void SetServices(Services services);
    static const AppCmdActions::Services& InstalledServices();

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    void Add(std::string command, std::function<void(const std::string& argument)> action);
    // The command a feature binds; `owner` names the feature in the warning.
    void AddBound(const std::string& command, std::string owner);
    void AddGameWithContext(const std::string& command, std::string owner);
    static void StartGame(const std::string& slug);
    static void OpenRegisterLayer();
    static void TriggerOffer(const std::string& slug);
    static void OpenShop(const std::string& page);
    static void OpenLayer(const std::string& layer);
    platform::engine::Task<void> ShowFavoritesAsync();

    std::vector<std::pair<std::string, Action>> _commands;
    platform::engine::Subscription _deepLink;
};

}  // namespace screens::deeplinks::AppCmdActions
