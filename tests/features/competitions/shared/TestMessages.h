/*
 * Turns plain structs of strings into finished FlatBuffers messages, handed back as byte strings.
 * Each message function fills a builder of its own from the leaves up: strings, tables and vectors
 * first, then the payload, then the ClientMessage that Finish makes the root. That order is
 * required, because a FlatBuffers table or vector cannot be started while another is still open.
 * The functions share no state, and the defaults in the structs let a test set just the fields it
 * is about.
 */
#pragma once
// Competition messages for the tests, made with the generated builders of the shared schema.
// The duel's copy differs only in ClientStatus, so its tests build games, NONE and claims here
// too and their status messages with the duel's builder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/competitions/shared/CompetitionMessages_generated.h"

namespace competitiontest {

namespace wire = features::competitions::Competitions2;

struct User {
    std::string id{};
    std::string place = "1";
    std::string progress = "0";
    std::string reward = "0";
    std::string index = "0";
    std::string endTime = "0";
    std::string coins = "2";
    std::string frozenBy = "0";
    // Passes a null id, which leaves the field out of the message; an empty id would still be
    // written, as a string of length zero.
    bool withoutId = false;
};

struct Coin {
    std::string userIndex{};
    std::string endTime{};
};

struct Game {
    wire::GameStatus status = wire::GameStatus::RUNNING;
    std::string start{};
    std::string end{};
    std::vector<std::vector<User>> teams{};
    std::vector<std::string> stepProgress{};
    std::vector<Coin> coins{};
};

struct RoundResult {
    std::string reward{};
    std::string place{};
    std::string coins = "3";
    std::string overtaken = "1";
};

// The buffer contains zero bytes, so the size has to be passed along with the pointer. Call it
// after Finish; the copy outlives the builder.
inline std::string Bytes(flatbuffers::FlatBufferBuilder& fbb) {
    return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

// Each text is used twice, as the step's own value and inside its "chips" reward, so {"10", "20"}
// gives two steps. An empty list gives an empty vector, not a missing field.
inline flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<wire::GameStepReward>>>
StepRewards(flatbuffers::FlatBufferBuilder& fbb, const std::vector<std::string>& progress) {
    std::vector<flatbuffers::Offset<wire::GameStepReward>> rewards;
    for (const auto& p : progress) {
        auto reward = wire::CreateRewardDirect(fbb, "chips", nullptr, p.c_str());
        rewards.push_back(wire::CreateGameStepRewardDirect(fbb, p.c_str(), reward,
                                                           wire::StepRewardStatus::DEFAULT));
    }
    return fbb.CreateVector(rewards);
}

inline std::string GameMessage(const Game& game) {
    flatbuffers::FlatBufferBuilder fbb;
    std::vector<flatbuffers::Offset<wire::ClientTeam>> teams;
    for (const auto& team : game.teams) {
        std::vector<flatbuffers::Offset<wire::ClientUser>> users;
        for (const auto& u : team) {
            users.push_back(wire::CreateClientUserDirect(
                fbb, u.withoutId ? nullptr : u.id.c_str(), u.place.c_str(), u.reward.c_str(),
                u.progress.c_str(), true, u.coins.c_str(), "0", u.index.c_str(), "r1",
                u.endTime.c_str(), u.frozenBy.c_str(), "0"));
        }
        // The vector of users is copied into the buffer here, so the local one may go at the end
        // of each pass.
        teams.push_back(wire::CreateClientTeamDirect(fbb, "team", &users));
    }
    std::vector<flatbuffers::Offset<wire::ClientCoinState>> coins;
    for (const auto& c : game.coins) {
        coins.push_back(
            wire::CreateClientCoinStateDirect(fbb, c.userIndex.c_str(), c.endTime.c_str()));
    }
    const auto steps = StepRewards(fbb, game.stepProgress);
    // C++ leaves the order of these arguments open, which does no harm: each call finishes its own
    // string or vector before the next starts.
    const auto payload = wire::CreateClientGame(
        fbb, fbb.CreateString("game-1"), fbb.CreateString(game.start), game.status,
        fbb.CreateVector(teams), 0, fbb.CreateString(game.end), steps, fbb.CreateVector(coins));
    fbb.Finish(wire::CreateClientMessage(fbb, wire::ClientType::GAME,
                                         wire::ClientPayload::ClientGame, payload.Union()));
    return Bytes(fbb);
}

inline std::string StatusMessage(wire::UserStatus status,
                                 std::optional<RoundResult> result = std::nullopt,
                                 std::vector<std::string> stepProgress = {},
                                 std::optional<std::string> amount = std::nullopt) {
    flatbuffers::FlatBufferBuilder fbb;
    // A default offset is zero, so without a result the message has no reward field at all.
    flatbuffers::Offset<wire::ClientReward> reward;
    if (result) {
        reward =
            wire::CreateClientRewardDirect(fbb, result->reward.c_str(), result->place.c_str(),
                                           "100", result->coins.c_str(), result->overtaken.c_str());
    }
    const auto steps = StepRewards(fbb, stepProgress);
    // A missing amount becomes offset zero and is left out, while an amount of "" is still
    // written.
    const auto payload = wire::CreateClientStatus(fbb, status, reward, steps,
                                                  amount ? fbb.CreateString(*amount) : 0);
    fbb.Finish(wire::CreateClientMessage(fbb, wire::ClientType::STATUS,
                                         wire::ClientPayload::ClientStatus, payload.Union()));
    return Bytes(fbb);
}

// Neither payload type nor payload is passed, so the union stays at its NONE default.
inline std::string NoneMessage() {
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(wire::CreateClientMessage(fbb, wire::ClientType::STATUS));
    return Bytes(fbb);
}

// Goes out as ClientType::STATUS like the two messages above, so only the payload type tells a
// claim from a status.
inline std::string ClaimMessage() {
    flatbuffers::FlatBufferBuilder fbb;
    const auto payload = wire::CreateClientClaimDirect(fbb, "5");
    fbb.Finish(wire::CreateClientMessage(fbb, wire::ClientType::STATUS,
                                         wire::ClientPayload::ClientClaim, payload.Union()));
    return Bytes(fbb);
}

}  // namespace competitiontest
