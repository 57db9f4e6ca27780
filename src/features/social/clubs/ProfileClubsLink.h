#pragma once
// ProfileClubsLink: the clubs link of the profile (namespace features::social::Clubs), set once
// when it wakes: shown only for an unlocked feature; the feature logo for a player without a
// club, the club's logo and name for a member. It does not follow later changes.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::social::Clubs {

class ClubLogo;

class ProfileClubsLink : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> featureLogo;
    platform::engine::Ref<platform::engine::Object> inClubView;
    platform::engine::Ref<ClubLogo> clubLogo;
    platform::engine::Ref<platform::ui::Text> clubName;

    void OpenClubs();

protected:
    void Awake() override;
};

}  // namespace features::social::Clubs
