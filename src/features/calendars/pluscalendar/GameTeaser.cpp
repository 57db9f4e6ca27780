/*
 * Keeps the calendar's list, footer and season-over layer matching the event's data. Activate
 * subscribes, empties the list, draws the held data and then requests new data; each update passes
 * through OnEventDataUpdate. _stages holds Refs to the live rows and decides which are kept,
 * replaced or added, while the sibling index decides where a row stands on screen. The tap
 * handlers only pass the request to the event, a scene or the details panel.
 */
#include "features/calendars/pluscalendar/GameTeaser.h"

#include <algorithm>

#include "core/scenes/ScenesManager.h"
#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"
#include "features/calendars/pluscalendar/SeasonOverLayer.h"
#include "features/calendars/pluscalendar/StageRewardDetails.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/SetShown.h"

namespace features::calendars::PlusCalendar {

namespace {

using Network::Stage;
using Network::StageStatus;

// Progress is left out on purpose of the comparison, so a stage that only moves from 40 to 60
// percent keeps its row. Both records are judged with the same pass flag.
bool SameState(const Stage& a, const Stage& b, bool plusEnabled) {
    return a.Collectable(plusEnabled) == b.Collectable(plusEnabled) && a.Status == b.Status &&
           a.CollectedRewardsPlus == b.CollectedRewardsPlus &&
           a.CollectedRewardsFree == b.CollectedRewardsFree;
}

}  // namespace

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& e) {
        if (auto* view = self.Get()) {
            view->OnEventDataUpdate(e);
        }
    });
    // The children are destroyed at once, so the rows added below start again at sibling index 0.
    if (container) {
        for (auto* child : container->Children()) {
            platform::engine::Object::DestroyImmediate(*child);
        }
    }
    // An empty list also makes UpdateStages treat the next filling as the first, which scrolls to
    // today again.
    _stages.clear();
    OnEventDataUpdate(*event);
    // Requested after the held data is drawn, so the list does not wait for the answer.
    event->RequestData().Forget(LogChannelName);
}

void GameTeaser::OnEventDataUpdate(Event& event) {
    const auto& data = event.Data();
    // Handled before the data check, so a missing gift stage hides the layer even when there is no
    // data yet.
    if (auto* layer = seasonOverLayer.Get()) {
        const auto* gift = event.GetSpecialRewardStage();
        layer->GetObject().SetActive(gift && gift->JokerPrice > 0);
    }
    if (!data) {
        return;
    }
    UpdateStages(*data);
    ui::SetShown(activePlusButtonIcon, data->PlusEnabled);
    UpdateFooter(*data);
}

// Sets every footer part on both paths, so no button is left over from an earlier state. A priced
// stage takes precedence: with prices 0, 5 and 0 after the season, unlock-all shows and
// collect-all stays hidden even if a stage is collectable.
void GameTeaser::UpdateFooter(const Network::Data& data) {
    if (!data.SeasonOver(Network::ServerNow())) {
        ui::SetShown(footerRunningState, true);
        ui::SetShown(footerGiftButton, false);
        ui::SetShown(footerUnlockAllButton, false);
        ui::SetShown(footerCollectAllButton, false);
        return;
    }
    ui::SetShown(footerRunningState, false);
    ui::SetShown(footerGiftButton, true);
    const bool priced = std::any_of(data.Stages.begin(), data.Stages.end(),
                                    [](const Stage& s) { return s.JokerPrice > 0; });
    // A stage whose free rewards are taken does not count here, even when its Plus rewards could
    // still be collected.
    const bool open = std::any_of(data.Stages.begin(), data.Stages.end(), [&](const Stage& s) {
        return s.Collectable(data.PlusEnabled) && !s.CollectedRewardsFree;
    });
    ui::SetShown(footerUnlockAllButton, priced);
    ui::SetShown(footerCollectAllButton, !priced && open);
}

