#pragma once
// DinoDigger::TabTeaser: the digging game's tab in the play scene (namespace
// features::minigames::DinoDigger). While a game runs it shows the badge, the stage as
// "current/total" and the shovels held (spin plus bought); while waiting the badge alone; after
// a game the badge only when the game left rewards. A tap is the play scene's: it shows the
// side view.
//
// Rules: main thread only. Follows the event's Updated from its initialisation until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace platform::ui {
class Text;
}

namespace features::minigames::DinoDigger {

class Event;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    // --- Set in the template; each text sits in a holder shown or hidden with it
    platform::engine::Ref<platform::ui::Text> shovelsCount;
    platform::engine::Ref<platform::ui::Text> stages;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateTabTeaser(Event& event);
    static bool HasReward(const Event& event);

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::DinoDigger
