#pragma once
// AchievementScene: the controller of the overlay "achievements/Scenes/AchievementScene"
// (namespace features::profile::Achievements). Opened for an achievement ("achievementData"),
// it sets the feature's start-up values (area, sub-category, achievement, game) from the
// achievement's category and switches the side bar to its area. Closing empties the
// controller's category cache and resets filters and order, so the next opening fetches again.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace features::profile::Achievements {

class AchievementScene : public core::scenes::SceneController {
public:
    // Logs "Achievement - ShowShop Popup" and opens the gem shop.
    void ShowShop();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    platform::engine::Subscription _overview;
};

}  // namespace features::profile::Achievements
