/*
 * Fills a reward scene for one stage in one of two modes and sends its collect requests.
 * Initialize reads the stage number and mode, sets the layout, and then looks the stage up; the
 * arrows and the collect taps look it up again, so no stage pointer is kept between calls. A
 * collect tap closes the scene without waiting for the answer, which is why the request callbacks
 * capture nothing and use only static state and the live event. The static _lastCollectedStage
 * carries the repeat guard from one scene to the next.
 */
#include "features/calendars/pluscalendar/CollectRewardScene.h"

#include <any>
#include <map>
#include <string>

#include "core/data/RewardHelper.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"
#include "features/calendars/pluscalendar/PlusCalendarRequests.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/SetShown.h"

namespace features::calendars::PlusCalendar {

int CollectRewardScene::_lastCollectedStage = -1;

namespace {

void ReloadSession() {
    if (const auto& reload = Event::GetServices().reloadSession) {
        reload(false);
    }
}

}  // namespace

const Network::Stage* CollectRewardScene::Stage() const {
    const auto* event = Event::Instance();
    return event ? event->GetStage(_stageNumber) : nullptr;
}

void CollectRewardScene::Initialize(const core::scenes::SceneParameter& parameter) {
    using foundation::ExtensionMethods::GetValueAs;
    const auto parameters = GetValueAs<std::map<std::string, std::any>>(parameter, "parameters");
    _stageNumber = GetValueAs<int>(parameters, "stage");
    _isMissedRewards = GetValueAs<bool>(parameters, "isMissedReward");
    // The x set in the scene is saved only once: owed-reward mode moves the holder to 0, and a
    // later Initialize would otherwise take that 0 for the start position.
    if (plusRewardsHolder && !_startPlusPositionKept) {
        _startPlusPosition = platform::ui::EnsureRect(*plusRewardsHolder).AnchoredPosition().x;
        _startPlusPositionKept = true;
    }
    ui::SetShown(plusRewardsHolder, true);
    ui::SetShown(freeRewardsHolder, !_isMissedRewards);
    if (plusRewardsHolder) {
        auto& rect = platform::ui::EnsureRect(*plusRewardsHolder);
        rect.SetAnchoredPosition(
            {_isMissedRewards ? 0.0 : _startPlusPosition, rect.AnchoredPosition().y});
    }
    ui::SetShown(getPlusBtn, !_isMissedRewards);
    for (auto* state : plusStates) {
        ui::SetShown(state, !_isMissedRewards);
    }
    ui::SetShown(collectPlusBtn, _isMissedRewards);

    const auto* stage = Stage();
    if (!stage) {
        CloseScene();
        return;
    }
    // This test has to come before the stage is stored below; after it, every owed-reward scene
    // would match itself and close.
    if (_isMissedRewards && stage->Number == _lastCollectedStage) {
        foundation::Log::Warning(
            "Stage " + std::to_string(stage->Number) + " already collected -> Cancel",
            LogChannelName);
        CloseScene();
        return;
    }
    // With 7 stored, an owed scene for 7 closes above, one for 8 goes on and stores 8, and a
    // normal scene stores -1.
    _lastCollectedStage = _isMissedRewards ? stage->Number : -1;

    const auto& free = stage->RewardsFree;
    const bool single = free.size() == 1;
    if (singleRewardItem) {
        singleRewardItem->GetObject().SetActive(single);
        if (single) {
            singleRewardItem->SetReward(core::data::RewardHelper::ToReward(free.front()));
        }
    }
    ui::SetShown(rewardLine1, !single);
    ui::SetShown(rewardLine2, !single && rewardItems.size() > 2);
    // With three free rewards and four slots, slots 0 to 2 are filled and slot 3 is hidden. A
    // single reward hides them all, since singleRewardItem shows it.
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        auto* item = rewardItems[i];
        if (!item) {
            continue;
        }
        const bool used = !single && i < free.size();
        item->GetObject().SetActive(used);
        if (used) {
            item->SetReward(core::data::RewardHelper::ToReward(free[i]));
        }
    }

