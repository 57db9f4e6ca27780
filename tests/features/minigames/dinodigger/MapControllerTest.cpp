// The digging map on the manual clock: the tile order of the authored grid, a record outside
// it, the silent first update of a joined game, the valid mark of a completed shape, the new
// stage, the x-ray result, the tile menu and the actions it sends or the shop it opens instead,
// the own dig that blocks the menu for its duration, another player's avatar for 5 s, and the
// countdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/AutoClose.h"
#include "features/minigames/dinodigger/CellSelector.h"
#include "features/minigames/dinodigger/DigProgression.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/MapController.h"
#include "features/minigames/dinodigger/Tile.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace dinodiggermaptest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
namespace json = foundation::json;
using DinoDigger::Coordinate;
using DinoDigger::MapController;
using DinoDigger::Tile;
using eventworldtest::Object;

// A map of one row of records, each {"x","y","status",...}.
DinoDigger::GameData Game(const std::string& tiles, int stage = 1, const std::string& more = "") {
    // The extra text is put after the stages object and must therefore start with its own comma,
    // as the countdown test does with its autoClose part.
    return json::Read<DinoDigger::GameData>(
        json::Value::Parse(R"({"stages": {"current": )" + std::to_string(stage) +
                           R"(, "total": 3, "map": [[)" + tiles + "]]}" + more + "}"));
}

// Shape, part and user are written even when empty, so such a record carries empty strings rather
// than lacking the keys.
std::string Record(int x, int y, const std::string& status, const std::string& shape = "",
                   const std::string& part = "", const std::string& user = "") {
    return R"({"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"status":")" +
           status + R"(","shape":")" + shape + R"(","part":")" + part + R"(","userId":")" + user +
           R"("})";
}

// Wires a map by hand with 28 tiles and its helper parts, then passes game records directly to
// UpdateView and reads tiles, menu and countdown back. The event supplies the player's detectors
// and shovels and takes the menu's actions. The local player is u-1, which decides whether a dig
// record counts as their own.
class MapControllerTest : public eventworldtest::EventWorldTest {
protected:
    std::vector<std::string> Channels() const override { return {"dino-digger", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        // The cache is static, so an avatar loaded by an earlier test could otherwise make the
        // avatar request of this one unnecessary.
        core::data::AvatarDataCache::ResetForTesting();
        // A dig record with this user id is the player's own; any other id belongs to another
        // player.
        core::network::BaseSocket::SetUserIdProvider([] { return std::string("u-1"); });
        event = &StartFeature<DinoDigger::Event>("dino-digger");
        auto& object = Object::Create("PlayingView", root);
        map = &object.AddComponent<MapController>();
        // Four columns by seven rows. The column is k % 4 and the row k / 4, so k = 4 is the first
        // tile of the second row at 0, 10. A tile's place in this list decides its coordinate.
        for (int k = 0; k < 28; ++k) {
            auto& tile = Object::Create("tile", &object).AddComponent<Tile>();
            tile.position = {static_cast<double>(k % 4) * 10, static_cast<double>(k / 4) * 10};
            map->tiles.emplace_back(tile);
        }
        map->selector =
            Object::Create("Selector", &object).AddComponent<DinoDigger::CellSelector>();
        map->digProgression =
            Object::Create("Dig", &object).AddComponent<DinoDigger::DigProgression>();
        map->autoClose = Object::Create("AutoClose", &object).AddComponent<DinoDigger::AutoClose>();
        map->playersHolder = Object::Create("Players", &object);
        // The entry for a stage is at its number minus one. The second is left empty to test a
        // stage without a background of its own.
        map->stagesAddresses = {"dinodigger/Images/stage1", "", "dinodigger/Images/stage3"};
        // Runs after the tiles and parts have been assigned, since the map works on those lists
        // and references.
        map->Initialize();
        // Stores names instead of tile pointers, so the record does not depend on the tiles'
        // lifetime.
        Tile::OnUncovered().Subscribe(
            [this](Tile& t) { uncovered.push_back(t.GetObject().Name()); });
        loop.RunFrame();
    }
    void TearDown() override {
        // The static event holds a lambda that captures this fixture, so it has to be cleared
        // before the fixture goes.
        Tile::OnUncovered().Clear();
        core::network::BaseSocket::SetUserIdProvider({});
        core::data::AvatarDataCache::ResetForTesting();
        EventWorldTest::TearDown();
    }
    // Dereferences without a check, so use it only for coordinates from 1,1 to 4,7; GetTile
    // returns null outside them.
    Tile& At(int x, int y) { return *map->GetTile({x, y}); }
    // Compares whole URLs, so a request with anything added after the path is not counted.
    std::size_t Sent(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : backend->sent) {
            count += request.url == std::string(eventworldtest::ApiUrl) + path ? 1 : 0;
        }
        return count;
    }

