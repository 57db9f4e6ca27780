// The lobby's horizontal list: the column table (one-rudevav games in an expandable category
// and in "all", four games, a spacer and a big tile, single-row editions, rectangular tiles),
// the smart rebuild, the two-half visibility frames, expanding and collapsing with the scroll
// back to the header, scrolling to a category or a game, releasing pictures, custom headers
// (placed, failed, and finished after their placeholder went) and an inactive list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "features/lobby/gameicons/BigRudevavGameIcon.h"
#include "features/lobby/gameicons/RectGameIcon.h"
#include "features/lobby/gameicons/RoundGameIcon.h"
#include "features/lobby/shared/GameListFixture.h"
#include "ui/RemoteImage.h"

namespace gamelisttest {
namespace {

using features::lobby::LobbySkins;
using features::lobby::GameIcons::GameIcon;
using Strings = std::vector<std::string>;

// Numbers from 1, so Slugs("g", 3) gives g1, g2, g3, and a count of 0 gives an empty list. The
// catalogue in SetUp knows g1 to g12, so a higher count would name games that are not in it.
std::vector<std::string> Slugs(const std::string& prefix, int count) {
    std::vector<std::string> slugs;
    for (int i = 1; i <= count; ++i) {
        slugs.push_back(prefix + std::to_string(i));
    }
    return slugs;
}

// Fills the catalogue once per test; the test then calls MakeList with a view width and Build with
// categories, and reads the outcome through Describe, IndexEntries and Added. The frame counter
// matters as much as the layout: elements are attached or parked on certain frames, so many tests
// run to an exact frame before they look.
class OriginalGameListTest : public GameListTest {
protected:
    void SetUp() override {
        GameListTest::SetUp();
        std::vector<std::string> entries;
        for (const auto& slug : Slugs("g", 12)) {
            // The number is the game's rudevavs. With 0 or 1 a game shares a column with a
            // neighbour, as in [p r]; with 2 or 3, like duo and q, it takes a column of its own.
            entries.push_back(Game(slug, 1));
        }
        entries.push_back(Game("p", 1));
        entries.push_back(Game("q", 3));
        entries.push_back(Game("r", 0));
        entries.push_back(Game("duo", 2));
        Catalogue(entries);
    }

