#pragma once
// CalendarEntry: one day card of the second daily login bonus's calendar (namespace
// features::bonuses::DailyLoginBonusV2). The main scene makes one per day from its template.
//
//   entry.Initialize(reward);          // named "Bonus <day>", drawn by its status
//   entry.OnTap();                     // bound to the card's button
//
// Looks: a collectable card has the active background and wiggles ("collect-me", at once and
// every 2 s) once it entered; a collected one the default background, the check mark and alpha
// 0.65; a locked one the default background. A "joker" reward shows as "rudevavjoker".
// Taps: a collectable card raises the class-wide CollectBonusRequested; a collected card
// bounces its check mark; a locked card plays its "locked" animations. Neither of the last two
// calls the backend.
//
// Rules: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {
class LocalizedText;
}

namespace features::bonuses::DailyLoginBonusV2 {

class CalendarEntry : public platform::engine::Component {
public:
    static constexpr std::string_view ActiveBackground =
        "dailyloginbonusv2/images/bonus_card_active";
    static constexpr std::string_view DefaultBackground =
        "dailyloginbonusv2/images/bonus_card_normal";
    static constexpr std::string_view TileTextColor = "colors/daily-login-bonus/tile-text";
    static constexpr std::string_view CollectableTextColor =
        "colors/daily-login-bonus/tile-collectable-text";

    // --- Set in the template
    ui::LocalizedText* titleTxt = nullptr;
    platform::ui::Text* amountTxt = nullptr;
    platform::ui::Text* nameTxt = nullptr;
    platform::ui::Image* background = nullptr;
    platform::engine::Object* checkMark = nullptr;
    // The canvas group of the card's first child, its animated part.
    platform::ui::CanvasGroup* canvasGroup = nullptr;

    // Raised by a tap on a collectable card, with the card.
    static platform::engine::Event<CalendarEntry&>& CollectBonusRequested();

    void Initialize(const DailyReward& reward);
    void UpdateView();
    void OnTap();
    // Shows the card as it looks once entered (alpha by status, wiggle when collectable).
    void ShowEntered();
    void PlayCollectAnimation();

    std::int32_t Index() const { return _reward.Index; }
    const DailyReward& Reward() const { return _reward; }
    const std::string& RewardAddress() const { return _rewardAddress; }
    std::int64_t RewardAmount() const { return _rewardAmount; }
    const std::string& BackgroundAddress() const { return _backgroundAddress; }
    const std::string& TextColorAddress() const { return _textColorAddress; }
    int Wiggles() const { return _wiggles; }
    int CheckMarkBounces() const { return _bounces; }
    int LockedPlays() const { return _lockedPlays; }

private:
    DailyReward _reward;
    std::string _rewardAddress;
    std::int64_t _rewardAmount = 0;
    std::string _backgroundAddress;
    std::string _textColorAddress;
    int _wiggles = 0;
    int _bounces = 0;
    int _lockedPlays = 0;
};

}  // namespace features::bonuses::DailyLoginBonusV2
