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
// A reader may refuse a malformed text by throwing a runtime error (the socket or the request
// layer logs it); a logic error escapes and counts as a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzBackend.h"
#include "features/leagues/myrudevav/MyRudevavDrawResponse.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevavleague/Entry.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace json = foundation::json;
namespace MyRudevav = features::leagues::MyRudevav;
namespace MyRudevavLeague = features::leagues::MyRudevavLeague;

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

void Read(std::uint8_t kind, std::string_view text, MyRudevav::Feature& rudevav,
          MyRudevavLeague::Event& league) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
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
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    platform::engine::ManualClock clock;
    platform::engine::Loop loop(clock);
    // The requests the readers send (avatars, collects, refreshes) stay unanswered.
    fuzzsupport::FuzzBackend backend(loop, clock);
    auto& scene = loop.Scenes().ActiveScene();
    auto& rudevav = scene.CreateObject("MyRudevav").AddComponent<MyRudevav::Feature>();
    auto& league = scene.CreateObject("MyRudevavLeague").AddComponent<MyRudevavLeague::Event>();
    loop.RunFrame();
    try {
        Read(data[0], text, rudevav, league);
    } catch (const std::runtime_error&) {
        // no JSON, or a record read from a non-object (json::ParseError, json::TypeError)
    }
    clock.Advance(3);
    loop.RunFrames(2);
    return 0;
}
