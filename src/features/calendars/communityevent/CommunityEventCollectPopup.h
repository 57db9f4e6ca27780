#pragma once
// CommunityEventCollectPopup: "communityevent/scenes/collectpopup" (namespace
// features::calendars::CommunityEvent), the reward of the last collectable entry with the
// milestone's banner and the stage's badge, text and colour. Its button collects that
// milestone (0 when the entry's stage has no reward: the content's defaults stay); the
// collect answer closes it, success or failure.
//
// | stage | badge                              | text key        | colour        |
// |-------|------------------------------------|-----------------|---------------|
// | 1     | "communityevent/images/ico_bronze" | "bronze_reward" | 209, 133, 88  |
// | 2     | "communityevent/images/ico_silver" | "silver_reward" | 161, 173, 180 |
// | 3     | "communityevent/images/ico_gold"   | "gold_reward"   | 234, 189, 70  |
// | other | ""                                 | ""              | white         |
//
// Rules: main thread only. Follows the controller it started with.

#include <cstdint>
#include <memory>
#include <string>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::CommunityEvent {

class CommunityEventDataController;

class CommunityEventCollectPopup : public core::scenes::SceneController {
public:
    struct StageLook {
        std::string badge;
        std::string textKey;
        platform::engine::Color color;
    };
    static StageLook LookOf(std::int32_t stage);

    // --- Set in the scene
    ui::LocalizedText* banner = nullptr;
    ui::RewardItem* reward = nullptr;
    foundation::SkinableImage* stageBadge = nullptr;
    ui::LocalizedText* stageText = nullptr;

    std::int32_t MilestoneToCollect() const { return _milestone; }

    void OnTapCollect();
    void Refresh();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CommunityEventDataController> _controller;
    platform::engine::Subscription _collected;
    std::int32_t _milestone = 0;
};

}  // namespace features::calendars::CommunityEvent
