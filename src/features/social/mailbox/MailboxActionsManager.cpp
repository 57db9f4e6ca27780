/*
 * Turns an action name from a message into a callable, using one static table that is built on
 * first use. The callables read their arguments from the message's JSON object and then act
 * through the service functions of TeaserActionsManager, a feature found by name, or the scenes
 * helper. Services are fetched at the time of the call and skipped when unset, so an action may
 * run before all of them are installed. Where an action closes the popup, it does so before it
 * opens a scene, plays a game or triggers an offer.
 */
#include "features/social/mailbox/MailboxActionsManager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IFeature.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace features::social::Mailbox {

namespace {

using core::feature::TeaserActionsManager;
using foundation::json::Value;

// Ties a message id to the feature whose main scene it opens. passesCategory decides whether the
// message's "category" goes along as the text: "feature-profile" with category "x" opens "profile"
// with "x", while "feature-league" opens "league" with an empty text.
struct MainScene {
    std::string_view id;
    std::string_view featureName;
    bool passesCategory;
};

// The feature names of this client; the ones not built yet find nothing.
constexpr std::array<MainScene, 17> MainScenes = {{
    {"feature-achievements", "achievements", false},
    {"feature-league", "league", false},
    {"feature-personal-rudevavs", "my-rudevav", false},
    {"feature-journey", "journey", false},
    {"feature-trophy-shop", "trophy-shop", false},
    {"feature-road-to-vegas", "road-to-vegas", false},
    {"feature-idle-slot", "spinbot", false},
    {"feature-profile", "profile", true},
    {"feature-rudevav-symbols", "symbols", false},
    {"feature-payment-box", "payment-box", false},
    {"feature-piggy-bank", "piggybank", false},
    {"feature-clubs", "clubs", false},
    {"feature-magic-bonus-wheel", "magic-wheel", false},
    {"event-plus-calendar", "plus-calendar", true},
    {"event-dbc-event", "daily-bonus-calendar2", true},
    {"event-community-event", "community-event", false},
    {"event-board-game", "treasure-quest", false},
}};

// Pairs a message id with the feature whose event accompanies the last game; the second string is
// the name FindFeature gets.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> EventGames = {{
    {"event-competitions2-slot-race", "slot-race"},
    {"event-competitions2-derby", "derby"},
    {"event-competitions2-spin-cup", "spincup"},
    {"event-penthouse-party", "penthouseparty"},
    {"event-competitions3-dino-digger", "dinodigger"},
    {"event-fish-n-chips", "fishnchips"},
}};

// These ids play the last game without handing over an event.
constexpr std::array<std::string_view, 4> LastGameIds = {
    "event-brastow", "event-bingo2", "event-competitions3-battle-royale", "event-biggest-winner"};

constexpr std::string_view HallOfFameName = "halloffame";

