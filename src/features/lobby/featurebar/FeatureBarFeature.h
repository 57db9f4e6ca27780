#pragma once
// FeatureBar::Feature: the feature bar as a feature of the app (namespace
// features::lobby::FeatureBar): the overlay scene that lists the Feature teasers of every
// feature, with a big teaser on top when one exists. Its initialisation does nothing; its main
// scene is the bar.
//
//   if (auto* bar = FeatureBar::Feature::Instance()) bar->OpenMainScene("");
//   badge.SetActive(FeatureBar::Feature::HasFeatureNews());
//
// Rules: main thread only.

#include <string>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Task.h"

namespace features::lobby::FeatureBar {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    // Opens "featurebar/Scenes/FeatureBarScene" as an overlay, history kept; the parameter is
    // not used.
    void OpenMainScene(const std::string& parameter) override;

    // Whether a feature that shows a Feature teaser is active and has news for the player.
    // The teasers asked for are dropped at once and keep nothing subscribed.
    static bool HasFeatureNews();

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::lobby::FeatureBar
