/*
 * Keeps the joker records in the catalogue current from two sources, the socket push and the
 * answer to a purchase, which meet in Attach. A purchase passes through three gates: the game must
 * have a joker rudevav, the wallet must cover the cost, and the feature must still exist when the
 * answer arrives. The installed services are shared process-wide and can replace the wallet check.
 */
#include "features/lobby/jokerrudevav/JokerRudevavFeature.h"

#include <exception>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/data/RudevavJoker.h"
#include "core/data/UserData.h"
#include "core/network/socket/PushEnvelope.h"
#include "features/lobby/jokerrudevav/JokerRudevavLogChannel.h"
#include "features/lobby/jokerrudevav/JokerRudevavRequests.h"
#include "features/lobby/rudevavbar/RudevavCatalogue.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::lobby::JokerRudevav {

namespace {

using foundation::Log;
constexpr std::string_view JokerRudevavFeatureLogTag =
    features::lobby::JokerRudevav::LogChannelName;

// A function-local static is built on first use, so the hooks can be set at any time, whatever the
// order of static initialization.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// True means "stop, the bail-out has taken over". Without a hook and without a running data
// manager the result is false, and the purchase goes on to the request.
bool TryJokerBailout(std::int32_t jokersNeeded) {
    if (const auto& hook = Installed().tryJokerBailout) {
        return hook(jokersNeeded);
    }
    auto* data = core::data::DataManager::Running();
    return data && data->User().TryJokerBailout(jokersNeeded, {});
}

// Returns the first match and skips null entries; null when the game has no joker rudevav.
std::shared_ptr<core::data::Data::Rudevav> JokerRudevavOf(const core::data::Data::Game& game) {
    for (const auto& rudevav : game.Rudevavs()) {
        if (rudevav && rudevav->Type() == core::data::RudevavType::JokerRudevav) {
            return rudevav;
        }
    }
    return nullptr;
}

}  // namespace

// Replaces the whole set, so passing a default-constructed Services brings back the default
// behaviour.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The handler only forwards to ParseMessage, which can therefore also be called directly with
    // a whole message.
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    co_return;
}

void Feature::BuyJokerRudevavSpins(const GamePtr& game, PurchasedCallback onPurchasedJokerSpins,
                                   FailedCallback onPurchasedJokerSpinsFailed) {
    const auto rudevav = game ? JokerRudevavOf(*game) : nullptr;
    if (!rudevav) {
        return;
    }
    // A rudevav without a record is checked at cost 0.
    const std::int32_t cost = rudevav->Joker() ? rudevav->Joker()->JokerCost : 0;
    // Neither callback runs on this path, nor on the one above for a game without a joker rudevav.
    if (TryJokerBailout(cost)) {
        return;
    }
    // The slug is copied for the request and the error text, so the handlers need not hold the
    // game.
    const std::string slug = game->Slug();
    const platform::engine::Ref<Feature> self(this);
    // Both handlers share the failure callback (one of them runs).
    auto onFailed = std::make_shared<FailedCallback>(std::move(onPurchasedJokerSpinsFailed));
    auto fail = [onFailed] {
        if (*onFailed) {
            (*onFailed)();
        }
    };
    std::make_shared<BuyRudevavJokerSpinsRequest>(slug)->Request(
        [self, slug, fail, onPurchased = std::move(onPurchasedJokerSpins)](
            const std::shared_ptr<BuyRudevavJokerSpinsResponse>& response) {
            // Once the feature is gone the answer is dropped whole: no callback and no change to
            // the catalogue.
            if (!self) {
                return;
            }
            // Each level of the answer may be absent, so they are tested from the outside in
            // before the dereference below.
            if (!response || !response->JokerRudevav || !response->JokerRudevav->Data) {
                Log::Error("Joker rudevav purchase for " + slug + ": the answer has no data",
                           JokerRudevavFeatureLogTag);
                fail();
                return;
            }
            const JokerData data = *response->JokerRudevav->Data;
            if (onPurchased) {
                onPurchased(data);
            }
            // Runs after the callback, so code in onPurchased that looks at the catalogue still
            // finds the previous record.
            Attach(data);
        },
        [self, fail](const core::network::RequestError&) {
            if (self) {
                fail();
            }
        });
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    JokerData data;
    // Reading throws on a malformed payload; catching it here keeps one bad push from escaping
    // into the socket's dispatch.
    try {
        data = foundation::json::Read<JokerData>(
            core::network::PushEnvelope::Read(message).PayloadOrNull(), SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("Joker rudevav push could not be read: " + std::string(e.what()),
                     JokerRudevavFeatureLogTag);
        return;
    }
    if (data.GameSlug.empty()) {
        Log::Warning("Joker rudevav push without \"game\", nothing changed",
                     JokerRudevavFeatureLogTag);
        return;
    }
    Attach(data);
}

void Feature::Attach(const JokerData& data) {
    Log::Print("Joker rudevav of " + data.GameSlug + ": " + std::to_string(data.RemainingSpins) +
                   "/" + std::to_string(data.TotalSpins) + " spins",
               JokerRudevavFeatureLogTag);
    // Without a catalogue the record is logged and then dropped.
    if (auto* games = RudevavCatalogue::Get()) {
        games->SetJokerRudevav(core::data::RudevavJoker::FromResponse(data));
    }
}

}  // namespace features::lobby::JokerRudevav
