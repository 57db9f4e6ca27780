#pragma once
// RankUpScene: the popup "clubs/scenes/RankUp" of a club rank-up (namespace
// features::social::Clubs). It takes "clubRank" (std::shared_ptr<ClubRank>), stores the rank
// number as the last shown one at once, shows the previous rank (the entry before it in
// Feature::AllRanks, whose first is rank 0) and the new one, the rank's name and its first
// unlock. A previous rank that is missing hides the old badge; without the parameter it logs
// an error and closes.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}

namespace features::social::Clubs {

class RankBadge;
class RankRewards;

class RankUpScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<RankBadge> oldRankBadge;
    platform::engine::Ref<RankBadge> newRankBadge;
    platform::engine::Ref<RankRewards> rankRewards;
    platform::engine::Ref<platform::ui::Text> rankName;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::social::Clubs
