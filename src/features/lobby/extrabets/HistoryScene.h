#pragma once
// HistoryScene: the overlay "extrabets/scenes/historyLayer" listing the latest extra-bet
// rewards (namespace features::lobby::ExtraBets): one copy of rewardRowPrefab per latest
// reward of the event's data, in order, in the scroll view's content. Without data or
// rewards it shows no row.
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::lobby::ExtraBets {

class RewardRow;

class HistoryScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    platform::engine::TemplateBuilder rewardRowPrefab;

    std::vector<RewardRow*> Rows() const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::vector<platform::engine::Ref<RewardRow>> _rows;
};

}  // namespace features::lobby::ExtraBets
