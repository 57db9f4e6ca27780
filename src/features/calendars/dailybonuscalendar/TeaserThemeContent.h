#pragma once
// The teasers of the calendar's compiled-in themes (namespace
// features::calendars::DailyBonusCalendar), the same under every variant's addresses: in the
// lobby "teaser/Lobby Teaser New Door" (the object "DbcLobbyTeaser", opens the calendar) and
// "teaser/Lobby Plus Teaser" ("DbcPlusTeaser", the Plus offer); "teaser/Event Feature Teaser"
// ("DbcFeatureTeaser") in the feature bar; beside a game "teaser/Tab Teaser" ("DbcTabTeaser")
// and "teaser/Event Bar Teaser" ("DbcBarTeaser"), whose taps the play scene answers with the
// panel "prefabs_dynamic/teaser/GameView Teaser" with the buttons "DbcGameEventButton",
// "DbcGameInfoButton" and "DbcGameCurrencyButton". Also the mystery box reward's extension
// "prefabs_dynamic/rewards/MysteryBox Reward Extension".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::calendars::DailyBonusCalendar {

void RegisterTeaserTemplates(const std::vector<std::string>& skinLabels, std::string_view variant);

}  // namespace features::calendars::DailyBonusCalendar
