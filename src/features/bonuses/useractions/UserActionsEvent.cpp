/*
 * Runs the user-actions event: it sends status and perform calls, keeps the latest answer and
 * opens the Christmas lottery's result scene. The action and the outcome are read from the held
 * event entry on each request for them, not from the answers. Session and scene access goes
 * through the installed Services hooks. Callbacks that can outlive the event hold a Ref and check
 * it first.
 */
#include "features/bonuses/useractions/UserActionsEvent.h"

#include <memory>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/useractions/UserActionsLogChannel.h"
#include "features/bonuses/useractions/UserActionsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::bonuses::UserActions {

namespace {

using foundation::Log;

// A function-local static is built on first use, so hooks can be installed whatever the order of
// static initialisation.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

}  // namespace

// Leaves out showOverlayScene, since ShowOverlay has a fallback for it.
std::vector<std::string> Event::Services::Unset() const {
    return platform::engine::UnsetHooks("UserActionsServices")
        .Check("reloadSession", reloadSession)
        .Check("subscribeSessionUpdated", subscribeSessionUpdated)
        .Names();
}

// Replaces the whole set: a hook left empty in the new one also drops its earlier value.
void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == "user-actions";
}

UserActions Event::GetAction() const {
    const auto& config = CurrentConfig();
    return config ? ActionFromText(config->SubType) : UserActions::None;
}

// Needs a held entry even though the text comes from the table, so without one the enum overloads
// of the send methods pass on an empty action.
std::optional<std::string> Event::ConvertToActionString(UserActions action) const {
    if (!CurrentConfig() || action == UserActions::None) {
        return std::nullopt;
    }
    return std::string(ActionText(action));
}

std::optional<std::string> Event::LotteryResultString() const {
    const auto settings = ParseSettingsData();
    const auto outcome = settings.Find("outcome");
    // An outcome that is missing or isn't a string counts as no result.
    if (!outcome || !outcome->IsString()) {
        return std::nullopt;
    }
    return outcome->AsString();
}

// Comparing an empty optional with a text is false, so a missing outcome falls through to None, as
// does any unknown text.
LotteryResults Event::LotteryResult() const {
    const auto text = LotteryResultString();
    if (text == "lose") {
        return LotteryResults::Lose;
    }
    if (text == "win") {
        return LotteryResults::Win;
    }
    return LotteryResults::None;
}

void Event::SendStatusRequest(UserActions action, ActionCallback callback) {
    SendStatusRequest(ConvertToActionString(action).value_or(""), std::move(callback));
}

void Event::SendStatusRequest(const std::string& action, ActionCallback callback) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<Network::StatusRequest>(action)->Request(
        [self, callback = std::move(callback)](const auto& response) {
            auto* event = self.Get();
            // An answer without Data changes nothing: the previous answer stays and the callback
            // is not called.
            if (!event || !response || !response->Data) {
                return;
            }
            event->_actionResponse = response->Data;
            event->SetDirty();
            if (callback) {
                // The answer is stored before the callback runs, so GetActionResponse already
                // returns it there. The callback gets a reference to the member, which a later
                // answer overwrites; copy what must last.
                callback(*event->_actionResponse);
            }
        });
}

void Event::SendPerformRequest(UserActions action, std::int32_t rewardGroupId,
                               ActionCallback callback, std::function<void()> failCallback) {
    SendPerformRequest(ConvertToActionString(action).value_or(""), rewardGroupId,
                       std::move(callback), std::move(failCallback));
}

void Event::SendPerformRequest(const std::string& action, std::int32_t rewardGroupId,
                               ActionCallback callback, std::function<void()> failCallback) {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<Network::PerformRequest>(action, rewardGroupId)
        ->Request(
            [self, callback = std::move(callback)](const auto& response) {
                auto* event = self.Get();
                if (!event || !response) {
                    return;
                }
                // Unlike a status answer, one without Data still counts: an empty ActionResponse
                // is stored, so the callback has a value to read and the teasers are reloaded.
                event->_actionResponse = response->Data ? *response->Data : ActionResponse{};
                event->ReloadTeasers();
                event->SetDirty();
                if (callback) {
                    callback(*event->_actionResponse);
                }
            },
            [self, failCallback = std::move(failCallback)](const auto&) {
                // A failure leaves the stored answer as it was and is passed on only while the
                // event exists.
                if (self.Get() && failCallback) {
                    failCallback();
                }
            });
}

void Event::ReloadTeasers() {
    const platform::engine::Ref<Event> self(this);
    // Dropping the old subscription first means that two performs in a row leave one handler, not
    // two.
    _sessionUpdated.Reset();
    // Subscribes before asking for the reload, so that the update it brings can't arrive unheard.
    if (const auto& subscribe = Installed().subscribeSessionUpdated) {
        _sessionUpdated = subscribe([self] {
            if (auto* event = self.Get()) {
                event->RefreshSession();
            }
        });
    }
    if (const auto& reload = Installed().reloadSession) {
        reload(true);
    }
}

void Event::RefreshSession() {
    // Ends the subscription on its first update, so later session updates don't rebuild the teaser
    // again.
    _sessionUpdated.Reset();
    RefreshTeaser();
}

void Event::OpenMainScene(const std::string&) {
    if (GetAction() == UserActions::Xmas23) {
        HandleXmasLotteryMainScene();
    }
}

void Event::HandleXmasLotteryMainScene() {
    const platform::engine::Ref<Event> self(this);
    // The scene opens from the callback, so a failed call or an answer without Data opens nothing.
    // The answer itself is ignored; the outcome is read from the settings once it arrives.
    SendStatusRequest(UserActions::Xmas23, [self](const ActionResponse&) {
        auto* event = self.Get();
        if (!event) {
            return;
        }
        switch (event->LotteryResult()) {
            case LotteryResults::Lose:
                event->OpenLoseScene();
                break;
            case LotteryResults::Win:
                event->OpenWinScene();
                break;
            case LotteryResults::None:
                // Logs the raw text, because the enum has already reduced every unknown outcome to
                // None.
                Log::Warning("Unknown LotteryResult: " + event->LotteryResultString().value_or(""),
                             LogChannelName);
                break;
        }
    });
}

// Checks the outcome again because this method is public and can be called without the status
// call; with a "win" outcome it does nothing.
void Event::OpenLoseScene() {
    if (LotteryResult() == LotteryResults::Lose) {
        ShowOverlay(LoseSceneAddress);
    }
}

void Event::OpenWinScene() {
    if (LotteryResult() == LotteryResults::Win) {
        ShowOverlay(WinSceneAddress);
    }
}

void Event::ShowOverlay(std::string_view address) {
    // An installed hook takes precedence over the scene manager. With neither present, no scene is
    // shown.
    if (const auto& show = Installed().showOverlayScene) {
        show(std::string(address));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address));
    }
}

}  // namespace features::bonuses::UserActions
