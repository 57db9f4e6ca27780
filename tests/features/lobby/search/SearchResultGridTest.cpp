// The game search's result grid on a manual clock: the row table and its window, the grid's
// measures, tiles made lazily as their rows scroll into the window and parked when they leave,
// the viewport's canvas while a list is rebuilt, the staggered tile animations, and the
// search tile's overlays.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/Game.h"
#include "features/lobby/goldenslot/GoldenSlotContent.h"
#include "features/lobby/lobby/LobbySkins.h"
#include "features/lobby/locks/LocksContent.h"
#include "features/lobby/megaflashwin/MegaFlashWinContent.h"
#include "features/lobby/search/GameMatrix.h"
#include "features/lobby/search/RectGameIcon.h"
#include "features/lobby/search/RectIconAnimation.h"
#include "features/lobby/search/SearchFixture.h"
#include "features/progression/specialspins/SpecialSpinsContent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/ui/CanvasGroup.h"

namespace searchtest {
namespace {

using features::lobby::GameInfo;
using features::lobby::GameMatrix;
using features::lobby::RectIconAnimation;
using features::lobby::RectIconAnimations;
using features::lobby::LobbyGameSearch::RectGameIcon;
using Strings = std::vector<std::string>;

// The zero padding holds for counts up to 100. Beyond that "Game 100" would sort before "Game 11",
// and tests that filter with GameOrder::Alphabet could no longer compare their tiles against this
// order.
Strings Numbered(int count) {
    Strings titles;
    for (int i = 0; i < count; ++i) {
        // Two digits keep the alphabetical order the cluster order.
        titles.push_back(std::string("Game ") + (i < 10 ? "0" : "") + std::to_string(i));
    }
    return titles;
}

// The three constructor arguments can be null because the GameMatrix tests read back just an
// entry's identity and its Location. Each entry is an object of its own, so comparing pointers
// tells at which place a window begins or ends.
features::lobby::GameInfoListPtr Entries(int count) {
    auto list = std::make_shared<features::lobby::GameInfoList>();
    for (int i = 0; i < count; ++i) {
        list->push_back(std::make_shared<GameInfo>(nullptr, nullptr, nullptr));
    }
    return list;
}

// Entry i belongs at x = i % 3 and y = i / 3: of 10 entries the last has i = 9 and Location {0,
// 3}, alone in a fourth row. Three rows or fewer come back whole even for a window of one row,
// which is why 9 entries are not windowed and 10 are.
TEST(GameMatrixTest, RowsOfThreeKeyedByTheirPlace) {
    struct Case {
        int entries;
        double rows;
        std::size_t lastRowLength;
        platform::engine::Vector2 lastLocation;
        bool windowed;
    };
    const Case cases[] = {
        {2, 1, 2, {1, 0}, false}, {3, 1, 3, {2, 0}, false}, {9, 3, 3, {2, 2}, false},
        {10, 4, 1, {0, 3}, true}, {16, 6, 1, {0, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        GameMatrix matrix;
        auto list = Entries(c.entries);
        matrix.Update(list);
        EXPECT_EQ(matrix.Count(), static_cast<std::size_t>(c.entries));
        EXPECT_EQ(matrix.Dimension().y, c.rows);
        EXPECT_EQ(matrix.RowCount(), static_cast<std::size_t>(c.rows));
        EXPECT_EQ(matrix[c.entries - 1]->Location, c.lastLocation);
        // At the bottom with a window of one row: everything, or the last rows only.
        const auto visible = matrix.GetVisibleIconInfo(0, 1);
        ASSERT_TRUE(visible);
        EXPECT_EQ(visible->size() < static_cast<std::size_t>(c.entries), c.windowed);
        // Full rows add multiples of three, so the remainder shows that the short last row is
        // included without fixing how many rows the window holds. For 10 entries the remainder is
        // 1.
        if (c.windowed) {
            EXPECT_EQ(visible->back(), list->back());
            EXPECT_EQ(visible->size() % 3, c.lastRowLength % 3);
        }
    }
    // With no entries the result itself tests false instead of holding an empty window, so callers
    // have to check it before they dereference it.
    GameMatrix empty;
    empty.Update(Entries(0));
    EXPECT_FALSE(empty.GetVisibleIconInfo(1, 2));
}

// Row r of n has the key 1 - r/n, and the window takes the rows whose key lies within range/n of
// the scroll position. With n = 10 and range 2, position 1 reaches down to 0.8, while 0.5 takes
// five rows, the first being row 3, which starts at entry 9.
TEST(GameMatrixTest, TheWindowAtTheTopOfTenRowsHoldsThreeRows) {
    GameMatrix matrix;
    auto list = Entries(30);
    matrix.Update(list);
    const auto top = matrix.GetVisibleIconInfo(1, 2);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 9u);  // keys 1, 0.9 and 0.8
    EXPECT_EQ(top->front(), list->front());
    EXPECT_EQ(top->back(), (*list)[8]);
    const auto middle = matrix.GetVisibleIconInfo(0.5, 2);
    ASSERT_TRUE(middle);
    ASSERT_EQ(middle->size(), 15u);  // keys 0.7 to 0.3
    EXPECT_EQ(middle->front(), (*list)[9]);
    // Six rows at the bottom: keys 2/6 and 1/6, the bound 2 * 1/6 a rounding below 1 - 4/6.
    GameMatrix six;
    six.Update(Entries(16));
    // Row 4 gives three entries and row 5 the single entry 15, four together. A bound compared
    // without tolerance would lose row 4 to the rounding and return one entry.
    const auto bottom = six.GetVisibleIconInfo(0, 2);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->size(), 4u);
    // The same list again changes nothing, a new one is laid out anew.
    (*list)[0]->Location = {7, 7};
    matrix.Update(list);
    EXPECT_EQ((*list)[0]->Location, (platform::engine::Vector2{7, 7}));
    // The copy holds the same entry pointers, so the new layout shows through the old list as
    // well. What Update compares is the list object, not its contents: after changing entries in
    // place, a caller must hand over a new list to have them placed again.
    matrix.Update(std::make_shared<features::lobby::GameInfoList>(*list));
    EXPECT_EQ((*list)[0]->Location, (platform::engine::Vector2{0, 0}));
}

TEST_F(SearchTest, PlacesTilesInThreeColumnsFromTheTop) {
    Games(Numbered(5));
    MakeSearchList(330).Initialize();
    Settle();
    EXPECT_EQ(grid->IconSize(), (Vector2{TileSize, TileSize}));
    // Two rows fit the viewport: the content keeps its height.
    EXPECT_EQ(EnsureRect(*contentObject).GetRect().height, 330);
    // Positions count from the middle of the 320 by 330 content: half its size leads to the top
    // left corner, half a tile back to the first tile's centre, {-110, 115}. Entry 4, in column 1
    // of row 1, therefore lands at {0, 5}.
    const Vector2 start{TileSize / 2 - 160, 165 - TileSize / 2};
    EXPECT_EQ(grid->StartPosition(), start);
    const auto& shown = search->DisplayedIcons();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[4]->RTransform()->AnchoredPosition(),
              (Vector2{start.x + Pitch, start.y - Pitch}));
    EXPECT_EQ(shown[4]->RTransform()->SizeDelta(), (Vector2{TileSize, TileSize}));
    EXPECT_EQ(shown[4]->GameIcon()->GetObject().Name(), "[(1, 1)]- Game 04");

