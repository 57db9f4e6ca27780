#pragma once
// Clubs::SideMenu: the tab strip of the club's pages (namespace features::social::Clubs). While
// enabled it follows the clubs updates: the chat badge shows exactly while there are new
// messages, the challenge badge exactly while the challenge's current task is collectable.
// The overview and rudevav badges are left as the scene sets them.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::social::Clubs {

class Feature;

class SideMenu : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> overviewNotification;
    platform::engine::Ref<platform::engine::Object> chatNotification;
    platform::engine::Ref<platform::engine::Object> rudevavNotification;
    platform::engine::Ref<platform::engine::Object> challengeNotification;

    void OnFeatureUpdated(const Feature& feature);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
