#pragma once
// VovedaroWheel::FeatureTeaser: the fortune wheel's teaser in the feature bar (namespace
// features::collection::VovedaroWheel). Its badge shows exactly while the feature has a
// notification (some item owned); a tap opens the inventory.
//
// Rules: main thread only. Follows the feature's Updated from its initialisation until the
// teaser goes.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::collection::VovedaroWheel {

class Feature;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(Feature& feature);

protected:
    void Clicked() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::VovedaroWheel
