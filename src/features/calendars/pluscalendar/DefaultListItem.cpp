/*
 * Fills one stage's row once from the record it was built with, then draws its state from the
 * event's held record of the same number. The stored copy supplies the number, the reward icons
 * and the argument of the unlock scene, while locks, check marks, collect button and joker price
 * go through Stage(). UpdateStatus may run again at any time, since it only sets visibility and
 * the two displays.
 */
#include "features/calendars/pluscalendar/DefaultListItem.h"

#include <string>

#include "features/calendars/pluscalendar/CollectButton.h"
#include "features/calendars/pluscalendar/GameTeaser.h"
#include "features/calendars/pluscalendar/JokerUnlock.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/RewardIcon.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "ui/SetShown.h"

namespace features::calendars::PlusCalendar {

namespace {

// Does nothing when the object is null or carries no tween; the id must match the one given when
// the check mark is built.
void ReplayEntry(platform::engine::Object* object) {
    auto* animation = object ? object->GetComponent<platform::tween::TweenAnimation>() : nullptr;
    if (animation) {
        animation->RestartById(DefaultListItem::EntryAnimationId);
    }
}

// Counts as not held while there is no event or its data has not arrived.
bool PlusHeld() {
    const auto* event = Event::Instance();
    return event && event->Data() && event->Data()->PlusEnabled;
}

}  // namespace

void DefaultListItem::Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                                 bool wasReplaced) {
    // Stored first because UpdateStatus finds the held record through this copy's number.
    _initialStage = initialStage;
    _gameTeaser = gameTeaser;
    if (dayLabel) {
        dayLabel->SetText(std::to_string(initialStage.Number));
    }
    FillRewardIcons(freeRewardIcons, initialStage.RewardsFree);
    FillRewardIcons(plusRewardIcons, initialStage.RewardsPlus);
    UpdateStatus();
    // Only a rebuilt row animates its check marks, so collections that were already there when the
    // list was first filled appear without movement.
    if (wasReplaced) {
        if (initialStage.CollectedRewardsFree) {
            ReplayEntry(checkMark);
        }
        if (initialStage.CollectedRewardsPlus) {
            ReplayEntry(checkMarkPlus);
        }
    }
}

const Network::Stage* DefaultListItem::Stage() const {
    const auto* event = Event::Instance();
    return event ? event->GetStage(_initialStage.Number) : nullptr;
}

void DefaultListItem::UpdateStatus() {
    const auto* stage = Stage();
    if (!stage) {
        return;
    }
    const bool held = PlusHeld();
    // Swaps the backgrounds once: after the first pass activeBg is inactive and the condition
    // fails.
    if (held && activeBg && activeBg->ActiveSelf()) {
        activeBg->SetActive(false);
        ui::SetShown(activePlusBg, true);
    }
    ui::SetShown(checkMarkPlus, stage->CollectedRewardsPlus);
    ui::SetShown(checkMark, stage->CollectedRewardsFree);
    // With an unlocked, collectable stage and no pass, the free lock goes and the Plus lock stays.
    if (stage->Collectable(held) && stage->Status != Network::StageStatus::Locked) {
        ui::SetShown(lockIcon, false);
        ui::SetShown(plusLockIcon, !held);
    } else {
        // Otherwise each lock stays until its rewards are collected, and the Plus lock also stays
        // while no pass is held. Free collected, Plus open: only the Plus lock shows.
        ui::SetShown(lockIcon, !stage->CollectedRewardsFree);
        ui::SetShown(plusLockIcon, !stage->CollectedRewardsPlus || !held);
    }
    if (collectButtonDisplay) {
        collectButtonDisplay->Set(*stage, false);
    }
    if (jokerUnlockDisplay) {
        jokerUnlockDisplay->Set(stage->JokerPrice);
    }
}

void DefaultListItem::OnTabInfoButton() {
    if (_gameTeaser) {
        _gameTeaser->ShowStageRewards(_initialStage.Number);
    }
}

void DefaultListItem::OnTabUnlockButton() {
    if (auto* event = Event::Instance()) {
        event->ShowUnlockRewardScene(_initialStage);
    }
}

}  // namespace features::calendars::PlusCalendar
