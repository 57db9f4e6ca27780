/*
 * Fills one stage's reward text, pay-in amount and currency picture from a RewardStage, skipping
 * each widget the scene left unset.
 */
#include "features/calendars/communityevent/Stage.h"

#include <algorithm>
#include <cctype>

#include "core/data/RewardHelper.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/Text.h"

namespace features::calendars::CommunityEvent {

std::string Stage::CurrencyPicture(const std::string& currencyType, const std::string& variant) {
    std::string type = currencyType;
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    // Lowering comes first so that the comparison below catches any casing: "DbcCurrency" with
    // variant "winter" gives "rewards/dbcurrency-winter".
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (type == "dbccurrency") {
        type = "dbcurrency";
    }
    return "rewards/" + type + "-" + variant;
}

void Stage::UpdateStageView(const RewardStage& stage) {
    if (rewardAmount) {
        // A stage without a reward shows the blank of the name line alone.
        rewardAmount->SetText(
            stage.Reward.Type.empty()
                ? std::string(" ")
                : Texts::NameLine(core::data::RewardHelper::ToReward(stage.Reward)));
    }
    if (contributionAmount) {
        contributionAmount->SetText(std::to_string(stage.PaidInAmount));
    }
    auto* event = Event::Instance();
    // The currency type comes from the event's data controller, so without an event or controller
    // the picture keeps its present address while the two texts are still updated.
    if (contributionCurrency && event && event->DataController()) {
        contributionCurrency->SetAddress(
            CurrencyPicture(event->DataController()->GetCurrencyType(), Event::CalendarVariant()));
    }
}

}  // namespace features::calendars::CommunityEvent
