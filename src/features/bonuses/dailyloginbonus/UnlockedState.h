#pragma once
// UnlockedState: the unlocked face (the day's chips, collectable) and the collected back of a
// first daily login bonus tile (namespace features::bonuses::DailyLoginBonus), with the
// subscribers' extras of the day in a holder of their own.
//
//   view.AddSubscriptionRewards(extras);     // "dlb-chips" and "dlb-joker"; others ignored
//   view.OnCollectSubscriptionRewards();     // after the daily chips flew: the extras show
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"
#include "features/bonuses/dailyloginbonus/DoubleFaceState.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace ui {
class ImageFX;
}

namespace features::bonuses::DailyLoginBonus {

enum class SubscriptionRewards { None = 0, Chips = 1, Joker = 2, Both = 3 };

class UnlockedState : public DoubleFaceState {
public:
    static constexpr std::string_view CollectableBgAddress =
        "dailyloginbonus/sprites/tile_unlocked";
    static constexpr std::string_view CollectedBgAddress = "dailyloginbonus/sprites/tile_default";
    static constexpr double TransitionTime = 0.25;

    // --- Set in the template
    platform::ui::Text* chipsAmountTxt = nullptr;
    platform::engine::Object* chipsIcon = nullptr;
    // The icon's glow while the face shows.
    ui::ImageFX* chipsIconFx = nullptr;
    platform::ui::CanvasGroup* dailyHolder = nullptr;
    platform::engine::Object* showSubscriptionBtn = nullptr;
    platform::engine::Object* backBtn = nullptr;
    platform::ui::CanvasGroup* subscriptionHolder = nullptr;
    platform::ui::Text* subChipsAmountTxt = nullptr;
    platform::ui::Text* subJokerAmountTxt = nullptr;

    void SetReward(const std::optional<DailyBonusReward>& reward) { _reward = reward; }

    void SetFaceView() override;
    void SetBackView() override;
    void AddSubscriptionRewards(const std::vector<SubscriptionReward>& rewards);
    void ShowSubscriptionRewards();
    void ShowDailyRewards();
    void OnCollectSubscriptionRewards();

    SubscriptionRewards Subscriptions() const { return _subscriptions; }
    const std::string& BackgroundAddress() const { return _background; }

private:
    void ShowAmount(platform::engine::Object* side);
    void Swap(platform::ui::CanvasGroup* from, platform::ui::CanvasGroup* to);

    std::optional<DailyBonusReward> _reward;
    SubscriptionRewards _subscriptions = SubscriptionRewards::None;
    std::string _background;
};

}  // namespace features::bonuses::DailyLoginBonus
