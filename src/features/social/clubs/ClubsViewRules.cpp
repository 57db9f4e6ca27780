/*
 * Turns club, rank, member and rudevav data into the texts, icon addresses, translation slugs and
 * flags that views apply. Nothing here keeps state: a caller passes in the server time, the user's
 * level or the allowed options, so equal arguments give equal answers. Most functions stand alone;
 * the form check is the composite one, using the UTF-16 length, the list lookup and the locale
 * normalisation below.
 */
#include "features/social/clubs/ClubsViewRules.h"

#include <algorithm>

#include "core/l10n/LocalizationManager.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/ui/InputField.h"

namespace features::social::Clubs::ViewRules {

namespace {

int Utf16Length(const std::string& text) {
    return platform::ui::InputField::Utf16Length(text);
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string RankLevelText(const ClubRank& rank) {
    std::string text = std::to_string(rank.levelMin.value_or(0));
    if (rank.levelMax) {
        text += "\u2013" + std::to_string(*rank.levelMax);
    }
    return text;
}

ProgressLine RankProgressLine(const ClubRank& rank) {
    if (!rank.levelMin) {
        return ProgressLine::Start;
    }
    return rank.levelMax ? ProgressLine::Middle : ProgressLine::End;
}

bool ShowsPastSection(const ClubRank& rank, ClubRank::Status status) {
    return status == ClubRank::Status::Past && rank.rank != 0;
}

bool ShowsFutureSection(const ClubRank& rank, ClubRank::Status status) {
    return status == ClubRank::Status::Future && !rank.unlockFeatures.empty();
}

// The end itself is no longer blocked: with an end of 100, server time 99 gives true and 100 gives
// false. An unset end is never blocked.
bool IsRudevavBlocked(const Rudevav& rudevav, std::int64_t serverTime) {
    return rudevav._blockedUntil && *rudevav._blockedUntil > serverTime;
}

bool ShareStartsPage(std::size_t index) {
    return index % SharesPerPage == 0;
}

// Rounds up so that a partly filled page counts: 4 shares give 7 / 4 = 1, 5 give 8 / 4 = 2, and 0
// give 0.
int SharePageCount(std::size_t shares) {
    return static_cast<int>((shares + SharesPerPage - 1) / SharesPerPage);
}

std::string HistoryBetText(std::int64_t bet, const std::string& chipText) {
    return bet == 0 ? "---" : chipText;
}

double MemberOpacity(const Member& member) {
    return member.status == Member::UserStatus::Confirmed ? 1.0 : 0.3;
}

MemberViewState MemberViews(const Member& member, MemberViewMode mode) {
    if (mode == MemberViewMode::Display) {
        return {true, false, false};
    }
    // A request swaps the display view for the new-member view and leaves the manage view as the
    // card has it.
    if (member.status == Member::UserStatus::Requested) {
        return {false, std::nullopt, true};
    }
    if (member.status == Member::UserStatus::Confirmed && member.role == Member::UserRole::Member) {
        return {false, true, false};
    }
    // Everyone else, such as a confirmed member with a role other than Member, gets three unset
    // flags, so the card stays unchanged.
    return {};
}

OnlineText OnlineLine(const Member& member, std::int64_t serverTime) {
    const auto state = member.OnlineState();
    if (state == Member::OnlineStatus::Offline && member.LastActiveSet()) {
        // The clamp covers a last activity ahead of the given server time: 1000 - 1005 becomes 0
        // seconds, not -5.
        return {"clubs.last_online", std::max<std::int64_t>(0, serverTime - member.lastActive)};
    }
    return {state == Member::OnlineStatus::Online ? "clubs.online" : "clubs.offline", std::nullopt};
}

std::string OnlineLampAddress(Member::OnlineStatus state) {
    return state == Member::OnlineStatus::Online ? "clubs/icons/online" : "clubs/icons/offline";
}

JoinSection JoinLabel(const Club& club, Member::UserStatus myStatus,
                      const std::string& myRequestedClubId) {
    // Both tests are needed: a pending request to another club must still leave this one with its
    // join label.
    if (myStatus == Member::UserStatus::Requested && myRequestedClubId == club.clubId) {
        return {true, "clubs.join_cancel_private_club", "clubs/icons/btn_icons/btn_ico_cancel"};
    }
    return {false,
            club.accessRule == Club::ClubAccessRule::Private ? "clubs.join_private_club"
                                                             : "clubs.join_public_club",
            "clubs/icons/btn_icons/btn_ico_join"};
}

std::string AccessIconAddress(Club::ClubAccessRule rule) {
    return rule == Club::ClubAccessRule::Private ? "clubs/icons/private_ico"
                                                 : "clubs/icons/public_ico";
}

std::string NormalisedLocale(const std::string& locale) {
    const auto culture = core::l10n::LocalizationManager::LocaleLongToCulturalInfo(locale);
    return culture ? core::l10n::LocalizationManager::CulturalInfoToLocaleLong(*culture)
                   : std::string();
}

ClubProblem ValidateClub(const Club& club, int userLevel, const ClubOptions& options) {
    // Counted in UTF-16 units, not bytes, so an accented letter doesn't use up the limit twice.
    // Both bounds are inclusive: with the defaults, 4 and 20 units pass.
    const int name = Utf16Length(club.name);
    if (name < options.nameMin) {
        return ClubProblem::NameTooShort;
    }
    if (name > options.nameMax) {
        return ClubProblem::NameTooLong;
    }
    if (club.description && Utf16Length(*club.description) > options.descriptionMax) {
        return ClubProblem::DescriptionTooLong;
    }
    if (!Contains(options.logos, club.PureLogoSlug())) {
        return ClubProblem::UnknownLogo;
    }
    // Only the club's locale is normalised; the options are compared as they stand, so they must
    // already be in long form.
    if (!Contains(options.locales, NormalisedLocale(club.locale))) {
        return ClubProblem::UnknownLocale;
    }
    if (userLevel < club.levelMin) {
        return ClubProblem::LevelTooHigh;
    }
    return ClubProblem::None;
}

bool AcceptsMinLevel(int value, bool maxLevelIsUserLevel, int userLevel) {
    return value > 0 && !(maxLevelIsUserLevel && value > userLevel);
}

// From 0.3 the waits run 0.27, 0.243 and so on; the 26th step gives about 0.0194, which is no
// longer above 0.02 and then stays.
double NextSweepWait(double wait) {
    return wait > 0.02 ? wait * 0.9 : wait;
}

std::string LiteralMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is fine for UTF-8, where "<" never occurs inside a longer sequence. The
    // reserved size is only a start, as each "<" adds a joiner.
    for (char c : text) {
        out += c;
        if (c == '<') {
            out += "\u2060";
        }
    }
    return out;
}

}  // namespace features::social::Clubs::ViewRules