void GameTeaser::UpdateStages(const Network::Data& data) {
    // Rows destroyed elsewhere leave empty Refs; they must go first, because the search below
    // dereferences every entry.
    _stages.erase(std::remove_if(_stages.begin(), _stages.end(),
                                 [](const auto& item) { return !item.Get(); }),
                  _stages.end());
    // Read after the clean-up, so a list whose rows have all gone counts as empty too.
    const bool wasEmpty = _stages.empty();
    for (const auto& stage : data.Stages) {
        const auto old = std::find_if(_stages.begin(), _stages.end(), [&](const auto& item) {
            return item->InitialStage().Number == stage.Number;
        });
        // A stage without a row goes to the end: with three rows present its index is 3.
        std::size_t position = _stages.size();
        const bool replaced = old != _stages.end();
        if (replaced) {
            if (SameState((*old)->InitialStage(), stage, data.PlusEnabled)) {
                continue;
            }
            // The object and its index are taken before the erase, which invalidates the iterator,
            // and before the destruction, which would lose the place.
            auto& oldObject = (*old)->GetObject();
            position = oldObject.SiblingIndex();
            _stages.erase(old);
            platform::engine::Object::DestroyImmediate(oldObject);
        }
        // An unbuildable stage yields null and is simply left out; the next update tries it again.
        if (auto* item = CreateStage(stage, replaced)) {
            item->GetObject().SetSiblingIndex(position);
            // A rebuilt row moves to the end of _stages but keeps its place on screen. If stage 2
            // of 1, 2, 3 changes, _stages reads 1, 3, 2 and the list still shows 1, 2, 3.
            _stages.emplace_back(*item);
        }
    }
    // Later rebuilds do not scroll, so the player's position in the list is left alone.
    if (wasEmpty && !_stages.empty()) {
        const platform::engine::Ref<GameTeaser> self(this);
        foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
            if (auto* view = self.Get()) {
                view->ScrollToToday();
            }
        });
    }
}

// Chooses the builder by type first, then by status. A past stage with nothing collected and
// nothing to collect gets the plain previous row; one with either gets the row with the collect
// button. Returns null when no case fits, the builder is unset or there is no container.
DefaultListItem* GameTeaser::CreateStage(const Stage& stage, bool wasReplaced) {
    ItemBuilder build = nullptr;
    if (stage.Type == Network::StageTypes::SpecialReward) {
        build = giftItemPrefab;
    } else if (stage.Type == Network::StageTypes::Default) {
        if (stage.Status == StageStatus::Running) {
            build = todayItemPrefab;
        } else if (stage.Status == StageStatus::Locked) {
            build = lockedItemPrefab;
        } else if (stage.IsPast()) {
            build = stage.Collectable() || stage.CollectedRewardsFree || stage.CollectedRewardsPlus
                        ? previousCollectItemPrefab
                        : previousItemPrefab;
        }
    }
    if (!build || !container) {
        return nullptr;
    }
    auto& item = build(*container, stage.Number);
    item.Initialize(this, stage, wasReplaced);
    return &item;
}

void GameTeaser::ScrollToToday() {
    const auto today = std::find_if(_stages.begin(), _stages.end(), [](const auto& item) {
        // The Ref is tested first, since rows may have been destroyed after the last update.
        return item.Get() && item->InitialStage().Status == StageStatus::Running;
    });
    if (today == _stages.end() || !scrollRect) {
        return;
    }
    // Stops any movement left from a swipe, which would otherwise work against the scroll to the
    // row.
    scrollRect->StopMovement();
    foundation::ExtensionMethods::ScrollToChild(
        *scrollRect, &platform::ui::EnsureRect((*today)->GetObject()), 0,
        platform::tween::Ease::Linear, platform::ui::TextAnchor::MiddleCenter);
}

// Looks the stage up by number, so the panel shows the event's present record and not the row's
// copy.
void GameTeaser::ShowStageRewards(int number) {
    const auto* event = Event::Instance();
    const auto* stage = event ? event->GetStage(number) : nullptr;
    if (stage && stageRewardDetails) {
        stageRewardDetails->Show(*stage);
    }
}

void GameTeaser::OnTapUnlockAllButton() {
    auto* event = Event::Instance();
    // The scene opens only if the calendar has a gift stage.
    if (event && event->GetSpecialRewardStage()) {
        event->ShowUnlockAllScene();
    }
}

void GameTeaser::OnTapCollectAllButton() {
    if (auto* event = Event::Instance()) {
        event->CollectAll();
    }
}

void GameTeaser::OnTapPlusButton() {
    Event::ShowPlusScene();
}

void GameTeaser::OnTapHelpButton() {
    if (auto* event = Event::Instance()) {
        event->ShowHelpScene();
    }
}

void GameTeaser::OnTapBoosterButton() {
    // The inventory loads the player's boosters before it opens; without it, the scene alone.
    if (auto* boosters = features::progression::BoosterInventoryV2::Feature::Instance()) {
        boosters->OpenInventoryScene(std::string(Event::BoosterKey));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(
            std::string(BoosterInventoryAddress),
            foundation::SceneParameter("startCategory", std::string(Event::BoosterKey)), {}, true);
    }
}

std::vector<DefaultListItem*> GameTeaser::Items() const {
    std::vector<DefaultListItem*> items;
    for (const auto& item : _stages) {
        if (auto* live = item.Get()) {
            items.push_back(live);
        }
    }
    return items;
}

void GameTeaser::OnDestroy() {
    // Ends the subscription before the base class tears down.
    _updated.Reset();
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
