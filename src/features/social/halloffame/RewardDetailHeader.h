#pragma once
// RewardDetailHeader: the header above the entries one reward group pays (namespace
// features::social::HallOfFame): "halloffame.reward_row_header" with "from" and "to", and the
// group's reward count as suffix.

#include "features/social/halloffame/HallOfFameData.h"
#include "platform/engine/Component.h"

namespace ui {
class LocalizedText;
}

namespace features::social::HallOfFame {

class RewardDetailHeader : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* label = nullptr;

    void Set(const RankingDetailResponse::RewardGroup& group);
};

}  // namespace features::social::HallOfFame