    DinoDigger::Event* event = nullptr;
    MapController* map = nullptr;
    std::vector<std::string> uncovered;
};

TEST_F(MapControllerTest, TheGridRunsThroughXFirstAndARecordOutsideStopsTheUpdate) {
    // Coordinates count from 1 and the index is (y - 1) * 4 + (x - 1): 1,2 gives 4 and 4,7 gives
    // 27.
    EXPECT_EQ(map->tiles[4].Get(), map->GetTile({1, 2}));
    EXPECT_EQ(map->tiles[4]->GetObject().Name(), "Tile [1,2]");
    EXPECT_EQ(map->tiles[27].Get(), map->GetTile({4, 7}));
    // Column 5 is one past the last, and 0 lies before the first because counting starts at 1.
    EXPECT_EQ(map->GetTile({5, 1}), nullptr);
    EXPECT_EQ(map->GetTile({0, 1}), nullptr);
    try {
        // The bad record is in the middle on purpose: the one before it is applied and the one
        // after it is not reached, so a failed update leaves the map partly changed.
        map->UpdateView(
            Game(Record(1, 1, "open") + "," + Record(5, 2, "open") + "," + Record(2, 1, "open")));
        ADD_FAILURE() << "accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Tile Count Mismatch: (5, 2)");
    }
    EXPECT_EQ(At(1, 1).LastStatus(), DinoDigger::TileStatus::Open) << "the tiles before it";
    EXPECT_EQ(At(2, 1).LastStatus(), DinoDigger::TileStatus::Hidden);
}

TEST_F(MapControllerTest, AJoinedGameOpensSilentlyAndLaterOpeningsAreAnnounced) {
    map->UpdateView(Game(Record(1, 1, "open", "1-a", "1") + "," + Record(2, 1, "hidden")));
    EXPECT_TRUE(uncovered.empty());
    // The shape 1-a with part 1 becomes 1_a and 01 in the address: the dash turns into an
    // underscore and the part is padded to two digits.
    EXPECT_EQ(At(1, 1).ImageAddress(), "dinodigger/Images/shapes/1_a/shape_1_a_01");
    // Digging is only a step on the way and announces nothing; the change from dig to open below
    // does.
    map->UpdateView(Game(Record(1, 1, "open", "1-a", "1") + "," + Record(2, 1, "dig")));
    EXPECT_TRUE(uncovered.empty());
    map->UpdateView(Game(Record(1, 1, "open", "1-a", "1") + "," + Record(2, 1, "open")));
    EXPECT_EQ(uncovered, (std::vector<std::string>{"Tile [2,1]"}));
    map->UpdateView(Game(Record(1, 1, "open", "1-a", "1") + "," + Record(2, 1, "open")));
    EXPECT_EQ(uncovered.size(), 1u) << "an open tile opens once";
    // The tile was opened without a shape, so it shows the image for an empty tile.
    EXPECT_EQ(At(2, 1).ImageAddress(), At(2, 1).emptyTileAddress);
}

