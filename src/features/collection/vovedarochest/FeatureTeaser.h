#pragma once
// VovedaroChest::Teasers::FeatureTeaser: the progress view of the chest's bar, tab and feature
// teasers (namespace features::collection::VovedaroChest::Teasers). With n finished tasks it
// shows icons[n] only, the badge while the feature has a notification, and, with a bar,
// the chest's progress and "n/3". A tap opens the main layer from the lobby and the game
// teaser in the play scene, both only while the feature is unlocked.
//
// Rules: main thread only. Follows the feature's Updated from its initialisation until it is
// destroyed.

#include <array>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::collection::VovedaroChest {
class Feature;
}

namespace features::collection::VovedaroChest::Teasers {

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    // --- Set in the template
    std::array<platform::engine::Ref<platform::engine::Object>, 4> icons;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnUpdate(Feature& feature);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::VovedaroChest::Teasers
