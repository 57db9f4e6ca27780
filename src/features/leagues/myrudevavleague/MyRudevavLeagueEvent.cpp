/*
 * Keeps the client's copy of the personal leaderboard and drives its popups. Activate subscribes
 * to the socket and then calls Refresh, whose answer lands in OnRequestData and fills the goals,
 * the round end and the raw data. User rows take a detour through UpdateUser and the avatar cache
 * before they show. Until the first answer has filled the goals, pushed messages are dropped;
 * afterwards they patch single goals or trigger another Refresh. Every route to the app, such as
 * the socket, popups or admin state, first asks the shared installed hooks and then falls back to
 * the running managers.
 */
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/data/InventoryData.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevavleague/LeaderboardRequests.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::leagues::MyRudevavLeague {

namespace {

using foundation::Log;
using foundation::json::Value;
constexpr std::string_view LogTag = LogChannelName;

// One set of hooks shared by all of the event's static and member functions; it is built empty on
// first use, so reading it before SetServices is valid and leads to the fallbacks.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// Null while no data manager runs, so callers test the pointer before reading from it.
const core::data::Data::UserData* RunningUser() {
    const auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

std::chrono::local_seconds ServerNow() {
    return core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
}

core::network::CasinoSocket* Socket() {
    const auto& socket = Installed().socket;
    return socket ? socket() : nullptr;
}

int RoundRewardItems() {
    if (const auto& items = Installed().roundRewardItems) {
        return items();
    }
    // Without a hook this counts matching inventory entries, one per list element, and skips null
    // ones. It gives 0 when there is no running user.
    const auto* user = RunningUser();
    if (!user) {
        return 0;
    }
    const auto& available = user->Inventory().Available();
    return static_cast<int>(std::count_if(available.begin(), available.end(), [](const auto& item) {
        return item && item->Type == Event::RoundRewardItem;
    }));
}

// The member of the payload read as T; none (with a warning) when it cannot be read.
template <class T>
std::optional<T> ReadMember(const Value& payload, const char* key) {
    // Only a missing or non-object member ends in the warning here. An exception from reading the
    // object's fields passes through to the caller, which has to catch it.
    const auto value = payload.Find(key);
    if (!value || !value->IsObject()) {
        Log::Warning(std::string("League message without an object \"") + key + "\"", LogTag);
        return std::nullopt;
    }
    return foundation::json::Read<T>(*value, key);
}

}  // namespace

// The result points into the caller's vector, so it is valid only while that vector lives and is
// not reallocated. Null means no reward has the type, which includes an empty list.
const core::data::SerializedReward* FirstOfType(
    const std::vector<core::data::SerializedReward>& rewards, std::string_view type) {
    const auto it = std::find_if(rewards.begin(), rewards.end(),
                                 [type](const auto& reward) { return reward.Type == type; });
    return it == rewards.end() ? nullptr : &*it;
}

const core::data::SerializedReward* FirstNotOfType(
    const std::vector<core::data::SerializedReward>& rewards, std::string_view type) {
    const auto it = std::find_if(rewards.begin(), rewards.end(),
                                 [type](const auto& reward) { return reward.Type != type; });
    return it == rewards.end() ? nullptr : &*it;
}

const core::data::SerializedReward* UserGetResponse::BookingGoal::RewardOfType(
    std::string_view type) const {
    return FirstOfType(Rewards, type);
}

void Event::SetServices(Services services) {
    // Replaces the whole set, so a hook left empty in the new one goes back to its fallback even
    // if it was installed before.
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

bool Event::HasOpenGoalReward() const {
    return _data && _data->UserRewardStatus == RewardOpen;
}

std::chrono::seconds Event::RoundDuration() const {
    if (!_roundEnd) {
        return std::chrono::seconds(0);
    }
    // The remaining time is worked out on each call from the stored end. With an end of 13:00:00
    // and a server time of 12:10:00 it gives 3000 seconds.
    return std::chrono::duration_cast<std::chrono::seconds>(*_roundEnd - ServerNow());
}

std::string Event::SomeoneString() {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText("clubs.someone") : std::string("clubs.someone");
}

std::string Event::UserId() {
    if (const auto& id = Installed().userId) {
        return id();
    }
    const auto* user = RunningUser();
    return user ? user->Id() : std::string();
}

void Event::ShowPopup(const std::string& address, foundation::SceneParameter parameter) {
    // An installed hook takes the call entirely; the scene manager is asked only without one, and
    // with neither the popup is dropped silently. QueuePopup and ShowOverlay choose in the same
    // way.
    if (const auto& hook = Installed().showPopupScene) {
        hook(address, std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address, std::move(parameter));
    }
}

void Event::QueuePopup(const std::string& address, foundation::SceneParameter parameter) {
    if (const auto& hook = Installed().queuePopupScene) {
        hook(address, std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueuePopupScene(address, std::move(parameter));
    }
}

void Event::ShowOverlay(const std::string& address) {
    if (const auto& hook = Installed().showOverlayScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address);
    }
}

void Event::Refresh() {
    // The request can outlive the event, so the callback holds a Ref and looks the event up again
    // instead of capturing this. A null answer leaves the present state as it was.
    const platform::engine::Ref<Event> self(this);
    std::make_shared<UserGetRequest>()->Request(
        [self](const std::shared_ptr<UserGetResponse>& answer) {
            if (auto* event = self.Get(); event && answer) {
                event->OnRequestData(*answer);
            }
        });
}

void Event::RefreshLater() {
    const platform::engine::Ref<Event> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* event = self.Get()) {
                event->Refresh();
            }
        },
        1.0);
}

void Event::OnRequestData(const UserGetResponse& answer) {
    if (!answer.Data) {
        return;
    }
    // The goals are sorted in a copy, so _data keeps the order of the answer. Levels 1, 3, 2
    // become 3, 2, 1, and TryBookMilestoneReward relies on this order to find the highest goal
    // first.
    auto goals = answer.Data->BookingGoals;
    std::stable_sort(goals.begin(), goals.end(),
                     [](const auto& a, const auto& b) { return a.Level > b.Level; });
    _bookingGoals = std::move(goals);
    // The answer gives the seconds left, which are turned into a fixed point in server time: 3600
    // received at 12:00:00 is stored as 13:00:00.
    _roundEnd = ServerNow() + std::chrono::seconds(answer.Data->RoundEnd);
    _data = answer.Data;
    for (const auto& user : _data->Users) {
        if (user.AvatarData) {
            core::data::AvatarDataCache::AddOrReplace(
                user.Id, std::make_shared<core::data::Avatar::AvatarData>(*user.AvatarData));
        }
    }
    // Passes a copy of the rows; Users() goes on returning the former list until the avatar load
    // calls back.
    UpdateUser(_data->Users);
    if (_data->RoundReward) {
        CollectRoutine(*_data->RoundReward, RoundRewardItems()).Forget(LogTag);
    }
    SetDirty();
}

// Collects the ids in a set, so a user listed twice is asked for once. Rows and avatars are
// published together in the callback, and a user without a cached avatar keeps whatever the row
// already carried.
void Event::UpdateUser(std::vector<User> users) {
    std::set<std::string> ids;
    for (const auto& user : users) {
        ids.insert(user.Id);
    }
    const platform::engine::Ref<Event> self(this);
    core::data::AvatarDataCache::Load(
        std::move(ids), [self, users = std::move(users)](
                            const core::data::AvatarDataCache::AvatarMap& avatars) mutable {
            auto* event = self.Get();
            if (!event) {
                return;
            }
            for (auto& user : users) {
                if (const auto it = avatars.find(user.Id); it != avatars.end() && it->second) {
                    user.AvatarData = *it->second;
                }
            }
            event->_users = std::move(users);
            event->SetDirty();
        });
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
platform::engine::Task<void> Event::CollectRoutine(RoundReward reward, int count) {
    const platform::engine::Ref<Event> self(this);
    // Starting at 1 leaves one item uncollected for the popup queued below. A count of 3 sends two
    // requests, while 0 or 1 sends none and queues the popup without a delay.
    for (int i = 1; i < count; ++i) {
        std::make_shared<RewardCollectRequest>()->ForceRequest();
        Log::Print("Collecting old round win " + std::to_string(i) + "/" + std::to_string(count),
                   LogTag);
        co_await platform::engine::Delay(0.5);
        // The event may have been destroyed during the wait, so this test must come before any
        // further use of its members.
        if (!self) {
            co_return;
        }
    }
    Log::Print("Show Round won: " + std::to_string(reward.Rank), LogTag);
    QueuePopup(std::string(RoundWinAddress), foundation::SceneParameter("roundReward", reward));
    SetDirty();
}

void Event::SocketOnMessageReceived(const Value& message) {
    // This check also protects the dereference of _bookingGoals in the goal branch below.
    if (!message.IsObject() || !_bookingGoals) {
        return;
    }
    const auto type = message.Find("type");
    if (!type || !type->IsString() || type->AsString() != MessageType) {
        return;
    }
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        Log::Print("League message without an object payload ignored", LogTag);
        return;
    }
    const auto event = payload->Find("event");
    const std::string name = event && event->IsString() ? event->AsString() : std::string();
    // A value that fails to read must not escape into the socket's dispatch. Since the catch ends
    // before the refresh check, a round reward that could not be read still leads to a new
    // request.
    try {
        if (name == "leaderboard-goal-increased") {
            if (const auto pushed = ReadMember<BookingGoal>(*payload, "bookingGoal")) {
                // Only goals already held are updated; a pushed level that matches none of them
                // adds nothing. Level is not touched, so the descending order survives.
                for (auto& goal : *_bookingGoals) {
                    if (goal.Level == pushed->Level) {
                        goal.Progress = pushed->Progress;
                        goal.State = pushed->State;
                    }
                }
            }
            const auto users = payload->Find("users");
            if (users && users->IsArray()) {
                UpdateUser(foundation::json::Read<std::vector<User>>(*users, "users"));
            }
        } else if (name == "leaderboard-round-reward") {
            if (const auto reward = ReadMember<RoundReward>(*payload, "roundReward")) {
                Log::Print("Round won: " + std::to_string(reward->Rank), LogTag);
                ShowPopup(std::string(RoundWinAddress),
                          foundation::SceneParameter("roundReward", *reward));
            }
        }
    } catch (const std::exception& e) {
        Log::Warning("League message \"" + name + "\" could not be read: " + e.what(), LogTag);
    }
    if (name == "leaderboard-round-reward" || name == "leaderboard-goal-achieved" ||
        name == "leaderboard-user-reward-open") {
        RefreshLater();
    }
    SetDirty();
}

