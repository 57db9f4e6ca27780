#pragma once
// Stage: one reward stage of the community event's pay-in view (namespace
// features::calendars::CommunityEvent): the stage's reward, what a player must pay in to reach
// it and the picture of the currency.
//
// The currency picture is "rewards/" + the currency type in lower case + "-" + the calendar's
// theme, where "dbccurrency" (any case) is written "dbcurrency".
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}

namespace features::calendars::CommunityEvent {

struct RewardStage;

class Stage : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::Text* rewardAmount = nullptr;
    platform::ui::Text* contributionAmount = nullptr;
    foundation::SkinableImage* contributionCurrency = nullptr;

    static std::string CurrencyPicture(const std::string& currencyType, const std::string& variant);

    void UpdateStageView(const RewardStage& stage);
};

}  // namespace features::calendars::CommunityEvent
