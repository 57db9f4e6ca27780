/*
 * Switches a reward display on, hands the reward to the base class and then starts the flight, so
 * the content is handed over before the first animated step.
 */
#include "features/shop/paymentbox/BoxReward.h"

#include "features/shop/paymentbox/CurvedAnimator.h"
#include "features/shop/paymentbox/PaymentBoxLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::shop::PaymentBox {

void BoxReward::Initialize(const RewardData* reward) {
    // The null check comes before anything is touched, so the object keeps its active state and
    // its old texts.
    if (!reward) {
        foundation::Log::Print("reward is null", LogChannelName);
        return;
    }
    GetObject().SetActive(true);
    SetReward(reward);
    if (auto* animator = GetObject().GetComponent<CurvedAnimator>()) {
        animator->Initialize();
        animator->Play();
    }
}

void BoxReward::SetText(const RewardData& reward) {
    if (auto* name = ItemName()) {
        name->SetText(reward.Name());
    }
    if (auto* label = Amount()) {
        label->SetText(reward.AmountText());
    }
}

}  // namespace features::shop::PaymentBox
