// The rudevav bar: the row template by the kind of a single rudevav, the counts that hide the
// bar, the rotation of the three fixed rows, locked and active by the bet, the count-up of
// amounts, only the current game's rows following changes, and a template without a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RudevavBarFixture.h"
#include "features/lobby/rudevavbar/RudevavBarRow.h"
#include "foundation/extensions/Text.h"
#include "platform/ui/RectTransform.h"

namespace rudevavbartest {
namespace {

using features::lobby::RudevavBarRow;

class RudevavBarTest : public RudevavBarTestBase {};

// Type and style go into the rudevav record, title is the text expected in the row's "Title"
// child. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct KindCase {
    const char* name;
    const char* type;
    const char* style;
    const char* title;
};

class RudevavBarKindTest : public RudevavBarTestBase,
                           public ::testing::WithParamInterface<KindCase> {};

// Runs once per KindCase: a game with one rudevav of the given kind must leave exactly one
// template row, active, tied to the game's slug and to index 0. The row is recognised by its title
// text, not by its class.
TEST_P(RudevavBarKindTest, ASingleRudevavGetsTheRowOfItsKind) {
    const KindCase& kind = GetParam();
    Catalogue({Entry("one", {Rudevav("r", kind.type, kind.style)})});
    SetGame("one");

    const auto rows = TemplateRows();
    // An assertion rather than an expectation, because the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(Text(rows[0]->GetObject(), "Title"), kind.title);
    EXPECT_TRUE(rows[0]->GetObject().ActiveInHierarchy());
    EXPECT_EQ(rows[0]->GameSlug(), "one");
    EXPECT_EQ(rows[0]->RudevavIndex(), 0);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
}

// "lottery" is a type without a row of its own and must fall back to the normal one. The
// highroller case expects the same title as the normal row, so here it proves only that a row
// appears, not which template was used.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RudevavBarKindTest,
    ::testing::Values(KindCase{"Normal0", "internal", "", "RUDEVAV"},
                      KindCase{"Highroller5", "internal", "highroller", "RUDEVAV"},
                      KindCase{"MegaEvent3", "internal", "mega-rudevav", "MEGA RUDEVAV"},
                      KindCase{"Joker1", "joker", "", "JOKER RUDEVAV"},
                      KindCase{"UnknownIsNormal", "lottery", "", "RUDEVAV"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RudevavBarTest, NoneTwoOrFourRudevavsHideTheBar) {
    // The same record is repeated on purpose: only the number of rudevavs matters here.
    const std::string r = Rudevav("r", "internal");
    Catalogue(
        {Entry("none", {}), Entry("two", {r, r}), Entry("four", {r, r, r, r}), Entry("one", {r})});
    for (const char* slug : {"none", "two", "four"}) {
        // Each round goes back to the one-rudevav game first, so the bar is visible and holds a
        // template row. The hiding and the removal checked below are then real changes, not
        // leftovers of the round before.
        SetGame("one");
        ASSERT_TRUE(bar->GetObject().ActiveSelf());
        SetGame(slug);
        EXPECT_FALSE(bar->GetObject().ActiveSelf()) << slug;
        EXPECT_TRUE(TemplateRows().empty()) << slug;
    }
}

TEST_F(RudevavBarTest, ThreeRudevavsRotateEveryFiveSecondsAndKeepThePosition) {
    const std::string r = Rudevav("r", "internal");
    Catalogue({Entry("three", {r, r, r}), Entry("one", {r})});
    SetGame("three");
    EXPECT_EQ(VisibleRowNames(), std::vector<std::string>{"MegaRudevav"});
    // Stops just short of the first switch at 5 seconds. The steps of 5 that follow keep that
    // margin, so the checks fall at about 9.8, 14.8 and 19.8 seconds, each between two switches
    // and clear of frame rounding.
    loop.RunFor(4.8);
    EXPECT_EQ(VisibleRowNames(), std::vector<std::string>{"MegaRudevav"});
    const char* expected[] = {"SuperRudevav", "TurboRudevav", "MegaRudevav"};
    for (const char* name : expected) {
        loop.RunFor(5);
        EXPECT_EQ(VisibleRowNames(), std::vector<std::string>{name});
    }
    // Each fixed row keeps its own place in the game's rudevav list, whichever of them is on show.
    EXPECT_EQ(bar->megaRudevav->RudevavIndex(), 0);
    EXPECT_EQ(bar->superRudevav->RudevavIndex(), 1);
    EXPECT_EQ(bar->turboRudevav->RudevavIndex(), 2);

    // A one-rudevav game in between stops nothing from carrying over: the next three-rudevav
    // game starts where the rotation stood.
    SetGame("one");
    EXPECT_EQ(VisibleRowNames().size(), 1U);
    SetGame("three");
    // MegaRudevav was the last one shown, so the rotation goes on with SuperRudevav. Had the
    // position been reset, MegaRudevav would appear here, as it did on the first start.
    EXPECT_EQ(VisibleRowNames(), std::vector<std::string>{"SuperRudevav"});
}

struct BetCase {
    const char* name;
    std::int64_t bet;
    bool locked;
};

class RudevavBarBetTest : public RudevavBarTestBase,
                          public ::testing::WithParamInterface<BetCase> {};

TEST_P(RudevavBarBetTest, TheRowIsLockedBelowTheMinimumBet) {
    const BetCase& bet = GetParam();
    Catalogue({Entry("one", {Rudevav("r", "internal", "", 2500, 500)})});
    // Fetches the row anew on each call, so no pointer is kept across bet changes. ASSERT_NE
    // inside the lambda leaves only the lambda, not the test. Locked and unlocked parts must be
    // exact opposites: the amount label shows only when the locked content and background do not.
    auto check = [&](const char* when) {
        auto* row = dynamic_cast<RudevavBarRow*>(TemplateRows().at(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsLocked(), bet.locked) << when;
        EXPECT_EQ(row->lockedContent->ActiveSelf(), bet.locked) << when;
        EXPECT_EQ(row->lockedBackground->ActiveSelf(), bet.locked) << when;
        EXPECT_EQ(row->amountLabel->GetObject().ActiveSelf(), !bet.locked) << when;
        if (bet.locked) {
            EXPECT_EQ(row->lockedLabel->GetText(), "###rudevav.minbet### <nobr>500</nobr>") << when;
        }
    };
    // The bet chosen for the session ...
    SetGame("one", bet.bet);
    check("chosen bet");
    // ... and a round bet that changes to it from the other side.
    games->SetBetSize(bet.locked ? 500 : 499);
    games->SetBetSize(bet.bet);
    check("round bet");
}

// 500 and 499 pin the edge for the minimum of 500: a bet equal to the minimum is enough, one less
// is not.
INSTANTIATE_TEST_SUITE_P(Bets, RudevavBarBetTest,
                         ::testing::Values(BetCase{"MinBetIsActive", 500, false},
                                           BetCase{"OneLessIsLocked", 499, true},
                                           BetCase{"AboveIsActive", 10000, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RudevavBarTest, AmountsAreShownAtOnceFirstThenCountUp) {
    Catalogue({Entry("one", {Rudevav("grand", "internal", "", 2500)})});
    SetGame("one");
    auto* row = dynamic_cast<RudevavBarRow*>(TemplateRows().at(0));
    ASSERT_NE(row, nullptr);
    // The first amount is written straight to the label; counting up from nothing would leave
    // IsCounting true here.
    EXPECT_EQ(row->amountLabel->GetText(), "<nobr>2500</nobr>");
    EXPECT_FALSE(row->IsCounting());

    games->SetRudevavAmount("grand", 4000);
    EXPECT_TRUE(row->IsCounting());
    loop.RunFor(0.5);
    // Half a second in, the label must stand strictly between the old and the new amount. The
    // further 0.6 seconds make 1.1 in total, by which time the count-up must be over.
    const auto halfway = foundation::ExtensionMethods::ToLong(row->amountLabel->GetText());
    EXPECT_GT(halfway, 2500);
    EXPECT_LT(halfway, 4000);
    loop.RunFor(0.6);
    EXPECT_FALSE(row->IsCounting());
    // rfind with position 0 is a starts-with test: the final amount is followed by a sprite tag
    // whose remainder is left open.
    EXPECT_EQ(row->amountLabel->GetText().rfind("<nobr>4000 <sprite=", 0), 0U)
        << row->amountLabel->GetText();
    EXPECT_EQ(row->LastAmount(), 4000);

    // A bet change that leaves the amount as it is starts no count-up.
    games->SetBetSize(100);
    EXPECT_FALSE(row->IsCounting());
}

TEST_F(RudevavBarTest, OnlyTheRowsOwnRudevavChangesItsAmount) {
    Catalogue({Entry("one", {Rudevav("grand", "internal", "", 2500)}),
               Entry("other", {Rudevav("minor", "internal", "", 700)})});
    SetGame("one");
    auto* row = dynamic_cast<RudevavBarRow*>(TemplateRows().at(0));
    ASSERT_NE(row, nullptr);
    // The change is to a rudevav of another game, so the row must keep 2500. LastAmount is the
    // amount the row has taken over, not the number being counted up, so it can be checked without
    // running a frame.
    games->SetRudevavAmount("minor", 900);
    EXPECT_EQ(row->LastAmount(), 2500);
    games->SetRudevavAmount("grand", 2600);
    EXPECT_EQ(row->LastAmount(), 2600);
}

TEST_F(RudevavBarTest, EachGameDestroysTheTemplateRowsOfEarlierGames) {
    Catalogue({Entry("a", {Rudevav("ra", "internal", "", 100, 50)}),
               Entry("b", {Rudevav("rb", "internal", "", 200, 50)})});
    // Ten alternating starts would pile up ten rows if none were destroyed. The last one, i = 9,
    // is odd, so "b" must be the survivor.
    for (int i = 0; i < 10; ++i) {
        SetGame(i % 2 ? "b" : "a", 10);
    }
    const auto rows = TemplateRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]->GameSlug(), "b");

    // Two starts within one frame: the first creation, finishing late, leaves no row.
    auto first = bar->SetGameAsync(games->GetGame("a"), 0);
    auto second = bar->SetGameAsync(games->GetGame("b"), 0);
    Await(std::move(first));
    Await(std::move(second));
    loop.RunFrame();
    ASSERT_EQ(TemplateRows().size(), 1U);
    EXPECT_EQ(TemplateRows()[0]->GameSlug(), "b");

    // Only that row is subscribed: one handler per event (the bar's own rows have not woken).
    auto* row = dynamic_cast<RudevavBarRow*>(TemplateRows()[0]);
    ASSERT_NE(row, nullptr);
    // A destroyed row that had stayed subscribed would push these counts above one.
    EXPECT_EQ(games->GameRoundBetReceived.Count(), 1U);
    EXPECT_EQ(games->RudevavChanged.Count(), 1U);
    // The minimum bet is 50, so 60 unlocks the surviving row and 10 locks it, which shows that its
    // one subscription works.
    games->SetBetSize(60);
    EXPECT_FALSE(row->IsLocked());
    games->SetBetSize(10);
    EXPECT_TRUE(row->IsLocked());
}

TEST_F(RudevavBarTest, ATemplateWithoutARowIsLoggedAndShowsNothing) {
    // The template builds an object with a rect but no row component, which is the case the bar
    // has to log.
    platform::content::BuiltInContent::RegisterTemplate(
        "tests/rudevavbar/bare", {kSkin}, [](Object& root) { platform::ui::EnsureRect(root); });
    UseContent({});
    Catalogue({Entry("one", {Rudevav("r", "internal")})});
    // Redirects only the normal row's address; an "internal" rudevav without a style is the kind
    // that uses it.
    bar->normalRudevavRowAddress = "tests/rudevavbar/bare";
    SetGame("one");
    EXPECT_TRUE(TemplateRows().empty());
    EXPECT_TRUE(VisibleRowNames().empty());
    const auto errors = Texts(assettest::LogLevel::Error);
    // Stops the test before errors.back(), which must not be called on an empty list.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("tests/rudevavbar/bare"), std::string::npos) << errors.back();
    // The object made from the template goes at the end of the frame.
    loop.RunFrame();
    // Counts plain children, because an object without a row component is invisible to
    // TemplateRows and could linger unnoticed.
    EXPECT_EQ(bar->rudevavHolder->ChildCount(), 0U);
    // This address is not among those TearDown removes, so the test takes it out itself.
    platform::content::BuiltInContent::Remove("tests/rudevavbar/bare",
                                              platform::content::ResourceType::ObjectTemplate);
}

}  // namespace
}  // namespace rudevavbartest
