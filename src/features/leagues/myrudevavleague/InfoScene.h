#pragma once
// MyRudevavLeague::InfoScene: the overlay "myrudevavleague/scenes/Info", the rewards by place
// (namespace features::leagues::MyRudevavLeague). It asks "league2/leaderboard/reward/overview";
// the answer, ordered by first place, fills one block per place range (league points with their
// icon, and the reward proper) and removes the spinner. Without an answer the spinner stays.
//
// RewardBlock: one place range ("place" of its header: "1", "4-10", "11+"), its league points
// and its first reward of another type.
//
// Rules: main thread only. An answer after the scene has gone does nothing.

#include <vector>

#include "core/scenes/SceneController.h"
#include "features/leagues/myrudevavleague/LeaderboardResponses.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::leagues::MyRudevavLeague {

class RewardBlock : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<foundation::SkinableText> amountLabel;
    platform::engine::Ref<ui::LocalizedText> header;

    void Set(const RewardOverviewResponse::PlaceReward& place);
};

class InfoScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<RewardBlock>> rewardBlocks;
    platform::engine::Ref<platform::engine::Object> loadingSpinner;

    void OnSuccessCallback(const RewardOverviewResponse& answer);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::leagues::MyRudevavLeague
