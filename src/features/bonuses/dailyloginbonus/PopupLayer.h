#pragma once
// PopupLayer: the first daily login bonus's message popup "dailyloginbonus/Scenes/PopupLayer"
// (no jokers, broken chain; namespace features::bonuses::DailyLoginBonus). It shows the
// translation of its scene parameter "slug" and has one OK button.
//
//   PopupLayer::AddOnUserTapOk([] { ... });   // before the show: the action of that popup
//   scenes.ShowPopupScene(address, SceneParameter("slug", std::string(slug)));
//
// OK runs the actions added for the popup that is open and closes it. The popup takes the
// actions added before it opened; closed without OK (by its layer, a reload, or for want of a
// slug) it drops them, so a later popup's OK never runs a stale one.
//
// Rules: main thread only.

#include <functional>
#include <vector>

#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::bonuses::DailyLoginBonus {

class PopupLayer : public core::scenes::SceneController {
public:
    using Action = std::function<void()>;

    // --- Set in the scene
    ui::LocalizedText* popupDescription = nullptr;

    // The action joins those of the next popup that opens; none adds nothing.
    static void AddOnUserTapOk(Action action);
    // Actions waiting for the next popup (for tests).
    static std::size_t PendingActions() { return Pending().size(); }

    void OnTapOk();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    static std::vector<Action>& Pending();

    std::vector<Action> _onUserTapOk;
};

}  // namespace features::bonuses::DailyLoginBonus
