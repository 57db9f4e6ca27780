/*
 * Holds the catalogue as a list in answer order plus an index by slug, both pointing at the same
 * shared game objects, and runs the path from a tap to the play scene. A start sets a lock, asks
 * for a session, writes the answer's rudevavs into the game, and then goes to a bet popup or
 * straight to the play scene, with the lock cleared on the way out. Server answers and popup
 * callbacks reach the manager through a weak reference, so they may arrive after it is gone. Scene
 * changes, ads and remote settings go through hooks that may be empty. The played history and the
 * favourites are stored as slugs and turned into games on each read, so they follow the current
 * catalogue.
 */
#include "core/data/GamesManager.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "core/config/BuildSettings.h"
#include "core/data/BetSelectRegistry.h"
#include "core/network/transport/ApiManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::data {
namespace {

using foundation::Log;
using foundation::SceneParameter;
namespace json = foundation::json;

// Raises an event of the play flow; a listener that throws is logged and the flow goes on.
template <class... Args>
void SafeRaise(const platform::engine::Event<Args...>& event, const char* name,
               std::type_identity_t<Args>... args) {
    // The argument types are deduced from the event alone, so a caller may pass a value that
    // merely converts to them. Exceptions not derived from std::exception still pass through.
    try {
        event.Raise(args...);
    } catch (const std::exception& e) {
        Log::Error(std::string("A listener of ") + name + " failed: " + e.what());
    }
}

std::vector<std::string> ReadSlugs(std::string_view key) {
    return foundation::LocalStorage::GetPlayerPref<std::vector<std::string>>(key, {});
}

}  // namespace

// Each member is checked on its own, so a bad default slug does not cost the build its artwork
// list. An absent value stays silent, while one of the wrong type is logged.
GamesManager::Settings GamesManager::Settings::FromBuildSettings(
    const Configuration::BuildSettings& buildSettings) {
    Settings settings;
    const json::Value section = buildSettings.Document()["games"];
    if (section.IsNull()) {
        return settings;
    }
    if (!section.IsObject()) {
        Log::Error("Build settings: \"games\" must be an object", foundation::LogChannel::Config);
        return settings;
    }
    const json::Value slug = section["defaultLastPlayedGameSlug"];
    if (slug.IsString()) {
        settings.defaultLastPlayedGameSlug = slug.AsString();
    } else if (!slug.IsNull()) {
        Log::Error("Build settings: \"games\"/\"defaultLastPlayedGameSlug\" must be a text",
                   foundation::LogChannel::Config);
    }
    const json::Value listed = section["localizedArtworkGameSlugs"];
    // The list is taken whole or not at all: ["a", 3] gives an empty list with an error line, not
    // ["a"]. That is why the elements are checked in a pass of their own before any is copied.
    bool listedValid = listed.IsNull() || listed.IsArray();
    for (std::size_t i = 0; listedValid && i < listed.Size(); ++i) {
        listedValid = listed.At(i).IsString();
    }
    if (!listedValid) {
        Log::Error(
            "Build settings: \"games\"/\"localizedArtworkGameSlugs\" must be a list of texts",
            foundation::LogChannel::Config);
    } else {
        for (std::size_t i = 0; i < listed.Size(); ++i) {
            settings.localizedArtworkGameSlugs.push_back(listed.At(i).AsString());
        }
    }
    return settings;
}

GamesManager::GamesManager(Settings settings, Services services)
    : _settings(std::move(settings)), _services(std::move(services)) {}

GamesManager::~GamesManager() = default;

// --- Catalogue

platform::engine::Task<void> GamesManager::GetAllGamesOnStartUpAsync() {
    auto request = std::make_shared<network::GamesRequest>();
    // A reload may have destroyed the catalogue by the time the answer comes: then it changes
    // nothing.
    platform::engine::Ref<GamesManager> self(*this);
    request->OnAccepted([self](const network::BaseRequest&, const network::GamesResponse& answer) {
        if (auto* games = self.Get()) {
            games->SetGames(answer.GetAllGames);
        }
    });
    // The accepted handler above fills the catalogue; the awaited result only decides whether to
    // throw. Nothing after this point touches a member, because the manager may have been
    // destroyed during the wait.
    auto response = co_await request->RequestAsync();
    if (!response) {
        throw std::runtime_error("Gamelist could not be loaded");
    }
}

