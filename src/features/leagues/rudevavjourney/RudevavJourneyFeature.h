#pragma once
// RudevavJourney::Feature: the journey, a map of slot-game nodes with tasks whose stars open
// further nodes and at last the treasure (namespace features::leagues::RudevavJourney; log
// channel "RudevavJourney").
//
//   auto* journey = RudevavJourney::Feature::Instance();
//   journey->Updated.Subscribe([](Feature& f) { ... });   // once per frame after a status
//   journey->OpenJourneyMap();                            // the selection or the running map
//
// Start-up: listens to "_user_journey3" (RudevavJourneyParser; each achieved task refreshes
// the status) and loads "journey3/journey/get-v2". Every status answer replaces the whole
// state (SetStatusData) and restarts the countdown, which refreshes once when the journey's
// end passes; an end already past starts none.
//
// State: Status reads Collectable once every star of the map is collected (unless Finished).
// LatestGameTask is the game of the highest running game node with unearned stars, else of the
// highest game node; a map without game nodes has none (an error line, nothing is played).
// FinalNode is the first "reward-final" node; without one CollectFinalReward logs and sends
// nothing.
//
// Teasers: the feature and bar teasers always, the game teaser once unlocked, the tab teaser
// once unlocked and while a journey is Running or Collectable; no rotation teaser.
//
// Purchases. PurchaseMap books a cart ("/journey3/map-selector/buy") and buys the map's price
// point through the payment manager; the next store success of any product counts as the
// map's (refresh, close the selection, play), the next failure ends it. The cart id and the
// receipt are never logged.
//
// Rules: main thread only. Answers after the feature is gone do nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/leagues/rudevavjourney/JourneyData.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/RudevavJourneyParser.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace core::data::Data {
class Game;
}
namespace platform::device {
struct StoreProduct;
}

namespace features::leagues::RudevavJourney {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using JourneyStatus = Enums::JourneyStatus;
    using GamePtr = std::shared_ptr<core::data::Data::Game>;
    using PaymentEvent = platform::engine::Event<platform::device::StoreProduct&>;

    static constexpr std::string_view SocketKey = "_user_journey3";
    static constexpr std::string_view MapSelectionAddress =
        "rudevavjourney/scenes/JourneyMapSelection";
    static constexpr std::string_view NewStartAddress =
        "rudevavjourney/scenes/RudevavJourneyNewStart";
    static constexpr std::string_view TreasureAddress =
        "rudevavjourney/scenes/RudevavJourneyTreasure";
    static constexpr std::string_view HelpAddress = "rudevavjourney/scenes/RudevavJourneyHelp";
    static constexpr std::string_view FeatureTeaserAddress = "rudevavjourney/teaser/Feature Teaser";
    static constexpr std::string_view BarTeaserAddress = "rudevavjourney/teaser/Journey Bar Teaser";
    static constexpr std::string_view TabTeaserAddress = "rudevavjourney/teaser/Tab Teaser";
    static constexpr std::string_view GameTeaserAddress =
        "rudevavjourney/teaser/JourneyGameViewTeaser";
    static constexpr std::string_view MapsListKey = "mapsList";
    static constexpr std::string_view DataKey = "data";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // ScenesManager::ShowOverlayScene (with history). Empty: the running scene manager's.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter)>
            showOverlayScene;
        // ScenesManager::ShowPopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter)>
            showPopupScene;
        // ScenesManager::CloseScene, without restoring the previous overlay. Empty: the
        // running one's.
        std::function<void(const std::string& address)> closeScene;
        // GamesManager::PlayGame of the catalogue's game of that slug, with the feature as the
        // game's "event". Empty: the running catalogue's (nothing without one).
        std::function<void(const std::string& gameSlug)> playGame;
        // UserData::TryJokerBailout: true when the jokers fall short (the bail-out opened).
        // Empty: the running user's (false without one).
        std::function<bool(std::int32_t jokersNeeded)> tryJokerBailout;
        // PaymentManager::Purchase(product, "", cart, false, false). Empty: the current one's.
        std::function<void(const std::string& productId, const std::string& cartId)> purchase;
        // PaymentManager::Success and Fail. Empty: the current manager's (none: no purchase).
        std::function<PaymentEvent*()> paymentSuccess;
        std::function<PaymentEvent*()> paymentFail;
        // The player's level. Empty: the running data manager's user (0 without one).
        std::function<int()> level;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    RudevavJourneyParser* SocketParser() { return _socketParser.get(); }

    // --- State
    JourneyStatus Status() const;
    JourneyStatus ReportedStatus() const { return _status; }
    // Empty before the first answer.
    const std::string& CurrentMap() const { return _currentMap; }
    bool HasStatus() const { return _hasStatus; }
    std::int32_t StarsTotal() const { return _starsTotal; }
    std::int32_t StarsCollected() const { return _starsCollected; }
    std::int32_t StarsCollectable() const { return _starsAchieved; }
    std::int32_t FinishTaskPrice() const { return _finishTaskPrice; }
    const std::vector<NodeData>& Nodes() const { return _nodes; }
    // The journey's end minus the server time; negative once it has passed.
    std::chrono::seconds TimeLeft() const;
    bool RewardsCollectable() const;
    const NodeData* FinalNode() const;
    // The node whose game is played next; null without a game node.
    const NodeData* LatestGameNode() const;
    GamePtr LatestGameTask() const;
    // The tasks the game teaser shows, for the player view; its progress pushes move them.
    const std::vector<TaskData>& ShownTasks() const { return _shownTasks; }
    void SetShownTasks(std::vector<TaskData> tasks) { _shownTasks = std::move(tasks); }
    void ShowTask(const TaskData& task);
    void ShowTaskProgress(std::int32_t taskId, std::int32_t progress);

    // --- Operations
    static platform::engine::Task<void> RefreshJourneyData(
        std::function<void(Feature&)> callback = {});
    void SetStatusData(const StatusResponse& response);
    void TaskAchieved(std::int32_t taskId);
    void OpenMainScene(const std::string& parameter) override;
    void OpenJourneyMap();
    void ShowMapSelection(std::optional<foundation::SceneParameter> parameter = std::nullopt);
    void ContinueJourney();
    void CloseMapSelectScene();
    platform::engine::Task<bool> ActivateMap(std::string map, std::int32_t jokerPrice);
    void PurchaseMap(const GetMapsResponse::SelectableMap* map);
    bool PurchasePending() const { return _purchaseSuccess.Active(); }
    static void CollectNode(std::int32_t node);
    void CollectFinalReward();
    // Plays LatestGameTask with the feature as its context; an error line without one.
    void PlayLatestGame();
    // Plays the game with the feature as its context (the play scene shows the game teaser).
    void PlayGame(const std::string& gameSlug);
    bool TryJokerBailout(std::int32_t jokersNeeded) const;

    static void ShowOverlay(const std::string& address,
                            std::optional<foundation::SceneParameter> parameter = std::nullopt);
    static void ShowPopup(const std::string& address,
                          std::optional<foundation::SceneParameter> parameter = std::nullopt);
    static void CloseScene(const std::string& address);

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetRotationTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    bool HasUserNotification() const override;

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    platform::engine::Routine Countdown();
    void OnPurchaseSucceeded();
    void EndPurchase();

    std::unique_ptr<RudevavJourneyParser> _socketParser;
    JourneyStatus _status = JourneyStatus::Failed;
    std::string _currentMap;
    std::int32_t _starsTotal = 0;
    std::int32_t _starsCollected = 0;
    std::int32_t _starsAchieved = 0;
    std::int32_t _finishTaskPrice = 0;
    std::vector<NodeData> _nodes;
    std::vector<TaskData> _shownTasks;
    foundation::DateTime _expireDateTime;
    bool _hasStatus = false;
    platform::engine::RoutineHandle _cancelTimer;
    platform::engine::Subscription _taskAchieved;
    platform::engine::Subscription _purchaseSuccess;
    platform::engine::Subscription _purchaseFail;
};

}  // namespace features::leagues::RudevavJourney
