#pragma once
// GameTeaser: the plus calendar beside the running game (namespace
// features::calendars::PlusCalendar): a scrolling list with one item per stage, the stage
// details panel, a footer with the season's actions and the end-of-season layer.
//
//   teaser.Activate();       // rebuilds the list, reads the calendar again
//   teaser.Items();          // the items in the order they were added
//
// List. An item is rebuilt only when its stage's collectable state, status or collected flags
// change, in the old item's place; a progress change keeps every item (today's redraws
// itself). Stages of an unknown type or status get no item. The first filling scrolls to
// today's item after the next physics step.
//
// Footer. A running season shows its running state. Once ExpireLastGoal lies before the
// server time: the gift button, the unlock-all button while any stage has a joker price, and
// the collect-all button when none has one and some stage is collectable with its free
// rewards open.
//
// Rules: main thread only. Follows the event from activation until destroyed.

#include <string>
#include <vector>

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::calendars::PlusCalendar {

class DefaultListItem;
class Event;
class SeasonOverLayer;
class StageRewardDetails;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // Builds the item of a stage under parent; the number names its buttons.
    using ItemBuilder = DefaultListItem& (*)(platform::engine::Object& parent, int number);
    static constexpr std::string_view BoosterInventoryAddress =
        "boosterinventoryv2/Scenes/BoosterInventory";

    // --- Set in the template
    platform::engine::Object* container = nullptr;
    StageRewardDetails* stageRewardDetails = nullptr;
    platform::engine::Object* activePlusButtonIcon = nullptr;
    platform::ui::ScrollRect* scrollRect = nullptr;
    platform::engine::Ref<SeasonOverLayer> seasonOverLayer;
    ItemBuilder todayItemPrefab = nullptr;
    ItemBuilder previousItemPrefab = nullptr;
    ItemBuilder previousCollectItemPrefab = nullptr;
    ItemBuilder lockedItemPrefab = nullptr;
    ItemBuilder giftItemPrefab = nullptr;
    platform::engine::Object* footerUnlockAllButton = nullptr;
    platform::engine::Object* footerCollectAllButton = nullptr;
    platform::engine::Object* footerGiftButton = nullptr;
    platform::engine::Object* footerRunningState = nullptr;

    void Activate() override;
    void OnEventDataUpdate(Event& event);
    void ShowStageRewards(int number);
    void ScrollToToday();

    void OnTapUnlockAllButton();
    void OnTapCollectAllButton();
    void OnTapPlusButton();
    void OnTapHelpButton();
    void OnTapTodayButton() { ScrollToToday(); }
    void OnTapBoosterButton();

    // The live items in the order they were added.
    std::vector<DefaultListItem*> Items() const;

protected:
    void OnDestroy() override;

private:
    void UpdateStages(const Network::Data& data);
    DefaultListItem* CreateStage(const Network::Stage& stage, bool wasReplaced);
    void UpdateFooter(const Network::Data& data);

    std::vector<platform::engine::Ref<DefaultListItem>> _stages;
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::PlusCalendar
