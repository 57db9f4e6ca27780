// The clubs views' decisions: rank cards, the club rudevav's pages and blocked state, member
// cards, join labels, the forms' validation and stepper, and player-written markup.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsFixture.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "platform/ui/RichText.h"

namespace clubstest {
namespace {

namespace ClubViewRules = Clubs::ViewRules;
using Clubs::ClubRank;
using Clubs::Member;
using Clubs::MemberViewMode;
using Status = ClubRank::Status;

// Checks the decision functions behind the clubs views, largely with tables of cases whose label
// is printed when a case fails. The functions get their level, clock or options as arguments, so a
// test can set the limits itself and try the values on both sides. Small builders such as this one
// fill in the fields a rule looks at and leave the rest at their defaults. The member tests are
// the exception in needing the clubs fixture and a state.
ClubRank Rank(int number, std::optional<int> min, std::optional<int> max, int unlocks = 0) {
    ClubRank rank;
    rank.rank = number;
    rank.levelMin = min;
    rank.levelMax = max;
    // The rewards are empty entries, as the rules tested here depend on how many there are.
    rank.unlockFeatures.resize(static_cast<std::size_t>(unlocks));
    return rank;
}

TEST(ClubsViewRulesTest, RankCardsByTheirLevelsAndStatus) {
    struct Case {
        const char* what;
        ClubRank rank;
        Status status;
        const char* level;
        ClubViewRules::ProgressLine line;
        bool past;
        bool future;
    };
    // A missing bound marks an end of the path: no minimum gives the Start line and reads as 0, no
    // maximum gives the End line and leaves the minimum alone, as in "20". With both bounds the
    // line is Middle and the text a range.
    const std::vector<Case> cases = {
        {"synthetic rank 0", Rank(0, std::nullopt, 1), Status::Past, "0\u20131",
         ClubViewRules::ProgressLine::Start, false, false},
        {"a past middle rank", Rank(1, 2, 4), Status::Past, "2\u20134",
         ClubViewRules::ProgressLine::Middle, true, false},
        {"the current rank", Rank(2, 5, 9, 1), Status::Current, "5\u20139",
         ClubViewRules::ProgressLine::Middle, false, false},
        {"a future rank with rewards", Rank(3, 10, 14, 2), Status::Future, "10\u201314",
         ClubViewRules::ProgressLine::Middle, false, true},
        {"a future rank without rewards", Rank(4, 15, 19), Status::Future, "15\u201319",
         ClubViewRules::ProgressLine::Middle, false, false},
        {"the top rank", Rank(5, 20, std::nullopt, 1), Status::Future, "20",
         ClubViewRules::ProgressLine::End, false, true},
    };
    // The past section is left out for the synthetic rank 0 although its status is Past. The
    // future section needs a reward: rank 3 with two shows it, rank 4 with none does not.
    for (const auto& c : cases) {
        EXPECT_EQ(ClubViewRules::RankLevelText(c.rank), c.level) << c.what;
        EXPECT_EQ(ClubViewRules::RankProgressLine(c.rank), c.line) << c.what;
        EXPECT_EQ(ClubViewRules::ShowsPastSection(c.rank, c.status), c.past) << c.what;
        EXPECT_EQ(ClubViewRules::ShowsFutureSection(c.rank, c.status), c.future) << c.what;
    }
}

TEST(ClubsViewRulesTest, SharesAreDrawnFourToAPage) {
    struct Case {
        std::size_t shares;
        int pages;
    };
    // The counts lie on both sides of a full page: 4 shares fit on one page, the fifth opens the
    // second.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{9, 3}}) {
        // Counts the pages opened while drawing share by share, which has to agree with the total
        // computed at once. For 5 shares the indexes 0 and 4 open a page, so both give 2.
        int opened = 0;
        for (std::size_t i = 0; i < c.shares; ++i) {
            opened += ClubViewRules::ShareStartsPage(i) ? 1 : 0;
        }
        EXPECT_EQ(opened, c.pages) << c.shares;
        EXPECT_EQ(ClubViewRules::SharePageCount(c.shares), c.pages) << c.shares;
    }
    // A bet of 0 is shown as dashes, whatever formatted text comes with it.
    EXPECT_EQ(ClubViewRules::HistoryBetText(0, "5 000"), "---");
    EXPECT_EQ(ClubViewRules::HistoryBetText(5000, "5 000"), "5 000");
}

TEST(ClubsViewRulesTest, ARudevavIsBlockedUntilItsEndByTheServerClock) {
    Clubs::Rudevav rudevav;
    EXPECT_FALSE(ClubViewRules::IsRudevavBlocked(rudevav, Now)) << "no end";
    rudevav._blockedUntil = Now + 60;
    EXPECT_TRUE(ClubViewRules::IsRudevavBlocked(rudevav, Now));
    EXPECT_TRUE(ClubViewRules::IsRudevavBlocked(rudevav, Now + 59));
    // The end itself no longer belongs to the block: Now + 59 is blocked, Now + 60 is free.
    EXPECT_FALSE(ClubViewRules::IsRudevavBlocked(rudevav, Now + 60));
}

// Takes a state before any member is made, because Member::OnlineState gets no clock or limit as
// an argument and has to find them elsewhere.
class MemberRulesTest : public ClubsTest {
protected:
    MemberRulesTest() { Take(StateJson(0, "a")); }
    static Member Make(Member::UserStatus status, Member::UserRole role, std::int64_t lastActive) {
        Member member;
        member.userId = "u-x";
        member.status = status;
        member.role = role;
        member.lastActive = lastActive;
        return member;
    }
};

TEST_F(MemberRulesTest, ViewsAndOpacityByStatusRoleAndMode) {
    using S = Member::UserStatus;
    using R = Member::UserRole;
    using V = ClubViewRules::MemberViewState;
    // The three view flags are optional: true shows a view, false hides it and no value leaves it
    // as it is. An empty set of flags therefore changes nothing.
    struct Case {
        const char* what;
        S status;
        R role;
        MemberViewMode mode;
        V views;
        double opacity;
    };
    // In manage mode a confirmed member switches to the manage view, while a requester gets the
    // new-member view and has the manage view left alone. A leader and a dismissed member keep
    // what they had.
    const std::vector<Case> cases = {
        {"member, display",
         S::Confirmed,
         R::Member,
         MemberViewMode::Display,
         {true, false, false},
         1},
        {"member, manage",
         S::Confirmed,
         R::Member,
         MemberViewMode::Manage,
         {false, true, false},
         1},
        {"leader, manage keeps its views", S::Confirmed, R::Leader, MemberViewMode::Manage, {}, 1},
        {"requester, manage",
         S::Requested,
         R::Member,
         MemberViewMode::Manage,
         {false, std::nullopt, true},
         0.3},
        {"requester, display",
         S::Requested,
         R::Member,
         MemberViewMode::Display,
         {true, false, false},
         0.3},
        {"dismissed, manage keeps its views",
         S::Dismissed,
         R::Member,
         MemberViewMode::Manage,
         {},
         0.3},
    };
    for (const auto& c : cases) {
        const Member member = Make(c.status, c.role, Now);
        const auto views = ClubViewRules::MemberViews(member, c.mode);
        EXPECT_EQ(views.display, c.views.display) << c.what;
        EXPECT_EQ(views.manage, c.views.manage) << c.what;
        EXPECT_EQ(views.newMember, c.views.newMember) << c.what;
        // Opacity is asked without the mode, so it is the same in both: 1 for a confirmed member,
        // 0.3 for a requested or dismissed one.
        EXPECT_DOUBLE_EQ(ClubViewRules::MemberOpacity(member), c.opacity) << c.what;
    }
}

TEST_F(MemberRulesTest, TheOnlineLineByLastActivity) {
    struct Case {
        const char* what;
        std::int64_t lastActive;
        const char* slug;
        std::optional<std::int64_t> ago;
        const char* lamp;
    };
    // The limit is 600 seconds and belongs to the offline side: 599 is online, 600 is not. A last
    // activity of 0 means never, so it gives no number of seconds instead of a span counted from
    // the epoch.
    const std::vector<Case> cases = {
        {"10 s ago with an offset of 600", Now - 10, "clubs.online", std::nullopt,
         "clubs/icons/online"},
        {"599 s ago", Now - 599, "clubs.online", std::nullopt, "clubs/icons/online"},
        {"600 s ago", Now - 600, "clubs.last_online", 600, "clubs/icons/offline"},
        {"26 hours ago", Now - 26 * 3600, "clubs.last_online", 26 * 3600, "clubs/icons/offline"},
        {"never active", 0, "clubs.offline", std::nullopt, "clubs/icons/offline"},
    };
    for (const auto& c : cases) {
        const Member member =
            Make(Member::UserStatus::Confirmed, Member::UserRole::Member, c.lastActive);
        const auto line = ClubViewRules::OnlineLine(member, Now);
        EXPECT_EQ(line.slug, c.slug) << c.what;
        EXPECT_EQ(line.secondsAgo, c.ago) << c.what;
        // The lamp takes its state from the member and the line takes Now as an argument, so this
        // also checks that the two agree at the limit.
        EXPECT_EQ(ClubViewRules::OnlineLampAddress(member.OnlineState()), c.lamp) << c.what;
    }
}

TEST(ClubsViewRulesTest, TheJoinLabelByRequestStateAndAccess) {
    using S = Member::UserStatus;
    Clubs::Club a;
    a.clubId = "c-a";
    Clubs::Club b = a;
    b.clubId = "c-b";
    b.accessRule = Clubs::Club::ClubAccessRule::Private;
    struct Case {
        const char* what;
        // A reference, so the clubs a and b have to outlive the table of cases.
        const Clubs::Club& club;
        S status;
        bool pending;
        const char* slug;
        const char* icon;
    };
    const char* join = "clubs/icons/btn_icons/btn_ico_join";
    // A pending request goes before the access rule: A is public, yet its card shows the cancel
    // label. Without one the label follows the access rule of the card's club.
    const std::vector<Case> cases = {
        {"requested A, card A", a, S::Requested, true, "clubs.join_cancel_private_club",
         "clubs/icons/btn_icons/btn_ico_cancel"},
        {"requested A, private card B", b, S::Requested, false, "clubs.join_private_club", join},
        {"no request, public A", a, S::Pending, false, "clubs.join_public_club", join},
        {"a confirmed member of A", a, S::Confirmed, false, "clubs.join_public_club", join},
    };
    for (const auto& c : cases) {
        // The request is for c-a in every row. That is why the same Requested status is pending on
        // card A but not on card B.
        const auto section = ClubViewRules::JoinLabel(c.club, c.status, "c-a");
        EXPECT_EQ(section.pending, c.pending) << c.what;
        EXPECT_EQ(section.slug, c.slug) << c.what;
        EXPECT_EQ(section.icon, c.icon) << c.what;
    }
    EXPECT_EQ(ClubViewRules::AccessIconAddress(Clubs::Club::ClubAccessRule::Public),
              "clubs/icons/public_ico");
    EXPECT_EQ(ClubViewRules::AccessIconAddress(Clubs::Club::ClubAccessRule::Private),
              "clubs/icons/private_ico");
}

TEST(ClubsViewRulesTest, AClubIsValidatedRuleByRuleInUtf16Units) {
    using P = ClubViewRules::ClubProblem;
    const ClubViewRules::ClubOptions options{{"logo_1", "logo_2"}, {"en_GB", "de_DE"}};
    // Gives a club that passes the rules when its name does, so that a case below can break a
    // single rule by changing one field.
    auto club = [](std::string name) {
        Clubs::Club c;
        c.name = std::move(name);
        c.SetLogoSlug("logo_1");
        c.locale = "en_GB";
        c.levelMin = 1;
        return c;
    };
    struct Case {
        const char* what;
        Clubs::Club club;
        P problem;
    };
    // A name may have 4 to 20 UTF-16 units, both included. An umlaut is one unit and each of these
    // emoji is a surrogate pair, so two emoji reach the minimum just as four umlauts do. Counted
    // in UTF-8 bytes, both names would come to 8.
    std::vector<Case> cases = {
        {"3 characters", club("abc"), P::NameTooShort},
        {"4 characters", club("abcd"), P::None},
        {"4 umlauts are 4 units", club("\u00e4\u00f6\u00fc\u00df"), P::None},
        {"2 emoji are 4 units", club("\U0001F600\U0001F600"), P::None},
        {"20 characters", club(std::string(20, 'a')), P::None},
        {"21 characters", club(std::string(21, 'a')), P::NameTooLong},
        {"too short wins over a bad logo", club("ab"), P::NameTooShort},
    };
    Case description{"101 characters of description", club("Good Club"), P::DescriptionTooLong};
    description.club.description = std::string(101, 'd');
    cases.push_back(description);
    // 100 is the longest description accepted, one less than in the case above.
    Case hundred{"100 characters of description", club("Good Club"), P::None};
    hundred.club.description = std::string(100, 'd');
    cases.push_back(hundred);
    Case logo{"an unknown logo", club("Good Club"), P::UnknownLogo};
    logo.club.SetLogoSlug("logo_9");
    cases.push_back(logo);
    Case locale{"an unknown locale", club("Good Club"), P::UnknownLocale};
    locale.club.locale = "fr_FR";
    cases.push_back(locale);
    // The options list de_DE, so de-DE passes because the dash is turned into an underscore before
    // the lookup.
    Case dashed{"a locale with a dash is normalised", club("Good Club"), P::None};
    dashed.club.locale = "de-DE";
    cases.push_back(dashed);
    Case level{"a minimum above the user's level", club("Good Club"), P::LevelTooHigh};
    level.club.levelMin = 13;
    cases.push_back(level);
    for (const auto& c : cases) {
        // The user's level is 12, which makes the minimum of 13 the first one too high.
        EXPECT_EQ(ClubViewRules::ValidateClub(c.club, 12, options), c.problem) << c.what;
    }
}

TEST(ClubsViewRulesTest, TheLevelStepperBoundsAndItsSweep) {
    // The second argument turns the upper bound on. With it a user of level 12 cannot go to 13,
    // without it 13 is accepted. The lower bound of 1 does not depend on it: -1 is refused with
    // the upper bound off.
    EXPECT_FALSE(ClubViewRules::AcceptsMinLevel(0, true, 12));
    EXPECT_FALSE(ClubViewRules::AcceptsMinLevel(-1, false, 12));
    EXPECT_TRUE(ClubViewRules::AcceptsMinLevel(1, true, 12));
    EXPECT_TRUE(ClubViewRules::AcceptsMinLevel(12, true, 12));
    EXPECT_FALSE(ClubViewRules::AcceptsMinLevel(13, true, 12));
    EXPECT_TRUE(ClubViewRules::AcceptsMinLevel(13, false, 12))
        << "the edit panel shows a higher minimum";

    double wait = 0.3;
    std::vector<double> waits{wait};
    for (int i = 0; i < 3; ++i) {
        // The result is stored back in `wait`, so each step starts from the one before: 0.3, 0.27,
        // 0.243, 0.2187.
        waits.push_back(wait = ClubViewRules::NextSweepWait(wait));
    }
    ASSERT_EQ(waits.size(), 4U);
    EXPECT_DOUBLE_EQ(waits[1], 0.27);
    EXPECT_DOUBLE_EQ(waits[2], 0.243);
    // Rounding adds up over the repeated multiplication, so the third step is compared with a
    // tolerance.
    EXPECT_NEAR(waits[3], 0.2187, 1e-12);
    EXPECT_DOUBLE_EQ(ClubViewRules::NextSweepWait(0.02), 0.02) << "the wait stops shrinking";
    // The floor is tested before the step and not after it: 0.021 is still above 0.02 and shrinks
    // to 0.0189, which lies below the floor.
    EXPECT_DOUBLE_EQ(ClubViewRules::NextSweepWait(0.021), 0.021 * 0.9);
}

TEST(ClubsViewRulesTest, PlayerMarkupStaysText) {
    // A size tag and a sprite tag as a player might write them into a name. After LiteralMarkup
    // the rich text parser has to see plain characters, with no sprite and no changed size.
    const std::string literal = ClubViewRules::LiteralMarkup("<size=300>X<sprite name=\"chip\">");
    const auto glyphs = platform::ui::RichText::Parse(literal);
    for (const auto& glyph : glyphs) {
        EXPECT_EQ(glyph.kind, platform::ui::TextGlyph::Kind::Character) << glyph.text;
        EXPECT_EQ(glyph.size, platform::ui::RelativeSize{}) << glyph.text;
    }
    // Text without tags comes back unchanged, so ordinary names are not padded or altered.
    EXPECT_EQ(ClubViewRules::LiteralMarkup("plain name"), "plain name");
}

}  // namespace
}  // namespace clubstest
