#pragma once
// HighrollerLounge: the lobby's high-roller view (namespace
// features::competitions::Highroller). When it wakes it makes one icon per lounge game of the
// catalogue (the rudevav template for a game with a rudevav), in catalogue order. Each time
// the view is shown it writes the time left as a high roller and, 0.25 s later, slides the
// items in one after another; hiding the view resets them. Its buttons call the feature.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"
#include "platform/tween/Ease.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class SwitchViewController;
}

namespace features::competitions::Highroller {

class EnterAnimation;
class GameIcon;

class HighrollerLounge : public platform::engine::Component {
public:
    static constexpr double AnimationWait = 0.25;

    // --- Set in the scene
    platform::engine::TemplateBuilder highrollerGame;
    platform::engine::TemplateBuilder highrollerRudevav;
    platform::engine::Object* gamesContent = nullptr;
    foundation::SkinableText* highrollerTimeRemaining = nullptr;
    std::vector<EnterAnimation*> items;
    double duration = 0.4;
    double delay = 0.1;
    platform::tween::Ease ease = platform::tween::Ease::OutCubic;

    const std::vector<GameIcon*>& Icons() const { return _icons; }
    // The lounge whose view is shown, or null.
    static HighrollerLounge* Shown();

    void LoungeActivated();
    void LoungeDeactivated();

    // --- The buttons' actions
    void OpenHighrollerDuel();
    void CollectGift();
    void OpenOfferSelection();
    void OpenInfoLayer();

protected:
    void Awake() override;

private:
    ui::SwitchViewController* _viewController = nullptr;
    std::vector<GameIcon*> _icons;
    platform::engine::Subscription _activated;
    platform::engine::Subscription _deactivated;
};

}  // namespace features::competitions::Highroller
