#pragma once
// GiftBoxScene: the popup "adgift/scenes/GiftBox" after a watched video (namespace
// features::shop::GiftBox). The player picks one of the boxes; the pick sends
// "video/bookRandom" ("provider" "rewarded-video") and the answer's prize opens the picked box,
// while every other box opens as missed on the same prize. 2.5 s after the answer the
// congratulation fades in and grows, shines, and the confirm button shows.
//
//   scene.PickBox(*scene.boxes[1]);    // a second pick does nothing
//
// A failed draw closes the scene. An answer without a prize is logged ("GiftBoxScene opened
// but the VideoBookRandomResponse has no rewards!") and closes it the same way.
//
// Rules: main thread only.

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace core::network {
struct VideoBookRandomResponse;
}
namespace platform::engine {
class Object;
}
namespace platform::tween {
class TweenAnimation;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Jukebox;
}

namespace features::shop::GiftBox {

class GiftBox;

class GiftBoxScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view TreasureTrack = "Treasure";
    static constexpr std::string_view EpicHitTrack = "Epic Hit";
    static constexpr double ConfirmDelay = 2.5;
    static constexpr const char* NoRewardsWarning =
        "GiftBoxScene opened but the VideoBookRandomResponse has no rewards!";

    // --- Set in the scene
    platform::engine::Ref<platform::tween::TweenAnimation> header;
    platform::engine::Ref<platform::ui::CanvasGroup> congratulation;
    platform::engine::Ref<platform::engine::Object> confirmButton;
    platform::engine::Ref<ui::Jukebox> jukebox;
    std::vector<platform::engine::Ref<GiftBox>> boxes;

    void PickBox(GiftBox& box);
    void HandleChoose(const core::network::VideoBookRandomResponse& answer, GiftBox& picked);

    // The picked box's position among the boxes, from 1; 0 before a prize came.
    int PickedNumber() const { return _pickedNumber; }
    const std::optional<core::data::RewardHelper::Reward>& Prize() const { return _prize; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Routine ShowConfirm();
    void PlayTrack(std::string_view track);

    bool _boxPicked = false;
    int _pickedNumber = 0;
    std::optional<core::data::RewardHelper::Reward> _prize;
};

}  // namespace features::shop::GiftBox
