/*
 * Draws one day tile and carries its taps to the feature. New data passes through Keep and the two
 * faces, then UpdateItemState picks the state, the glow and the visible face. A request changes
 * nothing by itself: its answer starts an animation, and a step of that animation has the main
 * layer redraw from the new data. The tile may be destroyed between any of these steps, so the
 * callbacks hold it through a Ref and look it up again.
 */
#include "features/bonuses/dailyloginbonus/BonusDayItem.h"

#include <utility>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "features/bonuses/dailyloginbonus/MissedState.h"
#include "features/bonuses/dailyloginbonus/TileArt.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/layout/ImageFX.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

namespace Delayed = foundation::ExtensionMethods;

constexpr int ShowAfterFrames = 10;

}  // namespace

platform::engine::Event<BonusDayItem&>& BonusDayItem::OnFlipped() {
    // Created on the first call, so a subscriber in any source file can use it without depending
    // on the order in which statics are built.
    static platform::engine::Event<BonusDayItem&> event;
    return event;
}

platform::engine::Event<>& BonusDayItem::OnUnlockMissedDay() {
    static platform::engine::Event<> event;
    return event;
}

void BonusDayItem::Keep(int day, const std::optional<DailyBonusReward>& reward) {
    _day = day;
    _reward = reward;
    _lockedImage = TileArt::Locked(day);
    if (dayIndexTxt) {
        dayIndexTxt->SetText(std::to_string(day));
    }
}

void BonusDayItem::Initialize(int day, const std::optional<DailyBonusReward>& reward) {
    Keep(day, reward);
    const auto* data = CurrentData();
    // Without data the current day is 0, and the faces are still set up.
    const int currentDay = data ? data->CurrentDay : 0;
    const platform::engine::Ref<BonusDayItem> self(*this);
    if (unlockedState) {
        unlockedState->SetReward(reward);
        unlockedState->Initialize(day, currentDay, [self] {
            if (auto* tile = self.Get()) {
                tile->CollectItem();
            }
        });
    }
    if (missedState) {
        missedState->SetPrice(data ? data->JokerUnlockCosts : std::nullopt);
        missedState->Initialize(day, currentDay, [self] {
            if (auto* tile = self.Get()) {
                tile->OnMissedTapped();
            }
        });
        // This adds a subscription on each call, so a second Initialize would make one unlock call
        // UnlockItem twice. Later data goes through UpdateData, which does not subscribe.
        missedState->OnUnlock.Subscribe([self] {
            if (auto* tile = self.Get()) {
                tile->UnlockItem();
            }
        });
    }
    UpdateItemState();
    // Drops a reveal still pending from an earlier call, so only one is ever waiting. The tile's
    // alpha is set to 1 ten frames from now, after the state has been drawn.
    Delayed::ClearAllDelayedActions(*this);
    Delayed::DelayActionByFrame(
        *this,
        [self] {
            auto* tile = self.Get();
            if (tile && tile->canvasGroup) {
                tile->canvasGroup->SetAlpha(1);
            }
        },
        ShowAfterFrames);
}

void BonusDayItem::UpdateData(int day, const std::optional<DailyBonusReward>& reward) {
    Keep(day, reward);
    const auto* data = CurrentData();
    const int currentDay = data ? data->CurrentDay : 0;
    if (unlockedState) {
        unlockedState->SetReward(reward);
        unlockedState->UpdateData(day, currentDay);
    }
    if (missedState) {
        missedState->SetPrice(data ? data->JokerUnlockCosts : std::nullopt);
        missedState->UpdateData(day, currentDay);
    }
    UpdateItemState();
}

