#pragma once
// MyRudevavLeague::Event: the leaderboard of the personal rudevav, a timed event of the
// heartbeat type "personal-rudevavs-leaderboard" (namespace features::leagues::MyRudevavLeague).
// Players collect points in rounds; milestone goals pay when the points reach them, the best
// places of a round win a round reward.
//
//   auto* league = MyRudevavLeague::Event::Instance();
//   league->Updated.Subscribe([](Event& e) { listing.UpdateLeaderBoard(*e.BookingGoals(),
//   e.Users()); });
//
// Activation subscribes to the main socket's messages and loads "league2/leaderboard/user/get"
// (Refresh). An answer replaces the goals (highest level first), the round end, the users (their
// avatar data into the avatar cache) and, with a round reward, collects the older round wins
// (one per uncollected "league2-leaderboard-reward" item but the last, 0.5 s apart) and queues
// "myrudevavleague/scenes/RoundWin". Admins never reach the levels.
//
// Messages of type "league2" ({"payload": {"event", ...}}), only after the first answer:
// "leaderboard-goal-increased" copies the pushed goal's progress and state into the goal of its
// level and takes the users (once the avatar cache has them all); "leaderboard-round-reward"
// opens the round-win popup at once; it, "leaderboard-goal-achieved" and
// "leaderboard-user-reward-open" refresh a second later; every message marks the event dirty.
// A payload that is no object is ignored with a log line; a goal or reward that cannot be read
// is skipped with a warning.
//
// TryBookMilestoneReward books the highest "collectable" goal while a milestone reward is open:
// marks it "finished", sends the collect and opens "myrudevavleague/scenes/Goal Win".
//
// Rules: main thread only. Answers, timers and messages after the event is gone do nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/leagues/myrudevavleague/LeaderboardResponses.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::network {
class CasinoSocket;
}
namespace foundation::json {
class Value;
}

namespace features::leagues::MyRudevavLeague {

class Event : public core::feature::BaseEvent<Event> {
public:
    using BookingGoal = UserGetResponse::BookingGoal;
    using User = UserGetResponse::User;
    using RoundReward = UserGetResponse::RoundReward;

    static constexpr std::string_view EventType = "personal-rudevavs-leaderboard";
    static constexpr std::string_view MessageType = "league2";
    static constexpr std::string_view RoundRewardItem = "league2-leaderboard-reward";
    static constexpr std::string_view RewardOpen = "reward-open";
    static constexpr std::string_view BarTeaserAddress = "myrudevavleague/Teaser/Bar Teaser";
    static constexpr std::string_view TabTeaserAddress =
        "myrudevavleague/Teaser/MyRudevavLeague Tab Teaser";
    static constexpr std::string_view GameTeaserAddress =
        "myrudevavleague/Teaser/MyRudevavLeague Game Teaser";
    static constexpr std::string_view FeatureTeaserAddress =
        "myrudevavleague/Teaser/Feature Teaser";
    static constexpr std::string_view InfoAddress = "myrudevavleague/scenes/Info";
    static constexpr std::string_view RoundWinAddress = "myrudevavleague/scenes/RoundWin";
    static constexpr std::string_view GoalWinAddress = "myrudevavleague/scenes/Goal Win";
    static constexpr int AdminLevel = 9999999;

    // What the event reaches of the app; each hook's empty default is noted.
    struct Services {
        // App::Socket, installed by the registration. Empty: no messages.
        std::function<core::network::CasinoSocket*()> socket;
        // Data::UserData::IsAdmin. Empty: the running data manager's user (false without one).
        std::function<bool()> isAdmin;
        // App::UserId. Empty: the running data manager's user id.
        std::function<std::string()> userId;
        // The available inventory items of RoundRewardItem. Empty: the running user's.
        std::function<int()> roundRewardItems;
        // ScenesManager::ShowPopupScene, QueuePopupScene and ShowOverlayScene. Empty: the
        // running scene manager's.
        std::function<void(const std::string&, foundation::SceneParameter)> showPopupScene;
        std::function<void(const std::string&, foundation::SceneParameter)> queuePopupScene;
        std::function<void(const std::string&)> showOverlayScene;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- State
    // Highest level first; none before the first answer.
    const std::optional<std::vector<BookingGoal>>& BookingGoals() const { return _bookingGoals; }
    const std::vector<User>& Users() const { return _users; }
    const std::optional<UserGetResponse::Root>& Data() const { return _data; }
    bool HasOpenGoalReward() const;
    // The round end minus the server time; zero without a round end, negative once passed.
    std::chrono::seconds RoundDuration() const;
    static std::string SomeoneString();
    static std::string UserId();

    // --- Loading and messages
    void Refresh();
    void OnRequestData(const UserGetResponse& answer);
    void SocketOnMessageReceived(const foundation::json::Value& message);
    void UpdateUser(std::vector<User> users);
    platform::engine::Task<void> CollectRoutine(RoundReward reward, int count);

    // --- Rewards
    void TryBookMilestoneReward();
    void CollectRoundWin();

    // --- Teasers and levels
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    int ActivateLevel() const override;
    int UnlockLevel() const override;

    static void ShowPopup(const std::string& address, foundation::SceneParameter parameter = {});
    static void QueuePopup(const std::string& address, foundation::SceneParameter parameter = {});
    static void ShowOverlay(const std::string& address);

protected:
    bool HasUserNotification() const override;
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    void RefreshLater();

    std::optional<std::vector<BookingGoal>> _bookingGoals;
    std::vector<User> _users;
    std::optional<std::chrono::local_seconds> _roundEnd;
    std::optional<UserGetResponse::Root> _data;
    platform::engine::Subscription _messages;
};

}  // namespace features::leagues::MyRudevavLeague
