#pragma once
// The clubs' compiled-in content (namespace features::social::Clubs): the overlay
// "clubs/scenes/Clubs" (ClubsSceneContent.h), the teasers, the popup scene
// "clubs/scenes/ClubsPopup", the card templates it shows ("clubs/prefabs/ClubCard",
// "clubs/prefabs/MemberCard"), the profile's clubs card ("clubs/prefabs/ClubsFeatureV2") and
// the rudevav bar's club row
// "rudevavbar/prefabs/ClubsRudevavBarRow".
//
// The popup: Backdrop (closes a record that allows it), Window with NotificationPopup (Icon,
// NotificationMessage) and ActionPopup (Title, ActionMessage, CardHolder, CheckboxField with
// Checkbox and CheckboxText, ConfirmButton, DeclineButton); both layouts, the buttons and the
// checkbox start hidden.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::social::Clubs {

inline constexpr std::string_view ClubCardAddress = "clubs/prefabs/ClubCard";
inline constexpr std::string_view MemberCardAddress = "clubs/prefabs/MemberCard";
// The clubs card for the profile's overview.
inline constexpr std::string_view ProfileCardAddress = "clubs/prefabs/ClubsFeatureV2";

void RegisterClubsContent(std::vector<std::string> skinLabels);
// The card templates, for the scenes that show cards.
void BuildClubCard(platform::engine::Object& root);
void BuildMemberCard(platform::engine::Object& root);

}  // namespace features::social::Clubs