// Every entry becomes a new object, even for a slug that was there before. Scenes that hold an old
// game keep it alive, but later rudevav changes reach only the new one.
void GamesManager::SetGames(const std::vector<network::GamesResponse::GameListGame>& games) {
    _games.clear();
    _bySlug.clear();
    for (const auto& entry : games) {
        auto game = std::make_shared<Data::Game>(entry, true, platform::engine::Ref(*this));
        _games.push_back(game);
        // emplace does not overwrite. With two entries "x" of ids 1 and 2, both stay in the list,
        // the slug lookup gives id 1, and GetGameById still finds id 2.
        _bySlug.emplace(game->Slug(), game);
    }
}

std::shared_ptr<Data::Game> GamesManager::GetGame(const std::string& slug) {
    if (slug.empty()) {
        return nullptr;
    }
    if (auto it = _bySlug.find(slug); it != _bySlug.end()) {
        return it->second;
    }
    // The placeholder is not stored: two calls for the same unknown slug give two separate
    // objects, and searches by id or by rudevav never see them.
    Data::Game::Entry entry;
    entry.Slug = slug;
    entry.Title = slug;
    entry.Publisher = "unknown";
    return std::make_shared<Data::Game>(std::move(entry), false, platform::engine::Ref(*this));
}

std::shared_ptr<Data::Game> GamesManager::GetGameById(const std::string& id) const {
    auto it = std::find_if(_games.begin(), _games.end(),
                           [&](const auto& game) { return game->Id() == id; });
    return it == _games.end() ? nullptr : *it;
}

// --- Rudevavs

std::optional<std::vector<std::shared_ptr<Data::Rudevav>>> GamesManager::GetRudevavsByGame(
    const std::string& gameSlug) {
    auto game = GetGame(gameSlug);
    if (!game) {
        return std::nullopt;
    }
    // The caller gets a copy of the list that shares the rudevav objects: amounts set later show
    // through, but a session that replaces the game's list does not change the copy.
    return game->Rudevavs();
}

std::vector<std::shared_ptr<Data::Rudevav>> GamesManager::GetRudevavs(
    const std::string& rudevavSlug) const {
    std::vector<std::shared_ptr<Data::Rudevav>> found;
    for (const auto& game : _games) {
        const auto& rudevavs = game->Rudevavs();
        auto it = std::find_if(rudevavs.begin(), rudevavs.end(),
                               [&](const auto& rudevav) { return rudevav->Slug() == rudevavSlug; });
        if (it != rudevavs.end()) {
            found.push_back(*it);
        }
    }
    return found;
}

void GamesManager::SetRudevavAmount(const std::string& rudevavSlug, std::int64_t newAmount) {
    // The loop runs over a separate list of shared pointers, so a listener may replace a game's
    // rudevavs without disturbing it. With amounts 100 and 250 and a new amount of 250, just the
    // first is set and raised.
    for (const auto& rudevav : GetRudevavs(rudevavSlug)) {
        if (rudevav->Amount() != newAmount) {
            rudevav->SetAmount(newAmount);
            RudevavChanged.Raise(rudevav);
        }
    }
}

void GamesManager::SetJokerRudevav(const RudevavJoker& joker) {
    auto game = GetGame(joker.Game);
    if (!game) {
        return;
    }
    for (const auto& rudevav : game->Rudevavs()) {
        // Only the first joker is updated. It gets its own copy of the record before the event, so
        // listeners already read the new values.
        if (rudevav->Type() == RudevavType::JokerRudevav) {
            rudevav->SetJoker(std::make_shared<RudevavJoker>(joker));
            RudevavChanged.Raise(rudevav);
            return;
        }
    }
}

// --- Rounds

