#pragma once
// RamsesBug::Menu: the wall scene's first view (namespace features::minigames::RamsesBug).
// With c = BugsCollected and m = MinBugs: bug slot i shows filled when i < c; the normal play
// button is enabled only when m >= 1 and c >= m, and reads "ramsesbug.play_now" then, else
// "ramsesbug.one_more_bug" (m - c = 1) or "ramsesbug.amount_more_bug" with "amount" = m - c.
// Follows the event's Updated from its wake. HideMenu plays every hide animation.
//
// Rules: main thread only. The fields are set by the scene template.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::tween {
class TweenAnimation;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::minigames::RamsesBug {

class Event;

class Menu : public platform::engine::Component {
public:
    // --- Set in the scene template
    platform::engine::Ref<ui::DefaultButton> playButtonNormal;
    std::vector<platform::engine::Ref<platform::engine::Object>> bugs;
    std::vector<platform::engine::Ref<platform::engine::Object>> bugOutlines;
    std::vector<platform::engine::Ref<platform::tween::TweenAnimation>> hideAnimations;

    void Render(const Event& event);
    void HideMenu();
    // The play button's text; nullptr without one.
    ui::LocalizedText* PlayText() const;

protected:
    void Awake() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RamsesBug