    // A null entry has to end in a warning, not in a dereference. The text is searched for within
    // each line, so whatever the logger puts around it does not matter.
    grid->AddIcon(nullptr);
    const auto warnings = Texts(platform::engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("Trying to add a null icon info") != std::string::npos;
    })) << ::testing::PrintToString(warnings);
}

// One list is followed through its layout, both ends of the scroll and a new filter. TilesMade
// counts the content and the parking together, so a number that stays the same means tiles were
// moved and reused, while a rise means one was built.
TEST_F(SearchTest, MakesTilesAsTheirRowsEnterTheWindow) {
    Games(Numbered(16));
    MakeSearchList(330, 2).Initialize();
    // Ten frames nothing, and the canvas off while the list is rebuilt.
    loop.RunFrames(GameList2::ShowDelayFrames - 1);
    EXPECT_EQ(TilesMade(), 0u);
    EXPECT_FALSE(viewportCanvas->Enabled());
    Settle();
    EXPECT_TRUE(viewportCanvas->Enabled());
    // 6 rows of 110: the first 15 have tiles and show until the view scrolls.
    EXPECT_EQ(EnsureRect(*contentObject).GetRect().height, 6 * Pitch);
    EXPECT_EQ(TilesMade(), 15u);
    EXPECT_EQ(ShownTiles(), Strings(Numbered(15)));

    // The normalized position runs from 1 at the top to 0 at the bottom, the same direction as the
    // row keys, so the two can be compared directly.
    resultsScroll->SetVerticalNormalizedPosition(0);
    loop.RunFrames(2);
    // At the bottom: rows 4 and 5 (keys 2/6 and 1/6), the 16th tile made.
    EXPECT_EQ(TilesMade(), 16u);
    EXPECT_EQ(ShownTiles(), (Strings{"Game 12", "Game 13", "Game 14", "Game 15"}));
    // This closes the sum: 16 tiles made, 4 shown, 12 parked. ShownTiles skips inactive children,
    // so a tile merely switched off under the content would be noticed here and not there.
    EXPECT_EQ(parking->ChildCount(), 12u);
    // Back at the top: rows 0 to 2 (keys 1 to 4/6), the others parked.
    resultsScroll->SetVerticalNormalizedPosition(1);
    loop.RunFrames(2);
    EXPECT_EQ(ShownTiles(), Strings(Numbered(9)));
    EXPECT_EQ(TilesMade(), 16u);

    // A new list parks every tile at once and brings the canvas back after the rebuild.
    search->FilterList("GAME 1", features::lobby::GameOrder::Alphabet);
    // No frame runs between FilterList and these two checks, so the call itself must switch the
    // canvas off and clear the content; leaving that to the next update would fail.
    EXPECT_FALSE(viewportCanvas->Enabled());
    EXPECT_TRUE(ShownTiles().empty());
    Settle();
    EXPECT_TRUE(viewportCanvas->Enabled());
    // The query differs from the titles in case and matches 10 to 15, but not "Game 01", which has
    // a 0 after the space. The six tiles come from those already made, so the count below stays at
    // 16.
    EXPECT_EQ(ShownTiles(),
              (Strings{"Game 10", "Game 11", "Game 12", "Game 13", "Game 14", "Game 15"}));
    EXPECT_EQ(TilesMade(), 16u);
}

