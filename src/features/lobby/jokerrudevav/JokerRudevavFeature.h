#pragma once
// JokerRudevav::Feature: the joker rudevavs of the catalogue's games, rudevavs activated for a
// number of spins bought with jokers (namespace features::lobby::JokerRudevav). It keeps each
// game's joker record current from the main socket's push "suite_user_jokerRudevav" and buys
// spins through "playJokerRudevav".
//
//   JokerRudevav::Feature::Instance()->BuyJokerRudevavSpins(game,
//       [](const RudevavConfig::JokerData& data) { ... },    // the game's new record
//       [] { buyButton.SetInteractable(true); });             // the request failed
//
// Buying (BuyJokerRudevavSpins): a game without a joker rudevav does nothing; a joker wallet
// short of the joker record's cost opens the joker bail-out popup and sends nothing; otherwise
// the request is sent. Its answer goes to onPurchased first, then the record is attached to the
// game (GamesManager::SetJokerRudevav raises RudevavChanged, which redraws the joker rows). A
// failed request, and an answer without "JokerRudevav"."Data" (logged), call onFailed. Either
// callback may be empty.
//
// Pushes: the "payload" of each message is one game's joker data, attached the same way. A
// payload that cannot be read or names no game is logged on "JokerRudevav" and changes
// nothing.
//
// Rules: main thread only. Answers and pushes after the feature is gone (a reload) do
// nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/feature/BaseFeature.h"

namespace core::data::Data {
class Game;
}
namespace foundation::json {
class Value;
}

namespace features::lobby::JokerRudevav {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;
    using JokerData = core::network::RudevavConfig::JokerData;
    using PurchasedCallback = std::function<void(const JokerData& data)>;
    using FailedCallback = std::function<void()>;

    static constexpr std::string_view SocketKey = "suite_user_jokerRudevav";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // UserData::TryJokerBailout(jokersNeeded, no callback): true when the wallet is short
        // and the bail-out popup opened. Empty: the running data manager's user.
        std::function<bool(std::int32_t jokersNeeded)> tryJokerBailout;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    void BuyJokerRudevavSpins(const GamePtr& game, PurchasedCallback onPurchasedJokerSpins = {},
                              FailedCallback onPurchasedJokerSpinsFailed = {});
    // One push of SocketKey (the whole message).
    void ParseMessage(const foundation::json::Value& message);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    static void Attach(const JokerData& data);
};

}  // namespace features::lobby::JokerRudevav