    // Zeroed before ShowPlusReward, which uses the index unchecked; an index left from a longer
    // list could lie past the end of this one.
    _plusRewardShowIndex = 0;
    ShowPlusReward();
    if (plusStageLabel) {
        plusStageLabel->AddReplacement("number", std::to_string(stage->Number));
    }
    // The instance needs no null check here, because Stage() found a stage through it above.
    const auto& data = Event::Instance()->Data();
    const bool plus = data && data->PlusEnabled;
    ui::SetShown(plusActive, plus);
    ui::SetShown(plusInactive, !plus);
    ui::SetShown(plusBuyButton, !plus);
    ui::SetShown(lockIcon, !plus);
}

void CollectRewardScene::ShowPlusReward() {
    const auto* stage = Stage();
    const bool any = stage && !stage->RewardsPlus.empty();
    if (plusRewardItem) {
        plusRewardItem->GetObject().SetActive(any);
    }
    ui::SetShown(plusArrows, any && stage->RewardsPlus.size() > 1);
    if (any && plusRewardItem) {
        plusRewardItem->SetReward(
            core::data::RewardHelper::ToReward(stage->RewardsPlus[_plusRewardShowIndex]));
    }
}

void CollectRewardScene::OnTapPlusRewardLeft() {
    const auto* stage = Stage();
    if (!stage || stage->RewardsPlus.empty()) {
        return;
    }
    const int count = static_cast<int>(stage->RewardsPlus.size());
    // Adding count keeps the value from going below zero, as % in C++ keeps the sign: with three
    // rewards, index 0 goes to (0 - 1 + 3) % 3 = 2.
    _plusRewardShowIndex = (_plusRewardShowIndex - 1 + count) % count;
    ShowPlusReward();
}

void CollectRewardScene::OnTapPlusRewardRight() {
    const auto* stage = Stage();
    if (!stage || stage->RewardsPlus.empty()) {
        return;
    }
    const int count = static_cast<int>(stage->RewardsPlus.size());
    // Wraps at the end: with three rewards, index 2 goes to 3 % 3 = 0.
    _plusRewardShowIndex = (_plusRewardShowIndex + 1) % count;
    ShowPlusReward();
}

void CollectRewardScene::OnTapGetPlusButton() {
    Event::ShowPlusScene();
}

void CollectRewardScene::OnTapCollectButton() {
    // Collectable is tested again at the tap, since the calendar may have changed while the scene
    // was open; if it fails, the scene closes with no request sent.
    if (const auto* stage = Stage(); stage && stage->Collectable()) {
        std::make_shared<Network::RewardCollectRequest>(stage->Number)->Request([](const auto&) {
            ReloadSession();
        });
    }
    CloseScene();
}

void CollectRewardScene::OnTapCollectPlusReward() {
    auto* event = Event::Instance();
    if (const auto* stage = Stage(); event && stage && stage->Collectable()) {
        event->CollectPlus(
            stage->Number,
            [] {
                ReloadSession();
                // The event is fetched anew because it may be gone by the time the answer arrives.
                if (auto* live = Event::Instance()) {
                    live->CheckMissedPlusRewards(static_cast<float>(CheckRewardDelay));
                }
            },
            [] { _lastCollectedStage = -1; });
    }
    CloseScene();
}

void CollectRewardScene::OnTapCollectAllPlusReward() {
    auto* event = Event::Instance();
    if (const auto* stage = Stage(); event && stage && stage->Collectable()) {
        event->CollectAll(
            [] {
                ReloadSession();
                if (auto* live = Event::Instance()) {
                    // Waits 2 * 1.0 = 2 seconds, twice the delay after a single collect.
                    live->CheckMissedPlusRewards(static_cast<float>(2 * CheckRewardDelay));
                }
            },
            [] { _lastCollectedStage = -1; });
    }
    CloseScene();
}

void CollectRewardScene::CheckMissedPlusRewards() {
    if (auto* event = Event::Instance(); event && _isMissedRewards) {
        event->CheckMissedPlusRewards(0);
    }
}

}  // namespace features::calendars::PlusCalendar
