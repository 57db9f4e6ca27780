#pragma once
// NextReward: the next day's reward inside the second daily login bonus's teaser (namespace
// features::bonuses::DailyLoginBonusV2): "Next Reward <day>", the day in its title and the
// reward shown ("joker" as "rudevavjoker", as on the cards).

#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}

namespace ui {
class LocalizedText;
}

namespace features::bonuses::DailyLoginBonusV2 {

class NextReward : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::LocalizedText* titleTxt = nullptr;
    platform::ui::Text* amountTxt = nullptr;
    platform::ui::Text* nameTxt = nullptr;

    void Initialize(const DailyReward& reward);

    const DailyReward& Reward() const { return _reward; }

private:
    DailyReward _reward;
};

}  // namespace features::bonuses::DailyLoginBonusV2
