#pragma once
// RudevavJourneyButton: the journey button that layouts place (namespace
// features::leagues::RudevavJourney): hidden while the feature is switched off remotely; below
// the activation level the padlock with "profile.level"; otherwise the progress with a label by
// status: "rudevavjourney.bottombar_start" (Finished and others),
// "rudevavjourney.milestoneview_collect" (Collectable) or "<collected>/<total>" (Running). A
// click continues the journey.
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

class RudevavJourneyButton : public ui::DefaultButton {
public:
    static constexpr std::string_view StartSlug = "rudevavjourney.bottombar_start";
    static constexpr std::string_view CollectSlug = "rudevavjourney.milestoneview_collect";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> progress;
    platform::engine::Ref<platform::ui::Text> label;
    platform::engine::Ref<platform::ui::Text> lockedLabel;

    void Refresh(const Feature& feature);

protected:
    void Awake() override;
    void ActualClick() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::RudevavJourney