// The catalogue has Starburst before Lucky Stars, so the expected alphabetical order shows that
// both the filter and the order come from the second request.
TEST_F(SearchTest, ANewerListOvertakesOneStillWaiting) {
    Games({"Starburst", "Book of Ra", "Lucky Stars"});
    MakeSearchList().Initialize();
    Settle();
    search->FilterList("BOOK", features::lobby::GameOrder::Alphabet);
    // Three frames fall short of the show delay, so the BOOK list is still waiting when the next
    // request arrives.
    loop.RunFrames(3);
    search->FilterList("STAR", features::lobby::GameOrder::Alphabet);
    Settle();
    EXPECT_EQ(ShownTiles(), (Strings{"Lucky Stars", "Starburst"}));
    // Another full delay passes, so a show left over from the first request would have had its
    // time to replace the tiles.
    loop.RunFrames(GameList2::ShowDelayFrames);
    EXPECT_EQ(ShownTiles(), (Strings{"Lucky Stars", "Starburst"}));
}

class AnimationTest : public SearchTest {
protected:
    // The list laid out and its first tiles just starting the animation of the kind.
    void Start(features::lobby::GameOrder order, const std::string& query) {
        Games(Numbered(6));
        MakeSearchList().Initialize();
        Settle();
        // The first list plays its entry animation; a second is enough for it to end, so what the
        // tests measure afterwards belongs to the filtered list.
        loop.RunFor(1);
        search->FilterList(query, order);
        // The wait cannot stop on the old list, because FilterList has already switched off the
        // canvas that Animating wants on. Start has to return void, as ASSERT_TRUE returns from
        // the function it stands in.
        ASSERT_TRUE(loop.RunUntil([this] { return Animating(); }, 1));
    }

