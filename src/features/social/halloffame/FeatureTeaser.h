#pragma once
// HallOfFame::FeatureTeaser: the view of both hall-of-fame teasers (namespace
// features::social::HallOfFame). Its badge shows exactly while the feature has a notification
// (a reward waits); a tap opens the main scene while the feature is unlocked.
//
// Rules: main thread only. Follows the feature's Updated from its initialisation on.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::social::HallOfFame {

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;

protected:
    void Clicked() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::HallOfFame
