#pragma once
// Symbols::FeatureTeaser: the view of both album teasers (namespace
// features::collection::Symbols). The badge shows exactly while cards wait; the bar, when the
// teaser has one, is shown and, while the feature is unlocked, fills with the waiting cards
// over the maximum (0 for a maximum of 0) and reads "<waiting>/<maximum>". A tap opens the
// album while the feature is unlocked.
//
// Rules: main thread only. Follows the feature's Updated from its initialisation until it is
// destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::collection::Symbols {

class Feature;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdated(Feature& feature);

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
