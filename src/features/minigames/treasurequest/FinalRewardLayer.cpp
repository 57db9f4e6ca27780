/*
 * Counts up the chips and reveals the other prizes in a chain, where each item's finished move
 * calls ShowItem for the next. Initialize checks the held rewards, starts the chip count, sets the
 * treasure image and then starts the chain, so count and flights overlap. The rewards are read
 * from the event again at each step, and _collected lets the collect tap act once.
 */
#include "features/minigames/treasurequest/FinalRewardLayer.h"

#include <algorithm>
#include <cctype>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/treasurequest/FinalRewardItem.h"
#include "features/minigames/treasurequest/PopupSounds.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "features/minigames/treasurequest/TreasureQuestLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::minigames::TreasureQuest {

namespace {

const std::vector<std::optional<core::data::SerializedReward>>* HeldFinalRewards() {
    const auto* event = Event::Instance();
    return event && event->Data() ? &event->Data()->FinalRewards : nullptr;
}

bool IsChips(const std::optional<core::data::SerializedReward>& reward) {
    if (!reward) {
        return false;
    }
    // Works on a lowered copy, so "Chips" matches too; the unsigned char parameter keeps
    // std::tolower within the range it is defined for.
    std::string type = reward->Type;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type == "chips";
}

}  // namespace

void FinalRewardLayer::Initialize(const core::scenes::SceneParameter&) {
    const auto* rewards = HeldFinalRewards();
    if (!rewards || rewards->empty()) {
        foundation::Log::Error(EmptyError, LogChannelName);
        CloseScene();
        return;
    }
    PlayTrackAt(jukebox, 0);
    const auto chips = std::find_if(rewards->begin(), rewards->end(), IsChips);
    if (chips != rewards->end()) {
        const auto reward = core::data::RewardHelper::ToReward(**chips);
        _chips = reward.Amount();
        PlayTrackAt(jukebox, 1);
        // Captured as a Ref, since the tween runs on after Initialize returns and the label may be
        // gone by then. With the defaults the count starts after 0.3 seconds and lasts 1.5.
        const platform::engine::Ref<foundation::SkinableText> label = chipsAmount;
        foundation::GelvUtils::TweenBetween(
            std::int64_t{0}, reward.Amount(), static_cast<float>(displayChipsDuration),
            platform::tween::Ease::OutBack,
            [label](std::int64_t value) {
                if (auto* text = label.Get()) {
                    text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value));
                }
            })
            .SetDelay(ChipsDelay);
    }
    if (auto* image = treasureImage.Get()) {
        const auto* event = Event::Instance();
        // Event and data exist here, as HeldFinalRewards found the rewards in them; stage 2 gives
        // an address ending in "treasure_2".
        image->SetAddress(treasureBaseAddress + std::to_string(event->Data()->Stage()));
    }
    ShowItem(0);
}

void FinalRewardLayer::ShowItem(std::size_t item) {
    const std::array<FinalRewardItem*, 3> items{leftReward.Get(), midReward.Get(),
                                                rightReward.Get()};
    if (item >= items.size()) {
        return;
    }
    const auto* rewards = HeldFinalRewards();
    // Entry 0 has no item: items 0, 1 and 2 take entries 1, 2 and 3. With three entries held, item
    // 2 looks for entry 3, finds none and is hidden, and the call for item 3 ends the chain.
    const std::size_t entry = item + 1;
    auto* view = items[item];
    if (!rewards || entry >= rewards->size() || !(*rewards)[entry] || !view) {
        if (view) {
            view->GetObject().SetActive(false);
        }
        ShowItem(item + 1);
        return;
    }
    PlayTrackAt(jukebox, 2);
    view->SetReward(core::data::RewardHelper::ToReward(*(*rewards)[entry]));
    const platform::engine::Ref<FinalRewardLayer> self(this);
    view->Move(displayRewardDuration, [self, item] {
        if (auto* layer = self.Get()) {
            layer->ShowItem(item + 1);
        }
    });
}

void FinalRewardLayer::OnTapCollect() {
    if (_collected) {
        return;
    }
    // Set before the request goes out, so a further tap before the scene is gone sends nothing.
    _collected = true;
    if (auto* event = Event::Instance()) {
        event->SendCollectFinalRewardRequest();
        event->OpenNextStageLayer();
    }
    CloseScene();
}

}  // namespace features::minigames::TreasureQuest
