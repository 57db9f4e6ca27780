/*
 * Converts the game's records between their wire form and the C++ structs, and keeps the latest
 * copy of each record. Two text tables serve both directions of the status conversions, while the
 * Map functions bind keys to members for the JSON mapper. StageData goes through a handwritten
 * codec at the end instead, which reads its tiles through the TileData mapping and so through the
 * TileStatus codec. The UpdateData overloads are the step after decoding: they store one whole
 * record and note which kind came last.
 */
#include "features/minigames/dinodigger/DinoDiggerData.h"

#include <array>
#include <utility>

namespace features::minigames::DinoDigger {

namespace {

// Searched by text when parsing and by value when printing. A new GameStatus needs a row here,
// otherwise its text parses as Inactive and its value prints as "inactive".
constexpr std::array<std::pair<std::string_view, GameStatus>, 6> kStatusTexts{{
    {"inactive", GameStatus::Inactive},
    {"pending", GameStatus::Pending},
    {"playing", GameStatus::Playing},
    {"game-quit", GameStatus::GameQuit},
    {"reward-open", GameStatus::RewardOpen},
    {"reward-collected", GameStatus::RewardCollected},
}};

constexpr std::array<std::pair<std::string_view, TileStatus>, 3> kTileTexts{{
    {"hidden", TileStatus::Hidden},
    {"dig", TileStatus::Dig},
    {"open", TileStatus::Open},
}};

}  // namespace

// The comparison is exact, unlike that of the record keys: "playing" gives Playing, but "Playing"
// matches no row and ends as Inactive.
GameStatus ParseGameStatus(std::string_view text) {
    for (const auto& [name, status] : kStatusTexts) {
        if (name == text) {
            return status;
        }
    }
    return GameStatus::Inactive;
}

// The view points at a string literal of the table, so it stays valid however long the caller
// keeps it.
std::string_view ToString(GameStatus status) {
    for (const auto& [name, value] : kStatusTexts) {
        if (value == status) {
            return name;
        }
    }
    // Reached only for a value without a row, such as a number cast to the enum.
    return "inactive";
}

TileStatus ParseTileStatus(std::string_view text) {
    for (const auto& [name, status] : kTileTexts) {
        if (name == text) {
            return status;
        }
    }
    return TileStatus::Hidden;
}

std::string_view ToString(TileStatus status) {
    for (const auto& [name, value] : kTileTexts) {
        if (value == status) {
            return name;
        }
    }
    return "hidden";
}

// Only the first character counts: "3-a" gives 3, "12" gives 1, "a3" gives 0. The result is cached
// in a mutable member with -1 as the mark for not computed, so Shape has to be final before the
// first call; a later change to it does not alter the count. A copied tile carries the cached
// count along.
int TileData::BonesCount() const {
    if (_bonesCount < 0) {
        // front() on an empty string is undefined, so an empty Shape is replaced by a null
        // character, which fails the digit test below and yields 0.
        const char first = Shape.empty() ? '\0' : Shape.front();
        _bonesCount = first >= '0' && first <= '9' ? first - '0' : 0;
    }
    return _bonesCount;
}

void TileData::Map(foundation::json::Mapper<TileData>& m) {
    m.Field("Status", &TileData::Status);
    m.Field("Reward", &TileData::Reward);
    m.Field("UserId", &TileData::UserId);
    m.Field("Shape", &TileData::Shape);
    m.Field("Part", &TileData::Part);
    m.Field("Center", &TileData::Center);
    m.Field("X", &TileData::X);
    m.Field("Y", &TileData::Y);
}

void AutoCloseData::Map(foundation::json::Mapper<AutoCloseData>& m) {
    m.Field("Hint", &AutoCloseData::Hint);
    m.Field("Offset", &AutoCloseData::Offset);
}

void ShopData::Map(foundation::json::Mapper<ShopData>& m) {
    m.Field("Id", &ShopData::Id);
    m.Field("Type", &ShopData::Type);
    m.Field("Amount", &ShopData::Amount);
    m.Field("Price", &ShopData::Price);
}

// AutoClose and Stages are optional, so a reader can tell a key that was not sent from a record
// full of zeros. Whoever uses them has to test them first.
void GameData::Map(foundation::json::Mapper<GameData>& m) {
    m.Field("Shop", &GameData::Shop);
    m.Field("AutoClose", &GameData::AutoClose);
    m.Field("Stages", &GameData::Stages);
}

void LastGameStatsData::Map(foundation::json::Mapper<LastGameStatsData>& m) {
    m.Field("DigUps", &LastGameStatsData::DigUps);
    m.Field("DigUpHits", &LastGameStatsData::DigUpHits);
    m.Field("DigUpFail", &LastGameStatsData::DigUpFail);
}

void LastGameData::Map(foundation::json::Mapper<LastGameData>& m) {
    m.Field("Rank", &LastGameData::Rank);
    m.Field("Score", &LastGameData::Score);
    m.Field("Rewards", &LastGameData::Rewards);
    m.Field("Stats", &LastGameData::Stats);
}

void UserData::Map(foundation::json::Mapper<UserData>& m) {
    m.Field("DetectorAmount", &UserData::DetectorAmount).Key("xRayAmount");
    m.Field("MedicalPackAmount", &UserData::MedicalPackAmount);
    m.Field("ShovelAmount", &UserData::ShovelAmount);
}

void ShovelData::Map(foundation::json::Mapper<ShovelData>& m) {
    m.Field("Progress", &ShovelData::Progress);
    m.Field("Amount", &ShovelData::Amount);
    m.Field("Max", &ShovelData::Max);
}

void DetectorData::Map(foundation::json::Mapper<DetectorData>& m) {
    m.Field("Tiles", &DetectorData::Tiles);
    m.Field("Stage", &DetectorData::Stage);
}

void GameUserData::Map(foundation::json::Mapper<GameUserData>& m) {
    m.Field("Detector", &GameUserData::Detector).Key("xRay");
    m.Field("Shovel", &GameUserData::Shovel);
}

// The record is replaced as a whole, not merged: a field that was missing on the wire arrives here
// as its default and overwrites the earlier value. ModifiedBy holds just the latest kind, so after
// a UserData and then a ShovelData update it says ShovelData. The DinoDigger:: prefix is needed
// because the members share their names with the types.
void EventData::UpdateData(const DinoDigger::UserData& data) {
    UserData = data;
    ModifiedBy = DinoDigger::ModifiedBy::UserData;
}

void EventData::UpdateData(const DinoDigger::GameData& data) {
    GameData = data;
    ModifiedBy = DinoDigger::ModifiedBy::GameData;
}

void EventData::UpdateData(const DinoDigger::LastGameData& data) {
    LastGameData = data;
    ModifiedBy = DinoDigger::ModifiedBy::LastGameData;
}

void EventData::UpdateData(const DinoDigger::DetectorData& data) {
    DetectorData = data;
    ModifiedBy = DinoDigger::ModifiedBy::DetectorData;
}

void EventData::UpdateData(const DinoDigger::ShovelData& data) {
    ShovelData = data;
    ModifiedBy = DinoDigger::ModifiedBy::ShovelData;
}

void SocketData::Map(foundation::json::Mapper<SocketData>& m) {
    m.Field("Host", &SocketData::Host);
    m.Field("Path", &SocketData::Path);
}

void InitData::Map(foundation::json::Mapper<InitData>& m) {
    m.Field("Socket", &InitData::Socket);
}

void InitDataResponse::Map(foundation::json::Mapper<InitDataResponse>& m) {
    m.Field("Data", &InitDataResponse::Data);
}

}  // namespace features::minigames::DinoDigger

