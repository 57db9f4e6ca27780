// The club search and the club overview on the feature's state: the search request and its
// cards, and the overview's member cards, rebuilt on a new count, and its management mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubOverview.h"
#include "features/social/clubs/ClubSearch.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFixture.h"
#include "features/social/clubs/MemberCard.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Builds the users array for StateJson with Me first, entered as 0, 0, which the overview treats
// as the leader. Users(5) gives Me and m-1 to m-4; withRequest adds a sixth entry. Me is listed
// even for a count of 0.
std::string Users(int members, bool withRequest = false) {
    std::string users = "[" + MemberJson(Me, 0, 0);
    for (int i = 1; i < members; ++i) {
        // Subtracting i gives each member a different time, Now - 1, Now - 2 and so on.
        users += "," + MemberJson("m-" + std::to_string(i), 0, 1, Now - i);
    }
    // The requester differs from a member by the 1 in the second argument. It goes last, where the
    // overview test expects its card.
    if (withRequest) {
        users += "," + MemberJson("req", 1, 1);
    }
    return users + "]";
}

// Adds nothing to ClubsTest but a suite name of its own.
class ClubSearchOverviewTest : public ClubsTest {};

// One search object goes through a full answer, a failed one, being closed and reopened, and an
// empty answer. The cards must change only when a search succeeds, so each step builds on the
// cards left by the one before.
TEST_F(ClubSearchOverviewTest, TheSearchSendsItsQueryAndShowsEachAnswer) {
    Take(StateJson(2));
    // Forgets the requests sent so far, so that index 0 below is the search's own request.
    sent.clear();
    Object& root = Scene().CreateObject("Search");
    root.SetActive(false);
    auto& search = root.AddComponent<Clubs::ClubSearch>();
    Object& input = Object::Create("Input", &root);
    search.inputField = &input.AddComponent<platform::ui::InputField>();
    Object& results = Object::Create("Results", &root);
    results.AddComponent<platform::ui::Text>();
    search.results = &results.AddComponent<ui::LocalizedText>();
    search.results->translationSlug = "clubs.search_results";
    search.previewHolder = &Object::Create("Cards", &root);
    search.clubCardPrefab = &Clubs::BuildClubCard;
    // Activation sends the first search, so the input, the results text, the holder and the card
    // prefab have to be wired by now.
    root.SetActive(true);

    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(Path(0), "clubs/club/search");
    EXPECT_EQ(Body(0)["query"].AsString(), "") << "enabling searches everything";
    AnswerNext(
        DataAnswer(R"([{"clubId": "c-1", "name": "One"}, {"clubId": "c-2", "name": "Two"}])"));
    auto cards = search.previewHolder->GetComponentsInChildren<Clubs::ClubCard>();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[1]->clubName->GetText(), "Two");

    sent.clear();
    search.SearchClubs("zzz");
    EXPECT_EQ(Body(0)["query"].AsString(), "zzz");
    // An error answer must leave the two cards of the last good answer in place.
    AnswerNext(R"({"status": 400, "errors": [{"code": 500, "message": "down"}]})");
    EXPECT_EQ(search.previewHolder->GetComponentsInChildren<Clubs::ClubCard>().size(), 2U)
        << "a failed search changes nothing";

    search.Deactivate(true);
    // Puts a leftover query into the field without raising its change event, so that what follows
    // comes from Activate and not from typing.
    search.inputField->SetTextWithoutNotify("abc");
    search.Activate(true);
    EXPECT_EQ(search.inputField->GetText(), "") << "the query is cleared";
    EXPECT_EQ(search.previewHolder->GetComponentsInChildren<Clubs::ClubCard>().size(), 2U);

    sent.clear();
    search.SearchClubs("none");
    AnswerNext(DataAnswer("[]"));
    // The old cards are gone only after a frame has run, so the holder is checked after it.
    loop.RunFrame();
    EXPECT_TRUE(search.previewHolder->GetComponentsInChildren<Clubs::ClubCard>().empty());
}

// The overview keeps its cards as long as their number stays the same and rebuilds them when it
// changes. The test tells the two apart by the address of the first card.
TEST_F(ClubSearchOverviewTest, TheOverviewRebuildsOnANewCountAndManagesForTheLeader) {
    Take(StateJson(0, "a", Users(5)));
    Object& root = Scene().CreateObject("Overview");
    root.SetActive(false);
    auto& overview = root.AddComponent<Clubs::ClubOverview>();
    Object& main = Object::Create("Main", &root);
    // The prefab function is called directly on an existing object here, since the main card is
    // part of the overview and not created by it.
    Clubs::BuildClubCard(main);
    overview.clubMainInfo = main.GetComponent<Clubs::ClubCard>();
    overview.memberAmount = &Object::Create("Amount", &root).AddComponent<platform::ui::Text>();
    overview.memberCardHolder = &Object::Create("Members", &root);
    overview.memberCardPrefab = &Clubs::BuildMemberCard;
    overview.overviewPanel = &Object::Create("OverviewPanel", &root);
    overview.editPanel = &Object::Create("EditPanel", &root);
    overview.rudevavOverview = &Object::Create("RudevavOverview", &root);
    root.SetActive(true);

    ASSERT_EQ(overview.MemberCards().size(), 5U);
    // Five users are listed, yet the label says 2/20: it follows the club's own figures and not
    // the number of cards.
    EXPECT_EQ(overview.memberAmount->GetText(), "2/20");
    EXPECT_EQ(overview.clubMainInfo->clubName->GetText(), "Club a");
    EXPECT_FALSE(overview.rudevavOverview->ActiveSelf());
    // Kept only to compare addresses. After a rebuild it must not be followed, as its card has
    // been replaced.
    auto* first = overview.MemberCards().front();

    Take(StateJson(0, "a", Users(5)));
    ASSERT_EQ(overview.MemberCards().size(), 5U);
    EXPECT_EQ(overview.MemberCards().front(), first) << "an unchanged count refills";

    // The request counts as a card too, so one requester is enough to change the number and force
    // a rebuild.
    Take(StateJson(0, "a", Users(5, true)));
    ASSERT_EQ(overview.MemberCards().size(), 6U) << "5 to 6 rebuilds every card";
    EXPECT_NE(overview.MemberCards().front(), first);

    // Managing swaps the two panels and gives each card a view by its user: the leader's own card
    // keeps the plain view, other members get the manage view and a requester the new-member view.
    overview.ManageClub();
    EXPECT_FALSE(overview.overviewPanel->ActiveSelf());
    EXPECT_TRUE(overview.editPanel->ActiveSelf());
    const auto& cards = overview.MemberCards();
    EXPECT_TRUE(cards.front()->displayView->ActiveSelf()) << "the leader's own card";
    EXPECT_TRUE(cards[1]->manageView->ActiveSelf());
    EXPECT_TRUE(cards.back()->newMemberView->ActiveSelf()) << "the requester, last";

    // No longer the leader: the management mode ends with the next update.
    Take(StateJson(0, "a", "[" + MemberJson("lead", 0, 0) + "," + MemberJson(Me) + "]"));
    // The update alone has to end the mode and swap the panels back; nothing calls ManageClub a
    // second time.
    EXPECT_FALSE(overview.IsManaging());
    EXPECT_TRUE(overview.overviewPanel->ActiveSelf());
    EXPECT_FALSE(overview.editPanel->ActiveSelf());
}

}  // namespace
}  // namespace clubstest
