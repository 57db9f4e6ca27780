#pragma once
// MilestoneItem: a milestone card of the road (namespace features::progression::LevelRoadmap).
//
//   card.SetData(milestone.Items.front());
//   card.SetLevel(15);
//   card.Activate(true);     // reached: lit in 1 s, then its collect or feature button
//
// It wakes with its text box, feature button, check mark and active background invisible and
// the collect button hidden. The last milestone ("fabulous-las-vegas") shows the final
// picture instead of the feature's. A reached card offers its uncollected reward to collect
// (the collect button) or, without one, the button to its feature; a collect answer for its
// level swaps the collect button for the feature button in 0.5 s. The magic-wheel and
// daily-login-bonus cards' feature button says "levelroadmap.check_it_out" while that bonus is
// collectable and counts down to it otherwise, refreshed every second. The text box shows
// while the card stands within 2.5 units of its root's x (fade in 0.25 s, out 0.125 s).
//
// Rules: main thread only; timers and tweens end with the card.

#include <cstdint>
#include <optional>

#include "features/progression/levelroadmap/LevelRoadmapData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::progression::LevelRoadmap {

class MilestoneItem : public platform::engine::Component {
public:
    static constexpr std::string_view ImagePrefix = "levelroadmap/images/milestones/";
    static constexpr double TextboxRange = 2.5;

    // --- Set in the template
    foundation::SkinableImage* featureImage = nullptr;
    platform::engine::Object* featureContainer = nullptr;
    platform::ui::CanvasGroup* activeBg = nullptr;
    platform::ui::CanvasGroup* inactiveBg = nullptr;
    foundation::SkinableImage* finalBg = nullptr;
    platform::ui::CanvasGroup* checkmarkImage = nullptr;
    platform::ui::CanvasGroup* lockImage = nullptr;
    platform::ui::CanvasGroup* textbox = nullptr;
    foundation::SkinableText* header = nullptr;
    foundation::SkinableText* desc = nullptr;
    ui::LocalizedText* level = nullptr;
    platform::ui::CanvasGroup* toFeatureBtn = nullptr;
    ui::DefaultButton* toFeatureButton = nullptr;
    foundation::SkinableText* toFeatureTxt = nullptr;
    platform::engine::Object* collectBtn = nullptr;
    platform::engine::Object* collectBtnText = nullptr;
    ui::RewardItem* reward = nullptr;

    void SetData(const Item& item);
    const std::optional<Item>& Data() const { return _featureData; }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value);
    void Activate(bool active);
    bool IsActivated() const { return _activated; }
    void Minimize();
    void Unminimize();
    bool IsLastMilestone() const { return _isLastMilestone; }

    // The feature button: the roadmap's jump to the card's feature.
    void OnClick();
    // The collect button: "road-to-vegas/collect" with the card's level.
    void OnCollectClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCollected(std::int32_t collectedLevel);
    void UpdateTextbox();
    void RefreshFeatureButton();
    void ShowFeatureButton(bool shown);
    void MoveHolder(double y, double scale);

    std::optional<Item> _featureData;
    std::int32_t _level = 0;
    std::int32_t _userLevel = 0;
    bool _activated = false;
    bool _isTextboxShown = false;
    bool _isTextboxAnimating = false;
    bool _isLastMilestone = false;
    platform::engine::Subscription _collected;
};

}  // namespace features::progression::LevelRoadmap
