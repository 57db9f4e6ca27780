#pragma once
// AppCmdActions::Feature: runs the app command that a deep link names. A link such as
// "casino://open?app_cmd=start_game&app_cmd_param=book-of-ra" raises ("app_cmd",
// "start_game") through the deep-link manager; the feature looks the command up in its table
// and runs it with the same link's "app_cmd_param" (empty when the link has none).
//
//   AppCmdActions::Feature::SetServices(services);          // the root object
//   feature.OnDeepLinkActivated("app_cmd", "register");    // as the deep-link manager does
//
// The table (filled once when the feature is made, never changed):
//   "no_action"      nothing; every unknown command runs it after the warning
//                    "App Cmd not defined (<name>) not defined, binding to default action"
//                    on "eventsystem"
//   "start_game"     the catalogue game whose slug is the argument, when the argument names
//                    one; else the last played game
//   "register"       the sign-up layer "singlesignonlayer/SSOLayer" as an overlay
//   "trigger_offer"  the offer trigger of the argument's slug, not forced, zone "teaser",
//                    action "click"
//   "action"         nothing
//   "collect_magicbonus"  the magic bonus wheel's OpenMainLayer
//   "open_booster_shop"   the booster inventory's OpenMainLayer
//   "open_premiumshop"    the trophy shop's OpenMainScene with no item
//   "open_clubs"          the clubs overlay (Clubs::Feature::OpenFeature)
//   "open-layer"     the layer the argument names: "magicbonus" the magic bonus wheel's
//                    OpenMainScene; any other argument warns "open-layer: no layer <arg>"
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
};

class Feature : public core::feature::BaseFeature<Feature> {
public:
    // The argument, and a second text that no command reads (always empty).
    using Action = std::function<void(const std::string& argument, const std::string& unused)>;

    static constexpr std::string_view CommandKey = "app_cmd";
    static constexpr std::string_view ParameterKey = "app_cmd_param";
    static constexpr std::string_view DefaultCommand = "no_action";
    static constexpr std::string_view RegisterLayerAddress = "singlesignonlayer/SSOLayer";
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
    static void StartGame(const std::string& slug);
    static void OpenRegisterLayer();
    static void TriggerOffer(const std::string& slug);
    static void OpenLayer(const std::string& layer);

    std::vector<std::pair<std::string, Action>> _commands;
    platform::engine::Subscription _deepLink;
};

}  // namespace screens::deeplinks::AppCmdActions
