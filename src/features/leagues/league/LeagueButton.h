#pragma once
// LeagueButton: a button with the player's division icon and rank that opens the league
// (namespace features::leagues::League). Below the league's level it shows the locked icon
// "league/pp_liga_1", no rank, and a padlock subtitle with "profile.level" for the level; a
// click still opens the league, which then shows the locked popup.
//
// Rules: main thread only. Follows the user record's Updated while enabled.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace core::data::Data {
class UserData;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::leagues::League {

class LeagueButton : public ui::DefaultButton {
public:
    static constexpr std::string_view LockedIcon = "league/pp_liga_1";
    static constexpr std::string_view IconPrefix = "league/pp_liga_";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> leagueIcon;
    platform::engine::Ref<platform::engine::Object> rankBadge;
    platform::engine::Ref<foundation::SkinableText> rankText;
    platform::engine::Ref<foundation::SkinableText> subtitleText;

    void UserDataChanged(const core::data::Data::UserData& user);
    // The drawing for a player of that level.
    void ShowForLevel(int level);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::leagues::League
