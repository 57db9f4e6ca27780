#pragma once
// League::Teasers::FeatureTeaser: the league's teaser of the feature bar (namespace
// features::leagues::League::Teasers). While the league is active: the icon of the player's
// division ("league/teaser/league_<division>"), and on the bar the season's progress with
// "league.time_left" and the time left (one part). A click opens the league.
//
// Rules: main thread only. Follows the feature's Updated from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace foundation {
class SkinableImage;
}

namespace features::leagues::League {
class Feature;
}

namespace features::leagues::League::Teasers {

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    static constexpr std::string_view IconPrefix = "league/teaser/league_";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> icon;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdated(const Feature& feature);

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::League::Teasers