TEST_F(MapControllerTest, ACompletedShapeShowsOneValidMarkOnItsLastTile) {
    const std::string first = Record(2, 5, "open", "2-a", "1");
    // Only the first part of the shape is open, so it is not complete yet.
    map->UpdateView(Game(first + "," + Record(2, 6, "hidden", "", "")));
    EXPECT_FALSE(At(2, 5).ValidMarkShown());
    const std::string both = first + "," + Record(2, 6, "open", "2-a", "2");
    // Part 2 completes the shape. The mark goes to the tile that was opened last, 2,6, and not to
    // 2,5, which was already open.
    map->UpdateView(Game(both));
    EXPECT_TRUE(At(2, 6).ValidMarkShown());
    EXPECT_FALSE(At(2, 5).ValidMarkShown());
    map->UpdateView(Game(both + "," + Record(4, 2, "open", "1-b", "1")));
    EXPECT_FALSE(At(4, 2).ValidMarkShown()) << "a one-bone shape gets no mark";

    // Stage 2 names 2,6 and 3,3 but leaves out 2,5, which separates tiles that are reset from
    // tiles that are left alone.
    map->UpdateView(Game(Record(2, 6, "hidden") + "," + Record(3, 3, "hidden"), 2));
    EXPECT_EQ(map->NewRoundsShown(), 1);
    EXPECT_FALSE(At(2, 6).ValidMarkShown()) << "a new stage resets every tile it names";
    EXPECT_FALSE(At(2, 6).ImageShown());
    EXPECT_TRUE(At(2, 5).ValidMarkShown() == false && At(2, 5).ImageShown())
        << "a tile the new stage does not name keeps what it shows";
    EXPECT_EQ(map->Background(), "dinodigger/Images/stage1") << "stage 2 has no background";
    // Stage 3 reads the third address; the empty one for stage 2 had left the first background
    // standing.
    map->UpdateView(Game(Record(3, 3, "hidden"), 3));
    EXPECT_EQ(map->Background(), "dinodigger/Images/stage3");
}

TEST_F(MapControllerTest, AnXRayPulsesHiddenBonesAndMarksItsCentreOnce) {
    map->UpdateView(Game(Record(1, 1, "hidden") + "," + Record(1, 2, "open")));
    // The four tiles cover a hidden bone, a centre on an open tile, a hidden tile without a shape,
    // and a centre outside the grid. Unlike UpdateView, which throws for a record outside the
    // grid, the x-ray passes over it.
    const auto xRay = json::Read<DinoDigger::DetectorData>(json::Value::Parse(
        R"({"tiles": [{"x":1,"y":1,"status":"hidden","shape":"3-c","part":"1"},
                      {"x":1,"y":2,"status":"hidden","shape":"3-c","part":"2","center":true},
                      {"x":2,"y":2,"status":"hidden"}, {"x":9,"y":9,"status":"hidden",
                      "shape":"1-x","part":"1","center":true}]})"));
    map->ShowDetectors(xRay);
    map->ShowDetectors(xRay);
    EXPECT_TRUE(At(1, 1).Pulsing());
    EXPECT_FALSE(At(1, 2).Pulsing()) << "an open tile shows no x-ray";
    EXPECT_FALSE(At(2, 2).Pulsing()) << "no bone";
    // The centre gets its effect although its tile is open and does not pulse; 9,9 gets none
    // because there is no such tile.
    EXPECT_EQ(map->DetectorEffects(), (std::set<Coordinate>{{1, 2}}));
}

