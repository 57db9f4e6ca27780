#pragma once
// TreasureQuest::Event ("board-game"): the dice board game (namespace
// features::minigames::TreasureQuest; log channel "treasurequest"). The server owns the dice,
// the path, the rewards, the stage and the status; the event holds the last state and tells the
// views which call changed it (ModifiedBy).
//
//   Activate     the teasers; listens to "_user_board-game2"; sends "/get"
//   answers      replace the held state (an answer without "Data" counts as failed)
//   push         merges into the held state; a push in the frame of a throw's answer keeps
//                the DiceRoll marker, so the throw is still shown
//   Deactivate   the teasers go; pushes are still read and dropped
//   "/get"       one at a time: a caller while one is in flight gets its answer too
//
// State:
// - Data(): the last state, none until the first answer or push; kept across deactivations;
// - RollCount(): throws answered, so a view can tell one throw from the next.
//
// Rules: main thread only. Answers after the event is gone do nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/minigames/treasurequest/TreasureQuestData.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::TreasureQuest {

class GameRequest;

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view PushKey = "_user_board-game2";
    static constexpr std::string_view GameSceneAddress = "treasurequest/Scenes/GameScene";
    static constexpr std::string_view InfoLayerAddress = "treasurequest/Scenes/InfoLayer";
    static constexpr std::string_view NoDiceLayerAddress = "treasurequest/Scenes/NoDiceLayer";
    static constexpr std::string_view BuyDiceLayerAddress = "treasurequest/Scenes/BuyDiceLayer";
    static constexpr std::string_view RewardLayerAddress = "treasurequest/Scenes/RewardLayer";
    static constexpr std::string_view FinalRewardLayerAddress =
        "treasurequest/Scenes/FinalRewardLayer";
    static constexpr std::string_view NextStageLayerAddress = "treasurequest/Scenes/NextStageLayer";
    static constexpr std::string_view TabTeaserAddress = "treasurequest/teaser/Tab Teaser";
    static constexpr std::string_view GameTeaserAddress = "treasurequest/ingame/GameView Teaser";
    static constexpr std::string_view BarTeaserAddress =
        "treasurequest/teaser/featureteaser/EventBar Teaser";
    static constexpr std::string_view FeatureTeaserAddress =
        "treasurequest/teaser/featureteaser/EventFeature Teaser";
    static constexpr std::string_view RewardsParameter = "rewards";
    static constexpr std::string_view TypeParameter = "type";

    bool IsEvent(const Config& config) const override;

    const std::optional<DataResponse>& Data() const { return _data; }
    int RollCount() const { return _rollCount; }

    // Replaces (or, for Socket, merges into) the held state and marks the event dirty.
    void UpdateEventData(DataResponse data, ModifiedBy by);
    // A "_user_board-game2" message: its payload object is merged; anything else is dropped.
    void ParseMessage(const foundation::json::Value& message);

    void OpenMainScene(const std::string& parameter) override;
    void OpenGameScene();
    void OpenInfoLayer();
    void OpenNoDiceLayer();
    void OpenBuyDiceLayer();
    void OpenFinalRewardLayer();
    void OpenNextStageLayer();
    void OpenRewardLayer(RewardType type, std::vector<core::data::SerializedReward> rewards);

    void SendGetGameInfoRequest(std::function<void()> completion = {});
    void SendRunPendingGameRequest();
    void SendDiceRollRequest();
    void SendDiceBuyRequest();
    void SendCollectDiceRewardsRequest();
    void SendCollectFieldRewardRequest();
    void SendCollectFinalRewardRequest();

protected:
    bool HasUserNotification() const override;
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    platform::engine::Task<void> InitializeAsync() override { co_return; }

private:
    // done(applied) after the answer was applied (true) or the call failed or had no "Data".
    void Send(std::shared_ptr<GameRequest> request, ModifiedBy by,
              std::function<void(bool applied)> done = {});
    void ShowPopup(std::string_view address);

    std::optional<DataResponse> _data;
    bool _listening = false;
    bool _getInFlight = false;
    std::vector<std::function<void()>> _getCompletions;
    int _rollCount = 0;
};

}  // namespace features::minigames::TreasureQuest
