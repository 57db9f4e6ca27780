#pragma once
// Highroller::FeatureTeaser: the high-roller status's teaser (namespace
// features::competitions::Highroller): for a high roller its unlocked content with the
// points on the teaser's bar, for everybody else its locked content with the points on the
// locked bar; the points are clamped to 0 ... the required points ("4200 / 5000"). A tap
// opens the info layer for a player who is not a high roller and takes a high roller to the
// lobby's lounge.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace platform::engine {
class Object;
}
namespace ui {
class ProgressBar;
}

namespace features::competitions::Highroller {

class Feature;

class FeatureTeaser : public ui::DefaultProgressTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> unlockedContent;
    platform::engine::Ref<platform::engine::Object> lockedContent;
    platform::engine::Ref<ui::ProgressBar> lockedProgressBar;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void FeatureUpdated(Feature& feature);
    // What a tap does, in the lobby and in a game alike.
    void Open();
    // The points text of the bar shown.
    std::string PointsText() const { return _points; }

protected:
    void ClickedInLobbyScene() override { Open(); }
    void ClickedInPlayScene() override { Open(); }
    void OnDestroy() override;

private:
    bool _isPlayerHighroller = false;
    std::string _points;
    platform::engine::Subscription _updated;
};

}  // namespace features::competitions::Highroller
