#pragma once
// The clubs overlay "clubs/scenes/Clubs" (namespace features::social::Clubs): Window with
// Header, BackButton and Pages (a SwitchViewManager): "Club Info" (InfoPanel, InfoVideo,
// CreateButton, FindButton, SearchButton, VideoButton), "Search" (ClubSearch), "Create Club"
// (CreateClub) and "Club Main View" with its SideMenu (OverviewTab, MessagesTab,
// ChallengesTab, RanksTab, RudevavTab, each with its badge) and Tabs (a SwitchViewManager):
// "club Info" (ClubOverview), "messages", "challenges", "ranks" (ClubRanks), "rudevav"
// (ClubRudevav).
//
// Rules: main thread only; registrations are process-wide.

namespace platform::engine {
class Scene;
}

namespace features::social::Clubs {

void BuildClubsScene(platform::engine::Scene& scene);

}  // namespace features::social::Clubs
