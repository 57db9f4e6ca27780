#pragma once
// StageRewardDetails: the panel with one stage's Plus and free rewards (namespace
// features::calendars::PlusCalendar); each Show rebuilds it, the close button clears and hides.
//
// Rules: main thread only.

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Component.h"

namespace ui {
class RewardItem;
}

namespace features::calendars::PlusCalendar {

class StageRewardDetails : public platform::engine::Component {
public:
    using RewardBuilder = ui::RewardItem& (*)(platform::engine::Object& parent);

    // --- Set in the template
    platform::engine::Object* plusContainer = nullptr;
    platform::engine::Object* freeContainer = nullptr;
    RewardBuilder rewardPrefab = nullptr;

    void Show(const Network::Stage& stage);
    void Clear();
    void OnTapClose();
};

}  // namespace features::calendars::PlusCalendar