namespace foundation::json {

namespace DinoDigger = features::minigames::DinoDigger;

// An unknown text is no error here: "dig" becomes Dig, while "DIG" or a new status text quietly
// becomes Hidden.
DinoDigger::TileStatus Codec<DinoDigger::TileStatus>::Read(const Value& v, ReadContext& c) {
    return DinoDigger::ParseTileStatus(Codec<std::string>::Read(v, c));
}

Value Codec<DinoDigger::TileStatus>::Write(DinoDigger::TileStatus v) {
    return Value(DinoDigger::ToString(v));
}

// Reads each member on its own, so one malformed member is reported and keeps its default while
// the others are still filled. The object check stands outside that protection: if it throws, the
// stage as a whole fails.
DinoDigger::StageData Codec<DinoDigger::StageData>::Read(const Value& v, ReadContext& c) {
    internal::RequireObject(v);
    DinoDigger::StageData stage;
    // field is a reference, so decltype has to be decayed to reach the Codec of the plain type,
    // for example Codec<int> for Current.
    const auto member = [&](std::string_view key, auto& field) {
        const auto item = v.FindIgnoreCase(key);
        if (!item) {
            return;
        }
        // The assignment happens after Read has returned, so an exception leaves the member
        // untouched.
        try {
            field = Codec<std::decay_t<decltype(field)>>::Read(*item, c);
        } catch (const std::exception& e) {
            ReportMemberError(std::string(key), c.context, internal::Describe(e));
        }
    };
    member("Map", stage.Map);
    member("Finished", stage.Finished);
    member("Current", stage.Current);
    member("Total", stage.Total);
    return stage;
}

// All four members are written, defaults included. The capitalised keys read back through Read
// above, since it looks them up without regard to case.
Value Codec<DinoDigger::StageData>::Write(const DinoDigger::StageData& v) {
    Value object = Value::Object();
    object.Set("Map", Codec<std::vector<std::vector<DinoDigger::TileData>>>::Write(v.Map));
    object.Set("Finished", Value(v.Finished));
    object.Set("Current", Value(v.Current));
    object.Set("Total", Value(v.Total));
    return object;
}

}  // namespace foundation::json
