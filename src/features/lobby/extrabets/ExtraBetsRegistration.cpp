// The extra bets: the event, its panel and layers, its log channel, and what it reads of the
// player's chips, the lobby's "extra-bet" category and the running game.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureRegistry.h"
#include "features/lobby/extrabets/ExtraBetsContent.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/ExtraBetsLine.h"
#include "features/lobby/extrabets/ExtraBetsLogChannel.h"

namespace {

using core::data::DataManager;
using features::lobby::ExtraBets::Event;

// Gives the event its access to the player's data as three functions. Each looks up the running
// DataManager when it is called, so the hooks can be installed before one exists and hold no
// pointer to an old one.
void InstallHooks() {
    Event::Services services;
    services.walletChips = []() -> std::int64_t {
        auto* data = DataManager::Running();
        return data ? data->User().WalletChips() : 0;
    };
    services.extraBetGames = []() -> std::optional<std::vector<std::string>> {
        auto* data = DataManager::Running();
        // No data and no matching category both give nullopt, which the caller can tell apart from
        // a category that exists but lists no games.
        if (!data) {
            return std::nullopt;
        }
        for (const auto& category : data->ContentControl().CategorizedLobbyGames()) {
            // The first category with this name wins; a later one of the same name is not read.
            if (category.Name() == Event::CategoryName) {
                return category.Games();
            }
        }
        return std::nullopt;
    };
    services.runningGameSlug = []() -> std::string {
        auto* data = DataManager::Running();
        // The last played game stands for the running one. Without data or such a game the slug is
        // empty.
        auto game = data ? data->Games().LastPlayedGame() : nullptr;
        return game ? game->Slug() : std::string();
    };
    // Handed over as one set once all three functions are filled in.
    Event::SetServices(std::move(services));
}

}  // namespace

CASINO_FEATURE_REGISTRATION(lobby, extrabets) {
    namespace ExtraBets = features::lobby::ExtraBets;
    registration.AddComponent<Event>("ExtraBets", "extra-bets", 300);
    registration.AddContent(&ExtraBets::RegisterExtraBetsContent);
    registration.AddLogChannel(ExtraBets::LogChannelName);
    registration.AddHooks(&InstallHooks, [] { return Event::GetServices().Unset(); });
    registration.AddPlayerLine<ExtraBets::ExtraBetsLine>();
}
