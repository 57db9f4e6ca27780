#pragma once
// The clubs' seven small popups (namespace features::social::Clubs): level-up, rank-up,
// rudevav win, open vault, buy missing keys, invite a friend and the club settings.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::social::Clubs {

inline constexpr std::string_view ClubSettingsAddress = "clubs/scenes/ClubSettings";

void RegisterClubsResultContent(const std::vector<std::string>& skinLabels);

}  // namespace features::social::Clubs
