/*
 * Binds the spin bot's records to their JSON keys, one Map per struct, for the answers and pushes
 * the backend sends and the conditions a start request carries. Conditions inside SpinBotStatus,
 * and Wins inside SpinBotStatusSocket and Stats, are bound here as single fields and have a Map of
 * their own.
 */
#include "features/lobby/spinbot/SpinBotData.h"

namespace features::lobby::SpinBot {

void Config::Map(foundation::json::Mapper<Config>& m) {
    m.Field("bets", &Config::bets);
    m.Field("defaultBet", &Config::defaultBet);
    m.Field("spins", &Config::spins);
    m.Field("defaultSpin", &Config::defaultSpin);
}

void Conditions::Map(foundation::json::Mapper<Conditions>& m) {
    m.Field("Bet", &Conditions::Bet);
    // Spins, Chips and Wallet are optionals, so a condition that is unset stays distinct from one
    // set to 0.
    m.Field("Spins", &Conditions::Spins);
    m.Field("Chips", &Conditions::Chips);
    m.Field("Wallet", &Conditions::Wallet);
    m.Field("UseBoosters", &Conditions::UseBoosters);
}

void Wins::Map(foundation::json::Mapper<Wins>& m) {
    m.Field("Normal", &Wins::Normal);
    m.Field("Big", &Wins::Big);
    m.Field("Mega", &Wins::Mega);
    m.Field("Legendary", &Wins::Legendary);
}

void SpinBotStatus::Map(foundation::json::Mapper<SpinBotStatus>& m) {
    m.Field("Id", &SpinBotStatus::Id);
    m.Field("Status", &SpinBotStatus::Status);
    m.Field("Bet", &SpinBotStatus::Bet);
    m.Field("ChipsWon", &SpinBotStatus::ChipsWon);
    m.Field("Spins", &SpinBotStatus::Spins);
    m.Field("Updated", &SpinBotStatus::Updated);
    m.Field("Conditions", &SpinBotStatus::Conditions);
    m.Field("SpinsRemaining", &SpinBotStatus::SpinsRemaining);
}

void SpinBotStatusSocket::Map(foundation::json::Mapper<SpinBotStatusSocket>& m) {
    // Won here is the total SpinBotStatus calls ChipsWon; SpinBotDataController::UpdateStatus
    // copies it across by member, so the two keys may differ.
    m.Field("Won", &SpinBotStatusSocket::Won);
    m.Field("Spins", &SpinBotStatusSocket::Spins);
    m.Field("Status", &SpinBotStatusSocket::Status);
    m.Field("Wins", &SpinBotStatusSocket::Wins);
    m.Field("SpinsRemaining", &SpinBotStatusSocket::SpinsRemaining);
}

void Stats::Map(foundation::json::Mapper<Stats>& m) {
    m.Field("Won", &Stats::Won);
    m.Field("Spins", &Stats::Spins);
    m.Field("Wins", &Stats::Wins);
    m.Field("Features", &Stats::Features);
    m.Field("Events", &Stats::Events);
}

}  // namespace features::lobby::SpinBot