    // The header's centre against the view's centre, in world units.
    double HeaderOffsetFromViewCentre(const std::string& name) const {
        for (const auto& group : list->CategoryElements()) {
            if (group.CategoryName == name) {
                // The header is the first element of its category, whatever follows it.
                return group.Elements.front()->GetTransform().Position().x -
                       view->GetTransform().Position().x;
            }
        }
        // A NaN fails both EXPECT_NEAR and EXPECT_GT, so a misspelt or missing category cannot
        // pass by accident.
        return std::nan("");
    }
};

TEST_F(OriginalGameListTest, ColumnsFollowTheRudevavsAndTheCategory) {
    struct Case {
        const char* name;
        GamesCategory category;
        bool singleRow;
        // Elements in order, as Describe prints them; "hidden" marks columns that wait for the
        // expander. The limit counts slugs, empty ones included: in g1, "", g2, "", g3 the first
        // four places are used up by g2 and the blank after it, so g3 is hidden although it is
        // only the third tile.
        Strings expected;
        // Number of index entries. Hidden columns have none: six games in "slots" give a header,
        // two columns and the expander, so 4.
        std::size_t shown;
    };
    const Case cases[] = {
        {"six one-rudevav games in an expandable category",
         GamesCategory("slots", Slugs("g", 6)),
         false,
         {"header", "[g1 g2]", "[g3 g4]", "hidden [g5 g6]", "expander"},
         4},
        {"the same in all",
         GamesCategory("all", Slugs("g", 6)),
         false,
         {"header", "[g1 g2]", "[g3 g4]", "[g5 g6]"},
         4},
        {"four games",
         GamesCategory("slots", Slugs("g", 4)),
         false,
         {"header", "[g1 g2]", "[g3 g4]"},
         3},
        {"a spacer before a big tile and after the last game",
         GamesCategory("slots", {"p", "q", "r"}),
         false,
         {"header", "[p spacer]", "[q]", "[r spacer]"},
         4},
        {"two rudevavs close the open column",
         GamesCategory("slots", {"g1", "duo", "g2"}),
         false,
         {"header", "[g1 spacer]", "[duo]", "[g2 spacer]"},
         4},
        {"empty slugs give nothing but count",
         GamesCategory("slots", {"g1", "", "g2", "", "g3"}),
         false,
         {"header", "[g1 g2]", "hidden [g3 spacer]", "expander"},
         3},
        {"single-row edition",
         GamesCategory("slots", {"p", "q", "r"}),
         true,
         {"header", "[p]", "[q]", "[r]"},
         4},
        {"single-row, six games",
         GamesCategory("slots", Slugs("g", 6)),
         true,
         {"header", "[g1]", "[g2]", "[g3]", "[g4]", "hidden [g5]", "hidden [g6]", "expander"},
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skin lists are global, so both are set in each case; otherwise a single-row case
        // would colour the ones after it.
        LobbySkins::Set(
            {.rectIconSkins = {}, .singleRowSkins = c.singleRow ? Strings{"default"} : Strings{}});
        MakeList();
        Build({c.category});
        EXPECT_EQ(Describe(c.category.Name()), c.expected);
        EXPECT_EQ(list->IndexEntries().size(), c.shown);
        // The canvas, with the parking container in it.
        Object::DestroyImmediate(*list->GetObject().Parent()->Parent()->Parent());
    }
}

TEST_F(OriginalGameListTest, TilesAreRoundRectOrTowersAndStartHidden) {
    MakeList();
    Build({GamesCategory("slots", {"p", "q", "r"})});
    const auto icons = list->GameIcons();
    // Stops the test before icons[2] could be read from a shorter list.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_NE(dynamic_cast<features::lobby::GameIcons::RoundGameIcon*>(icons[0]), nullptr);
    // q has three rudevavs and becomes the big tile, while p with one is round.
    EXPECT_NE(dynamic_cast<features::lobby::GameIcons::BigRudevavGameIcon*>(icons[1]), nullptr);
    EXPECT_EQ(icons[2]->Category()->Name(), "slots");

    // Changing the skins between two builds of the same list is enough. The next build uses a new
    // category name because an unchanged category would keep its existing tiles.
    LobbySkins::Set({.rectIconSkins = {"default"}, .singleRowSkins = {}});
    Build({GamesCategory("other", {"p"})});
    const auto rect = list->GameIcons().back();
    // The tile's parent is its column, which is 350 wide here against 260 for the columns of round
    // tiles.
    EXPECT_NE(dynamic_cast<features::lobby::GameIcons::RectGameIcon*>(rect), nullptr);
    EXPECT_EQ(EnsureRect(*rect->GetObject().Parent()).GetRect().width, 350)
        << "rectangular tiles get wider columns";
}

TEST_F(OriginalGameListTest, ElementsSitSideBySideAndOnlyThoseNearTheViewAreAttached) {
    MakeList(1000);
    // Header 220, then six columns of 260: centres at 110, 350, 610, ...
    Build({GamesCategory("all", Slugs("g", 12))});
    const auto& index = list->IndexEntries();
    // Header and six columns, two games to a column; the indexing below depends on it.
    ASSERT_EQ(index.size(), 7u);
    std::vector<int> positions;
    for (const auto& entry : index) {
        positions.push_back(entry.Position);
    }
    // Positions are centres: 220 / 2 = 110, then 220 + 130 = 350, then 260 more for each further
    // column.
    EXPECT_EQ(positions, (std::vector<int>{110, 350, 610, 870, 1130, 1390, 1650}));
    // 220 + 6 * 260 = 1780, with no gaps between the elements.
    EXPECT_EQ(EnsureRect(list->GetObject()).GetRect().width, 1780);
    // The forced pass after the build checks the first ten: inside is below 1000 + 150.
    EXPECT_EQ(Added(), (std::vector<bool>{true, true, true, true, true, false, false}));
    // Entry 4 is centred at 1130, under the limit of 1150, so it hangs in the list; entry 5 at
    // 1390 is beyond it and waits in the parking container.
    EXPECT_EQ(index[4].Transform->Parent(), &list->GetObject());
    EXPECT_EQ(index[5].Transform->Parent(), parked);
    EXPECT_TRUE(index[1].GameIcon1->Visible());
    EXPECT_FALSE(index[5].GameIcon1->Visible());
    EXPECT_FALSE(index[5].GameIcon1->ContentStartedLoading()) << "parked tiles load nothing";
    EXPECT_EQ(index[1].GameIcon2->Game()->Slug(), "g2");
}

// The first half of the index is checked on multiples of 12 and the second on multiples of 14.
// When a frame is a multiple of both, the first half wins and the second waits for its next turn.
TEST_F(OriginalGameListTest, TheIndexIsCheckedInTwoHalvesOnFramesOfTwelveAndFourteen) {
    // Forty headers of 220 in a view wide enough for all of them.
    std::vector<GamesCategory> categories;
    // Categories without games give one header each, so forty categories make forty entries and
    // 8800 units, which fit in the 10000 view. An entry that is not attached is therefore waiting
    // for its frame, not out of range.
    for (int i = 0; i < 40; ++i) {
        categories.emplace_back("c" + std::to_string(i), std::vector<std::string>{});
    }
    MakeList(10000);
    Build(categories);
    ASSERT_EQ(list->IndexEntries().size(), 40u);
    // The build must not have used up frame 11 already, or the checks on frames 11 and 12 would
    // look too late.
    ASSERT_LT(list->ScrollFrameIndex(), 11);
    // Counts the attached entries from the first index up to, but not including, the second.
    auto count = [this](std::size_t from, std::size_t to) {
        const auto added = Added();
        return std::count(added.begin() + static_cast<std::ptrdiff_t>(from),
                          added.begin() + static_cast<std::ptrdiff_t>(to), true);
    };
    EXPECT_EQ(count(0, 10), 10) << "the forced pass covers the first ten";
    EXPECT_EQ(count(10, 40), 0);

    // Frame 11 is no multiple of 12 or 14, so nothing beyond the forced ten may have changed yet.
    RunToFrame(11);
    EXPECT_EQ(count(10, 40), 0);
    RunToFrame(12);
    EXPECT_EQ(count(0, 20), 20);
    EXPECT_EQ(count(20, 40), 0);
    RunToFrame(13);
    EXPECT_EQ(count(20, 40), 0);
    RunToFrame(14);
    EXPECT_EQ(count(20, 40), 20);

    // Far enough to put the whole list out of range, so each half disappears at its own next
    // check: 24 = 2 * 12 and 28 = 2 * 14.
    ScrollContentTo(-100000);
    RunToFrame(24);
    EXPECT_EQ(count(0, 20), 0);
    EXPECT_EQ(count(20, 40), 20);
    RunToFrame(28);
    EXPECT_EQ(count(20, 40), 0);

    ScrollContentTo(0);
    // On the way, frame 36 brings the first half back, and 42 = 3 * 14 brings the second.
    RunToFrame(42);
    EXPECT_EQ(count(0, 40), 40);
    // Scrolling on frame 83 makes 84 = 7 * 12 = 6 * 14 the first check after the move, so the
    // clash of the two turns shows on its own.
    RunToFrame(83);
    ScrollContentTo(-100000);
    RunToFrame(84);
    EXPECT_EQ(count(0, 20), 0) << "frame 84 checks the first half only";
    EXPECT_EQ(count(20, 40), 20);
    RunToFrame(97);
    EXPECT_EQ(count(20, 40), 20);
    // 98 = 7 * 14, the second half's next turn; until then its elements stay attached although
    // they are far out of view.
    RunToFrame(98);
    EXPECT_EQ(count(20, 40), 0);
}

// The build's cost line counts the tiles made (an empty slug makes none) and
// comes with the first build only.
TEST_F(OriginalGameListTest, TheFirstBuildAloneTellsItsTilesAndItsCost) {
    // Picks the cost lines out of the log, so other messages do not disturb the count.
    auto builtLines = [this] {
        std::vector<std::string> found;
        for (const auto& line : log.lines) {
            if (line.text.find("Game list built: ") != std::string::npos) {
                found.push_back(line.text);
            }
        }
        return found;
    };
    MakeList(20000);
    auto top = Slugs("g", 3);
    // The blank slug adds no tile: three in "top" and five in "all" make the 8 in the message.
    top.push_back("");
    Build({GamesCategory("top", top), GamesCategory("all", Slugs("g", 5))});
    const auto first = builtLines();
    ASSERT_EQ(first.size(), 1u);
    // The milliseconds vary from run to run, so only their form is matched: digits, a point and
    // one decimal. The start is left open for whatever precedes the message.
    EXPECT_TRUE(testing::Matches(testing::ContainsRegex(
        "Game list built: 8 tiles in [0-9]+\\.[0-9] ms of CPU$"))(first.front()))
        << first.front();

    // Empties the log so that the checks below see the second build alone.
    log.Take();
    Build({GamesCategory("top", Slugs("g", 4)), GamesCategory("all", Slugs("g", 5))});
    // A changed category is logged twice, first as removed and then as replaced; the unchanged
    // "all" is not mentioned.
    EXPECT_EQ(LobbyLines(), (Strings{"Removed Category top", "Replace Category top"}));
    EXPECT_EQ(builtLines(), Strings{});
}

// Categories are matched by name and compared by content. Unchanged ones keep their objects even
// when they move, changed ones are destroyed and built again, and those no longer listed are
// removed.
TEST_F(OriginalGameListTest, ARebuildKeepsUnchangedCategoriesAndReplacesChangedOnes) {
    MakeList(20000);
    Build({GamesCategory("top", Slugs("g", 2)), GamesCategory("new", {"p", "q"})});
    // Plain addresses, kept to prove later that the very same objects are still in use.
    std::vector<Object*> topObjects;
    for (const auto& element : list->CategoryElements()[0].Elements) {
        topObjects.push_back(element.Get());
    }
    // A handle that turns empty once its object is destroyed, which the check after the
    // replacement relies on.
    const auto newHeader = list->CategoryElements()[1].Elements.front();
    log.Take();

    // The same two categories in the other order, so an empty log is expected.
    Build({GamesCategory("new", {"p", "q"}), GamesCategory("top", Slugs("g", 2))});
    EXPECT_EQ(LobbyLines(), Strings{});
    ASSERT_EQ(list->CategoryElements().size(), 2u);
    EXPECT_EQ(list->CategoryElements()[0].CategoryName, "new");
    EXPECT_EQ(list->CategoryElements()[0].Elements.front().Get(), newHeader.Get());
    std::vector<Object*> kept;
    for (const auto& element : list->CategoryElements()[1].Elements) {
        kept.push_back(element.Get());
    }
    EXPECT_EQ(kept, topObjects) << "a reorder recreates nothing";
    // Reusing objects is not enough: the index has to be rebuilt as well, since the visibility
    // checks work from its positions.
    EXPECT_EQ(list->IndexEntries().front().Transform.Get(), newHeader.Get());
    EXPECT_EQ(list->IndexEntries().front().Position, 110) << "re-indexed in the new order";

    log.Take();
    // One build with three outcomes: "new" has r instead of q and is replaced, "top" is untouched,
    // "hot" is added.
    Build({GamesCategory("new", {"p", "r"}), GamesCategory("top", Slugs("g", 2)),
           GamesCategory("hot", {"g3"})});
    EXPECT_EQ(LobbyLines(),
              (Strings{"Removed Category new", "Replace Category new", "New Category hot"}));
    EXPECT_FALSE(newHeader) << "the replaced category's objects are gone";
    EXPECT_EQ(Describe("new"), (Strings{"header", "[p r]"}));
    EXPECT_EQ(list->CategoryElements()[1].Elements.front().Get(), topObjects.front());
    EXPECT_EQ(list->CategoryElements()[2].CategoryName, "hot");

    log.Take();
    // Dropped categories go in the order in which they stood in the list.
    Build({GamesCategory("hot", {"g3"})});
    EXPECT_EQ(LobbyLines(), (Strings{"Removed Category new", "Removed Category top"}));
    EXPECT_EQ(list->CurrentGameCategories().size(), 1u);
    EXPECT_EQ(list->GameIcons().size(), 1u);
}

TEST_F(OriginalGameListTest, TheExpanderShowsAndHidesTheExtraColumnsAndScrollsBack) {
    MakeList(1000);
    // The wide "all" in front, 220 + 6 * 260 = 1780, puts the slots header at 1890, far from the
    // view's centre at 500. Collapsing therefore has 1390 units to scroll, which leaves time to
    // catch it on its way.
    Build({GamesCategory("all", Slugs("g", 12)), GamesCategory("slots", Slugs("g", 6))});
    ASSERT_EQ(Describe("slots").back(), "expander");
    auto* expander = list->CategoryElements()[1].Elements.back()->GetComponent<ui::SwapButton>();
    ASSERT_NE(expander, nullptr);
    const std::size_t collapsed = list->IndexEntries().size();

    int changes = 0;
    list->Changed.Subscribe([&changes] { ++changes; });
    auto shown = [this] { return list->ShownCategories().back().titles; };
    EXPECT_EQ(shown(), (Strings{"g1", "g2", "g3", "g4"}));
    // Switches the button's state, not the object's: turning it on shows the extra columns and
    // raises Changed once.
    expander->SetActive(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown(), (Strings{"g1", "g2", "g3", "g4", "g5", "g6"}));
    EXPECT_EQ(Describe("slots")[3], "[g5 g6]");
    // Six games leave one column hidden, so expanding adds exactly one index entry.
    EXPECT_EQ(list->IndexEntries().size(), collapsed + 1);

    // Does the reverse of the expander in one call: it hides the column, drops its entry, switches
    // the button off and starts the scroll to the header.
    list->CollapseAllCategories();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shown(), (Strings{"g1", "g2", "g3", "g4"}));
    EXPECT_EQ(Describe("slots")[3], "hidden [g5 g6]");
    EXPECT_EQ(list->IndexEntries().size(), collapsed);
    EXPECT_FALSE(expander->Active());
    // The scroll is animated, so it is looked at twice: a quarter of a second in, where it must
    // not have arrived, and half a second later, where it must have.
    loop.RunFor(0.25);
    EXPECT_GT(std::abs(HeaderOffsetFromViewCentre("slots")), 1) << "still on its way";
    loop.RunFor(0.5);
    EXPECT_NEAR(HeaderOffsetFromViewCentre("slots"), 0, 0.5);

    list->CollapseAllCategories();
    EXPECT_EQ(list->IndexEntries().size(), collapsed) << "already collapsed: nothing happens";
}

TEST_F(OriginalGameListTest, ScrollsToACategoryOrAGame) {
    MakeList(1000);
    Build({GamesCategory("top", Slugs("g", 12)), GamesCategory("all", {"g2"}),
           GamesCategory("slots", {"g2", "p", "q"})});
    // An unknown name leaves the content where it is.
    list->ScrollToCategory("missing", 0.2);
    loop.RunFor(0.5);
    EXPECT_EQ(EnsureRect(*content).AnchoredPosition().x, 0);

    list->ScrollToCategory("slots", 0.2);
    loop.RunFor(0.5);
    EXPECT_NEAR(HeaderOffsetFromViewCentre("slots"), 0, 0.5);

    // Gives the distance of a tile's centre from the view's centre. Game and category are both
    // needed, since g2 has a tile in three categories.
    auto tileX = [this](const std::string& slug, const std::string& category) {
        for (auto* icon : list->GameIcons()) {
            if (icon->Game()->Slug() == slug && icon->Category()->Name() == category) {
                return icon->GetTransform().Position().x - view->GetTransform().Position().x;
            }
        }
        return std::nan("");
    };
    auto g2 = data->Games().GetGame("g2");
    // "top" stands before "all" and also holds g2, so reaching the tile in "all" shows that it is
    // preferred over the first match.
    list->ScrollToGame(*g2, nullptr, platform::ui::TextAnchor::MiddleCenter);
    loop.RunFrames(30);
    EXPECT_NEAR(tileX("g2", "all"), 0, 0.5) << "without a category, the tile in all first";
    // Carries no games, so the category is recognised by its name alone.
    const GamesCategory slots("slots", {});
    list->ScrollToGame(*g2, &slots, platform::ui::TextAnchor::MiddleCenter);
    loop.RunFrames(30);
    EXPECT_NEAR(tileX("g2", "slots"), 0, 0.5);
    // g3 appears in "top" but not in "all", which leads to the fallback.
    list->ScrollToGame(*data->Games().GetGame("g3"), nullptr,
                       platform::ui::TextAnchor::MiddleCenter);
    loop.RunFrames(30);
    EXPECT_NEAR(tileX("g3", "top"), 0, 0.5) << "then any tile of the game";
    const double before = EnsureRect(*content).AnchoredPosition().x;
    // r is in the catalogue but in none of the built categories, so there is no tile to scroll to.
    list->ScrollToGame(*data->Games().GetGame("r"), nullptr,
                       platform::ui::TextAnchor::MiddleCenter);
    loop.RunFrames(30);
    EXPECT_EQ(EnsureRect(*content).AnchoredPosition().x, before) << "no tile, no scroll";
}

TEST_F(OriginalGameListTest, ReleasingFreesOnlyThePicturesOfParkedTiles) {
    MakeList(1000);
    // Seven entries: the first half is 0..2, the second 3..6.
    Build({GamesCategory("all", Slugs("g", 12))});
    const auto& index = list->IndexEntries();
    ASSERT_EQ(index.size(), 7u);
    ASSERT_TRUE(index[1].Added);
    ASSERT_TRUE(index[4].Added);
    // The picture has to be there beforehand, or finding it empty after the release would prove
    // nothing.
    ASSERT_FALSE(index[1].GameIcon1->remoteImage->Url().empty());
    ScrollContentTo(-10000);
    // Frame 12 checks the first half only. Entry 1 is parked while entry 4 stays attached until
    // frame 14, so one release meets a tile of each kind.
    RunToFrame(12);
    EXPECT_FALSE(index[1].Added);
    EXPECT_EQ(index[1].Transform->Parent(), parked);
    EXPECT_FALSE(index[1].GameIcon1->Visible()) << "recorded as hidden";
    // Visible() is a record of the last state told to the tile; the content object stays active,
    // as its parent is what changed.
    EXPECT_TRUE(index[1].GameIcon1->content->ActiveSelf()) << "without hiding anything";
    EXPECT_FALSE(index[1].GameIcon1->remoteImage->Url().empty()) << "parking keeps pictures";
    EXPECT_TRUE(index[4].Added);
    // Called before frame 14 comes round, while entry 4 is still attached.
    list->ReleaseAssets();
    EXPECT_TRUE(index[1].GameIcon1->remoteImage->Url().empty()) << "parked: released";
    EXPECT_FALSE(index[4].GameIcon1->remoteImage->Url().empty()) << "attached: kept";

    ScrollContentTo(0);
    // The first half's next turn attaches entry 1 again, and this makes the tile ask for its
    // picture once more.
    RunToFrame(24);
    EXPECT_TRUE(index[1].Added);
    EXPECT_FALSE(index[1].GameIcon1->remoteImage->Url().empty()) << "loaded again in view";
}

TEST_F(OriginalGameListTest, ACustomHeaderLoadsIntoItsPlaceholder) {
    MakeList(1000);
    // Three addresses with three outcomes: the header is placed, the address is unknown and the
    // default is used, or the load fails and the default takes over.
    Build({GamesCategory("special", {"g1"}, std::string(CustomHeader)),
           GamesCategory("unknown", {"g2"}, std::string("tests/headers/nowhere")),
           GamesCategory("broken", {"g3"}, std::string(BrokenHeader))});
    // Loading takes several frames, so the loop runs until the failed header has been replaced,
    // for 15 seconds at most.
    ASSERT_TRUE(loop.RunUntil([&] { return Describe("broken").front() == "header"; }, 15));
    EXPECT_EQ(Describe("unknown").front(), "header") << "an unknown address: the default";
    const Object* placeholder = list->CategoryElements()[0].Elements.front().Get();
    ASSERT_EQ(Describe("special").front(), "placeholder");
    // The placeholder stays as the category's first element and the loaded header becomes its
    // child, centred by its anchors. The index entry can thus go on pointing at the same object.
    ASSERT_EQ(placeholder->ChildCount(), 1u);
    const Object& custom = placeholder->Child(0);
    EXPECT_NE(custom.GetComponent<features::lobby::GameListCategoryLabel>(), nullptr);
    EXPECT_EQ(platform::ui::AsRect(custom)->AnchorMin(), (platform::engine::Vector2{0.5, 0.5}));
    bool logged = false;
    for (const auto& line : log.lines) {
        logged = logged || line.text.find("Custom Category Prefab load error '" +
                                          std::string(BrokenHeader) + "'") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // The default header took the failed placeholder's index entry.
    const Object* header = list->CategoryElements()[2].Elements.front().Get();
    // If the entry still pointed at the failed placeholder, the default header would not be
    // attached or parked with the rest.
    EXPECT_TRUE(std::any_of(list->IndexEntries().begin(), list->IndexEntries().end(),
                            [&](const auto& entry) { return entry.Transform.Get() == header; }));
}

TEST_F(OriginalGameListTest, AHeaderThatArrivesAfterItsCategoryWentChangesNothing) {
    struct Case {
        const char* name;
        const char* address;
        bool destroyList;
    };
    const Case cases[] = {{"loaded, category removed", CustomHeader, false},
                          {"failed, category removed", BrokenHeader, false},
                          {"loaded, list destroyed", CustomHeader, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(1000);
        Build({GamesCategory("keep", {"g1"})});
        // Starts the load of the second header; the category has to go before that load ends,
        // which the check of the empty placeholder confirms.
        list->CreateGameList({GamesCategory("keep", {"g1"}),
                              GamesCategory("special", {"g2"}, std::string(c.address))});
        ASSERT_EQ(Describe("special").front(), "placeholder");
        const platform::engine::Ref<Object> keptHeader =
            list->CategoryElements()[0].Elements.front();
        ASSERT_EQ(list->CategoryElements()[1].Elements.front()->ChildCount(), 0u)
            << "the load has not finished yet";
        // Fetched while the list still exists, since the path to the canvas starts at the list
        // itself.
        Object* listRoot = list->GetObject().Parent()->Parent()->Parent();
        if (c.destroyList) {
            Object::Destroy(list->GetObject());
        } else {
            list->CreateGameList({GamesCategory("keep", {"g1"})});
        }
        // Cleared right before the wait, so that a message found below must come from the late
        // result.
        log.Take();
        // Long enough for the load to end, well or badly, with its placeholder already gone.
        loop.RunFor(10);
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find("Custom Category Prefab"), std::string::npos) << line.text;
        }
        std::size_t others = 0;
        for (Object* root : {listRoot, parked}) {
            for (auto* label :
                 root->GetComponentsInChildren<features::lobby::GameListCategoryLabel>(true)) {
                // Anything but the kept header counts. Once the list is destroyed the handle is
                // empty, so a single leftover label would be counted.
                others += &label->GetObject() != keptHeader.Get();
            }
        }
        EXPECT_EQ(others, 0u) << "no header but the kept category's";
        Object::DestroyImmediate(*listRoot);  // the canvas, with the parking container in it
    }
}

// The name is the key by which categories are found and compared, so it can stand for one category
// only. The first one wins and the later one is dropped with a message, while the categories after
// it are still built.
TEST_F(OriginalGameListTest, ASecondCategoryOfTheSameNameIsLeftOut) {
    MakeList(1000);
    Build({GamesCategory("top", Slugs("g", 6)), GamesCategory("top", {"p"}),
           GamesCategory("all", {"q"})});
    ASSERT_EQ(list->CategoryElements().size(), 2u);
    EXPECT_EQ(Describe("top"),
              (Strings{"header", "[g1 g2]", "[g3 g4]", "hidden [g5 g6]", "expander"}));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.text.find("a second category 'top' is left out") != std::string::npos;
    }));
}

TEST_F(OriginalGameListTest, AnInactiveListOnlyLoadsItsTemplates) {
    MakeList(1000);
    list->GetObject().SetActive(false);
    // Switched on by hand, so that finding it off afterwards shows that the build got as far as
    // preparing it.
    parked->SetActive(true);
    Build({GamesCategory("all", {"g1"})});
    EXPECT_TRUE(list->CategoryElements().empty());
    EXPECT_FALSE(parked->ActiveSelf());
    list->GetObject().SetActive(true);
    // The same categories as before are built in full now, so the call on the inactive list did
    // not record them as already shown.
    Build({GamesCategory("all", {"g1"})});
    EXPECT_EQ(Describe("all"), (Strings{"header", "[g1 spacer]"}));
}

}  // namespace
}  // namespace gamelisttest
