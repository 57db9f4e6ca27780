#pragma once
// ClubsViewRules: the decisions of the clubs' views as plain functions (namespace
// features::social::Clubs::ViewRules), so the cards and tabs only apply them.
//
//   RankLevelText(rank);                          // "0–1", "2–4", "12"
//   ShareStartsPage(4);                           // true: shares 0, 4, 8 ... open a page
//   MemberViews(member, MemberViewMode::Manage);  // which of the card's three views show
//   ValidateClub(club, 12, options).valid;
//
// Rules: pure functions of their arguments; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"

namespace features::social::Clubs {

enum class MemberViewMode { Display = 0, Manage = 1 };

namespace ViewRules {

// --- Ranks
enum class ProgressLine { Start, Middle, End };
// The rank's minimum level (0 without one), then "–max" (an en dash) when it has a maximum.
std::string RankLevelText(const ClubRank& rank);
// Start without a minimum, Middle with both, End with only a minimum.
ProgressLine RankProgressLine(const ClubRank& rank);
// The past section shows for every past rank but the synthetic rank 0.
bool ShowsPastSection(const ClubRank& rank, ClubRank::Status status);
// The future section and its reward: a future rank with unlock features.
bool ShowsFutureSection(const ClubRank& rank, ClubRank::Status status);

// --- Club rudevav
// Blocked while its end lies after the server time.
bool IsRudevavBlocked(const Rudevav& rudevav, std::int64_t serverTime);
// Shares are drawn four to a page: share i opens a new page when i is a multiple of 4.
inline constexpr int SharesPerPage = 4;
bool ShareStartsPage(std::size_t index);
int SharePageCount(std::size_t shares);
// A history row's bet text: the amount, or "---" for 0.
std::string HistoryBetText(std::int64_t bet, const std::string& chipText);

// --- Member cards
double MemberOpacity(const Member& member);
struct MemberViewState {
    // Unset: keep what the card shows.
    std::optional<bool> display;
    std::optional<bool> manage;
    std::optional<bool> newMember;
};
MemberViewState MemberViews(const Member& member, MemberViewMode mode);
// The online line: the slug and, for an offline member with a last activity, the seconds
// since then (shown after the translation with the largest unit only).
struct OnlineText {
    std::string slug;
    std::optional<std::int64_t> secondsAgo;
};
OnlineText OnlineLine(const Member& member, std::int64_t serverTime);
// "clubs/icons/online" or "clubs/icons/offline".
std::string OnlineLampAddress(Member::OnlineStatus state);

// --- Club cards
struct JoinSection {
    bool pending = false;
    std::string slug;
    std::string icon;
};
// The player's request to this club is open: cancel; else the join label by access rule.
JoinSection JoinLabel(const Club& club, Member::UserStatus myStatus,
                      const std::string& myRequestedClubId);
// "clubs/icons/public_ico" or "clubs/icons/private_ico".
std::string AccessIconAddress(Club::ClubAccessRule rule);

// --- Club forms
struct ClubOptions {
    std::vector<std::string> logos;
    std::vector<std::string> locales;
    int nameMin = 4;
    int nameMax = 20;
    int descriptionMax = 100;
};
enum class ClubProblem {
    None,
    NameTooShort,
    NameTooLong,
    DescriptionTooLong,
    UnknownLogo,
    UnknownLocale,
    LevelTooHigh
};
// The first rule the club breaks, in the form's order; lengths in UTF-16 units.
ClubProblem ValidateClub(const Club& club, int userLevel, const ClubOptions& options);
// The locale read as a culture and written back in long form ("" for none).
std::string NormalisedLocale(const std::string& locale);
// The level stepper's bounds: values of 0 or less never, above the user's level only when
// the stepper is bounded by it.
bool AcceptsMinLevel(int value, bool maxLevelIsUserLevel, int userLevel);
// The sweep's waits: 0.3 s, then times 0.9 while above 0.02 s.
double NextSweepWait(double wait);

// Player-written text inside a translated rich text: every "<" is followed by a word joiner
// (U+2060), so no tag or sprite of it is read and the text looks as typed.
std::string LiteralMarkup(const std::string& text);

}  // namespace ViewRules
}  // namespace features::social::Clubs
