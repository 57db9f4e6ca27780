#pragma once
// AchievementCard: one achievement in a list (namespace features::profile::Achievements): its
// name, badge and side picture, the progress bar with its percentage (or the "unlocked" label
// once every point is reached), and a button that reads "details" or, with rewards to collect,
// "collect" beside the attention mark.
//
//   card.SetAchievementData(record);       // first time: name, side picture, listening
//
// From its first record on, the card follows the data controller's record changes of its own
// achievement (same dictionary id) until it is destroyed; a Collected change also plays the
// badge's and the background's effects. A card is never reused for another achievement.
//
// Rules: main thread only.

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace ui {
class ImageFX;
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::profile::Achievements {

class AchievementIcon;
class AchievementSideIcon;
class AttentionMarkPrefab;

class AchievementCard : public platform::engine::Component {
public:
    static constexpr std::string_view DetailsButtonImage =
        "achievements/Images/achievements/card_btn";
    static constexpr std::string_view CollectButtonImage =
        "achievements/Images/achievements/card_btn_cta";
    static constexpr std::string_view DetailsButtonText = "achievements.card_button_details";
    static constexpr std::string_view CollectButtonText = "achievements.card_button_collect";

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> buttonText;
    platform::engine::Ref<ui::LocalizedText> descText;
    platform::engine::Ref<ui::ProgressBar> progressBar;
    platform::engine::Ref<AchievementIcon> achievementIcon;
    platform::engine::Ref<foundation::SkinableImage> bottomBtn;
    platform::engine::Ref<AchievementSideIcon> achievementSideIcon;
    platform::engine::Ref<AttentionMarkPrefab> attentionMark;
    platform::engine::Ref<foundation::SkinableImage> background;
    platform::engine::Ref<ui::ImageFX> backgroundEffect;
    platform::engine::Ref<platform::engine::Object> unlocked;
    platform::engine::Ref<foundation::SkinableText> percent;

    const AchievementPtr& AchievementData() const { return _achievementData; }
    // None is ignored.
    void SetAchievementData(AchievementPtr achievement);

    // The details button: the detail popup, or the collect popup with rewards to collect.
    void OnClickDetailButton();
    // The collect popup, only with rewards to collect.
    void OnClickCollectButton();
    void ShowTestNotification();

private:
    void InitView();
    void UpdateView();
    void UpdateData(AchievementsDataController::DataUpdateActionType type,
                    const AchievementPtr& achievement);

    AchievementPtr _achievementData;
    bool _isViewInit = false;
    platform::engine::Subscription _updates;
};

}  // namespace features::profile::Achievements
