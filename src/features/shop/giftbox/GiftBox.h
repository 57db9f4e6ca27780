#pragma once
// GiftBox: one box of the gift box popup, a button (namespace features::shop::GiftBox). The
// picked box opens on the prize ("near" tweens of `gift`, the lid, then particles, glow and
// the prize); a missed one shrinks to 0.9, greys its background, plays its "down" tweens and
// the lid, then shows glow and the prize at 0.8.
//
//   box.ShowChosen(prize);       // or box.ShowMissed(prize)
//
// DOPlayAll: every TweenAnimation of the object with the id (every one without an id); with
// alsoReplay each is played, without it each not completed restarts from the beginning (its
// delay included) and each completed one is skipped. It returns the tweens touched.
//
// Rules: main thread only. The sequences run on the box and stop with it.

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}

namespace features::shop::GiftBox {

class GiftBox : public ui::DefaultButton {
public:
    using Prize = core::data::RewardHelper::Reward;

    static constexpr std::string_view NearId = "near";
    static constexpr std::string_view DownId = "down";
    static constexpr double MissedScale = 0.9;
    static constexpr double MissedRewardScale = 0.8;
    static constexpr double LidPause = 0.2;

    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<foundation::SkinableImage> bg;
    platform::engine::Ref<platform::engine::Object> gift;
    platform::engine::Ref<platform::engine::Object> lid;
    platform::engine::Ref<platform::engine::Object> glow;
    platform::engine::Ref<platform::engine::Object> particles;

    static std::vector<platform::tween::TweenHandle> DOPlayAll(
        platform::engine::Object& object, bool alsoReplay,
        std::optional<std::string_view> id = std::nullopt);

    void ShowChosen(const Prize& prize);
    void ShowMissed(const Prize& prize);

private:
    platform::engine::Routine Chosen(Prize prize);
    platform::engine::Routine Missed(Prize prize);
    platform::engine::Routine OpenLid();
};

}  // namespace features::shop::GiftBox
