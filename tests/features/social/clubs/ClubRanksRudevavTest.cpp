// The ranks tab and the club rudevav tab on the feature's state and a manual clock: the rank
// cards by status and the delayed scroll, the badge's particles, the amount's count, pages of
// four shares, the blocked state and the last payout's rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubRudevav.h"
#include "features/social/clubs/ClubsFixture.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/Text.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Feeds ranks and payout data into the feature, builds the two tabs from bare objects, and checks
// what they draw at once, after a frame and after a delay. The free builders act as prefabs: each
// fills an empty object with the component and the fields the tab expects. The fixture supplies a
// club with nine members and helpers that replace the payout data or wire an inactive tab. Data
// must be set before a tab is activated, and pending avatar loads must be answered before a test
// can answer its own request.
constexpr const char* Ranks = R"([
    {"rank": 1, "levelMin": 2, "levelMax": 4, "achieved": 1700000000},
    {"rank": 2, "levelMin": 5, "levelMax": 9},
    {"rank": 3, "levelMin": 10, "levelMax": 14,
     "unlockFeatures": [{"level": 10, "type": "club-user-increase", "userIncrease": 5}]},
    {"rank": 4, "levelMin": 15}])";

// The active state is set before the component is added, so a component on an inactive child does
// not start out active.
template <class T>
T& Child(Object& parent, const char* name, bool active = true) {
    Object& object = Object::Create(name, &parent);
    object.SetActive(active);
    return object.AddComponent<T>();
}

ui::LocalizedText& NewLocalized(Object& parent, const char* name) {
    Object& object = Object::Create(name, &parent);
    // The localized text is added second because it shares the object with the plain text.
    object.AddComponent<platform::ui::Text>();
    return object.AddComponent<ui::LocalizedText>();
}

// The three progress lines and the past, current and future blocks all start inactive. Any of them
// found active later was switched on by the card itself, which is what the ranks test reads.
void BuildRankCard(Object& root) {
    // The width of 300 matches the spacing the ranks test uses when it places the cards.
    platform::ui::EnsureRect(root).SetSizeDelta({300, 400});
    auto& card = root.AddComponent<Clubs::RankCard>();
    card.background = &root.AddComponent<foundation::SkinableImage>();
    card.rankBadge = &Child<Clubs::RankBadge>(root, "Badge");
    card.rankBadge->rankIcon =
        &card.rankBadge->GetObject().AddComponent<foundation::SkinableImage>();
    card.rankName = &Child<platform::ui::Text>(root, "Name");
    card.level = &NewLocalized(root, "Level");
    card.startP = &Child<ui::ProgressBar>(root, "StartP", false);
    card.midP = &Child<ui::ProgressBar>(root, "MidP", false);
    card.endP = &Child<ui::ProgressBar>(root, "EndP", false);
    card.pastRank = &Object::Create("Past", &root);
    card.pastRank->SetActive(false);
    card.achievedOn = &Child<platform::ui::Text>(*card.pastRank, "AchievedOn");
    card.currentRank = &Object::Create("Current", &root);
    card.currentRank->SetActive(false);
    card.currentLevel = &NewLocalized(*card.currentRank, "CurrentLevel");
    card.xpBar = &Child<ui::ProgressBar>(*card.currentRank, "Xp");
    card.futureRank = &Object::Create("Future", &root);
    card.futureRank->SetActive(false);
    card.rankRewards = &Child<Clubs::RankRewards>(*card.futureRank, "Rewards");
    card.rankRewards->unlockDescription =
        &Child<platform::ui::Text>(card.rankRewards->GetObject(), "Description");
}

// A page and a pagination indicator need nothing but a rectangle here; the tests only count them.
void BuildPage(Object& root) {
    platform::ui::EnsureRect(root);
}

void BuildUser(Object& root) {
    auto& user = root.AddComponent<Clubs::RudevavUser>();
    user.username = &Child<platform::ui::Text>(root, "Name");
    user.share = &Child<platform::ui::Text>(root, "Share");
    user.betSize = &NewLocalized(root, "Bet");
}

// Serves winners and other sharers alike, so a test that has to tell them apart must wrap it.
void BuildHistoryRow(Object& root) {
    auto& row = root.AddComponent<Clubs::RudevavHistoryWinner>();
    row.userName = &Child<platform::ui::Text>(root, "Name");
    row.share = &Child<platform::ui::Text>(root, "Share");
    row.betSize = &NewLocalized(root, "Bet");
}

class ClubRanksRudevavTest : public ClubsTest {
protected:
    ClubRanksRudevavTest() {
        // The user and m-1 to m-8, so a payout of up to eight shares names only members of the
        // club.
        std::string users = "[" + MemberJson(Me, 0, 0);
        for (int i = 1; i <= 8; ++i) {
            users += "," + MemberJson("m-" + std::to_string(i));
        }
        Take(StateJson(0, "a", users + "]"));
        feature->SetAllRanks(
            json::Parse<std::vector<std::shared_ptr<Clubs::ClubRank>>>(Ranks, "test ranks"));
        loop.RunFrame();
    }

    // Replaces the feature's payout and runs a frame. A tab that is already active follows the
    // change, so the same helper serves for the first data and for updates.
    void ClubRudevav(int shares, std::optional<std::int64_t> blockedUntil = {},
                     std::int64_t amount = 250000) {
        std::string list;
        for (int i = 0; i < shares; ++i) {
            // The amounts fall with the index: 10000 for m-1, 9000 for m-2, down to 3000 for m-8.
            // No two shares are equal, and the user has none.
            list += std::string(i ? "," : "") + R"({"userId": "m-)" + std::to_string(i + 1) +
                    R"(", "chipAmount": )" + std::to_string(1000 * (10 - i)) + "}";
        }
        auto rudevav = std::make_shared<Clubs::Rudevav>(json::Parse<Clubs::Rudevav>(
            R"({"amount": )" + std::to_string(amount) +
                R"(, "game": "club-classic", "historyLength": 1, "payout": {"winnerBonus": 500, "userShares": [)" +
                list + "]}}",
            "test rudevav"));
        // The end of the block is set on the parsed object and does not go through the JSON; left
        // out, it means no block.
        rudevav->_blockedUntil = blockedUntil;
        feature->SetClubRudevav(std::move(rudevav));
        loop.RunFrame();
    }

    // Answers the avatar loads in flight with nothing.
    void DrainAvatars() {
        // Loops until nothing is pending, because the frames after an answer may start the next
        // load.
        while (!pending.empty()) {
            AnswerJson(R"({"status": 200, "avatarData": []})");
            loop.RunFrames(3);
        }
    }

    // Returns the tab inactive, so a test can still swap a prefab or set data before activating
    // it.
    Clubs::ClubRudevav& NewTab() {
        Object& root = Scene().CreateObject("RudevavTab");
        root.SetActive(false);
        auto& tab = root.AddComponent<Clubs::ClubRudevav>();
        tab.scrollRect = &root.AddComponent<platform::ui::ScrollRect>();
        tab.currentRudevav = &Object::Create("Current", &root);
        tab.lastRudevav = &Object::Create("Last", &root);
        platform::ui::EnsureRect(*tab.currentRudevav);
        platform::ui::EnsureRect(*tab.lastRudevav);
        tab.rudevav = &Child<platform::ui::Text>(*tab.currentRudevav, "Amount");
        tab.winnerBonus = &Child<platform::ui::Text>(*tab.currentRudevav, "Bonus");
        tab.share = &Child<platform::ui::Text>(*tab.currentRudevav, "Share");
        tab.noUserShares = &NewLocalized(*tab.currentRudevav, "NoShares");
        tab.rudevavBlocked = &Object::Create("Blocked", tab.currentRudevav);
        tab.winningShare = &Object::Create("WinningShare", tab.currentRudevav);
        tab.playSlotButton = &Child<ui::DefaultButton>(*tab.currentRudevav, "Play");
        tab.historyButton = &Child<ui::DefaultButton>(*tab.currentRudevav, "History");
        tab.scrollSnap = &Object::Create("Snap", tab.currentRudevav);
        tab.pages = &Object::Create("Pages", tab.scrollSnap);
        tab.pagination = &Object::Create("Pagination", tab.scrollSnap);
        tab.holderPrefab = &BuildPage;
        tab.rudevavUserPrefab = &BuildUser;
        tab.paginationIndicatorPrefab = &BuildPage;
        tab.h_rudevav = &Child<platform::ui::Text>(*tab.lastRudevav, "Amount");
        tab.lastWinners = &Object::Create("Winners", tab.lastRudevav);
        tab.historyWinnerPrefab = &BuildHistoryRow;
        tab.historySharerPrefab = &BuildHistoryRow;
        return tab;
    }
};

TEST_F(ClubRanksRudevavTest, TheRanksTabDrawsEachRankByStatusAndScrollsToTheCurrentOne) {
    Object& root = Scene().CreateObject("Ranks");
    root.SetActive(false);
    auto& ranks = root.AddComponent<Clubs::ClubRanks>();
    // The view is 600 wide and the content 1500, five cards of 300, so there is room to scroll to
    // the current card.
    platform::ui::EnsureRect(root).SetSizeDelta({600, 400});
    ranks.scrollRect = &root.AddComponent<platform::ui::ScrollRect>();
    ranks.scrollRect->SetVertical(false);
    Object& content = Object::Create("Content", &root);
    auto& contentRect = platform::ui::EnsureRect(content);
    contentRect.SetPivot({0, 0.5});
    contentRect.SetPlacement({0, 0.5}, {0, 0.5}, {0, 0}, {1500, 400});
    ranks.scrollRect->SetContent(&contentRect);
    // The cards side by side, as the tab lays them out.
    auto placeCards = [&] {
        // Card centres fall at 150, 450, 750, 1050 and 1350; the current card, at index 2, sits at
        // 750.
        double x = 150;
        for (auto* card : content.Children()) {
            platform::ui::EnsureRect(*card).SetAnchoredPosition({x, 0});
            x += 300;
        }
    };
    ranks.rankCardPrefab = &BuildRankCard;
    root.SetActive(true);

    // The cards are read without running a frame, so they have to be built during activation.
    const auto& cards = ranks.Cards();
    ASSERT_EQ(cards.size(), 5U) << "rank 0 and the four ranks";
    struct Expect {
        const char* line;
        bool past;
        bool current;
        bool future;
    };
    // The club is in rank 2. Rank 0 has only the starting line and no status block, rank 1 is
    // past, rank 3 future. The last rank has the end line, and its future block stays hidden
    // although it is not reached yet.
    const std::vector<Expect> expected = {{"StartP", false, false, false},
                                          {"MidP", true, false, false},
                                          {"MidP", false, true, false},
                                          {"MidP", false, false, true},
                                          {"EndP", false, false, false}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto& card = *cards[i];
        // Asserted, not just expected, because the next lines dereference the bar.
        ASSERT_NE(card.CurrentProgressBar(), nullptr) << i;
        EXPECT_EQ(card.CurrentProgressBar()->GetObject().Name(), expected[i].line) << i;
        EXPECT_TRUE(card.CurrentProgressBar()->GetObject().ActiveSelf()) << i;
        EXPECT_EQ(card.pastRank->ActiveSelf(), expected[i].past) << i;
        EXPECT_EQ(card.currentRank->ActiveSelf(), expected[i].current) << i;
        EXPECT_EQ(card.futureRank->ActiveSelf(), expected[i].future) << i;
    }
    EXPECT_FALSE(cards[1]->achievedOn->GetText().empty()) << "rank 1's date";
    EXPECT_EQ(cards[2]->background->Address(), "clubs/rank/panel_bg_active");
    EXPECT_EQ(cards[0]->rankBadge->rankIcon->Address(), cards[0]->RankData()->RankIconAddress());

    // The cards exist only after activation, and the scroll reads their positions later, so they
    // are placed in between, before any time passes.
    placeCards();
    const auto before = contentRect.AnchoredPosition();
    loop.RunFor(0.15);
    EXPECT_EQ(contentRect.AnchoredPosition(), before) << "nothing before 0.2 s";
    // Brings the total to 1.65 s, well past the 0.2 s delay, with time for the movement itself.
    loop.RunFor(1.5);
    EXPECT_NE(contentRect.AnchoredPosition(), before) << "the current card was scrolled to";
}

TEST_F(ClubRanksRudevavTest, OnlyTheCurrentRanksBadgeColoursAndStartsItsParticles) {
    Object& object = Scene().CreateObject("Badge");
    auto& badge = object.AddComponent<Clubs::RankBadge>();
    badge.particles = &object.AddComponent<platform::device::ParticleSystem>();
    // The colour is looked up by the rank's index, so rank 2 takes the third entry, blue.
    badge.rankParticleColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    badge.SetRank(*feature->GetRankFromIndex(1));
    loop.RunFrames(2);
    EXPECT_FALSE(badge.particles->IsPlaying()) << "rank 1 is not the club's";
    // SetRank does not start the particles itself: they are still off right after the call and on
    // two frames later.
    badge.SetRank(*feature->GetRankFromIndex(2));
    EXPECT_FALSE(badge.particles->IsPlaying()) << "a frame later";
    loop.RunFrames(2);
    EXPECT_TRUE(badge.particles->IsPlaying());
    EXPECT_EQ(badge.particles->StartColor(), (platform::engine::Color{0, 0, 1, 1}));

    // Stopped first, so that playing again can only come from the second SetRank.
    badge.particles->Stop();
    // Two entries leave only indexes 0 and 1, so rank 2 finds no colour. The particles must start
    // all the same and must not read past the end.
    badge.rankParticleColors.resize(2);
    badge.SetRank(*feature->GetRankFromIndex(2));
    loop.RunFrames(2);
    EXPECT_TRUE(badge.particles->IsPlaying()) << "no colour for the rank: the old one stays";
    EXPECT_EQ(badge.particles->StartColor(), (platform::engine::Color{0, 0, 1, 1}));
}

