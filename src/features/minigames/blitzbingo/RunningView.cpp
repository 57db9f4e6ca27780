/*
 * Redraws the page from the event, once at wake and again on each Updated. The same redraw starts
 * a named repeating timer that swaps the info and the offer while no active bingo booster is
 * found. _switchInfoBoosterRoutine records that the timer was started, and the timer's own
 * callback is the place that ends it and clears the flag.
 */
#include "features/minigames/blitzbingo/RunningView.h"

#include <algorithm>
#include <string>

#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterTypes.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/SetShown.h"
#include "ui/layout/ImageFX.h"

namespace features::minigames::BlitzBingo {

namespace {

namespace Boosters = features::progression::BoosterInventoryV2;

}  // namespace

void RunningView::Awake() {
    SwitchViewController::Awake();
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<RunningView> self(this);
    // The handler keeps a Ref instead of a bare pointer, so a call that arrives after the view is
    // gone does nothing.
    _updated = event->Updated.SubscribeScoped([self](BlitzBingoEvent& updated) {
        if (auto* view = self.Get()) {
            view->OnDataUpdated(updated);
        }
    });
    // Draws the current state now, without waiting for the next Updated.
    OnDataUpdated(*event);
}

void RunningView::OnDestroy() {
    // Dropping the scoped subscription ends the updates before the base class tears down.
    _updated = {};
    SwitchViewController::OnDestroy();
}

void RunningView::OnDataUpdated(BlitzBingoEvent& event) {
    if (event.Status() == BingoStatus::Pending) {
        ui::SetShown(collectionStatus.Get(), false);
        ui::SetShown(optInButton.Get(), true);
    } else {
        ui::SetShown(collectionStatus.Get(), true);
        ui::SetShown(optInButton.Get(), false);
        if (auto* fx = amountIconFx.Get()) {
            fx->Play();
        }
        if (auto* label = amountLabel.Get()) {
            // Restarts the tweens with this id on every update outside Pending, even when the
            // count has not changed.
            for (auto* animation :
                 label->GetObject().GetComponents<platform::tween::TweenAnimation>()) {
                if (animation->Id() == "punch") {
                    animation->Restart();
                }
            }
            label->SetText(std::to_string(event.CollectedBalls()) + "/" +
                           std::to_string(event.TotalCollectableBalls()));
        }
    }
    const bool hasBooster = UserHasActiveBingoBooster();
    // Updated can come many times during one turn; the flag keeps each of them from scheduling the
    // timer again.
    if (!_switchInfoBoosterRoutine && !hasBooster) {
        _switchInfoBoosterRoutine = true;
        const platform::engine::Ref<RunningView> self(this);
        foundation::ExtensionMethods::DelayActionWithId(
            *this, SwitchTimer,
            [self] {
                if (auto* view = self.Get()) {
                    view->SwitchBoosterOffer();
                }
            },
            SwitchSeconds, -1, true);
    }
    // The info is shown right away, but a running timer is left alone: its next SwitchBoosterOffer
    // clears both the timer and the flag.
    if (hasBooster) {
        ShowInfo();
    }
}

void RunningView::ShowInfo() {
    ui::SetShown(boosterOfferContent.Get(), false);
    ui::SetShown(infoContent.Get(), true);
}

void RunningView::SwitchBoosterOffer() {
    if (UserHasActiveBingoBooster()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, SwitchTimer);
        // With the flag cleared, a later update that finds no booster can start the turns again.
        _switchInfoBoosterRoutine = false;
        ShowInfo();
        return;
    }
    auto* offer = boosterOfferContent.Get();
    // The offer's active state is the memory of whose turn it is, so it must be read before
    // SetShown changes it. Offer shown: it hides and the info appears; the next call does the
    // reverse.
    const bool offerWasShown = offer && offer->ActiveSelf();
    ui::SetShown(offer, !offerWasShown);
    ui::SetShown(infoContent.Get(), offerWasShown);
}

bool RunningView::UserHasActiveBingoBooster() {
    const auto* boosters = Boosters::Feature::Instance();
    if (!boosters) {
        return false;
    }
    const auto active = boosters->ActiveBoosters();
    return std::any_of(active.begin(), active.end(), [](const auto& booster) {
        return booster && booster->Type == Boosters::BoosterTypes::Bingo2Booster;
    });
}

void RunningView::OnTapShop() {
    if (auto* boosters = Boosters::Feature::Instance()) {
        boosters->OpenInventoryScene(std::string(Boosters::BoosterTypes::Bingo2Booster));
    }
}

void RunningView::OnTapOptIn() {
    if (auto* event = BlitzBingoEvent::Instance()) {
        event->OptIn();
    }
}

}  // namespace features::minigames::BlitzBingo
