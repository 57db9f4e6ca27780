/*
 * Draws the factory page from the event's state tree and passes the player's taps on to the event.
 * A repeating timer and the event's Updated both end in UpdateStatus, which reads the tree and the
 * server time afresh, so the view caches no figures. Collecting stops the timer, plays a one-shot
 * animation on the storage skeleton and starts the timer again when that ends. Each exit of the
 * collect path after the stop therefore has to reach StartStatusUpdates, or the countdown would
 * stand still.
 */
#include "features/calendars/dailybonuscalendar/TalentsFactoryView.h"

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/Numbers.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/ProgressBar.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using Helper = TalentsFactoryHelper;

// Sets the loop on track 0 unless it already plays.
void Loop(platform::device::SkeletonAnimation* skeleton, const std::string& name) {
    if (!skeleton) {
        return;
    }
    const auto* current = skeleton->Current(0);
    // UpdateStatus comes here every second, and setting the same animation again would restart it
    // from its first frame each time. An empty track counts as not playing.
    if (!current || current->AnimationName() != name) {
        skeleton->SetAnimation(0, name, true);
    }
}

}  // namespace

// Levels count from 0 and the animation names from 1. The helper gives level 0 without a record
// too, so the first set of animations also serves as the fallback.
std::string TalentsFactoryView::GetAnimationName(const std::string& type, int level) {
    return type + std::to_string(level + 1);
}

void TalentsFactoryView::OnEnable() {
    SwitchViewController::OnEnable();
    if (auto* event = Event::Instance()) {
        // The handler holds a bare this, so the subscription must not outlive the enabled state;
        // OnDisable resets it.
        _updated = event->Updated.SubscribeScoped([this](Event&) { UpdateStatus(); });
    }
    // Runs even when there is no event yet: UpdateStatus returns early until data exists, and a
    // later tick then fills the page.
    StartStatusUpdates();
}

void TalentsFactoryView::OnDisable() {
    _updated.Reset();
    StopStatusUpdates();
    SwitchViewController::OnDisable();
}

void TalentsFactoryView::StartStatusUpdates() {
    // The timer may fire after the view is gone, so the action holds a Ref and asks it for the
    // view on each tick.
    const platform::engine::Ref<TalentsFactoryView> self(*this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, std::string(StatusTimerId),
        [self] {
            if (auto* view = self.Get()) {
                view->UpdateStatus();
            }
        },
        1.0, -1, true);
}

// Ends the timer only. The Updated subscription is separate and stays until OnDisable.
void TalentsFactoryView::StopStatusUpdates() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, StatusTimerId);
}

void TalentsFactoryView::UpdateStatus() {
    using core::l10n::CoreExtensionMethods;
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const auto now = core::data::DataManager::CurrentServerTime();
    if (storageStatusLabel) {
        storageStatusLabel->SetText(std::to_string(Helper::TrophiesCollectable(data, now)) + "/" +
                                    std::to_string(data.Secondary.StorageMaxAmount) + " " +
                                    foundation::TextIcons::Trophy());
    }
    // Taken once, with the same time as the figures, so that labels, bar and animations agree
    // within one redraw.
    const bool full = Helper::IsStorageFull(data, now);
    if (productionReadyInLabel) {
        productionReadyInLabel->GetObject().SetActive(!full);
    }
    if (productionFullLabel) {
        productionFullLabel->SetActive(full);
    }
    const int production = Helper::CurrentProductionExpansionLevel(data);
    const int storage = Helper::CurrentStorageExpansionLevel(data);
    if (full) {
        Loop(productionSkeleton, GetAnimationName("production_bg", production));
        Loop(storageSkeleton, GetAnimationName("storage_sleep", storage));
        if (productionProgressBar) {
            productionProgressBar->SetProgress(100);
        }
    } else {
        Loop(productionSkeleton, GetAnimationName("production_idle", production));
        Loop(storageSkeleton, GetAnimationName("storage_idle", storage));
        if (productionProgressBar) {
            productionProgressBar->SetProgress(Helper::ProgressToNextTrophy(data, now));
        }
        if (productionReadyInLabel) {
            productionReadyInLabel->SetText(CoreExtensionMethods::Formatted(
                Helper::NextTrophyReadyIn(data, now), core::l10n::ClockFormat::Clock));
        }
    }
    // A skeleton with no data loaded is passed over; the next redraw tries again.
    if (collectSkeleton && collectSkeleton->Data()) {
        Loop(collectSkeleton,
             GetAnimationName("casino_idle", Helper::CurrentCollectionExpansionLevel(data)));
    }
    const float progress = data.Collectables.LevelProgress;
    if (collectProgressLabel) {
        collectProgressLabel->SetText(
            std::to_string(foundation::ExtensionMethods::ToPercentFloored(progress)) + "%");
    }
    if (collectProgressBar) {
        collectProgressBar->SetProgress(progress);
    }
}

void TalentsFactoryView::OnCollectStorageButtonTap() {
    auto* event = Event::Instance();
    // With nothing to collect, neither the request nor the animation starts.
    if (!event || !event->Data() ||
        Helper::TrophiesCollectable(*event->Data(), core::data::DataManager::CurrentServerTime()) ==
            0) {
        return;
    }
    // Read before the request goes out, so the animation matches the storage the player tapped.
    const int storage = Helper::CurrentStorageExpansionLevel(*event->Data());
    event->CollectSecondaries();
    StopStatusUpdates();
    // Without a skeleton no animation end will come to resume the timer, so it resumes here. The
    // same holds below when no track entry is returned.
    if (!storageSkeleton) {
        StartStatusUpdates();
        return;
    }
    storageSkeleton->ClearTrack(0);
    auto* entry =
        storageSkeleton->SetAnimation(0, GetAnimationName("storage_collect", storage), false);
    if (!entry) {
        StartStatusUpdates();
        return;
    }
    const platform::engine::Ref<TalentsFactoryView> self(*this);
    entry->Completed.SubscribeOnce([self](platform::device::TrackEntry&) {
        if (auto* view = self.Get()) {
            if (view->storageSkeleton) {
                // Leaves the track empty, so the redraw that follows sets the loop of the current
                // state.
                view->storageSkeleton->ClearTrack(0);
            }
            view->StartStatusUpdates();
        }
    });
}

void TalentsFactoryView::OnUpgradeProductionButtonTap() {
    if (auto* event = Event::Instance()) {
        event->ShowTalentUpgrades(Event::TalentType::Production);
    }
}

void TalentsFactoryView::OnUpgradeStorageButtonTap() {
    if (auto* event = Event::Instance()) {
        event->ShowTalentUpgrades(Event::TalentType::Storage);
    }
}

void TalentsFactoryView::OnUpgradeCollectButtonTap() {
    if (auto* event = Event::Instance()) {
        event->ShowTalentUpgrades(Event::TalentType::Collection);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
