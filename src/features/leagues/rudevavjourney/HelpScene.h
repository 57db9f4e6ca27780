#pragma once
// HelpScene: the popup "rudevavjourney/scenes/RudevavJourneyHelp", two help pages in a
// horizontal scroll view (namespace features::leagues::RudevavJourney). The headline follows
// the page: "rudevavjourney.help_title1" while the scroll position is below 0.5, else
// "rudevavjourney.help_title2", changed only when the page changes. The arrows nudge the
// scroll view by 1000 units a second.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class ScrollRect;
}
namespace ui {
class LocalizedText;
}

namespace features::leagues::RudevavJourney {

class HelpScene : public core::scenes::SceneController {
public:
    static constexpr double NudgeForce = 1000;

    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> headline;
    platform::engine::Ref<platform::ui::ScrollRect> scrollView;

    void NudgeLeft();
    void NudgeRight();
    int CurrentTitle() const { return _currentTitle; }
    void SwitchToTitle(int page);

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
    void Update() override;

private:
    int _currentTitle = 0;
};

}  // namespace features::leagues::RudevavJourney
