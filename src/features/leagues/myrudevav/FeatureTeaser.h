#pragma once
// MyRudevav::FeatureTeaser: the feature-bar teaser of the personal rudevav (namespace
// features::leagues::MyRudevav). The badge shows while a full set waits to be played; the
// progress bar shows, once the rudevav has data, the amount text and the share of numbers
// collected. A click opens the lucky-numbers popup; before the first state answer it logs an
// error and opens nothing; while the feature is locked it does nothing.
//
// Rules: main thread only. Follows the feature's Updated from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::leagues::MyRudevav {

class Feature;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(const Feature& feature);

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevav
