#pragma once
// GamesManager: the slot-game catalogue and the play flow. It holds one Data::Game per game of
// the "games/getAllGames" answer, answers lookups by slug and id, keeps the rudevav amounts
// current from the socket's pushes, remembers the last bet, the played history and the local
// favourites, and starts games: from a tap to the play scene, through a "play" game session
// and, for most games, a bet-select popup chosen by the session's rudevavs.
//
//   GamesManager games(GamesManager::Settings::FromBuildSettings(settings), services);
//   co_await games.GetAllGamesOnStartUpAsync();        // throws "Gamelist could not be loaded"
//   games.GetGame("book-of-ra")->Play();               // one start at a time
//
// Play flow (PlayGame). One start at a time: a second start while one is being prepared is
// ignored. Games of the lobby cluster "freespins", and games of a publisher whose bet layer
// the remote settings block (unless they have a joker rudevav), go to the play scene with
// bet 0 at once. Any other game first gets a "play" session: no session (the call failed, was
// dropped as a duplicate, or named an unknown game) ends the start quietly; a session opens
// the bet-select popup of its rudevavs, or goes straight to the play scene with bet 0 when
// there is no bet to choose and no joker rudevav. The start is over (another may begin) when
// the flow reaches the play scene, right after the popup has been opened, or when the session
// failed; a failure inside the flow (a scene hook or a listener that throws) is logged and
// ends the start too, so a game can always be started again.
//
// Bet-select popups (opened with "game", "session" and "onSelectBet", a callback taking the
// chosen 64-bit bet that continues to the play scene), from BetSelectRegistry:
//   no bet to choose, first rudevav a joker    the joker kind's registered popup (none
//                                              registered: the play scene with bet 0)
//   no rudevav                                 NoRudevavAddress
//   exactly three rudevavs                     TripleRudevavAddress
//   otherwise by the first rudevav's type      AddressFor(type) (BetSelectSceneFor)
//
// Stored values (settings store, JSON texts): "played_games_history" (at most 6 slugs, most
// recent first) and "played_games_favorites" (the lobby's favourites, a set of slugs). A value
// that is not a list of texts reads as empty.
//
// Scene hooks. The scene manager is reached through Services; an empty hook does nothing
// (with a warning where a player would miss something).
//
// Rules: main thread only. Games and the handlers of its calls hold the manager weakly: an
// answer or a tap after the manager is gone (a reload) does nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Game.h"
#include "core/data/Rudevav.h"
#include "core/data/RudevavJoker.h"
#include "core/network/requests/games/GamesRequest.h"
#include "core/network/requests/games/IGamesSink.h"
#include "core/network/requests/games/PlayRequest.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace core::Configuration {
class BuildSettings;
}

namespace core::data {

class GamesManager : public platform::engine::Trackable, public network::IGamesSink {
public:
    using PlaySessionData = network::PlayResponse::PlaySessionData;
    using SessionCallback = std::function<void(const std::shared_ptr<PlaySessionData>&)>;

    static constexpr std::string_view PlayedGamesHistoryKey = "played_games_history";
    static constexpr std::string_view PlayedGamesFavoritesKey = "played_games_favorites";
    static constexpr std::size_t PlayedGamesHistoryLength = 6;
    static constexpr std::string_view FreeSpinsCluster = "freespins";

    // Per-build values: the build settings' "games" section,
    //   {"defaultLastPlayedGameSlug": "...", "localizedArtworkGameSlugs": ["...", ...]}.
    struct Settings {
        // Offered as the last played game before the player has played any.
        std::string defaultLastPlayedGameSlug;
        // Partner games whose artwork exists per language.
        std::vector<std::string> localizedArtworkGameSlugs;

        // A missing section gives empty values; a bad member an error line on "config" and
        // its empty value.
        static Settings FromBuildSettings(const Configuration::BuildSettings& buildSettings);
    };

    struct Services {
        // ScenesManager::ShowPopupScene(address, parameters).
        std::function<void(const std::string& address, foundation::SceneParameter parameters)>
            showPopupScene;
        // ScenesManager::CloseAllPopupScenes().
        std::function<void()> closeAllPopupScenes;
        // ScenesManager::CloseCurrentOverlayScene(tryShowPreviousScene).
        std::function<void(bool tryShowPreviousScene)> closeCurrentOverlayScene;
        // ScenesManager::GoToPlayScene(game, userDefinedBet, parameters): adds "game" and
        // "userDefinedBet" to the parameters (new ones for none) when missing.
        std::function<void(const std::shared_ptr<Data::Game>& game, std::int64_t userDefinedBet,
                           std::optional<foundation::SceneParameter> parameters)>
            goToPlayScene;
        // VideoAdManager::ShowInterstitial(onComplete). Empty: no ad.
        std::function<void(std::function<void()> onComplete)> showInterstitial;
        // ContentControlManager::IsGameInCluster(cluster, slug). Empty: false.
        std::function<bool(const std::string& cluster, const std::string& slug)> isGameInCluster;
        // RemoteConfig::GetBlockBetLayer(publisher). Empty: false.
        std::function<bool(const std::string& publisher)> blockBetLayer;
        // LocalizationManager::Locale. Empty: artwork is not localised.
        std::function<std::string()> locale;
    };

