/*
 * Shows a day's chips on either side of a tile and cross-fades between them and the subscribers'
 * extras. One amount text and one icon serve both sides, so each view change first moves them
 * under the side about to show. The extras are filled in by AddSubscriptionRewards and stay in
 * their own holder, which Swap fades against the daily one. SetReward has to come before a view is
 * set, because the amount is written only at that moment.
 */
#include "features/bonuses/dailyloginbonus/UnlockedState.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/dailyloginbonus/TileArt.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/SetShown.h"
#include "ui/layout/ImageFX.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

// A scoped enum has no | of its own. The values are bits: Chips (1) | Joker (2) gives 3, which is
// Both.
SubscriptionRewards operator|(SubscriptionRewards a, SubscriptionRewards b) {
    return static_cast<SubscriptionRewards>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace

void UnlockedState::ShowAmount(platform::engine::Object* side) {
    for (auto* part : {chipsAmountTxt ? &chipsAmountTxt->GetObject() : nullptr, chipsIcon}) {
        if (part && side) {
            part->SetParent(side, false);
            // The scale is set back to 1 after the move, so nothing left over from the previous
            // side changes the size. With a null side the parts stay where they are, but the text
            // is still refreshed.
            part->GetTransform().SetLocalScale({1, 1, 1});
        }
    }
    if (_reward && chipsAmountTxt) {
        chipsAmountTxt->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(_reward->Reward.Amount));
    }
}

void UnlockedState::SetFaceView() {
    // The glow starts only if the icon is visible at this point, which is tested before ShowAmount
    // moves the icon to the face.
    if (chipsIconFx && chipsIcon && chipsIcon->ActiveInHierarchy()) {
        chipsIconFx->Play();
    }
    ShowAmount(faceState);
    _background = TileArt::Unlocked(Index());
    DoubleFaceState::SetFaceView();
}

void UnlockedState::SetBackView() {
    if (chipsIconFx) {
        chipsIconFx->Stop(false);
    }
    ShowAmount(backState);
    _background = TileArt::Collected(Index());
    DoubleFaceState::SetBackView();
}

void UnlockedState::AddSubscriptionRewards(const std::vector<SubscriptionReward>& rewards) {
    // Both texts are hidden first, so a kind that is not in the list stays hidden. If a kind
    // occurs twice, the last amount is the one shown. The _subscriptions bits only accumulate; a
    // later call does not clear them.
    ui::SetShown(subChipsAmountTxt ? &subChipsAmountTxt->GetObject() : nullptr, false);
    ui::SetShown(subJokerAmountTxt ? &subJokerAmountTxt->GetObject() : nullptr, false);
    for (const auto& reward : rewards) {
        if (reward.Type == SubscriptionReward::ChipsType) {
            _subscriptions = _subscriptions | SubscriptionRewards::Chips;
            if (subChipsAmountTxt) {
                subChipsAmountTxt->SetText(
                    core::l10n::CoreExtensionMethods::ToChipString(reward.Amount, true));
                subChipsAmountTxt->GetObject().SetActive(true);
            }
        } else if (reward.Type == SubscriptionReward::JokerType) {
            _subscriptions = _subscriptions | SubscriptionRewards::Joker;
            if (subJokerAmountTxt) {
                subJokerAmountTxt->SetText(std::to_string(reward.Amount) + " " +
                                           std::string(foundation::TextIcons::Joker()));
                subJokerAmountTxt->GetObject().SetActive(true);
            }
        }
    }
    // The button appears whatever the list holds, even when it is empty, so the caller decides
    // whether there is anything to offer.
    if (showSubscriptionBtn) {
        showSubscriptionBtn->SetActive(true);
        showSubscriptionBtn->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void UnlockedState::Swap(platform::ui::CanvasGroup* from, platform::ui::CanvasGroup* to) {
    if (!from || !to) {
        return;
    }
    // The alphas are set before the incoming holder is activated, so it cannot flash at an old
    // value. Both fades take 0.25 s, and the outgoing holder is deactivated only when the incoming
    // one has finished, since switching it off earlier would cut its fade short.
    from->SetAlpha(1);
    to->SetAlpha(0);
    to->GetObject().SetActive(true);
    platform::tween::Tweens::Float(1, 0, TransitionTime, [from](double v) {
        from->SetAlpha(v);
    }).SetTarget(*from);
    const platform::engine::Ref<platform::ui::CanvasGroup> gone(*from);
    platform::tween::Tweens::Float(0, 1, TransitionTime, [to](double v) { to->SetAlpha(v); })
        .SetTarget(*to)
        .OnComplete([gone] {
            if (auto* group = gone.Get()) {
                group->GetObject().SetActive(false);
            }
        });
}

void UnlockedState::ShowSubscriptionRewards() {
    if (dailyHolder) {
        // The amount goes into the outgoing holder, so it fades away together with the daily
        // reward.
        ShowAmount(&dailyHolder->GetObject());
    }
    Swap(dailyHolder, subscriptionHolder);
}

void UnlockedState::ShowDailyRewards() {
    ShowAmount(faceState);
    Swap(subscriptionHolder, dailyHolder);
}

void UnlockedState::OnCollectSubscriptionRewards() {
    if (subscriptionHolder && backState) {
        // The extras move to the back because the tile has been collected by now and shows that
        // side; left under another parent, they might not appear with it.
        subscriptionHolder->GetObject().SetParent(backState, false);
    }
    ShowSubscriptionRewards();
    ui::SetShown(backBtn, false);
}

}  // namespace features::bonuses::DailyLoginBonus
