#pragma once
// RichSpoils::TabTeaser: the suitcase event's play-scene tab (namespace
// features::minigames::RichSpoils): the record's Progress on its bar, "Amount/Max" and the badge
// once all suitcases are in. Without a record the badge hides.
//
// Rules: main thread only. Follows the event's Updated from its initialisation on.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::RichSpoils {

class Event;

class TabTeaser : public ui::DefaultProgressTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> progressionAmountTxt;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateProgression(Event& event);

protected:
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RichSpoils