void BonusDayItem::UpdateItemState() {
    const auto* data = CurrentData();
    const auto show = [](DoubleFaceState* view, bool shown) {
        if (view) {
            view->SetVisibility(shown);
        }
    };
    const auto locked = [this](bool shown) {
        if (lockedShape) {
            lockedShape->SetActive(shown);
        }
    };
    // Tested before the reward, because the missed day may have one as well. With DayMissed and
    // CurrentDay 4, tile 4 is missed even if it holds a reward, while tile 3 goes by its own
    // reward.
    if (data && data->DayMissed && _day == data->CurrentDay) {
        _state = TileState::Missed;
        _glow = missedFx;
        locked(false);
        show(unlockedState, false);
        show(missedState, true);
    } else if (!_reward) {
        _state = TileState::Locked;
        _glow = lockedFx;
        locked(true);
        show(unlockedState, false);
        show(missedState, false);
    } else if (_reward->IsCollected()) {
        _state = TileState::Collected;
        _glow = collectedFx;
        locked(false);
        show(unlockedState, true);
        if (unlockedState) {
            // A tile already collected is put on its back directly; the flip is played only by
            // CollectItem.
            unlockedState->SetBackView();
        }
        show(missedState, false);
    } else {
        _state = TileState::Unlocked;
        _glow = unlockedFx;
        locked(false);
        show(unlockedState, true);
        show(missedState, false);
    }
}

void BonusDayItem::CollectItem() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<BonusDayItem> self(*this);
    feature->SendCollectRewardRequest([self](const DataResponse&) {
        auto* tile = self.Get();
        if (!tile || !tile->unlockedState) {
            return;
        }
        tile->unlockedState->FlipBack(
            [self] {
                // The redraw comes before OnFlipped, so listeners see the tile in its new state.
                // The tile is looked up again because the redraw runs other code first.
                MainLayer::LateUpdateData();
                if (auto* flipped = self.Get()) {
                    OnFlipped().Raise(*flipped);
                }
            },
            {});
    });
}

void BonusDayItem::OnMissedTapped() {
    if (!missedState) {
        return;
    }
    const platform::engine::Ref<BonusDayItem> self(*this);
    // The face is changed while it is scaled out: the redraw comes first, then the back view is
    // set on top of it, and only then does the face grow again.
    missedState->ScaleOut([self] {
        MainLayer::LateUpdateData();
        auto* tile = self.Get();
        if (!tile || !tile->missedState) {
            return;
        }
        tile->missedState->SetBackView();
        tile->missedState->ScaleIn({});
    });
}

void BonusDayItem::UnlockItem() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const platform::engine::Ref<BonusDayItem> self(*this);
    feature->SendUnlockDayRequest([self](const DataResponse&) {
        auto* tile = self.Get();
        if (!tile || !tile->missedState) {
            return;
        }
        tile->missedState->ScaleOut([self] {
            // The redraw must come before ScaleIn: it lets UpdateItemState hide the missed face
            // and show the unlocked one according to the answer's data, and that face then grows
            // into view.
            MainLayer::LateUpdateData();
            auto* unlocked = self.Get();
            if (!unlocked) {
                return;
            }
            if (unlocked->unlockedState) {
                unlocked->unlockedState->ScaleIn({});
            }
            OnUnlockMissedDay().Raise();
        });
    });
}

void BonusDayItem::PlayGlowFx() {
    // The glow is the one UpdateItemState chose for the current state. It is null before the first
    // draw or when the template sets none, and an inactive one is not played.
    if (_glow && _glow->GetObject().ActiveInHierarchy()) {
        _glow->Play();
    }
}

void BonusDayItem::AddSubscriptionRewards(const std::vector<SubscriptionReward>& rewards) {
    if (unlockedState) {
        unlockedState->AddSubscriptionRewards(rewards);
    }
}

void BonusDayItem::ShowSubscriptionRewards() {
    if (unlockedState) {
        unlockedState->OnCollectSubscriptionRewards();
    }
}

SubscriptionRewards BonusDayItem::Subscriptions() const {
    return unlockedState ? unlockedState->Subscriptions() : SubscriptionRewards::None;
}

void BonusDayItem::OnDestroy() {
    // A reveal may still be waiting if the tile goes within its first ten frames.
    Delayed::ClearAllDelayedActions(*this);
}

}  // namespace features::bonuses::DailyLoginBonus
