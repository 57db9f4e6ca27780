/*
 * Builds a game catalogue from JSON snippets and gives it hooks that write to plain vectors
 * instead of opening scenes. A test fills the catalogue, starts a game, answers the captured
 * request, then reads `opened` for the scenes and `calls` for the order of side effects. The hooks
 * read the fixture's fields at the moment they run, so a test can change free-spins games, blocked
 * publishers, the locale or the throw switches without building a new catalogue. The storage is
 * set up before the first catalogue exists, and the catalogue is destroyed before the stores it
 * may read.
 */
#pragma once
// The game catalogue's test world: a request manager whose exchanges the test answers
// (ApiTest), a settings store in a temporary folder, a development device, and a catalogue
// whose scene hooks record what the play flow opens.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/GamesManager.h"
#include "core/network/ApiFixture.h"
#include "foundation/LocalStorage.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gamestest {

using core::data::GamesManager;
using core::data::RudevavType;
using core::data::Data::Game;
using foundation::SceneParameter;
namespace json = foundation::json;

// Names the instances of a parameterised suite from the `name` member of its case struct.
// GoogleTest accepts letters, digits and underscores there and needs the names to be unique within
// a suite.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

using TempDir = testsupport::TempDir;

// One scene the play flow opened: a popup by address, or the play scene with its bet.
struct Opened {
    std::string address;  // "play" for the play scene
    // Stays 0 for a popup; for the play scene, 0 means that no bet was chosen.
    std::int64_t bet = 0;
    SceneParameter parameters;
};

// A catalogue entry: slug, id "g-<slug>", publisher, and the rudevavs as JSON.
inline std::string Entry(const std::string& slug, const std::string& extra = "") {
    return R"({"id": "g-)" + slug + R"(", "slug": ")" + slug + R"(", "title": ")" + slug +
           R"(", "publisher": "studio")" + (extra.empty() ? "" : ", " + extra) + "}";
}

// The "play" answer with the session of a game.
inline std::string SessionAnswer(const std::string& gameId, const std::string& rudevavs,
                                 const std::string& bets) {
    return R"({"status": 200, "gameSession": {"token": "t", "gameId": ")" + gameId +
           R"(", "url": "https://games.test.invalid/p?x=1", "rudevavs": )" + rudevavs +
           R"(, "suggestedBetSizes": )" + bets + "}}";
}

class GamesTest : public apitest::ApiTest {
protected:
    // The hooks capture `this` and read fields declared below, so the catalogue is made in the
    // constructor body, when those fields have been initialised.
    GamesTest() {
        foundation::LocalStorage::Initialize(settings, files.Data());
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "mainsocket", "offer", "config"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"mainsocket"},
                                     foundation::LogTag{"offer"}, foundation::LogTag{"config"},
                                     foundation::LogTag{"remoteAsset"}});
        Make({});
    }

    // A new catalogue with the build settings given (the previous one goes).
    void Make(GamesManager::Settings gameSettings) {
        // Without this reset the new catalogue would be constructed while the old one is still
        // alive, because the assignment destroys the old one last.
        games.reset();
        games = std::make_unique<GamesManager>(std::move(gameSettings), Services());
    }

    GamesManager::Services Services() {
        GamesManager::Services s;
        // A throwing popup leaves no entry in `opened`, so an entry there means that the scene
        // really opened.
        s.showPopupScene = [this](const std::string& address, SceneParameter parameters) {
            if (throwOnPopup) {
                throw std::runtime_error("popup failed");
            }
            opened.push_back({address, 0, std::move(parameters)});
        };
        s.closeAllPopupScenes = [this] { calls.push_back("closeAllPopups"); };
        s.closeCurrentOverlayScene = [this](bool tryShowPrevious) {
            calls.push_back(std::string("closeOverlay ") + (tryShowPrevious ? "true" : "false"));
        };
        // The call is noted before the possible throw, so `calls` shows the attempt while `opened`
        // shows success. Absent parameters are stored as an empty set, which lets tests query them
        // either way.
        s.goToPlayScene = [this](const std::shared_ptr<Game>& game, std::int64_t bet,
                                 std::optional<SceneParameter> parameters) {
            calls.push_back("play " + game->Slug());
            if (throwOnPlayScene) {
                throw std::runtime_error("play scene failed");
            }
            opened.push_back({"play", bet, parameters.value_or(SceneParameter())});
        };
        // Completes at once, inside the call, so whatever follows the interstitial has run by the
        // time the start returns to the test.
        s.showInterstitial = [this](std::function<void()> onComplete) {
            calls.push_back("interstitial");
            onComplete();
        };
        // Answers for the one cluster name the play flow treats specially here; another name gives
        // false even when the slug is listed in `freeSpins`.
        s.isGameInCluster = [this](const std::string& cluster, const std::string& slug) {
            return cluster == "freespins" &&
                   std::find(freeSpins.begin(), freeSpins.end(), slug) != freeSpins.end();
        };
        s.blockBetLayer = [this](const std::string& publisher) {
            return std::find(blockedPublishers.begin(), blockedPublishers.end(), publisher) !=
                   blockedPublishers.end();
        };
        s.locale = [this] { return locale; };
        return s;
    }

    // Loads a catalogue made of the entries (JSON objects).
    void Catalogue(const std::vector<std::string>& entries) {
        std::string list = "[";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            list += (i ? "," : "") + entries[i];
        }
        list += "]";
        games->SetGames(
            json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(list, "test"));
    }

    // Counts over the whole test, since answered requests stay in `sent`. To check one step,
    // compare with a count taken before it.
    std::size_t PlayRequests() const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& r) {
            return r.url == "https://api.test.invalid/play";
        }));
    }

    // Reads back through the storage layer, not from the catalogue, so it shows what was really
    // stored; a missing key reads as an empty list.
    std::vector<std::string> StoredHistory() {
        return foundation::LocalStorage::GetPlayerPref<std::vector<std::string>>(
            GamesManager::PlayedGamesHistoryKey, {});
    }

    static std::vector<std::string> SlugsOf(const std::vector<std::shared_ptr<Game>>& list) {
        std::vector<std::string> slugs;
        for (const auto& game : list) {
            slugs.push_back(game->Slug());
        }
        return slugs;
    }

    // Must stay above the two stores: their initialisers use its path, and members are destroyed
    // in reverse order, so the folder outlives them.
    TempDir temp;
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore settings{temp.path / "prefs"};
    coretest::DeviceOverride device;
    // Declared after `settings` so that it is destroyed first, while the store behind LocalStorage
    // still exists.
    std::unique_ptr<GamesManager> games;

    std::vector<Opened> opened;
    std::vector<std::string> calls;
    std::vector<std::string> freeSpins;
    std::vector<std::string> blockedPublishers;
    std::string locale = "de_DE";
    bool throwOnPopup = false;
    bool throwOnPlayScene = false;
};

}  // namespace gamestest
