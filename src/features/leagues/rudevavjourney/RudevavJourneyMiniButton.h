#pragma once
// RudevavJourneyMiniButton: the small journey button of the bar teaser (namespace
// features::leagues::RudevavJourney): hidden while the feature is switched off remotely; the
// padlock while it is not active; "<collected>/<total>" stars while a journey is underway;
// empty otherwise. A click opens the help popup.
//
// Rules: main thread only. Follows the feature's Updated from waking until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace platform::ui {
class Text;
}

namespace features::leagues::RudevavJourney {

class Feature;

class RudevavJourneyMiniButton : public ui::DefaultButton {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> label;

    void Refresh(const Feature& feature);

protected:
    void Awake() override;
    void ActualClick() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::RudevavJourney
