#pragma once
// BaseDayPrefab: one door of the calendar's strip (namespace
// features::calendars::DailyBonusCalendar). It shows the door's price while open or locked,
// the won reward once bought, the door's Plus reward with its state, and opens the door's
// popups when tapped. Themes derive their doors from it (AnimationDayPrefab).
//
//   door.Initialize(config, manager, true);     // draws at once
//   door.OnTapReward();                         // the Plus offer, the Plus collect, or the door
//
// Drawing. A door draws when its strip item becomes visible (OnVisible(false)), or at once
// when initialised with reinitialize. Every Updated of the event reloads it: the entry of the
// new tree with the same Day redraws it when its state or Plus state changed; a door no
// longer in the tree is left alone.
//
// Rules: main thread only. The Updated subscription ends with the door.

#include <optional>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class RewardItem;
}

namespace features::calendars::DailyBonusCalendar {

class DaysManager;
class ParallaxItem;

class BaseDayPrefab : public platform::engine::Component {
public:
    using DayConfig = DataResponse::DayConfig;
    using RewardState = DayConfig::RewardState;

    // --- Set in the template
    ui::RewardItem* rewardItem = nullptr;
    platform::engine::Object* lockIcon = nullptr;
    platform::engine::Object* checkmark = nullptr;
    platform::engine::Object* openContent = nullptr;
    foundation::SkinableText* amountLabel = nullptr;
    platform::engine::Object* lockedContent = nullptr;
    foundation::SkinableText* amountLockedLabel = nullptr;
    ui::RewardItem* purchasedRewardItem = nullptr;
    platform::engine::Object* purchasedContent = nullptr;

    bool IsOpen() const { return _data && _data->Status() == RewardState::Open; }
    bool IsLocked() const { return _data && _data->Status() == RewardState::Locked; }
    const std::optional<DayConfig>& Data() const { return _data; }
    DaysManager* Manager() const { return _manager.Get(); }
    ParallaxItem* Item() const;

    virtual void OnTapBuyButton();
    virtual void OnTapLockedDay();
    virtual void OnTapReward();
    virtual void Initialize(const DayConfig& data, DaysManager* manager, bool reinitialize);
    virtual void OnHidden() {}
    virtual void OnVisible(bool reinitialize);

protected:
    void OnDestroy() override;
    // Follows the event's Updated (never twice).
    void ListenToUpdated();
    void StopListeningToUpdated() { _updated.Reset(); }
    void Reload();

private:
    std::optional<DayConfig> _data;
    platform::engine::Ref<DaysManager> _manager;
    platform::engine::Subscription _updated;
};

}  // namespace features::calendars::DailyBonusCalendar
