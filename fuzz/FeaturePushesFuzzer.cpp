// Feeds arbitrary texts to what features read of the backend: their main-socket messages, their
// broadcast payloads and their answers, each through the feature that takes it. The first byte
// picks the reader, the rest is the JSON text:
//   0  "_user_personal-rudevavs" message (MyRudevav::Feature::ParseMessage)
//   1  "personal-rudevav" broadcast payload (MyRudevav::Feature::OnNotificationReceived)
//   2  "league2" message (MyRudevavLeague::Event::SocketOnMessageReceived, after an answer)
//   3  "my-rudevav/rudevav/get" answer (GetResponse, then Feature::Set)
//   4  draw answer (InitResponse and the values derived from it)
//   5  "league2/leaderboard/user/get" answer (UserGetResponse, then OnRequestData and the rows)
//   6  "league2/leaderboard/reward/overview" answer (RewardOverviewResponse)
//   7  heartbeat answer with its "league2" block (League::Feature::SetLeagueData)
//   8  "suite_user_newBiggestWin2" message (ChipOlymp::Event::OnStageUpMessage)
//   9  "suite_user_biggest-winner-climb-down" message (ChipOlymp::Event::OnClimbDownMessage)
//   10 "events/biggestWinner2Data" answer (GetResponse, then the ladder's current step)
//   11 "league2/division/get/path" answer (DetailsResponse, then the league scene's entries)
//   12 heartbeat answer with its "highroller" block, twice (Highroller::Feature)
//   13 "highroller/gifts" answer (GetGiftsResponse, then Feature::SetGift)
//   14 "highroller/offers" answer (GetOffersResponse, then the offer selection's tiles)
//   15 the duel's output data with its window texts (HighrollerDuel::Event::IsEvent)
//   16 "_user_journey3" message (RudevavJourneyParser::ParseMessage)
//   17 "journey3/journey/get-v2" answer (StatusResponse, then Feature::SetStatusData and the
//      state derived from it)
//   18 "journey3/map-selector/get" answer (GetMapsResponse and each map's status)
//   19 "journey3/node/tasks/get" answer (GetNodeTasksResponse and each task's status and type)
//   20 a map pack's "map_prefab" layout (BuildMapLayout, laid out with the journey's nodes)
// A reader may refuse a malformed text by throwing a runtime error (the socket or the request
// layer logs it); a logic error escapes and counts as a fault.
//
// An input "<key>\0<message>" whose key a registered feature listens to on the main socket goes
// to that feature instead, started on its own (RegisteredFeatures.h): every feature of the
// registration, those added later included, with no reader named here.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzFixture.h"
#include "RegisteredFeatures.h"
#include "core/network/requests/session/EventConfigResponseData.h"
#include "core/network/socket/MessageParser.h"
#include "features/competitions/highroller/HighrollerData.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/OfferSelectScene.h"
#include "features/competitions/highroller/OfferTile.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/ChipOlympRequests.h"
#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/LeagueData.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevavleague/Entry.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/Map.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyParser.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"

namespace json = foundation::json;
namespace MyRudevav = features::leagues::MyRudevav;
namespace MyRudevavLeague = features::leagues::MyRudevavLeague;
namespace League = features::leagues::League;
namespace ChipOlymp = features::leagues::ChipOlymp;
namespace Highroller = features::competitions::Highroller;
namespace HighrollerDuel = features::competitions::HighrollerDuel;
namespace RudevavJourney = features::leagues::RudevavJourney;

