/*
 * Holds one reward's running amount and keeps its text in step as further rewards are merged in.
 */
#include "features/minigames/dinodigger/RewardItem.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::minigames::DinoDigger {

void RewardItem::Initialize(const DinoDigger::RewardData& reward, double delay) {
    _delay = delay;
    const auto shown = core::data::RewardHelper::ToReward(reward);
    _amount = shown.Amount();
    SetReward(shown);
    // Initialize leaves the item inactive, so Show has to come after it.
    GetObject().SetActive(false);
}

void RewardItem::SetText(const RewardPrefab::RewardData& reward) {
    _amountText = reward.AmountText();
    if (auto* text = rewardAmount.Get()) {
        text->SetText(_amountText);
    }
    if (auto* text = rewardName.Get()) {
        text->SetText(reward.Name());
    }
}

double RewardItem::PopDelay() const {
    // The item's place among its siblings staggers the popup: with a delay of 0.15, index 0 gives
    // 0 s and index 2 gives 0.3 s.
    return _delay * static_cast<double>(GetObject().SiblingIndex());
}

void RewardItem::Show() {
    GetObject().SetActive(true);
    SoundController::Play(SfxList::collect_layer_item_popup);
}

void RewardItem::AddToRewardAmount(std::int64_t amount) {
    // The text is rebuilt from the numeric total, so 500 plus 250 is formatted as 750.
    _amount += amount;
    _amountText = core::l10n::CoreExtensionMethods::ToChipString(_amount, false, false);
    if (auto* text = rewardAmount.Get()) {
        text->SetText(_amountText);
    }
}

}  // namespace features::minigames::DinoDigger
