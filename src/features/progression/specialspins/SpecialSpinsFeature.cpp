/*
 * Keeps the open spins per game in two maps, one for each kind, and publishes their changes. The
 * request's answer goes through SetOpenSpins, which empties the maps first, while a booked push
 * goes through OnBooked and adds to what is there; both add their grants in AddGamesToList.
 * Separately from these counts, HandleReward unpacks the data of a "freespins" reward into the
 * fields that the reward view reads.
 */
#include "features/progression/specialspins/SpecialSpinsFeature.h"

#include <memory>
#include <utility>

#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/socket/PushEnvelope.h"
#include "features/progression/specialspins/SpecialSpinsLogChannel.h"
#include "features/progression/specialspins/SpecialSpinsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::progression::SpecialSpins {

namespace {

using foundation::Log;

// A function-local static is built at its first use, so SetServices may run at any point of
// start-up.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

void ReloadClusters() {
    if (const auto& reload = Installed().reloadClusters) {
        reload();
    } else if (auto* data = core::data::DataManager::Running()) {
        data->ContentControl().ReloadClustersAsync().Forget();
    }
}

std::int32_t CountOf(const std::map<std::string, std::int32_t>& counts,
                     const core::data::Data::Game& game) {
    const auto found = counts.find(game.Slug());
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

// Asks for an entry, not for a positive count: a grant with amount 0 makes this true while
// FreeSpins still returns 0.
bool Feature::GameHasSpecialSpins(const core::data::Data::Game& game) const {
    return _openFreeSpins.contains(game.Slug()) || _openSpecialSpins.contains(game.Slug());
}

std::int32_t Feature::FreeSpins(const core::data::Data::Game& game) const {
    return CountOf(_openFreeSpins, game);
}

std::int32_t Feature::SpecialSpinsOf(const core::data::Data::Game& game) const {
    return CountOf(_openSpecialSpins, game);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The callbacks hold a Ref and ask it on each call, so a push that arrives after the feature
    // is gone does nothing.
    const platform::engine::Ref<Feature> self(this);
    ListenToPush(std::string(BookedKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get()) {
            feature->OnBooked(message);
        }
    });
    ListenToPush(std::string(ReloadKey), [self](const foundation::json::Value&) {
        if (auto* feature = self.Get()) {
            feature->RequestOpenSpins();
        }
    });
    // Sent after both listeners are in place, so pushes that come while it is under way are heard.
    // Its answer then replaces the counts, including what a booked push added in the meantime.
    RequestOpenSpins();
    co_return;
}

void Feature::RequestOpenSpins() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<GetOpenSpinsRequest>()->Request(
        [self](const std::shared_ptr<GetOpenSpinsResponse>& answer) {
            // A null answer leaves the counts and HasLoaded as they were. An answer without
            // "freespins" is different: it passes nullopt on and empties both counts.
            auto* feature = self.Get();
            if (!feature || !answer) {
                return;
            }
            feature->SetOpenSpins(answer->Freespins
                                      ? std::optional(ReadOpenSpins(*answer->Freespins))
                                      : std::nullopt);
        });
}

void Feature::OnBooked(const foundation::json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        Log::Warning("Booked spins ignored: " + envelope.Problem(), LogChannelName);
        return;
    }
    AddGamesToList(ReadOpenSpins(*envelope.Payload()));
}

void Feature::SetOpenSpins(const std::optional<std::vector<OpenSpin>>& spins) {
    // Set before the change is published, so listeners of Updated already find HasLoaded true.
    _loaded = true;
    _openFreeSpins.clear();
    _openSpecialSpins.clear();
    // AddGamesToList publishes by itself, so only the branch without grants calls SetDirty here;
    // emptied counts are a change too.
    if (spins && !spins->empty()) {
        AddGamesToList(*spins);
    } else {
        SetDirty();
    }
}

// Sums the grants per game and kind. Starting empty, grants of 5 and 3 free spins for one game
// give a single entry of 8 and one reload; a later booking of 2 makes it 10 without a reload.
void Feature::AddGamesToList(const std::vector<OpenSpin>& spins) {
    bool newEntry = false;
    for (const auto& spin : spins) {
        const auto game = core::l10n::CoreExtensionMethods::ToGame(spin.GameSlug);
        const auto variant = spin.VariantType();
        if (!game) {
            // The game is tested before the variant, so the variant may be unknown here; the log
            // then shows its wire text.
            const std::string name = !variant                             ? spin.Variant
                                     : *variant == SpinType::SpecialSpins ? "SpecialSpins"
                                                                          : "FreeSpins";
            Log::Error("Game '" + spin.GameSlug + "' for Spins of type '" + name +
                           "' was null. This should never happen, are you on staging?",
                       LogChannelName);
            continue;
        }
        if (!variant) {
            continue;
        }
        auto& counts = *variant == SpinType::SpecialSpins ? _openSpecialSpins : _openFreeSpins;
        // try_emplace leaves an existing count alone and tells whether the entry is new. The maps
        // are separate, so the first special spins of a game that already has free spins count as
        // new as well.
        const auto [entry, created] = counts.try_emplace(game->Slug(), 0);
        entry->second += spin.Amount;
        newEntry = newEntry || created;
    }
    // Comes after the whole list is counted and before the reload, so the overlay's test finds the
    // new games when the clusters are loaded again.
    SetDirty();
    if (newEntry) {
        ReloadClusters();
    }
}

// For example, "targetValue=free-falls|variant=special-spins|betAmount=50000" sets SubType to
// "free-falls", Theme to "special-spins" and Extra to "50000", and the key becomes
// "special-spins". Parts with another name or without "=" are skipped.
void Feature::HandleReward(std::string& key, core::data::SerializedReward& reward) {
    if (key != "freespins") {
        return;
    }
    if (!reward.Data.empty()) {
        std::string_view rest = reward.Data;
        while (!rest.empty()) {
            const auto bar = rest.find('|');
            const std::string_view part = rest.substr(0, bar);
            // After the last part there is no bar left, and the empty rest ends the loop.
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            const auto equals = part.find('=');
            if (equals == std::string_view::npos) {
                continue;
            }
            const std::string_view name = part.substr(0, equals);
            const std::string value(part.substr(equals + 1));
            if (name == "targetValue") {
                reward.SubType = value;
            } else if (name == "variant") {
                reward.Theme = value;
            } else if (name == "betAmount") {
                reward.Extra = value;
            }
        }
    }
    // The wire calls free spins "spins", so that variant keeps the key "freespins"; other variants
    // become the key as they stand. Without a variant the key is unchanged.
    if (!reward.Theme.empty()) {
        key = reward.Theme == FreeSpinsName ? std::string("freespins") : reward.Theme;
    }
}

std::string Feature::GetRewardExtension(const std::string& rewardKey) const {
    return rewardKey == "freespins" ? std::string(RewardExtensionAddress) : std::string();
}

}  // namespace features::progression::SpecialSpins
