#pragma once
// SlotRace::Event: the live competition "competitions2" / "SLOT-RACE" (namespace
// features::competitions::SlotRace). Each activation makes a new competition service from the
// configuration's "socket" (or "socket_dev") and asks "competitions2/initial"; a visible answer
// fills the flag ladder and registers the teasers. The game teaser connects the service.
//
//   auto* event = SlotRace::Event::Instance();
//   event->RewardsUpdated.Subscribe([](const auto& ladder, std::int64_t flags) { ... });
//   event->RequestLevelRewards([](const auto& ladder) { ... });   // "competitions2/initial"
//   event->CollectLevelReward(2);          // books level 2; the answer's ladder replaces it
//
// Flags are the inventory's available item "slot-race", read on every call. The ladder is
// kept in the backend's order; an answer without "Config" or with no "Rewards" leaves it as it
// was (one warning). RewardsUpdated follows every ladder answer and every "slot-race" item the
// inventory adds.
//
// Rules: main thread only. Answers that arrive after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionEvent.h"
#include "features/competitions/shared/CompetitionLogChannels.h"
#include "features/competitions/shared/InitDataRequest.h"
#include "platform/engine/Event.h"

namespace features::competitions::SlotRace {

class Event : public Competition2Shared::CompetitionEvent<Event> {
public:
    using LevelReward = Endpoints::InitDataResponse::LevelReward;
    using Ladder = std::vector<LevelReward>;
    using LadderCallback = std::function<void(const Ladder&)>;

    static constexpr std::string_view LogTag = SlotRaceLogChannel;
    static constexpr std::string_view EventType = "competitions2";
    static constexpr std::string_view SubType = "SLOT-RACE";
    static constexpr std::string_view FlagItem = "slot-race";

    static constexpr std::string_view FeatureTeaserAddress = "slotrace/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserAddress = "slotrace/teaser/EventBar Teaser";
    static constexpr std::string_view GameTeaserAddress = "slotrace/teaser/GameViewTeaser";
    static constexpr std::string_view BigTeaserAddress = "slotrace/teaser/Big Teaser";
    static constexpr std::string_view TabTeaserAddress = "slotrace/teaser/Slotrace Tab";
    static constexpr std::string_view LobbyTeaserAddress = "slotrace/teaser/lobby teaser";
    static constexpr std::string_view FlagBonusAddress = "slotrace/Flag Bonus";
    static constexpr std::string_view HelpAddress = "slotrace/Help";
    static constexpr double RefreshDelay = 0.5;

    // What the event reaches of the app.
    struct Services {
        // Session::Reload(force). Empty: nothing.
        std::function<void(bool force)> reloadSession;

        // "SlotRaceServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // The ladder and the flag count, whenever either changes.
    platform::engine::Event<const Ladder&, std::int64_t> RewardsUpdated;
    // What the game teaser shows, for the player view: each status view shown ("qualify",
    // "countdown 5 s" ...) and the user's place among the racers with the lap.
    platform::engine::Event<const std::string&> ViewShown;
    platform::engine::Event<int, int, int> RacePositionChanged;

    // --- State (and the base's Service())
    const std::string& Theme() const { return _theme; }
    const Ladder& Rewards() const { return _levelRewards; }
    std::int64_t FlagCount() const { return GetFlagCountFromInventory(); }
    static std::int64_t GetFlagCountFromInventory();

    // --- Teasers (the big, tab, game and feature teasers are the base's)
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;

    // --- The ladder
    void SetLevelRewards(std::span<const LevelReward> rewards);
    // The ladder of an answer, unless it has none (a warning then).
    void TakeLadder(const Endpoints::InitDataResponse& response);
    // "competitions2/initial" again; onComplete runs with the ladder held after a success.
    void RequestLevelRewards(LadderCallback onComplete = {});
    void CollectLevelReward(std::int32_t level);
    // Closes the feature bar and starts the last played game with the event's game teaser.
    void PlayLastGame();
    // RequestLevelRewards after RefreshDelay, then the session reload.
    void RefreshAfterCollect();
    void OnItemAdded(std::string_view itemType);

    // The answer of the activation's initial data request (public for the tests).
    void OnInitialData(const Endpoints::InitDataResponse& response);

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    void OnDestroy() override;

private:
    void RaiseRewardsUpdated();

    std::string _theme;
    Ladder _levelRewards;
    platform::engine::Subscription _itemAdded;
};

}  // namespace features::competitions::SlotRace
