#pragma once
// BuyDayRewardView: the reward panel of the buy-day popup (namespace
// features::calendars::DailyBonusCalendar). Activate shows the bought door's reward (a raffle
// ticket as "<amount>x <name>"), its Plus reward and whether the pass is held; the collect
// button collects the door and closes the popup, the unlock button opens the Plus offer.
//
// Rules: main thread only. The Plus state follows the event's Updated while the panel lives.

#include <optional>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Event.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {

class BuyDayRewardView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    ui::RewardItem* rewardItem = nullptr;
    platform::engine::Object* ticketReward = nullptr;
    ui::LocalizedText* ticketRewardLabel = nullptr;
    platform::engine::Object* plusActive = nullptr;
    platform::engine::Object* plusInactive = nullptr;
    platform::engine::Object* plusUnlockButton = nullptr;
    ui::RewardItem* plusReward = nullptr;

    using ui::SwitchViewController::Activate;
    void Activate(const DataResponse::DayConfig& dayConfig);
    void OnTapCollectButton();
    void OnTapUnlockPlusButton();
    const std::optional<DataResponse::DayConfig>& Day() const { return _day; }

protected:
    void OnDestroy() override;

private:
    void UpdatePlusState();

    std::optional<DataResponse::DayConfig> _day;
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
