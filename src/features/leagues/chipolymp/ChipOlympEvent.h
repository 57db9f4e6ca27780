#pragma once
// ChipOlymp::Event: the win-target ladder, a timed event of the heartbeat type
// "biggest-winner2" (namespace features::leagues::ChipOlymp; log channel "chipolymp"). The
// player climbs a ladder of steps, each a win to reach and a chip reward; the backend decides
// the climbs and pushes them, and pushes climb-down progress towards losing a step.
//
//   auto* ladder = ChipOlymp::Event::Instance();
//   ladder->StageUpTriggered.Subscribe([](const StageUpResponse& up) { ... });
//   ladder->SendGetLadderDataRequest([] { Show(ladder->Data()->Steps); }).Forget(tag);
//
// Pushes, listened to from the first activation on (they stay after a deactivation):
// - "suite_user_newBiggestWin2" {"payload": StageUpResponse}: becomes StageUpData and raises
//   StageUpTriggered. No payload: nothing. A payload that is no object is not handled (the
//   socket logs it).
// - "suite_user_biggest-winner-climb-down" {"payload": {"type", "climbDown"}}: no payload logs
//   the error "stage down socket response empty"; no "type" does nothing; a "type" other than
//   "progress" raises StageDownTriggered; then a "climbDown" raises StageDownProgressUpdated
//   with it (a percentage).
// Only a live game teaser turns these into popups; without one they change StageUpData only.
//
// Rules: main thread only. Answers after the event is gone do nothing.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/leagues/chipolymp/ChipOlympData.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace core::scenes {
class ScenesManager;
}

namespace features::leagues::ChipOlymp {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view EVENT_TYPE = "biggest-winner2";
    static constexpr std::string_view LevelUpLayerAddress = "chipolymp/scenes/level_up_layer";
    static constexpr std::string_view LevelDownLayerAddress = "chipolymp/scenes/level_down_layer";
    static constexpr std::string_view InfoLayerAddress = "chipolymp/scenes/info_layer";
    static constexpr std::string_view LeaderboardLayerAddress =
        "chipolymp/scenes/leaderboard_layer";
    static constexpr std::string_view OverlayAddress = "chipolymp/Scenes/ChipOlymp";
    static constexpr std::string_view TabTeaserAddress = "chipolymp/teaser/Tab Teaser";
    static constexpr std::string_view GameTeaserAddress = "chipolymp/Prefabs/GameTeaser";
    static constexpr std::string_view FeatureTeaserAddress = "chipolymp/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserAddress = "chipolymp/teaser/EventBar Teaser";
    static constexpr std::string_view StageUpKey = "suite_user_newBiggestWin2";
    static constexpr std::string_view ClimbDownKey = "suite_user_biggest-winner-climb-down";

    // What the event opens and closes; an empty member uses the running ScenesManager.
    struct Services {
        std::function<void(const std::string& address,
                           const std::optional<foundation::SceneParameter>& parameter)>
            showPopupScene;
        std::function<void()> closeCurrentPopupScene;
        // ShowOverlayScene with history.
        std::function<void(const std::string& address)> showOverlayScene;
        std::function<void()> closeCurrentOverlayScene;
    };
    static void SetServices(Services services);

    platform::engine::Event<const StageUpResponse&> StageUpTriggered;
    platform::engine::Event<> StageDownTriggered;
    platform::engine::Event<float> StageDownProgressUpdated;

    // --- State
    // The last ladder answer; none before the first.
    const std::optional<ChipOlymp::Data>& Data() const { return _data; }
    const std::optional<StageUpResponse>& StageUpData() const { return _stageUpData; }

    // --- Navigation
    static void ShowLeaderboardPopup();
    static void ShowLevelDownPopup();
    // A stage-up while the level-up popup is still open (or closing) waits for it to go: the
    // closing popup claims its own step, and each waiting step opens its popup in turn.
    static void ShowLevelUpPopup(const StageUpResponse& message);
    static void ShowInfoLayer();
    static void ShowOverlay(const std::string& address);
    static void CloseCurrentOverlay();

    // --- Backend
    // With an answer: Data, the log line "Ladder data received", the callback. Without one
    // (a failure, or the same call still in flight): nothing.
    platform::engine::Task<void> SendGetLadderDataRequest(std::function<void()> onSuccess = {});
    platform::engine::Task<void> SendCollectRequest(std::int64_t rewardAmount);

    // --- Pushes (the whole routed message)
    void OnStageUpMessage(const foundation::json::Value& message);
    void OnClimbDownMessage(const foundation::json::Value& message);
    void OnStageUpParserDataReceived(const StageUpResponse& message);
    void OnPerformStageDown();
    void OnUpdateStageDownProgress(float percentage);

    // --- Teasers
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    static void PrintInfo(const std::string& line);
    static void PrintWarning(const std::string& line);
    static void PrintError(const std::string& line);

protected:
    bool IsEvent(const Config& config) const override;
    void Activate(bool addTeaserable) override;

private:
    void QueueLevelUp(const StageUpResponse& message, core::scenes::ScenesManager& scenes);

    std::optional<ChipOlymp::Data> _data;
    std::optional<StageUpResponse> _stageUpData;
    std::deque<StageUpResponse> _waitingLevelUps;
    platform::engine::Subscription _levelUpRemoved;
};

}  // namespace features::leagues::ChipOlymp