    explicit GamesManager(Settings settings = {}, Services services = {});
    ~GamesManager() override;
    GamesManager(const GamesManager&) = delete;
    GamesManager& operator=(const GamesManager&) = delete;

    // --- Catalogue
    // Sends "games/getAllGames" and awaits it; std::runtime_error("Gamelist could not be
    // loaded") without an answer.
    platform::engine::Task<void> GetAllGamesOnStartUpAsync();
    // Replaces the catalogue; of two entries with one slug the index keeps the first.
    void SetGames(const std::vector<network::GamesResponse::GameListGame>& games);
    const std::vector<std::shared_ptr<Data::Game>>& Games() const { return _games; }
    // Null for an empty slug; the catalogue's game; else a new placeholder (IsValid false).
    std::shared_ptr<Data::Game> GetGame(const std::string& slug);
    // The first catalogue game with that id, or null.
    std::shared_ptr<Data::Game> GetGameById(const std::string& id) const;

    // --- Rudevavs
    // The rudevavs of GetGame(gameSlug); none for an empty slug.
    std::optional<std::vector<std::shared_ptr<Data::Rudevav>>> GetRudevavsByGame(
        const std::string& gameSlug);
    // For each catalogue game in order, its first rudevav of that slug.
    std::vector<std::shared_ptr<Data::Rudevav>> GetRudevavs(const std::string& rudevavSlug) const;
    // Every such rudevav whose amount differs gets it, with RudevavChanged.
    void SetRudevavAmount(const std::string& rudevavSlug, std::int64_t newAmount) override;
    // The first joker rudevav of the joker's game gets the record, with RudevavChanged.
    void SetJokerRudevav(const RudevavJoker& joker);

    // --- Rounds
    std::int64_t BetSize() const { return _betSize; }
    // A new non-zero bet is logged on "mainsocket" and raised with GameRoundBetReceived.
    void SetBetSize(std::int64_t betSize) override;
    // Raises GameRoundWinReceived.
    void GameWinReceived(std::int64_t winAmount) override;

    // --- Sessions and the play flow
    // Sends "play" (not awaited) and calls onComplete with the session, or with null when the
    // call failed, was dropped as a duplicate or named a game the catalogue lacks.
    void CreateGameSession(const std::string& gameId, SessionCallback onComplete,
                           std::int64_t userDefinedBet);
    void PlayGame(const std::shared_ptr<Data::Game>& game,
                  std::optional<foundation::SceneParameter> parameters = std::nullopt);
    template <class Teaser>
    void PlayGame(const std::shared_ptr<Data::Game>& game, const std::shared_ptr<Teaser>& teaser) {
        PlayGame(game, foundation::SceneParameter("event", teaser));
    }
    // PlayGame of GetGame(slug); nothing for an empty slug.
    void Play(const std::string& slug);
    // Whether a start is being prepared.
    bool IsStartLocked() const { return _startLocked; }
    // The popup for a session with a bet to choose.
    static std::string BetSelectSceneFor(const PlaySessionData& session);

    // --- Played history and favourites
    std::vector<std::shared_ptr<Data::Game>> PlayedGamesHistory();
    // The newest played game; before any, GetGame of the build's default slug.
    std::shared_ptr<Data::Game> LastPlayedGame();
    void AddGameToPlayedHistory(const Data::Game& game);
    std::vector<std::shared_ptr<Data::Game>> LocalFavorites();

    const Settings& GetSettings() const { return _settings; }
    const Services& GetServices() const { return _services; }

    // --- Events
    platform::engine::Event<std::int64_t> GameRoundBetReceived;
    platform::engine::Event<std::int64_t> GameRoundWinReceived;
    platform::engine::Event<std::shared_ptr<Data::Rudevav>> RudevavChanged;
    platform::engine::Event<std::shared_ptr<PlaySessionData>> GameSessionCreated;

private:
    void OnStartSession(const std::shared_ptr<Data::Game>& game,
                        const std::optional<foundation::SceneParameter>& parameters,
                        const std::shared_ptr<PlaySessionData>& session);
    void ContinueToPlay(const std::shared_ptr<Data::Game>& game, std::int64_t bet,
                        const std::optional<foundation::SceneParameter>& parameters);
    // The requested game takes the session's rudevavs (no events) and the bet goes back to 0,
    // before the answer's own game is looked up.
    void TakeSessionRudevavs(const std::string& gameId, const PlaySessionData& session);
    void OnSessionAnswer(const std::shared_ptr<network::PlayResponse>& response,
                         const SessionCallback& onComplete);
    std::vector<std::shared_ptr<Data::Game>> ValidGames(const std::vector<std::string>& slugs);

    Settings _settings;
    Services _services;
    std::vector<std::shared_ptr<Data::Game>> _games;
    std::map<std::string, std::shared_ptr<Data::Game>, std::less<>> _bySlug;
    std::int64_t _betSize = 0;
    bool _startLocked = false;
};

}  // namespace core::data