void GamesManager::SetBetSize(std::int64_t betSize) {
    // Repeats are silent, and 0 is stored without an event. Bets 500, 500 raise once, while 500,
    // 0, 500 raise twice, so the reset at a new session lets an unchanged bet be announced again.
    if (betSize == _betSize) {
        return;
    }
    _betSize = betSize;
    if (betSize != 0) {
        Log::Print("BetSize change to: " + std::to_string(betSize),
                   foundation::LogChannel::MainSocket);
        GameRoundBetReceived.Raise(betSize);
    }
}

void GamesManager::GameWinReceived(std::int64_t winAmount) {
    GameRoundWinReceived.Raise(winAmount);
}

// --- Sessions

void GamesManager::CreateGameSession(const std::string& gameId, SessionCallback onComplete,
                                     std::int64_t userDefinedBet) {
    // Keeps a throwing callback from escaping. Otherwise a throw during an early answer inside the
    // try block below would reach its catch, which would call the same callback a second time.
    auto complete = [onComplete](const std::shared_ptr<PlaySessionData>& session) {
        if (!onComplete) {
            return;
        }
        try {
            onComplete(session);
        } catch (const std::exception& e) {
            Log::Error(std::string("Game session callback failed: ") + e.what());
        }
    };
    try {
        auto request = std::make_shared<network::PlayRequest>(gameId, userDefinedBet);
        auto& api = network::ApiManager::Require();
        if (api.IsInFlight(request->ID())) {
            // The manager would drop it without calling back; nobody would hear of it.
            Log::Warning("A game session for " + gameId + " is already being created");
            complete(nullptr);
            return;
        }
        platform::engine::Ref<GamesManager> self(*this);
        request->Request(
            [self, complete, gameId](const std::shared_ptr<network::PlayResponse>& response) {
                if (auto* manager = self.Get()) {
                    // The game that was asked for takes the rudevavs first, silently.
                    // OnSessionAnswer then looks up the game the answer names and fills its list
                    // with events, so when both ids agree the list is built twice and ends with
                    // the second set.
                    if (response && response->GameSession) {
                        manager->TakeSessionRudevavs(gameId, *response->GameSession);
                    }
                    manager->OnSessionAnswer(response, complete);
                } else {
                    // Even with the manager gone the caller is told, so whatever it holds open for
                    // this session can end.
                    complete(nullptr);
                }
            },
            [complete](const network::RequestError&) { complete(nullptr); });
    } catch (const std::exception& e) {
        Log::Error(std::string("Game session could not be requested: ") + e.what());
        // A failure before the request is sent is reported like a failed call. PlayGame relies on
        // this null to have its start lock cleared.
        complete(nullptr);
    }
}

void GamesManager::TakeSessionRudevavs(const std::string& gameId, const PlaySessionData& session) {
    auto game = GetGameById(gameId);
    if (!game) {
        return;
    }
    game->Rudevavs().clear();
    // The reset comes before the events of OnSessionAnswer, so their listeners do not see the bet
    // of the previous session. An id the catalogue lacks leaves the bet as it was.
    SetBetSize(0);
    for (const auto& config : session.Rudevavs) {
        game->Rudevavs().push_back(std::make_shared<Data::Rudevav>(config));
    }
}

void GamesManager::OnSessionAnswer(const std::shared_ptr<network::PlayResponse>& response,
                                   const SessionCallback& onComplete) {
    const auto session = response ? response->GameSession : nullptr;
    auto game = session ? GetGameById(session->GameId) : nullptr;
    if (!game) {
        onComplete(nullptr);
        return;
    }
    game->Rudevavs().clear();
    for (const auto& config : session->Rudevavs) {
        auto rudevav = std::make_shared<Data::Rudevav>(config);
        // The rudevav joins the list before its event, and the list grows as the events go out:
        // for a session with A and B, the listeners see [A] at the first event and [A, B] at the
        // second.
        game->Rudevavs().push_back(rudevav);
        SafeRaise(RudevavChanged, "RudevavChanged", rudevav);
    }
    // Raised through SafeRaise because a listener's exception would otherwise skip onComplete, and
    // the start waiting for it would stay locked.
    SafeRaise(GameSessionCreated, "GameSessionCreated", session);
    // Set to 0 again because a listener of the events above may have set a bet; the callback then
    // starts from 0.
    SetBetSize(0);
    onComplete(session);
}

