#pragma once
// SideBarHandler: the overlay's side bar (namespace features::profile::Achievements): one
// entry per area; pressing one makes its view the only visible one, moves the highlight behind
// it and focuses its area in the feature (the same area again raises PressBackButton). Entries
// show an attention mark while their category has something to collect.
//
//   bar.listItems = {{.basicView = &mainView, .swapButton = &mainButton, .categorySlug = "main"}};
//   bar.OnFireSwitchCategoryBySlug("features");
//
// Widths: collapsed 90, expanded 260 (labels shown), each plus the device's notch width.
// Preselection: the entry of the feature's start-up area at the first physics step after
// waking, unless a switch (the overlay's own, for an achievement) came first.
//
// Rules: main thread only.

#include <string>
#include <vector>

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
namespace platform::ui {
class LayoutElement;
}
namespace ui {
class SwapButton;
}

namespace features::profile::Achievements {

class AttentionMarkPrefab;
class BasicView;

class SideBarHandler : public platform::engine::Component {
public:
    struct ListItem {
        platform::engine::Ref<BasicView> basicView;
        platform::engine::Ref<ui::SwapButton> swapButton;
        platform::engine::Ref<AttentionMarkPrefab> attentionMark;
        bool isPreSelected = false;
        std::string categorySlug;
    };
    static constexpr double ExpandedDefault = 260;
    static constexpr double NotExpandedDefault = 90;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> buttonGroup;
    platform::engine::Ref<foundation::SkinableImage> iconHighLightImage;
    platform::engine::Ref<foundation::SkinableImage> sideBarHighLightImage;
    std::vector<ListItem> listItems;

    void OnButtonPressed();
    ui::SwapButton* GetSwapButton(const std::string& slug) const;
    void OnFireSwitchCategoryBySlug(const std::string& slug);
    void OnSwitch(ui::SwapButton* button);
    void UpdateAttentionMarks();
    void SetLayoutElementValue(double width);
    void SetButtonElementValue(double alpha);
    void SetEffectIconValue(double y);

    bool Expanded() const { return _expanded; }
    double NotchSize() const { return _notchSize; }
    // The minimum width of the bar's layout elements now (0 without one).
    double Width() const;
    const ListItem* LastItem() const { return _lastItem; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SwitchToContentView(ui::SwapButton& button);
    void SwitchSideBar();

    bool _expanded = false;
    const ListItem* _lastItem = nullptr;
    std::vector<platform::engine::Ref<platform::ui::LayoutElement>> _layoutElements;
    double _notchSize = 0;
    std::vector<platform::engine::Ref<foundation::SkinableText>> _skinableTexts;
    platform::engine::Ref<ui::SwapButton> _preselected;
    bool _switched = false;
    platform::engine::Subscription _switch;
    platform::engine::Subscription _achievementUpdates;
    platform::engine::Subscription _categoryUpdates;
};

}  // namespace features::profile::Achievements
