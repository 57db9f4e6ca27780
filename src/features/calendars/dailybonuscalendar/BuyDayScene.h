#pragma once
// BuyDayScene: the popup "BuyDayScene" that buys one door (namespace
// features::calendars::DailyBonusCalendar). Parameters: "day" (int), "prefab" (a
// Ref<Object>, the door's look) or "animation" (a Ref<SkeletonAnimation>, the door's
// skeleton), "showRewardInstantly" (bool).
//
// Without showRewardInstantly the passed look moves into animationContent and the door's
// price is shown; with it the look is destroyed and the reward panel shows at once. Buying
// with a balance below the price closes the popup and opens the not-enough-currency popup;
// otherwise the door is bought and the popup waits for DayPurchased of its own door (others
// are ignored), then shows the reward panel (or closes without autoShowRewardAfterCollect).
// A refused purchase leaves the popup waiting.
//
// Rules: main thread only. No subscription outlives the popup.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class BuyDayRewardView;

class BuyDayScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    bool autoShowRewardAfterCollect = true;
    platform::engine::Object* animationContent = nullptr;
    foundation::SkinableText* buyAmountLabel = nullptr;
    ui::LocalizedText* desc = nullptr;
    platform::engine::Object* buyContent = nullptr;
    BuyDayRewardView* rewardContent = nullptr;
    platform::engine::Object* rewardParticles = nullptr;

    void OnTapBuyButton();
    int DayNumber() const { return _day; }
    bool IsWaitingForPurchase() const { return static_cast<bool>(_waiting); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    std::optional<DataResponse::DayConfig> Door() const;
    void OnDayPurchased(const DataResponse::DayConfig& day);
    void ShowReward();

    int _day = -1;
    std::optional<platform::engine::Subscription> _waiting;
};

}  // namespace features::calendars::DailyBonusCalendar
