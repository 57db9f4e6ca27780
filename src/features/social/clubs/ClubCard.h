#pragma once
// ClubCard: a club's card, with its logo, name and the optional parts a template carries
// (namespace features::social::Clubs): description, the level, member, access and language
// traits, the leader's manage or a member's leave button, and the join section.
//
//   card.SetClub(club);          // redraws every part the template has
//   card.JoinOrLeaveClub();      // the join button: join, or withdraw an open request
//
// Name and description are player-written: their texts show them with rich text off. Each
// enabling and each redraw settle the card's layout groups (LayoutFixer).
// Rules: main thread only.

#include <memory>

#include "features/social/clubs/ClubsData.h"
#include "features/social/clubs/LayoutFixer.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
}

namespace features::social::Clubs {

class ClubLogo;
class ClubTrait;
class LanguageTrait;

class ClubCard : public LayoutFixer {
public:
    // --- Set in the template (all but logo and clubName optional)
    ClubLogo* logo = nullptr;
    platform::ui::Text* clubName = nullptr;
    platform::ui::Text* description = nullptr;
    ClubTrait* minLevelTrait = nullptr;
    ClubTrait* membersTrait = nullptr;
    ClubTrait* accessTrait = nullptr;
    LanguageTrait* languageTrait = nullptr;
    ui::DefaultButton* manageButton = nullptr;
    ui::DefaultButton* leaveButton = nullptr;
    foundation::SkinableText* joinText = nullptr;
    foundation::SkinableImage* joinIcon = nullptr;
    platform::engine::Object* requestPending = nullptr;

    const std::shared_ptr<Club>& GetClub() const { return _club; }
    void SetClub(std::shared_ptr<Club> club);
    void UpdateAppearance();
    void UpdateJoinSection();
    bool UserIsAlreadyJoined() const;
    void JoinOrLeaveClub();
    void LeaveClub();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Club> _club;
};

}  // namespace features::social::Clubs
