#pragma once
// The club challenge view's decisions as plain functions (namespace
// features::social::Clubs::ChallengeRules): where the key markers stand and what they show,
// which vault controls a challenge shows, and what the task panel shows.
//
//   for (const auto& marker : ChallengeRules::KeyMarkers(challenge, holderWidth)) ...
//
// Rules: pure functions of the records (the expired walk stops at the number of markers).

#include <optional>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"
#include "features/social/clubs/KeyField.h"

namespace features::social::Clubs::ChallengeRules {

inline constexpr const char* KeyRewardKey = "clubsvaultsymbol";

struct KeyMarker {
    double x = 0;
    KeyField::FieldState state = KeyField::FieldState::None;
};

struct VaultControls {
    bool openButton = false;
    bool buyKeysButton = false;
    // The progress view to show ("Running View", "Collected View"); empty for no change.
    std::string progressView;
    // The time left turns into a dash.
    bool dashedTimeLeft = false;
};

struct PanelContent {
    enum class Kind { Nothing, RunningTask, Summary };
    Kind kind = Kind::Nothing;
    // The title slug; none leaves the title as it is.
    std::optional<std::string> title;
};

// A task that rewards a vault key.
bool IsKeyTask(const Task& task);
// One marker per key task at the end of its share of the holder, with its state.
std::vector<KeyMarker> KeyMarkers(const ClubChallenge& challenge, double holderWidth);
VaultControls VaultView(ClubChallenge::ChallengeStatus challenge, Clubs::Vault::VaultStatus vault);
PanelContent Panel(const ClubChallenge& challenge);
// A task's progress in percent as a bar's fill (0 to 1).
float TaskFill(int progress);

}  // namespace features::social::Clubs::ChallengeRules