// --- Play flow

void GamesManager::PlayGame(const std::shared_ptr<Data::Game>& game,
                            std::optional<SceneParameter> parameters) {
    if (!game) {
        Log::Warning("PlayGame without a game");
        return;
    }
    if (_startLocked) {
        return;
    }
    // Taken before any hook runs, so a hook that starts a game again is ignored. It is cleared by
    // the catch below, on entry to ContinueToPlay, or when OnStartSession returns; a new way out
    // of the flow must clear it too.
    _startLocked = true;
    try {
        const bool freeSpins =
            _services.isGameInCluster &&
            _services.isGameInCluster(std::string(FreeSpinsCluster), game->Slug());
        // This reads the rudevavs the game holds now, from the catalogue or its last session,
        // since no new session exists yet. A joker keeps the bet layer even for a blocked
        // publisher.
        const bool betLayerBlocked = !freeSpins && !game->HasJokerRudevav() &&
                                     _services.blockBetLayer &&
                                     _services.blockBetLayer(game->Publisher());
        if (freeSpins || betLayerBlocked) {
            ContinueToPlay(game, 0, parameters);
            return;
        }
        platform::engine::Ref<GamesManager> self(*this);
        // The handler holds the game strongly, so a catalogue replaced during the request does not
        // take it away, and the manager weakly.
        CreateGameSession(
            game->Id(),
            [self, game, parameters](const std::shared_ptr<PlaySessionData>& session) {
                if (auto* manager = self.Get()) {
                    manager->OnStartSession(game, parameters, session);
                }
            },
            0);
    } catch (const std::exception& e) {
        _startLocked = false;
        Log::Error("Starting " + game->Slug() + " failed: " + e.what());
    }
}

void GamesManager::OnStartSession(const std::shared_ptr<Data::Game>& game,
                                  const std::optional<SceneParameter>& parameters,
                                  const std::shared_ptr<PlaySessionData>& session) {
    // Whatever happens below, this start is over when the popup is open or nothing opens.
    struct Release {
        bool& lock;
        ~Release() { lock = false; }
    } release{_startLocked};
    if (!session) {
        return;
    }
    try {
        std::string address;
        // The session's own jokers count here, not the game's list. A game with its bet layer
        // disabled but a joker in the session still gets the joker popup if one is registered;
        // without a registered one it plays with bet 0.
        if (!session->HasSuggestedBetSizes() || game->DisableBetSizeLayer()) {
            auto joker = session->HasJokerRudevav()
                             ? BetSelectRegistry::Find(RudevavType::JokerRudevav)
                             : std::nullopt;
            if (!joker) {
                ContinueToPlay(game, 0, parameters);
                return;
            }
            address = std::move(*joker);
        } else {
            address = BetSelectSceneFor(*session);
        }
        platform::engine::Ref<GamesManager> self(*this);
        // The type is spelled out so that the popup parameter is added as a std::function and not
        // as the lambda's own unnamed type. The player may choose long after this method has
        // returned, hence the captures by value.
        std::function<void(std::int64_t)> onSelectBet = [self, game, parameters](std::int64_t bet) {
            if (auto* manager = self.Get()) {
                manager->ContinueToPlay(game, bet, parameters);
            }
        };
        SceneParameter popup("game", game);
        popup.Add("session", session);
        popup.Add("onSelectBet", std::move(onSelectBet));
        if (_services.showPopupScene) {
            _services.showPopupScene(address, std::move(popup));
        } else {
            Log::Warning("No scene manager to open " + address);
        }
    } catch (const std::exception& e) {
        Log::Error("Starting " + game->Slug() + " failed: " + e.what());
    }
}

