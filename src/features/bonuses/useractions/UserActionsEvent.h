#pragma once
// UserActions::Event ("user-actions"): the backend's one-off player actions, one live at a time
// by the event's sub-type (namespace features::bonuses::UserActions; log channel
// "useractions").
//
//   auto* actions = UserActions::Event::Instance();
//   actions->SendStatusRequest(UserActions::Xmas23, [](const ActionResponse& r) { ... });
//   actions->SendPerformRequest(UserActions::Xmas23, 2, onDone, onFailed);
//
// The Christmas action runs the lottery's draw from OpenMainScene: a status call, then the
// lose or win scene by the outcome of the event's settings ({"outcome": "lose"|"win"}); the
// answer only has to arrive. A perform answer subscribes one teaser rebuild to the next session
// update (replacing an earlier one) and forces a heartbeat.
//
// State:
// - the held event entry (BaseEvent), from which the action and the outcome are read;
// - ActionResponse: the data of the last status or perform answer.
//
// Rules: main thread only. Answers after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/bonuses/useractions/UserActionsData.h"
#include "platform/engine/Event.h"

namespace features::bonuses::UserActions {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view WinSceneAddress = "xmaslottery/scenes/winscene";
    static constexpr std::string_view LoseSceneAddress = "xmaslottery/scenes/losescene";

    using ActionCallback = std::function<void(const ActionResponse&)>;

    // What the event reaches of the app; each hook's empty default is noted.
    struct Services {
        // Session::Reload(force). Empty: nothing.
        std::function<void(bool force)> reloadSession;
        // Session::SessionUpdated, for one handler. Empty: nothing is subscribed.
        std::function<platform::engine::Subscription(std::function<void()> handler)>
            subscribeSessionUpdated;
        // ScenesManager::ShowOverlayScene. Empty: the running scene manager's.
        std::function<void(const std::string& address)> showOverlayScene;

        // "UserActionsServices.<member>" of every empty member that has no default.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    bool IsEvent(const Config& config) const override;

    UserActions GetAction() const;
    // The kind's text; none without an entry or for None.
    std::optional<std::string> ConvertToActionString(UserActions action) const;
    std::optional<std::string> LotteryResultString() const;
    LotteryResults LotteryResult() const;
    const std::optional<ActionResponse>& GetActionResponse() const { return _actionResponse; }

    void SendStatusRequest(UserActions action, ActionCallback callback);
    void SendStatusRequest(const std::string& action, ActionCallback callback);
    void SendPerformRequest(UserActions action, std::int32_t rewardGroupId, ActionCallback callback,
                            std::function<void()> failCallback);
    void SendPerformRequest(const std::string& action, std::int32_t rewardGroupId,
                            ActionCallback callback, std::function<void()> failCallback);
    void ReloadTeasers();

    // The Christmas action's draw; nothing for any other action.
    void OpenMainScene(const std::string& parameter) override;
    void OpenScene() { OpenMainScene({}); }
    void OpenLoseScene();
    void OpenWinScene();

protected:
    platform::engine::Task<void> InitializeAsync() override { co_return; }

private:
    void HandleXmasLotteryMainScene();
    void RefreshSession();
    void ShowOverlay(std::string_view address);

    std::optional<ActionResponse> _actionResponse;
    platform::engine::Subscription _sessionUpdated;
};

}  // namespace features::bonuses::UserActions