    // The tiles of the list shown last are laid out and the canvas is back.
    bool Animating() const {
        // The 6 is tied to Numbered(6) in the tests: a query matching fewer titles would let the
        // wait in Start run out.
        return search->DisplayedIcons().size() == 6 && viewportCanvas->Enabled();
    }

    // The entry must already have its tile, since GameIcon() is dereferenced unchecked. Call this
    // once Animating() has been true.
    static RectIconAnimation& Animation(const std::shared_ptr<GameInfo>& entry) {
        return *entry->GameIcon()->Animation();
    }
    double ScaleY(std::size_t tile) const {
        return Animation(search->DisplayedIcons()[tile]).animated->LocalScale().y;
    }
    double ScaleX(std::size_t tile) const {
        return Animation(search->DisplayedIcons()[tile]).animated->LocalScale().x;
    }
};

// Tile 3 starts at 3 * 0.03 = 0.09 s: still at scale 0 after 0.08 s, growing after 0.11 s. Tile 5
// starts at 0.15 s and is done within the last second. Start is not used here, because the entry
// animation belongs to the first list.
TEST_F(AnimationTest, TheEntryAnimationStaggersByThreeHundredths) {
    Games(Numbered(6));
    MakeSearchList().Initialize();
    ASSERT_TRUE(loop.RunUntil([this] { return Animating(); }, 1));
    loop.RunFor(0.08);
    EXPECT_GT(ScaleX(0), 0);
    EXPECT_EQ(ScaleX(3), 0);
    loop.RunFor(0.03);
    EXPECT_GT(ScaleX(3), 0);
    loop.RunFor(1);
    EXPECT_EQ(ScaleX(5), 1);
    EXPECT_FALSE(Animation(search->DisplayedIcons()[5]).IsAnimating());
}

// With steps of 0.05 s tile 3 starts at 0.15 s, between the checks at 0.14 and 0.17 s. Until then
// it waits at SearchStartY with its height at full scale and its width at 0.
TEST_F(AnimationTest, TheSearchAnimationRisesAndStaggersByFiveHundredths) {
    Start(features::lobby::GameOrder::Alphabet, "GAME");
    const auto& fourth = Animation(search->DisplayedIcons()[3]);
    EXPECT_EQ(fourth.animated->AnchoredPosition(), (Vector2{0, RectIconAnimation::SearchStartY}));
    EXPECT_EQ(ScaleY(3), 1);
    loop.RunFor(0.14);
    EXPECT_GT(ScaleX(0), 0);
    EXPECT_EQ(ScaleX(3), 0);
    loop.RunFor(0.03);
    EXPECT_GT(ScaleX(3), 0);
    EXPECT_GT(fourth.animated->AnchoredPosition().y, RectIconAnimation::SearchStartY);
    loop.RunFor(1);
    EXPECT_EQ(fourth.animated->AnchoredPosition(), (Vector2{0, 0}));
}