void GamesManager::ContinueToPlay(const std::shared_ptr<Data::Game>& game, std::int64_t bet,
                                  const std::optional<SceneParameter>& parameters) {
    // Cleared before the hooks run, so one that throws cannot leave the lock set. When a popup led
    // here, it was already cleared once the popup had opened.
    _startLocked = false;
    try {
        // Popups and the overlay are closed before the play scene is requested, and the ad comes
        // last. All share one try block, so a hook that throws skips the ones after it.
        if (_services.closeAllPopupScenes) {
            _services.closeAllPopupScenes();
        }
        if (_services.closeCurrentOverlayScene) {
            _services.closeCurrentOverlayScene(false);
        }
        if (_services.goToPlayScene) {
            _services.goToPlayScene(game, bet, parameters);
        } else {
            Log::Warning("No scene manager to play " + game->Slug());
        }
        if (_services.showInterstitial) {
            // The empty callback means that nothing in the flow waits for the ad to finish.
            _services.showInterstitial([] {});
        }
    } catch (const std::exception& e) {
        Log::Error("Going to the play scene with " + game->Slug() + " failed: " + e.what());
    }
}

std::string GamesManager::BetSelectSceneFor(const PlaySessionData& session) {
    if (session.Rudevavs.empty()) {
        return std::string(BetSelectRegistry::NoRudevavAddress);
    }
    // The count is tested before the type: three rudevavs led by a joker open the triple popup,
    // while two led by a joker open the joker's. The empty case has to come first because the last
    // line reads an element.
    if (session.Rudevavs.size() == 3) {
        return std::string(BetSelectRegistry::TripleRudevavAddress);
    }
    return BetSelectRegistry::AddressFor(Data::Rudevav::First(session.Rudevavs)->Type());
}

void GamesManager::Play(const std::string& slug) {
    if (slug.empty()) {
        return;
    }
    PlayGame(GetGame(slug));
}

// --- Played history and favourites

std::vector<std::shared_ptr<Data::Game>> GamesManager::ValidGames(
    const std::vector<std::string>& slugs) {
    // Keeps the given order and skips slugs that the catalogue lacks. They stay in storage, so
    // such a game reappears once a later catalogue has it.
    std::vector<std::shared_ptr<Data::Game>> games;
    for (const auto& slug : slugs) {
        auto game = GetGame(slug);
        if (game && game->IsValid()) {
            games.push_back(std::move(game));
        }
    }
    return games;
}

std::vector<std::shared_ptr<Data::Game>> GamesManager::PlayedGamesHistory() {
    return ValidGames(ReadSlugs(PlayedGamesHistoryKey));
}

std::shared_ptr<Data::Game> GamesManager::LastPlayedGame() {
    // The newest entry the catalogue still knows wins: with x and y stored and x gone, the result
    // is y. The fallback can be a placeholder, or null when the build sets no default slug.
    auto history = PlayedGamesHistory();
    if (!history.empty()) {
        return history.front();
    }
    return GetGame(_settings.defaultLastPlayedGameSlug);
}

void GamesManager::AddGameToPlayedHistory(const Data::Game& game) {
    auto slugs = ReadSlugs(PlayedGamesHistoryKey);
    // The old position is removed before the slug goes to the front, so replaying a game reorders
    // the list without lengthening it: a, b, c becomes c, a, b. A new slug on a full list pushes
    // out the oldest.
    if (auto it = std::find(slugs.begin(), slugs.end(), game.Slug()); it != slugs.end()) {
        slugs.erase(it);
    }
    slugs.insert(slugs.begin(), game.Slug());
    if (slugs.size() > PlayedGamesHistoryLength) {
        slugs.resize(PlayedGamesHistoryLength);
    }
    foundation::LocalStorage::SetPlayerPref(PlayedGamesHistoryKey, slugs);
}

std::vector<std::shared_ptr<Data::Game>> GamesManager::LocalFavorites() {
    std::vector<std::string> unique;
    std::unordered_set<std::string> seen;
    for (auto& slug : ReadSlugs(PlayedGamesFavoritesKey)) {
        // The set takes a copy, which leaves the slug intact for the move below. The first
        // occurrence keeps its place: a, b, a gives a, b.
        if (seen.insert(slug).second) {
            unique.push_back(std::move(slug));
        }
    }
    return ValidGames(unique);
}

}  // namespace core::data
