#pragma once
// The digging game's records (namespace features::minigames::DinoDigger): what the game's own
// socket pushes as MessagePack maps (DinoDiggerService) and what "competitions3/initData"
// answers. Keys match members without regard to case; "xRayAmount" and "xRay" are the two
// wire keys that differ from their member. Missing keys keep the defaults.
//
//   {"gameData": {"shop": [{"id": "s1", "type": "dino-digger-shovel", "amount": 1, "price": 5}],
//                 "stages": {"current": 1, "total": 3,
//                            "map": [[{"x": 1, "y": 1, "status": "hidden"}, ...], ...]}},
//    "userData": {"xRayAmount": 1, "shovelAmount": 1},
//    "gameUserData": {"shovel": {"amount": 2, "max": 3, "progress": 40}}}
//
// A tile's "status" is a text ("hidden", "dig", "open"); any other text reads as hidden.
//
// Rules: plain values; main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::DinoDigger {

enum class GameStatus {
    Inactive = 0,
    Pending = 1,
    Playing = 2,
    GameQuit = 3,
    RewardOpen = 4,
    RewardCollected = 5
};

// The socket's status text; any other text is Inactive.
GameStatus ParseGameStatus(std::string_view text);
std::string_view ToString(GameStatus status);

enum class ModifiedBy {
    UserData = 0,
    DetectorData = 1,
    ShovelData = 2,
    GameData = 3,
    LastGameData = 4
};

enum class TileStatus { Hidden = 0, Dig = 1, Open = 2 };

TileStatus ParseTileStatus(std::string_view text);
std::string_view ToString(TileStatus status);

struct GameActions {
    static constexpr std::string_view DigUp = "dig-up";
    static constexpr std::string_view Detector = "x-ray";
};

using RewardData = core::data::SerializedReward;

struct Coordinate {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Coordinate&, const Coordinate&) = default;
    friend auto operator<=>(const Coordinate&, const Coordinate&) = default;
};

struct TileData {
    TileStatus Status = TileStatus::Hidden;
    std::shared_ptr<RewardData> Reward;
    std::string UserId;
    std::string Shape;
    std::string Part;
    bool Center = false;
    int X = 0;
    int Y = 0;

    bool IsEmpty() const { return Shape.empty() || Part.empty(); }
    // The shape id's first character as a digit; 0 without one. Computed once.
    int BonesCount() const;
    DinoDigger::Coordinate Coordinate() const { return {X, Y}; }

    static void Map(foundation::json::Mapper<TileData>& m);

private:
    mutable int _bonesCount = -1;
};

struct StageData {
    std::vector<std::vector<TileData>> Map;
    bool Finished = false;
    int Current = 0;
    int Total = 0;

    // Read and written by its own codec below: the member Map leaves no room for a Map().
};

struct AutoCloseData {
    bool Hint = false;
    int Offset = 0;

    static void Map(foundation::json::Mapper<AutoCloseData>& m);
};

struct ShopData {
    std::string Id;
    std::string Type;
    int Amount = 0;
    int Price = 0;

    static constexpr std::string_view ShovelType = "dino-digger-shovel";
    bool IsShovel() const { return Type == ShovelType; }

    static void Map(foundation::json::Mapper<ShopData>& m);
};

struct GameData {
    std::vector<ShopData> Shop;
    std::optional<AutoCloseData> AutoClose;
    std::optional<StageData> Stages;

    static void Map(foundation::json::Mapper<GameData>& m);
};

struct LastGameStatsData {
    int DigUps = 0;
    int DigUpHits = 0;
    int DigUpFail = 0;

    static void Map(foundation::json::Mapper<LastGameStatsData>& m);
};

struct LastGameData {
    int Rank = 0;
    int Score = 0;
    std::vector<RewardData> Rewards;
    LastGameStatsData Stats;

    static void Map(foundation::json::Mapper<LastGameData>& m);
};

struct UserData {
    int DetectorAmount = 0;
    int MedicalPackAmount = 0;
    int ShovelAmount = 0;

    static void Map(foundation::json::Mapper<UserData>& m);
};

struct ShovelData {
    int Progress = 0;
    int Amount = 0;
    int Max = 0;

    static void Map(foundation::json::Mapper<ShovelData>& m);
};

struct DetectorData {
    std::vector<TileData> Tiles;
    int Stage = 0;

    static void Map(foundation::json::Mapper<DetectorData>& m);
};

struct GameUserData {
    std::optional<DetectorData> Detector;
    std::optional<ShovelData> Shovel;

    static void Map(foundation::json::Mapper<GameUserData>& m);
};

// The latest state of the game, replaced member by member.
struct EventData {
    DinoDigger::ModifiedBy ModifiedBy = DinoDigger::ModifiedBy::UserData;
    GameStatus Status = GameStatus::Inactive;
    std::optional<DinoDigger::UserData> UserData;
    std::optional<DinoDigger::GameData> GameData;
    std::optional<DinoDigger::LastGameData> LastGameData;
    std::optional<DinoDigger::DetectorData> DetectorData;
    std::optional<DinoDigger::ShovelData> ShovelData;

    void UpdateData(const DinoDigger::UserData& data);
    void UpdateData(const DinoDigger::GameData& data);
    void UpdateData(const DinoDigger::LastGameData& data);
    void UpdateData(const DinoDigger::DetectorData& data);
    void UpdateData(const DinoDigger::ShovelData& data);
    void UpdateStatus(GameStatus status) { Status = status; }
};

struct SocketData {
    std::string Host;
    std::string Path;

    static void Map(foundation::json::Mapper<SocketData>& m);
};

struct InitData {
    SocketData Socket;

    static void Map(foundation::json::Mapper<InitData>& m);
};

struct InitDataResponse : core::network::BaseResponse {
    std::optional<InitData> Data;

    static void Map(foundation::json::Mapper<InitDataResponse>& m);
};

}  // namespace features::minigames::DinoDigger

namespace foundation::json {

template <>
struct Codec<features::minigames::DinoDigger::TileStatus> {
    using Status = features::minigames::DinoDigger::TileStatus;
    static Status Read(const Value& v, ReadContext& c);
    static Value Write(Status v);
};

template <>
struct Codec<features::minigames::DinoDigger::StageData> {
    using Stage = features::minigames::DinoDigger::StageData;
    static Stage Read(const Value& v, ReadContext& c);
    static Value Write(const Stage& v);
};

}  // namespace foundation::json