TEST_F(MapControllerTest, TheMenuSendsTheActionOrOpensTheShopWithoutTheItem) {
    map->UpdateView(Game(Record(2, 5, "hidden")));
    struct Case {
        const char* name;
        int detectors;
        int spinShovels;
        int boughtShovels;
        bool xRay;
        std::size_t sent;
    };
    // The x-ray depends on detectors alone, so having shovels does not help in the first row. A
    // dig needs one shovel of either kind, and the detector in the third row does not replace it.
    const Case cases[] = {
        {"x-ray without detector", 0, 1, 1, true, 0},
        {"x-ray with a detector", 1, 0, 0, true, 1},
        {"dig without shovel", 1, 0, 0, false, 0},
        {"dig with a bought shovel", 0, 0, 1, false, 1},
        {"dig with a spin shovel", 0, 2, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend collects requests across the cases, so the list is emptied to count for one
        // case only.
        backend->sent.clear();
        event->UpdateUserData(DinoDigger::UserData{c.detectors, 0, c.boughtShovels});
        event->UpdateShovelData(DinoDigger::ShovelData{0, c.spinShovels, 3});
        // The tap opens the menu only because the case before left it closed; on an open menu a
        // second tap on the same tile would close it.
        At(2, 5).OnTapTile();
        ASSERT_EQ(map->selector->Target(), &At(2, 5));
        c.xRay ? map->selector->OnTapDetector() : map->selector->OnTapShovel();
        EXPECT_EQ(map->selector->Target(), nullptr);
        // Gives a request two frames to go out before it is counted, which also makes the cases
        // with an expected 0 meaningful.
        loop.RunFrames(2);
        EXPECT_EQ(Sent("competitions3/triggerGameAction"), c.sent);
    }
    At(2, 5).OnTapTile();
    At(2, 5).OnTapTile();
    EXPECT_EQ(map->selector->Target(), nullptr) << "a second tap closes the menu";
}

TEST_F(MapControllerTest, TheOwnDigBlocksTheMenuForItsDurationAndARepeatDoesNotRestartIt) {
    map->UpdateView(Game(Record(2, 5, "dig", "", "", "u-1")));
    EXPECT_FALSE(map->MenuUsable());
    EXPECT_TRUE(map->digProgression->IsFilling());
    // The dig ends between 1.8 and 2.2 s after the first record, as the checks below show. Had the
    // repeated record at 1.0 s restarted it, it would still be running at 2.2 s.
    loop.RunFor(1.0);
    map->UpdateView(Game(Record(2, 5, "dig", "", "", "u-1")));
    EXPECT_TRUE(map->digProgression->IsFilling()) << "not restarted";
    loop.RunFor(0.8);
    EXPECT_FALSE(map->MenuUsable());
    loop.RunFor(0.4);
    EXPECT_TRUE(map->MenuUsable());
    EXPECT_FALSE(map->digProgression->IsShown());
}

TEST_F(MapControllerTest, AnotherPlayersDigShowsTheirAvatarForFiveSeconds) {
    map->UpdateView(Game(Record(3, 4, "dig", "", "", "u-2")));
    // The dig belongs to u-2, so the local player's menu stays open to use.
    EXPECT_TRUE(map->MenuUsable());
    ASSERT_EQ(map->Players()->Count(), 1u);
    auto& other = map->Players()->GetPlayer("u-2");
    EXPECT_TRUE(other.GetObject().ActiveSelf());
    EXPECT_EQ(other.Position(), At(3, 4).position);
    // The avatar request is still unanswered, yet the player's marker is already shown at the
    // tile.
    EXPECT_TRUE(backend->InFlight("users/avatar-data/get"));
    // The avatar is still there at 4.5 s and gone at 5.5 s, which encloses the 5 s.
    loop.RunFor(4.5);
    EXPECT_TRUE(other.GetObject().ActiveSelf());
    loop.RunFor(1.0);
    EXPECT_FALSE(other.GetObject().ActiveSelf());
}

TEST_F(MapControllerTest, TheCountdownCountsOncePerSecondToZero) {
    map->UpdateView(
        Game(Record(1, 1, "hidden"), 1, R"(, "autoClose": {"hint": true, "offset": 10})"));
    auto& countdown = *map->autoClose;
    EXPECT_EQ(countdown.TimeText(), "00:10");
    // The first second is taken off on the first frame rather than after a full second, so 10
    // becomes 9 at once.
    loop.RunFrame();
    EXPECT_EQ(countdown.SecondsLeft(), 9);
    // Three more seconds pass, with 0.05 s on top to be clearly past the third tick: 9 - 3 = 6.
    loop.RunFor(3.05);
    EXPECT_EQ(countdown.SecondsLeft(), 6);
    // Runs far beyond the 6 seconds left, so the counter has to stop at 0 and not go below it.
    loop.RunFor(20);
    EXPECT_EQ(countdown.SecondsLeft(), 0);
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_EQ(countdown.TimeText(), "00:00");
    // A record without the autoClose part hides the countdown.
    map->UpdateView(Game(Record(1, 1, "hidden")));
    EXPECT_FALSE(countdown.IsShown());
}

}  // namespace
}  // namespace dinodiggermaptest
