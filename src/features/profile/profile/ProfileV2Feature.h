#pragma once
// ProfileV2Feature: the base of every feature card in the profile's overview tab (namespace
// features::profile::ProfileV2). Another feature (clubs, achievements, loyalty, league) derives
// its card from it, places the card in the tab's content and lists it in the tab's features;
// the tab calls Initialize once when it is initialised, and the card's control calls
// OpenFeature. The profile knows no feature: refreshing afterwards (say on the feature's
// Updated) is the card's own business.
//
//   class ClubsFeatureV2 : public ProfileV2Feature {
//   public:
//       void Initialize() override { SetAvailable(Clubs::Feature::Instance() != nullptr); ... }
//       void OpenFeature() override { if (Available()) Clubs::Feature::Instance()->Open(); }
//   };
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::profile::ProfileV2 {

class ProfileV2Feature : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> featureIcon;
    platform::engine::Ref<foundation::SkinableText> featureStatus;

    // Whether the card's feature is usable for the player (the card sets it).
    bool Available() const { return available; }
    void SetAvailable(bool value) { available = value; }

    // Fills the card: icon, status text, Available.
    virtual void Initialize() = 0;
    // Opens the card's feature; bound to the card's control.
    virtual void OpenFeature() = 0;

protected:
    bool available = false;
};

}  // namespace features::profile::ProfileV2
