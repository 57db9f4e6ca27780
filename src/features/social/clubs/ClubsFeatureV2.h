#pragma once
// ClubsFeatureV2: the clubs card of the profile's overview (namespace features::social::Clubs):
// for a confirmed member of an unlocked feature the club's logo and name with its rank badge,
// rank title and level; else the default icon and, for a player without a club, the invitation
// to join. It follows the clubs state while enabled; its control opens the clubs overlay.
//
// Rules: main thread only.

#include <string>

#include "features/profile/profile/ProfileV2Feature.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class LayoutElement;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs {

class Feature;

class ClubsFeatureV2 : public features::profile::ProfileV2::ProfileV2Feature {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> rankBadge;
    platform::engine::Ref<ui::LocalizedText> rankTxt;
    platform::engine::Ref<ui::LocalizedText> rankLevel;
    platform::engine::Ref<platform::engine::Object> rankHolder;
    platform::engine::Ref<platform::ui::LayoutElement> holderLayout;
    platform::engine::Ref<platform::engine::Object> defaultIcon;

    // "clubs/clublogos/<slug>"; empty for an empty slug.
    static std::string GetClubsLogo(const std::string& logoSlug);
    // The rank holder's width by the screen's shape.
    static double RankHolderWidth(foundation::ExtensionMethods::AspectRatio ratio);

    void Initialize() override;
    void OpenFeature() override;
    void UpdateUI(const Feature& feature);
    void UpdateRankLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Clubs
