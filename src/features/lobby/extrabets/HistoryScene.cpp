/*
 * Builds the reward rows once, when the scene initializes, and keeps a Ref to each so that Rows
 * can list them later.
 */
#include "features/lobby/extrabets/HistoryScene.h"

#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/RewardRow.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::lobby::ExtraBets {

std::vector<RewardRow*> HistoryScene::Rows() const {
    std::vector<RewardRow*> rows;
    // Rows that no longer exist are left out, so the result can be shorter than the list of
    // rewards.
    for (const auto& row : _rows) {
        if (auto* live = row.Get()) {
            rows.push_back(live);
        }
    }
    return rows;
}

void HistoryScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* event = Event::Instance();
    if (!event || !event->GetData() || event->GetData()->LatestRewards.empty()) {
        return;
    }
    auto* scroll = scrollRect.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    // A missing scroll view, content or prefab leaves the list empty without an error.
    if (!content || !rewardRowPrefab) {
        return;
    }
    for (const auto& latest : event->GetData()->LatestRewards) {
        auto& object =
            platform::engine::Instantiate(rewardRowPrefab, "RewardRow", &content->GetObject());
        // A copy without a RewardRow component stays in the content, but is neither filled nor
        // listed by Rows.
        if (auto* row = object.GetComponent<RewardRow>()) {
            row->SetData(latest);
            _rows.emplace_back(*row);
        }
    }
}

}  // namespace features::lobby::ExtraBets