// Gives an empty string when the parameters are no object, the key is missing or its value is no
// string, so callers have a single case to test.
std::string Text(const Value& parameters, std::string_view key) {
    if (!parameters.IsObject()) {
        return {};
    }
    const auto value = parameters.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

void ClosePopup() {
    if (const auto& close = TeaserActionsManager::Services().closeCurrentPopupScene) {
        close();
    }
}

void PlayLastGame(core::feature::BaseTeaserable* event) {
    if (const auto& play = TeaserActionsManager::Services().playLastGame) {
        play(event);
    }
}

void OpenMainScene(std::string_view featureName, const std::string& text) {
    // The popup closes before the lookup, so it is gone even when no feature has this name.
    ClosePopup();
    if (auto* feature = core::feature::FindFeature(featureName)) {
        feature->OpenMainScene(text);
    }
}

void OpenFeatureOrEvent(const Value& parameters) {
    const std::string id = Text(parameters, "id");
    // Without an id the popup stays open, because nothing has been closed yet.
    if (id.empty()) {
        return;
    }
    const std::string category = Text(parameters, "category");
    for (const auto& scene : MainScenes) {
        if (scene.id == id) {
            return OpenMainScene(scene.featureName, scene.passesCategory ? category : "");
        }
    }
    if (id == "feature-shop") {
        ClosePopup();
        return core::scenes::ScenesManager::Helper().ShowShop(category);
    }
    if (id == "hall-of-fame") {
        return OpenMainScene(HallOfFameName, "");
    }
    for (const auto& [eventId, featureName] : EventGames) {
        if (eventId == id) {
            // This call closes the popup itself, and only once the feature is found, so it is not
            // closed here.
            return MailboxActionsManager::StartLastGameWithEvent(std::string(featureName));
        }
    }
    // An id that matches none of the tables ends here with no effect, and the popup stays open.
    if (std::find(LastGameIds.begin(), LastGameIds.end(), id) != LastGameIds.end()) {
        ClosePopup();
        PlayLastGame(nullptr);
    }
}

using Table = std::vector<std::pair<std::string, MailboxActionsManager::Action>>;

// The order matters: "no_action" has to stay the first entry, because GetAction answers an unknown
// name with the front of the table.
const Table& Actions() {
    static const Table table = [] {
        Table t;
        t.emplace_back("no_action", [](const Value&) {
            foundation::Log::Print("Default Action does nothing...");
        });
        t.emplace_back("start_last_game", [](const Value&) { PlayLastGame(nullptr); });
        t.emplace_back("start_game", [](const Value& parameters) {
            const std::string slug = Text(parameters, "slug");
            // Needs both the service and a slug. Unlike the other actions that take parameters,
            // this one leaves closing the popup to others.
            if (const auto& play = TeaserActionsManager::Services().playGame;
                play && !slug.empty()) {
                play(slug);
            }
        });
        t.emplace_back("trigger-offer", [](const Value& parameters) {
            const std::string slug = Text(parameters, "slug");
            // Checked before the popup closes, so a message without a slug leaves the mailbox on
            // screen.
            if (slug.empty()) {
                return;
            }
            ClosePopup();
            if (const auto& trigger = TeaserActionsManager::Services().triggerOffer) {
                trigger(slug, "mailbox", "click");
            }
        });
        t.emplace_back("open-feature-or-event", &OpenFeatureOrEvent);
        return t;
    }();
    return table;
}

}  // namespace

MailboxActionsManager::Action MailboxActionsManager::GetAction(const std::string& name) {
    for (const auto& [key, action] : Actions()) {
        if (key == name) {
            return action;
        }
    }
    foundation::Log::Warning("Teaser action (" + name + ") not defined, binding to default action",
                             foundation::LogChannel::EventSystem);
    // Relies on the table never being empty and on "no_action" being its first entry. The caller
    // gets its own copy of the function, which is never empty and can be called without a check.
    return Actions().front().second;
}

std::vector<std::string> MailboxActionsManager::AllActionKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : Actions()) {
        keys.push_back(entry.first);
    }
    return keys;
}

void MailboxActionsManager::StartLastGameWithEvent(const std::string& featureName) {
    if (featureName.empty()) {
        ClosePopup();
        PlayLastGame(nullptr);
        return;
    }
    auto* feature = core::feature::FindFeature(featureName);
    // Returns before ClosePopup, so an unknown feature leaves the popup open, in contrast to
    // OpenMainScene.
    if (!feature) {
        return;
    }
    ClosePopup();
    // Gives null for a feature that is no BaseTeaserable. The last game then starts without an
    // event, or, if the play scene is already active, no teaser is shown.
    auto* teaserable = dynamic_cast<core::feature::BaseTeaserable*>(feature);
    const auto& services = TeaserActionsManager::Services();
    // With a play scene active the last game is not started again; the event's teaser is shown
    // there instead.
    if (services.isPlaySceneActive && services.isPlaySceneActive()) {
        if (teaserable && services.showGameTeaser) {
            services.showGameTeaser(*teaserable);
        }
        return;
    }
    PlayLastGame(teaserable);
}

}  // namespace features::social::Mailbox