void Event::TryBookMilestoneReward() {
    if (!HasOpenGoalReward() || !_bookingGoals) {
        return;
    }
    // Takes the first match in descending order. With levels 3 and 2 both collectable, this call
    // books 3 and a later one can book 2.
    const auto goal = std::find_if(_bookingGoals->begin(), _bookingGoals->end(), [](const auto& g) {
        return g.State == BookingGoal::Collectable;
    });
    if (goal == _bookingGoals->end()) {
        return;
    }
    // Marked before the request and the popup, so a repeated call cannot pick the same goal again
    // and the popup is given the finished state.
    goal->State = std::string(BookingGoal::Finished);
    std::make_shared<MilestoneCollectRequest>()->Request();
    ShowPopup(std::string(GoalWinAddress), foundation::SceneParameter("bookingGoal", *goal));
    SetDirty();
}

void Event::CollectRoundWin() {
    const platform::engine::Ref<Event> self(this);
    // The answer's content is ignored; its arrival alone triggers the refresh that brings in the
    // state after collecting.
    std::make_shared<RewardCollectRequest>()->Request([self](const auto&) {
        if (auto* event = self.Get()) {
            event->Refresh();
        }
    });
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    // The tab and game teasers exist only once the event is unlocked, whereas the bar and feature
    // teasers are built without this check.
    if (!IsUnlocked()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    if (!IsUnlocked()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

int Event::ActivateLevel() const {
    const auto& admin = Installed().isAdmin;
    const auto* user = RunningUser();
    // An installed hook decides alone, even when it says false for a user who is an admin; the
    // user is consulted only without a hook. UnlockLevel follows the same rule.
    const bool isAdmin = admin ? admin() : user && user->IsAdmin();
    return isAdmin ? AdminLevel : BaseEvent<Event>::ActivateLevel();
}

int Event::UnlockLevel() const {
    const auto& admin = Installed().isAdmin;
    const auto* user = RunningUser();
    const bool isAdmin = admin ? admin() : user && user->IsAdmin();
    return isAdmin ? AdminLevel : BaseEvent<Event>::UnlockLevel();
}

bool Event::HasUserNotification() const {
    if (!_bookingGoals) {
        return false;
    }
    // A collectable goal is enough here, while TryBookMilestoneReward also needs the open reward
    // status. A pushed goal can therefore raise the notification before the next answer allows
    // booking.
    return HasOpenGoalReward() ||
           std::any_of(_bookingGoals->begin(), _bookingGoals->end(),
                       [](const auto& goal) { return goal.State == BookingGoal::Collectable; });
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

void Event::Activate(bool addTeaserable) {
    if (!IsActive()) {
        return;
    }
    BaseEvent<Event>::Activate(addTeaserable);
    // Subscribed before the refresh; messages arriving ahead of its answer are ignored because no
    // goals are held yet. Without a socket the event still loads, but receives no pushes.
    if (auto* socket = Socket()) {
        const platform::engine::Ref<Event> self(this);
        _messages = socket->MessageReceived.SubscribeScoped([self](const Value& message) {
            if (auto* event = self.Get()) {
                event->SocketOnMessageReceived(message);
            }
        });
    }
    Refresh();
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    // Ends the message subscription only. Goals, users and the round end stay readable until
    // another answer replaces them.
    _messages.Reset();
}

void Event::OnDestroy() {
    _messages.Reset();
    BaseEvent<Event>::OnDestroy();
}

}  // namespace features::leagues::MyRudevavLeague
