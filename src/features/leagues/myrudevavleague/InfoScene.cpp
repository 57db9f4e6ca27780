/*
 * Shows which rewards each range of places earns. Initialize hides the blocks and sends the
 * request; the answer goes to OnSuccessCallback, which sorts the ranges, removes the spinner and
 * hands one range to each block's Set. Ranges and blocks are matched by index, so the order of
 * rewardBlocks decides which range a block shows.
 */
#include "features/leagues/myrudevavleague/InfoScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/data/RewardHelper.h"
#include "features/leagues/myrudevavleague/LeaderboardRequests.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::leagues::MyRudevavLeague {

void RewardBlock::Set(const RewardOverviewResponse::PlaceReward& place) {
    if (auto* text = header.Get()) {
        const std::string from = std::to_string(place.From);
        const std::string range = !place.To ? from + "+"
                                  : *place.To == place.From
                                      ? from
                                      : from + "-" + std::to_string(*place.To);
        text->SetReplacements("place", range, "", "");
    }
    if (auto* label = amountLabel.Get()) {
        const auto* points = FirstOfType(place.Rewards, "LeaguePoints");
        // Without league points only the icon is shown, with no number before it.
        label->SetText(
            (points ? core::data::RewardHelper::ToReward(*points).AmountText() : std::string()) +
            foundation::TextIcons::LeaguePoints());
    }
    if (auto* item = rewardItem.Get()) {
        // When league points are the only reward, the item is left as it was built.
        if (const auto* proper = FirstNotOfType(place.Rewards, "LeaguePoints")) {
            item->SetReward(core::data::RewardHelper::ToReward(*proper));
        }
    }
}

void InfoScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    // Blocks that get no range from the answer stay hidden, so no unfilled row shows.
    for (const auto& block : rewardBlocks) {
        if (auto* b = block.Get()) {
            b->GetObject().SetActive(false);
        }
    }
    const platform::engine::Ref<InfoScene> self(this);
    std::make_shared<RewardOverviewRequest>()->Request(
        [self](const std::shared_ptr<RewardOverviewResponse>& answer) {
            if (auto* scene = self.Get(); scene && answer) {
                scene->OnSuccessCallback(*answer);
            }
        });
}

void InfoScene::OnSuccessCallback(const RewardOverviewResponse& answer) {
    // Sorted in a copy, because the answer is const.
    auto places = answer.Data;
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.From < b.From; });
    if (auto* spinner = loadingSpinner.Get()) {
        platform::engine::Object::Destroy(*spinner);
    }
    // Stops at the shorter list: with five blocks, seven ranges show the first five, and three
    // ranges leave two blocks hidden.
    for (std::size_t i = 0; i < places.size() && i < rewardBlocks.size(); ++i) {
        if (auto* block = rewardBlocks[i].Get()) {
            block->GetObject().SetActive(true);
            block->Set(places[i]);
        }
    }
}

}  // namespace features::leagues::MyRudevavLeague
