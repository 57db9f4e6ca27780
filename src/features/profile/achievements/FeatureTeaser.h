#pragma once
// Achievements::FeatureTeaser: the achievements' tile in the feature bar and the lobby
// (namespace features::profile::Achievements): the logo in the player's language, the badge
// while something waits to be collected, and the rank progress ("<points> / <next rank
// points>", the bar at their ratio). Without the controller's user data it shows "- / -" and an
// empty bar and logs "FeatureTeaser - Achievements user has no UserData".
//
// Rules: main thread only. Follows the feature's Updated from its initialisation on.

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace foundation {
class SkinableImage;
}

namespace features::profile::Achievements {

class Feature;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    static constexpr std::string_view LogoPrefix =
        "achievements/Images/icons/menu/tile_achievement_";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> logo;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnUpdate(Feature& feature);

    // The two-letter language of a locale ("de-DE" -> "de"); "en" when it has none.
    static std::string Language(const std::string& locale);

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::profile::Achievements
