#pragma once
// The spin bot's records as the backend sends them (namespace features::lobby::SpinBot). JSON
// keys are the member names, matched without regard to case.
//
//   Config        {"bets": [..], "defaultBet", "spins": [..], "defaultSpin"}
//   Conditions    {"Bet", "Spins"?, "Chips"?, "Wallet"?, "UseBoosters"}
//   SpinBotStatus {"Id", "Status", "Bet", "ChipsWon", "Spins", "Updated", "Conditions",
//                  "SpinsRemaining"}; "active" while the backend spins
//   SpinBotStatusSocket  the data of one "_user_idle-slot" push
//   Stats         {"Won", "Spins", "Wins": {Normal, Big, Mega, Legendary}, "Features", "Events"}
//
// Rules: plain data; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/DateTimeCodec.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::SpinBot {

inline constexpr std::string_view ActiveStatus = "active";
inline constexpr std::string_view InactiveStatus = "inactive";

struct Config {
    std::vector<std::int64_t> bets;
    std::int64_t defaultBet = 0;
    std::vector<std::int64_t> spins;
    std::int64_t defaultSpin = 0;

    static void Map(foundation::json::Mapper<Config>& m);
};

struct Conditions {
    std::int64_t Bet = 0;
    std::optional<std::int64_t> Spins;
    // Sent when set; the client's own screens never set it.
    std::optional<int> Chips;
    // Unset while the player has not switched the wallet condition on.
    std::optional<std::int64_t> Wallet;
    bool UseBoosters = false;

    static void Map(foundation::json::Mapper<Conditions>& m);
};

struct Wins {
    std::int64_t Normal = 0;
    std::int64_t Big = 0;
    std::int64_t Mega = 0;
    std::int64_t Legendary = 0;

    static void Map(foundation::json::Mapper<Wins>& m);
};

struct SpinBotStatus {
    std::string Id;
    std::string Status;
    int Bet = 0;
    std::int64_t ChipsWon = 0;
    int Spins = 0;
    std::optional<foundation::DateTime> Updated;
    SpinBot::Conditions Conditions;
    int SpinsRemaining = 0;

    bool IsActive() const { return Status == ActiveStatus; }

    static void Map(foundation::json::Mapper<SpinBotStatus>& m);
};

struct SpinBotStatusSocket {
    std::int64_t Won = 0;
    std::int64_t Spins = 0;
    std::string Status;
    // Absent in a push that does not carry them.
    std::optional<SpinBot::Wins> Wins;
    std::optional<int> SpinsRemaining;

    bool IsActive() const { return Status == ActiveStatus; }

    static void Map(foundation::json::Mapper<SpinBotStatusSocket>& m);
};

struct Stats {
    std::int64_t Won = 0;
    int Spins = 0;
    std::optional<SpinBot::Wins> Wins;
    // Kept as sent, never read.
    foundation::json::Value Features;
    foundation::json::Value Events;

    static void Map(foundation::json::Mapper<Stats>& m);
};

// The push's spin count as the status keeps it; std::overflow_error outside 32 bits.
int NarrowSpins(std::int64_t spins);

}  // namespace features::lobby::SpinBot
