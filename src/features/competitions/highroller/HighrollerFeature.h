#pragma once
// Highroller::Feature: the player's high-roller status (namespace
// features::competitions::Highroller). For now it answers only what the lobby asks: whether
// the player is a high roller, which nobody is until the status arrives with the rest of the
// live competitions.
//
//   auto* highroller = Highroller::Feature::Instance();
//   bool selected = highroller && highroller->IsPlayerHighroller();
//
// Rules: main thread only.

#include "core/feature/BaseFeature.h"
#include "platform/engine/Task.h"

namespace features::competitions::Highroller {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    bool IsPlayerHighroller() const;

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::competitions::Highroller
