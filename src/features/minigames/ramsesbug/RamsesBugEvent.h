#pragma once
// RamsesBug::Event ("the-wall"): the ball-drop wall event (namespace
// features::minigames::RamsesBug; log channel "ramsesbug"). The backend counts the bugs a
// player earns on the slots and computes every drop; the event keeps the state the scene and
// the teasers show.
//
//   Activate    no teasers yet; listens to "suite_user_theWall"; sends "thewall/data"; then
//               the teasers (Game, Tab, Big, Feature, Bar), whether the load worked or not
//   push        a "ramses-bug" payload is applied like the data answer; a clamped count that
//               rose shows the toast BugsCollectedNotification
//
// Risk maths, from the chip balance W at every read (W of 0 or less gives steps, percentages
// and wins of 0, never a division by 0):
//   steps       W x (0.1f, 0.2f, 0.3f, 0.4f as doubles, 0.5), rounded half to even
//   percentage  bet / W as a float, times 100 in float, rounded half to even
//   maximum win v = bet x percentage; g = round(10^(floor(log10 v) + 1) x 0.025), at least 1;
//               g x round(v / g) (0 for v of 0 or less)
//
// State: the last applied Data (bugs, progress, prizes, the four limits), the risk prizes of
// the chosen bet and the risk step 0..4. Nothing is persisted.
//
// Rules: main thread only. The push listener stays after a deactivation; Updated is raised at
// most once per frame after any change.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/minigames/ramsesbug/RamsesBugData.h"

namespace foundation::json {
class Value;
}
namespace core::scenes {
class NotificationBase;
}

namespace features::minigames::RamsesBug {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EventTypeName = "the-wall";
    static constexpr std::string_view PushKey = "suite_user_theWall";
    static constexpr std::string_view PayloadType = "ramses-bug";
    static constexpr std::string_view GameSceneAddress = "ramsesbug/scenes/RamsesBug";
    static constexpr std::string_view HelpSceneAddress = "ramsesbug/scenes/HelpLayer";
    static constexpr std::string_view GameTeaserAddress = "ramsesbug/prefabs/GameView Teaser";
    static constexpr std::string_view TabTeaserAddress = "ramsesbug/teaser/Tab Teaser";
    static constexpr std::string_view BigTeaserAddress = "ramsesbug/teaser/Big Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "ramsesbug/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserAddress = "ramsesbug/teaser/EventBar Teaser";
    static constexpr int MaxCollected = 3;
    static constexpr std::int64_t MinWalletSize = 100000;
    static constexpr int RiskBetStepsTotal = 5;

    struct Services {
        // Notification::ShowNotification. Empty: the running toast service's.
        std::function<void(std::shared_ptr<core::scenes::NotificationBase>)> showNotification;
    };
    static void SetServices(Services services);

    bool IsEvent(const Config& config) const override;

    // --- State
    void SetData(const Data& data);
    int BugsCollected() const;
    float BugProgress() const { return _bugProgress; }
    const std::vector<std::int64_t>& Prizes() const { return _prizes; }
    const std::vector<std::int64_t>& RiskPrizes() const { return _riskPrizes; }
    void SetRiskPrizes(std::vector<std::int64_t> prizes);
    int MinBugs() const { return _minBugs; }
    int MaxBugs() const { return _maxBugs; }
    int MinRiskBugs() const { return _minRiskBugs; }
    int MaxRiskBugs() const { return _maxRiskBugs; }
    bool EnoughBugsCollected() const;
    int BugsMissing() const { return _minBugs - BugsCollected(); }

    // --- Risk bet (see the header note)
    int RiskBetStep() const { return _riskBetStep; }
    void SetRiskBetStep(int step);
    std::array<std::int64_t, RiskBetStepsTotal> RiskBetSteps() const;
    std::int64_t RiskBetAmount() const;
    int BetStepFromBetAmount(std::int64_t betAmount) const;
    std::int64_t MaxWinAmountFromBetAmount(std::int64_t betAmount) const;
    static std::array<std::int64_t, RiskBetStepsTotal> RiskBetStepsFor(std::int64_t wallet);
    static int BetStepFor(std::int64_t betAmount, std::int64_t wallet);
    static std::int64_t MaxWinFor(std::int64_t betAmount, std::int64_t wallet);
    static std::int64_t WalletChips();

    // --- Push and scenes
    void ParseMessage(const foundation::json::Value& message);
    void OpenGameScene();
    void OpenHelpPopup();

protected:
    void Activate(bool addTeaserable) override;
    bool HasUserNotification() const override { return EnoughBugsCollected(); }
    platform::engine::Task<void> InitializeAsync() override { co_return; }
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetBigTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;

private:
    int _bugsCollected = 0;
    float _bugProgress = 0;
    std::vector<std::int64_t> _prizes;
    std::vector<std::int64_t> _riskPrizes;
    int _riskBetStep = 0;
    int _minBugs = 0;
    int _maxBugs = 0;
    int _minRiskBugs = 0;
    int _maxRiskBugs = 0;
};

}  // namespace features::minigames::RamsesBug