namespace {

// The rows of every answer are ordered and windowed without leaving the list.
void CheckRows(const MyRudevavLeague::Event& event) {
    const auto rows = MyRudevavLeague::CreateEntries(*event.BookingGoals(), event.Users());
    for (std::size_t player = 0; player <= rows.size(); ++player) {
        const auto window = MyRudevavLeague::KeptRows(rows.size(), player);
        if (window.first + window.count > rows.size()) {
            std::abort();
        }
    }
}

// The league's readers and the ladder's; the scene has as many entries as the league has
// divisions.
struct Leagues {
    League::Feature& league;
    League::LeagueScene& scene;
    ChipOlymp::Event& ladder;
};

void ReadLeagues(std::uint8_t kind, std::string_view text, Leagues& leagues) {
    switch (kind) {
        case 7:
            leagues.league.SetLeagueData(json::Value::Parse(text));
            (void)leagues.league.SeasonProgress();
            break;
        case 8:
            leagues.ladder.OnStageUpMessage(json::Value::Parse(text));
            break;
        case 9:
            leagues.ladder.OnClimbDownMessage(json::Value::Parse(text));
            break;
        case 10:
            if (const auto answer = json::Parse<ChipOlymp::GetResponse>(text, "/fuzz");
                answer.Data) {
                (void)ChipOlymp::CurrentIndex(answer.Data->Steps);
            }
            break;
        default:
            leagues.scene.OnDivisionDataChanged(
                json::Parse<League::DetailsResponse>(text, "/fuzz"));
            break;
    }
}

// The points counter of the high-roller status lives in the settings store.
void InitializeStorage() {
    static const auto root = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "feature-pushes-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    static platform::storage::Files files(root);
    static platform::storage::SettingsStore settings(files.DataPath());
    foundation::LocalStorage::Initialize(settings, files.Data());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
}

void ReadHighroller(std::uint8_t kind, std::string_view text, platform::engine::Scene& scene) {
    auto& feature = scene.CreateObject("Highroller").AddComponent<Highroller::Feature>();
    switch (kind) {
        case 12:
            feature.OnHeartbeatReceived(json::Value::Parse(text));
            feature.OnHeartbeatReceived(json::Value::Parse(text));
            (void)feature.HighrollerTimeLeft();
            break;
        case 13:
            if (const auto answer = json::Parse<Highroller::GetGiftsResponse>(text, "/fuzz");
                answer.Data) {
                feature.SetGift(*answer.Data);
                (void)feature.GiftRemaining();
            }
            break;
        case 14:
            if (auto answer = json::Parse<Highroller::GetOffersResponse>(text, "/fuzz");
                answer.Data) {
                auto& selection =
                    scene.CreateObject("OfferSelect").AddComponent<Highroller::OfferSelectScene>();
                selection.chips =
                    &scene.CreateObject("Chips").AddComponent<Highroller::OfferTile>();
                selection.limited =
                    &scene.CreateObject("Limited").AddComponent<Highroller::OfferTile>();
                selection.ShowOffers(*answer.Data);
            }
            break;
        default: {
            auto& duel = scene.CreateObject("Duel").AddComponent<HighrollerDuel::Event>();
            core::network::EventConfigResponseData entry("duel", "highrollerduell");
            entry.OutputDataAsJson = std::string(text);
            (void)duel.IsEvent(entry);
            break;
        }
    }
}

// The journey's readers; the derived state stays inside the journey's nodes.
void ReadJourney(std::uint8_t kind, std::string_view text, RudevavJourney::Feature& journey,
                 platform::engine::Object& holder) {
    switch (kind) {
        case 16: {
            RudevavJourney::RudevavJourneyParser parser;
            parser.TaskAchieved.Subscribe([&](std::int32_t id) { journey.TaskAchieved(id); });
            parser.ParseMessage(json::Value::Parse(text));
            break;
        }
        case 17: {
            journey.SetStatusData(json::Parse<RudevavJourney::StatusResponse>(text, "/fuzz"));
            const auto* node = journey.LatestGameNode();
            if (node && node->Type() != RudevavJourney::Enums::NodeType::Game) {
                std::abort();
            }
            (void)journey.Status();
            (void)journey.TimeLeft();
            (void)journey.HasNotification();
            journey.CollectFinalReward();
            break;
        }
        case 18:
            if (const auto answer = json::Parse<RudevavJourney::GetMapsResponse>(text, "/fuzz");
                answer.Data && answer.Data->Maps) {
                for (const auto& map : *answer.Data->Maps) {
                    (void)map.StatusValue();
                }
            }
            break;
        case 19:
            for (const auto& task :
                 json::Parse<RudevavJourney::GetNodeTasksResponse>(text, "/fuzz").Tasks) {
                (void)task.Status();
                (void)task.Type();
            }
            break;
        default:
            if (auto* map = RudevavJourney::BuildMapLayout(holder, "fuzz", std::string(text))) {
                map->SetNodeDatas(journey.Nodes());
            }
            break;
    }
}

void Read(std::uint8_t kind, std::string_view text, MyRudevav::Feature& rudevav,
          MyRudevavLeague::Event& league, Leagues& leagues) {
    if (kind % 12 >= 7) {
        ReadLeagues(static_cast<std::uint8_t>(kind % 12), text, leagues);
        return;
    }
    switch (kind % 7) {
        case 0:
            rudevav.ParseMessage(json::Value::Parse(text));
            break;
        case 1:
            rudevav.OnNotificationReceived("personal-rudevav", json::Value::Parse(text));
            break;
        case 2:
            league.OnRequestData(json::Parse<MyRudevavLeague::UserGetResponse>(
                R"({"Data": {"RoundEnd": 60, "BookingGoals": [{"Level": 1}], "Users": []}})"));
            league.SocketOnMessageReceived(json::Value::Parse(text));
            break;
        case 3:
            if (const auto answer = json::Parse<MyRudevav::GetResponse>(text, "/fuzz");
                answer.Data) {
                rudevav.Set(*answer.Data);
            }
            break;
        case 4:
            if (const auto answer = json::Parse<MyRudevav::InitResponse>(text, "/fuzz");
                answer.Data) {
                const int safe = answer.Data->CurrentSafeWinField();
                const int possible = answer.Data->PossibleWinField();
                const int prizes = static_cast<int>(answer.Data->DrawPrizes.size());
                if (safe < -1 || safe >= prizes || possible < -1 || possible >= prizes) {
                    std::abort();
                }
                (void)MyRudevav::StatusOf(answer.Data->Status);
            }
            break;
        case 5:
            league.OnRequestData(json::Parse<MyRudevavLeague::UserGetResponse>(text, "/fuzz"));
            if (league.BookingGoals()) {
                CheckRows(league);
                league.TryBookMilestoneReward();
            }
            break;
        default:
            (void)json::Parse<MyRudevavLeague::RewardOverviewResponse>(text, "/fuzz");
            break;
    }
}

void PushToRegistered(const std::string& key, std::string_view text) {
    auto& features = fuzzsupport::RegisteredFeatures::Process();
    fuzzsupport::FuzzInput input;
    features.StartListenerOf(key, input);
    try {
        features.Push(key, core::network::MessageParser::ParseObject(text));
    } catch (const std::runtime_error&) {
        // no JSON object, or refused by its handler: the socket logs either
    }
    input.Loop().RunFrames(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        // The registration's hooks first: the readers below get the target's own services.
        fuzzsupport::RegisteredFeatures::Process();
        MyRudevav::Feature::Services rudevav;
        rudevav.showNotification = [](auto) {};
        rudevav.showOverlayScene = [](const std::string&) {};
        rudevav.showPopupScene = [](const std::string&) {};
        MyRudevav::Feature::SetServices(std::move(rudevav));
        MyRudevavLeague::Event::Services league;
        league.userId = [] { return std::string("me"); };
        league.roundRewardItems = [] { return 2; };
        league.showPopupScene = [](const std::string&, foundation::SceneParameter) {};
        league.queuePopupScene = [](const std::string&, foundation::SceneParameter) {};
        league.showOverlayScene = [](const std::string&) {};
        MyRudevavLeague::Event::SetServices(std::move(league));
        League::Feature::Services leagueServices;
        leagueServices.userId = [] { return std::string("me"); };
        leagueServices.showPopupScene = [](const std::string&) {};
        leagueServices.showOverlayScene = [](const std::string&) {};
        leagueServices.setWalletChips = [](std::int64_t) {};
        League::Feature::SetServices(std::move(leagueServices));
        ChipOlymp::Event::Services ladder;
        ladder.showPopupScene = [](const std::string&, const auto&) {};
        ladder.closeCurrentPopupScene = [] {};
        ChipOlymp::Event::SetServices(std::move(ladder));
        Highroller::Feature::Services highroller;
        highroller.showPopupScene = [](const std::string&, const auto&) {};
        highroller.showOverlayScene = [](const std::string&, const auto&) {};
        highroller.preventSceneLoading = [] {};
        highroller.reloadApp = [](const std::string&) {};
        highroller.userId = [] { return std::string("me"); };
        highroller.serverNow = [] { return std::int64_t{1700000000}; };
        Highroller::Feature::SetServices(std::move(highroller));
        HighrollerDuel::Event::Services duel;
        duel.isHighroller = [] { return true; };
        HighrollerDuel::Event::SetServices(std::move(duel));
        InitializeStorage();
        RudevavJourney::Feature::Services journey;
        journey.showOverlayScene = [](const std::string&, auto) {};
        journey.showPopupScene = [](const std::string&, auto) {};
        journey.closeScene = [](const std::string&) {};
        journey.playGame = [](const std::string&) {};
        journey.tryJokerBailout = [](std::int32_t) { return true; };
        RudevavJourney::Feature::SetServices(std::move(journey));
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    if (const auto keyed = fuzzsupport::RegisteredFeatures::Keyed(
            {reinterpret_cast<const char*>(data), size},
            fuzzsupport::RegisteredFeatures::Process().PushKeys())) {
        PushToRegistered(keyed->first, keyed->second);
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The requests the readers send (avatars, collects, refreshes) stay unanswered.
    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& clock = input.Clock();
    auto& scene = loop.Scenes().ActiveScene();
    auto& rudevav = scene.CreateObject("MyRudevav").AddComponent<MyRudevav::Feature>();
    auto& league = scene.CreateObject("MyRudevavLeague").AddComponent<MyRudevavLeague::Event>();
    auto& leagueFeature = scene.CreateObject("League").AddComponent<League::Feature>();
    auto& leagueScene = scene.CreateObject("LeagueScene").AddComponent<League::LeagueScene>();
    for (int i = 0; i < 11; ++i) {
        auto& entry = platform::engine::Object::Create("Division", &leagueScene.GetObject())
                          .AddComponent<League::DivisionListEntry>();
        entry.rowTemplate = [](platform::engine::Object&) {};
        leagueScene.divisions.emplace_back(entry);
    }
    auto& ladder = scene.CreateObject("ChipOlymp").AddComponent<ChipOlymp::Event>();
    Leagues leagues{leagueFeature, leagueScene, ladder};
    auto& journey = scene.CreateObject("RudevavJourney").AddComponent<RudevavJourney::Feature>();
    auto& mapHolder = scene.CreateObject("MapHolder");
    loop.RunFrame();
    try {
        const auto kind = static_cast<std::uint8_t>(data[0] % 21);
        if (kind >= 16) {
            ReadJourney(kind, text, journey, mapHolder);
        } else if (kind >= 12) {
            ReadHighroller(kind, text, scene);
        } else {
            Read(kind, text, rudevav, league, leagues);
        }
    } catch (const std::runtime_error&) {
        // no JSON, or a record read from a non-object (json::ParseError, json::TypeError)
    }
    clock.Advance(3);
    loop.RunFrames(2);
    return 0;
}
