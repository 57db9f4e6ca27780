#pragma once
// ProfileFeature: the base of the feature cards that other features place in the older profile
// overlay (namespace features::profile::Profile). Available shows the active content and an
// opaque big icon; unavailable the inactive content and the big icon at half alpha (its red,
// green and blue kept). The card applies its set-up `available` when it is created.
//
//   class LoyaltyCard : public Profile::ProfileFeature {
//   protected:
//       void Awake() override { ProfileFeature::Awake(); ... }
//   };
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Image;
}

namespace features::profile::Profile {

class ProfileFeature : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> activeContent;
    platform::engine::Ref<platform::engine::Object> inactiveContent;
    platform::engine::Ref<platform::ui::Image> bigIcon;
    bool available = true;

    bool Available() const { return available; }
    void SetAvailable(bool value);

protected:
    // The creation hook; derived cards call it first.
    void Awake() override;
};

}  // namespace features::profile::Profile
