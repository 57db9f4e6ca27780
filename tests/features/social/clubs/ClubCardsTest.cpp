// The clubs' cards on the feature's state: the member card's views and texts, a kick or lead
// hand-over confirmed after its card was rebuilt, and the club card's parts and join button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubTrait.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFixture.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace clubstest {
namespace {

using Clubs::MemberCard;
using Clubs::MemberViewMode;
using platform::engine::Object;

// Gives the cards a club with three users: the player, the member "m-1" last seen 26 hours ago,
// and "req", whose card is that of a new member. The cards read these users from the feature, so
// the state has to be taken before a card is built.
class ClubCardsTest : public ClubsTest {
protected:
    ClubCardsTest() {
        const std::string users = "[" + MemberJson(Me, 0, 0) + "," +
                                  MemberJson("m-1", 0, 1, Now - 26 * 3600) + "," +
                                  MemberJson("req", 1, 1) + "]";
        Take(StateJson(0, "a", users));
    }
    // Builds the card with the real builder, without a parent, and fills it from the feature's
    // current member. The reference is valid until the test destroys the card's object.
    MemberCard& NewMemberCard(const std::string& userId) {
        Object& object =
            platform::engine::Instantiate(&Clubs::BuildMemberCard, "MemberCard", nullptr);
        auto* card = object.GetComponent<MemberCard>();
        card->SetMember(feature->GetClubMember(userId));
        return *card;
    }
    // Lists the paths in the order of sending. It covers everything in `sent`, so a test that
    // wants just its own requests clears that list first.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            paths.push_back(Path(i));
        }
        return paths;
    }
};

// The mode is a wish that the member can overrule, and exactly one of the three views is active in
// each row.
TEST_F(ClubCardsTest, MemberCardsShowTheirMemberByMode) {
    struct Case {
        const char* userId;
        MemberViewMode mode;
        bool display;
        bool manage;
        bool newMember;
        double alpha;
        bool leader;
    };
    // The player's own card stays in the display view even in Manage mode, whereas "m-1" follows
    // the mode. "req" gets the new-member view and is faded to an alpha of 0.3.
    const std::vector<Case> cases = {
        {Me, MemberViewMode::Manage, true, false, false, 1, true},
        {"m-1", MemberViewMode::Manage, false, true, false, 1, false},
        {"m-1", MemberViewMode::Display, true, false, false, 1, false},
        {"req", MemberViewMode::Manage, false, false, true, 0.3, false},
    };
    for (const auto& c : cases) {
        auto& card = NewMemberCard(c.userId);
        card.SetViewMode(c.mode);
        EXPECT_EQ(card.displayView->ActiveSelf(), c.display) << c.userId;
        EXPECT_EQ(card.manageView->ActiveSelf(), c.manage) << c.userId;
        EXPECT_EQ(card.newMemberView->ActiveSelf(), c.newMember) << c.userId;
        EXPECT_DOUBLE_EQ(card.canvasGroup->Alpha(), c.alpha) << c.userId;
        EXPECT_EQ(card.clubLeader->ActiveSelf(), c.leader) << c.userId;
        EXPECT_FALSE(card.highestBetsize->ActiveSelf()) << "no last bet: " << c.userId;
        // The card's reference must not be used after this.
        Object::Destroy(card.GetObject());
        loop.RunFrame();
    }
    // The last visit 26 hours ago makes this member offline, which selects both the "last online"
    // text and the offline lamp.
    auto& offline = NewMemberCard("m-1");
    EXPECT_EQ(offline.onlineStatus->TranslationSlug(), "clubs.last_online");
    EXPECT_EQ(offline.onlineLamp->Address(), "clubs/icons/offline");
    // With rich text off, tags in a player's name appear as plain characters and cannot change the
    // layout.
    EXPECT_FALSE(offline.username->RichTextEnabled());
}

// Asking and confirming are separate steps, and the card may disappear between them. The confirm
// callback must therefore hold the member itself and not reach back into the card.
TEST_F(ClubCardsTest, AKickOrHandOverConfirmedAfterTheCardWasRebuiltStillActsOnItsMember) {
    auto& kicked = NewMemberCard("m-1");
    kicked.KickMember();
    auto& handed = NewMemberCard("req");
    handed.MakeClubLeader();
    ASSERT_EQ(popups.size(), 2U);
    EXPECT_EQ(popups[0].TitleSlug, "clubs.popup_question_title_kick_member");
    EXPECT_EQ(popups[1].TitleSlug, "clubs.popup_question_title_make_leader");
    // Both cards are gone before either question is answered, which is what a rebuilt list does to
    // an open popup.
    Object::Destroy(kicked.GetObject());
    Object::Destroy(handed.GetObject());
    loop.RunFrames(2);
    // Emptying the list makes index 0 and 1 below the requests of the two confirmations.
    sent.clear();

    // The confirmations run in the order kick, hand-over, and the paths are compared in that
    // order. A kick is sent to the "refuse" path.
    popups[0].ConfirmCallback();
    popups[1].ConfirmCallback();
    ASSERT_EQ(Paths(),
              (std::vector<std::string>{"clubs/club/member/refuse", "clubs/club/leader/transfer"}));
    EXPECT_EQ(Body(0)["userId"].AsString(), "m-1");
    EXPECT_EQ(Body(1)["userId"].AsString(), "req");
    EXPECT_EQ(popups[0].UserCard->userId, "m-1") << "the popup's card holds its member";
}

TEST_F(ClubCardsTest, TheClubCardShowsItsClubAndTheJoinButtonWithdrawsAnOpenRequest) {
    Object& object = platform::engine::Instantiate(&Clubs::BuildClubCard, "ClubCard", nullptr);
    auto* card = object.GetComponent<Clubs::ClubCard>();
    // Works on a copy, so the changes below do not alter the club held by the feature.
    auto club = std::make_shared<Clubs::Club>(*feature->MyClub());
    // The name contains a markup tag, which the card must show literally instead of applying the
    // size.
    club->name = "<size=300>X";
    club->locale = "de_DE";
    club->levelMin = 7;
    card->SetClub(club);
    EXPECT_EQ(card->clubName->PlainText(), "<size=300>X");
    EXPECT_EQ(card->minLevelTrait->Text(), "7");
    // The fixture's state lists three users, one of them still a new member, and the card shows 2
    // of 20.
    EXPECT_EQ(card->membersTrait->Text(), "2/20");
    EXPECT_EQ(card->accessTrait->IconAddress(), "clubs/icons/public_ico");
    // The flag uses the whole locale, "de_DE", while the text beside it keeps just the language,
    // "de".
    EXPECT_EQ(card->languageTrait->IconAddress(), "clubs/icons/flags/de_DE");
    EXPECT_EQ(card->languageTrait->Text(), "de");
    EXPECT_EQ(card->logo->logo->Address(), "") << "an empty slug shows no logo";

    // A player with an open request to this club: the join button withdraws it at once.
    Take(StateJson(1, "a"));
    // Drops earlier requests, so that the list checked below holds just what the button sends.
    sent.clear();
    // The same call serves joining and leaving. With an open request it sends the leave request
    // immediately, without a popup to confirm.
    card->JoinOrLeaveClub();
    EXPECT_TRUE(popups.empty()) << "no question";
    ASSERT_EQ(Paths(), std::vector<std::string>{"clubs/club/leave"});
}

}  // namespace
}  // namespace clubstest