// The query is the same as in the test above, so the order picks the animation: Recommended begins
// at a quarter of the size and fully transparent. Tiles are reused, and one hidden halfway must
// not carry that state into its next showing, so scale, position and alpha all return to rest
// without a frame passing.
TEST_F(AnimationTest, ATileHiddenMidAnimationIsResetAtOnce) {
    Start(features::lobby::GameOrder::Recommended, "GAME");
    const auto& entry = search->DisplayedIcons()[4];
    auto& animation = Animation(entry);
    EXPECT_EQ(animation.animated->LocalScale(), (platform::engine::Vector3{0.25, 0.25, 1}));
    auto* group = animation.animated->GetObject().GetComponent<platform::ui::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    entry->GameIcon()->SetVisible(false);
    EXPECT_FALSE(animation.IsAnimating());
    EXPECT_EQ(animation.animated->LocalScale(), (platform::engine::Vector3{1, 1, 1}));
    EXPECT_EQ(animation.animated->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(group->Alpha(), 1);
}

// The features that put overlays on the rectangular tiles, registered as the start-up does.
class SearchOverlaysTest : public SearchTest {
protected:
    // The base goes first because it sets the skins and starts the content system these
    // registrations add to.
    void SetUp() override {
        SearchTest::SetUp();
        features::lobby::GoldenSlot::RegisterGoldenSlotContent({"default"});
        features::progression::SpecialSpins::RegisterSpecialSpinsContent({"default"});
        features::lobby::RegisterLocksContent({"default"});
        features::lobby::MegaFlashWin::RegisterMegaFlashWinContent({"default"});
    }
};

TEST_F(SearchOverlaysTest, SearchTilesAskForTheSearchOverlays) {
    using features::lobby::LobbySkins;
    const std::string LevelLock = "lobby/prefabs/Level Lock Overlay";
    struct Case {
        const char* name;
        std::string entry;
        bool singleRow;
        Strings overlays;
        // The header's address when shown; "" hidden; "unchanged" as before.
        std::string header;
    };
    // In the "mega" row the type text closes its own quote and adds a "style" field, giving
    // "type": "internal", "style": "mega-rudevav". The overlays are compared as vectors, so their
    // order in a row counts too.
    const Case cases[] = {
        {"plain", gamelisttest::Game("plain"), false, {}, ""},
        {"one rudevav",
         gamelisttest::Game("one", 1),
         false,
         {"rudevav/prefabs/RudevavOverlay_Search"},
         "mainui/rudevav/rudevav"},
        {"joker",
         gamelisttest::Game("joker", 1, "", "joker"),
         false,
         {"rudevav-joker/prefabs/JokerRudevavOverlay_Search"},
         "mainui/rudevav/jokerrudevav"},
        {"mega",
         gamelisttest::Game("mega", 1, "", R"(internal", "style": "mega-rudevav)"),
         false,
         {"megarudevav/images/MegaRudevavOverlay_Search"},
         "mainui/rudevav/rudevav_mgjpt"},
        {"jumbo",
         gamelisttest::Game("jumbo", 1, "", "jumbo"),
         false,
         {"jumborudevav/prefabs/JumboRudevavOverlay_Search"},
         "mainui/rudevav/jumborudevav"},
        {"two rudevavs", gamelisttest::Game("two", 2), false, {}, "unchanged"},
        {"everything",
         gamelisttest::Game("all", 0,
                            R"("categories": ["flash"], "unlockLevel": 2, "unlockGroup": 1)"),
         true,
         {"megaflashwin/prefabs/GameIconOverlay", LevelLock,
          "loyalty/game-icon-overlays/Loyalty Lock Overlay", "lobby/prefabs/publisheroverlay"},
         ""},
        {"level 1 locks nothing",
         gamelisttest::Game("low", 0, R"("unlockLevel": 1)"),
         false,
         {},
         ""},
    };
    // Catalogue entries keep the order of the cases, which lets the loop below find each game by
    // the case's index.
    std::vector<std::string> entries;
    for (const auto& c : cases) {
        entries.push_back(c.entry);
    }
    Catalogue(entries);
    platform::ui::Screen::Reset();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // Fresh skins in each round keep the single-row setting of one case from reaching the
        // next.
        LobbySkins skins;
        if (c.singleRow) {
            skins.singleRowSkins = {"default"};
        }
        LobbySkins::Set(skins);
        auto& object = platform::engine::Instantiate(&features::lobby::BuildSearchGameIcon, "Tile",
                                                     nullptr, false);
        auto& tile = *object.GetComponent<RectGameIcon>();
        // The header starts visible with a marker address, so the three outcomes can be told
        // apart: hidden, given a new address, or left alone. GetOverlaysTemplateAddresses changes
        // the header besides returning the overlays, so it must run before the header is checked.
        tile.rudevavHeader->SetAddress("before");
        tile.rudevavHeader->GetObject().SetActive(true);
        const auto& game = *data->Games().Games()[i];
        EXPECT_EQ(tile.GetOverlaysTemplateAddresses(game), c.overlays);
        if (c.header == "unchanged") {
            EXPECT_EQ(tile.rudevavHeader->Address(), "before");
            EXPECT_TRUE(tile.rudevavHeader->GetObject().ActiveSelf());
        } else {
            EXPECT_EQ(tile.rudevavHeader->GetObject().ActiveSelf(), !c.header.empty());
            if (!c.header.empty()) {
                EXPECT_EQ(tile.rudevavHeader->Address(), c.header);
            }
        }
    }
}

}  // namespace
}  // namespace searchtest