TEST_F(ClubRanksRudevavTest, TheRudevavTabCountsPagesSharesAndFollowsTheBlock) {
    struct Case {
        int shares;
        std::size_t pages;
    };
    // Pages are the shares divided by four, rounded up: 4 fill one page, 5 need a second, and 8
    // fill two exactly.
    for (const Case& c : {Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{8, 2}}) {
        ClubRudevav(c.shares);
        auto& tab = NewTab();
        tab.GetObject().SetActive(true);
        EXPECT_EQ(tab.pages->Children().size(), c.pages) << c.shares;
        EXPECT_EQ(tab.pagination->Children().size(), c.pages) << c.shares;
        // Counted over all pages together, so with five shares the second page holds one user and
        // no empty rows.
        EXPECT_EQ(tab.pages->GetComponentsInChildren<Clubs::RudevavUser>().size(),
                  static_cast<std::size_t>(c.shares));
        EXPECT_TRUE(tab.scrollSnap->ActiveSelf());
        EXPECT_FALSE(tab.noUserShares->GetObject().ActiveSelf());
        tab.GetObject().SetActive(false);
        // Gives the removal of the pages a frame to take effect before they are counted.
        loop.RunFrame();
        EXPECT_TRUE(tab.pages->Children().empty()) << "disabled: the pages go";
        // Each round builds its own tab; the old one goes, so that it does not react to the next
        // payout.
        Object::Destroy(tab.GetObject());
        loop.RunFrame();
    }

    // No shares and a block for another 60 s: the empty text takes the place of the pages, and the
    // slot cannot be played.
    ClubRudevav(0, Now + 60, 1000);
    auto& tab = NewTab();
    tab.GetObject().SetActive(true);
    EXPECT_FALSE(tab.scrollSnap->ActiveSelf());
    EXPECT_TRUE(tab.noUserShares->GetObject().ActiveSelf());
    EXPECT_TRUE(tab.playSlotButton->Disabled());
    EXPECT_TRUE(tab.rudevavBlocked->ActiveSelf());
    EXPECT_FALSE(tab.winningShare->ActiveSelf());
    EXPECT_TRUE(tab.IsCounting());
    // Just over the one second of the count, so the final amount is on display and no number on
    // the way to it.
    loop.RunFor(1.1);
    EXPECT_FALSE(tab.IsCounting()) << "the count takes 1 s";
    // The amount is read back as a number, so the test does not depend on how the digits are
    // grouped.
    EXPECT_EQ(foundation::ExtensionMethods::ToLong(tab.rudevav->PlainText()), 1000)
        << tab.rudevav->PlainText();

    // The stored end of the block stays at Now + 60; only the server time passes it, by one
    // second. The new payout then makes the open tab look at the block again.
    serverTime = Now + 61;
    ClubRudevav(0, Now + 60, 2000);
    EXPECT_FALSE(tab.playSlotButton->Disabled()) << "the block ended by the server clock";
    EXPECT_FALSE(tab.rudevavBlocked->ActiveSelf());
    EXPECT_TRUE(tab.winningShare->ActiveSelf());
}

TEST_F(ClubRanksRudevavTest, TheLastPayoutLoadsPositionOneAndUsesTheWinnerTemplate) {
    ClubRudevav(2);
    auto& tab = NewTab();
    int winners = 0;
    // Wraps the shared row builder to count how often the winner template is used. The sharer
    // template keeps the plain one.
    tab.historyWinnerPrefab = [&winners](Object& root) {
        ++winners;
        BuildHistoryRow(root);
    };
    tab.GetObject().SetActive(true);
    // Avatar loads from the current payout would otherwise take the answer meant for the history
    // request.
    DrainAvatars();
    sent.clear();
    tab.ShowLastRudevav();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(Path(0), "clubs/club/rudevav/history/get");
    EXPECT_EQ(Body(0)["historyPosition"].AsInt64(), 1);
    // The winner comes second in the answer and is not a member of the club. The row must still be
    // made, and it must move to the front.
    AnswerNext(DataAnswer(R"({"amount": 180000, "game": "club-classic", "payout": {"winnerBonus": 8,
        "userShares": [{"userId": "m-1", "chipAmount": 100, "Winner": false},
                       {"userId": "outsider", "chipAmount": 900, "Winner": true}]}})"));
    EXPECT_TRUE(tab.lastRudevav->ActiveSelf());
    EXPECT_FALSE(tab.currentRudevav->ActiveSelf());
    EXPECT_EQ(tab.lastWinners->Children().size(), 2U);
    // Of the two rows only the one marked as winner went through the winner template.
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(tab.lastWinners->Children().front()->Name(), "Winner(Clone)") << "winners first";
}

}  // namespace
}  // namespace clubstest
