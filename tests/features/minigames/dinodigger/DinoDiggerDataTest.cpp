// The digging records: a shape id's number of bones, the tile status texts, the two wire keys
// that differ from their member, the stage codec of the map, and the event's state that keeps
// its last kind over a status update.

#include "features/minigames/dinodigger/DinoDiggerData.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace dinodiggertest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
namespace json = foundation::json;

// Only a digit in first place counts: "3-a" gives 3, while "a3" and "-1" give 0 because their
// first character is no digit. An empty shape gives 0 as well, so a tile without a shape needs no
// check before the call.
TEST(DinoDiggerDataTest, BonesCountIsTheShapesLeadingDigit) {
    const std::pair<const char*, int> cases[] = {
        {"3-a", 3}, {"2-b", 2}, {"9", 9}, {"", 0}, {"a3", 0}, {"-1", 0}, {"0-c", 0},
    };
    for (const auto& [shape, bones] : cases) {
        SCOPED_TRACE(shape);
        DinoDigger::TileData tile;
        tile.Shape = shape;
        EXPECT_EQ(tile.BonesCount(), bones);
        // The count is kept from the first call, so Shape has to be set before anyone asks for it.
        // A result of 0 is kept too: after "" the new shape "7-z" still gives 0, not 7.
        tile.Shape = "7-z";
        EXPECT_EQ(tile.BonesCount(), bones) << "computed once";
    }
}

TEST(DinoDiggerDataTest, StatusTextsMapAndUnknownOnesFallBack) {
    // The texts are compared with their case, so "Playing" falls back to Inactive although
    // "playing" is known.
    const std::pair<const char*, DinoDigger::GameStatus> games[] = {
        {"inactive", DinoDigger::GameStatus::Inactive},
        {"pending", DinoDigger::GameStatus::Pending},
        {"playing", DinoDigger::GameStatus::Playing},
        {"game-quit", DinoDigger::GameStatus::GameQuit},
        {"reward-open", DinoDigger::GameStatus::RewardOpen},
        {"reward-collected", DinoDigger::GameStatus::RewardCollected},
        {"Playing", DinoDigger::GameStatus::Inactive},
        {"", DinoDigger::GameStatus::Inactive},
    };
    for (const auto& [text, status] : games) {
        EXPECT_EQ(DinoDigger::ParseGameStatus(text), status) << text;
    }
    // Tile statuses are checked through the JSON reader. An unknown text such as "gone" becomes
    // Hidden and the entry stays in the list, so the size is still 4.
    const auto tiles = json::Read<std::vector<DinoDigger::TileData>>(json::Value::Parse(
        R"([{"status": "hidden"}, {"status": "dig"}, {"status": "open"}, {"status": "gone"}])"));
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].Status, DinoDigger::TileStatus::Hidden);
    EXPECT_EQ(tiles[1].Status, DinoDigger::TileStatus::Dig);
    EXPECT_EQ(tiles[2].Status, DinoDigger::TileStatus::Open);
    EXPECT_EQ(tiles[3].Status, DinoDigger::TileStatus::Hidden);
}

TEST(DinoDiggerDataTest, WireKeysAndTheStageMapRead) {
    // Keys match whatever their case, but only under the wire name: "xrayamount" fills
    // DetectorAmount with 3, and the 9 under "detectorAmount" is ignored.
    const auto user = json::Read<DinoDigger::UserData>(
        json::Value::Parse(R"({"xrayamount": 3, "detectorAmount": 9, "SHOVELAMOUNT": 2})"));
    EXPECT_EQ(user.DetectorAmount, 3) << "the wire key, not the member's name";
    EXPECT_EQ(user.ShovelAmount, 2);
    // The map is a list of rows. The empty second row must survive as a row of its own, hence size
    // 2. The reward's amount is text on the wire and stays text.
    const auto game = json::Read<DinoDigger::GameData>(json::Value::Parse(
        R"({"STAGES": {"Current": 2, "total": 3, "map": [[{"x": 1, "y": 2, "shape": "2-b",
            "part": "1", "reward": {"type": "chips", "amount": "500"}}], []]}})"));
    ASSERT_TRUE(game.Stages);
    EXPECT_EQ(game.Stages->Current, 2);
    EXPECT_EQ(game.Stages->Total, 3);
    ASSERT_EQ(game.Stages->Map.size(), 2u);
    const auto& tile = game.Stages->Map[0].at(0);
    EXPECT_EQ(tile.Coordinate(), (DinoDigger::Coordinate{1, 2}));
    EXPECT_FALSE(tile.IsEmpty());
    ASSERT_TRUE(tile.Reward);
    EXPECT_EQ(tile.Reward->Amount, "500");
    // "xRay" is the wire key of Detector. The absent "shovel" leaves its member unset, which is
    // how a reader tells a missing record from one with zero amounts.
    const auto gameUser = json::Read<DinoDigger::GameUserData>(
        json::Value::Parse(R"({"xRay": {"tiles": [{"x": 4, "y": 7, "center": true}]}})"));
    ASSERT_TRUE(gameUser.Detector);
    EXPECT_TRUE(gameUser.Detector->Tiles.at(0).Center);
    EXPECT_FALSE(gameUser.Shovel);
}

TEST(DinoDiggerDataTest, AStatusUpdateKeepsTheKindOfThePreviousUpdate) {
    // UpdateData records which kind of payload came last, while UpdateStatus changes Status alone.
    // After shovel data and then Playing, ModifiedBy therefore still says ShovelData, until the
    // next UpdateData replaces it.
    DinoDigger::EventData data;
    data.UpdateData(DinoDigger::ShovelData{40, 2, 3});
    data.UpdateStatus(DinoDigger::GameStatus::Playing);
    EXPECT_EQ(data.ModifiedBy, DinoDigger::ModifiedBy::ShovelData);
    EXPECT_EQ(data.Status, DinoDigger::GameStatus::Playing);
    data.UpdateData(DinoDigger::LastGameData{});
    EXPECT_EQ(data.ModifiedBy, DinoDigger::ModifiedBy::LastGameData);
}

}  // namespace
}  // namespace dinodiggertest
