/*
 * Puts a calendar event on a scene driven frame by frame, with its time, services and network
 * answers under the test's control. SetUp installs the clock, content, storage, held backend, data
 * model and service hooks before it creates the event. Activate then hands the event a heartbeat,
 * and Loaded goes on to answer the initial request with the JSON that Tree assembles. Tests steer
 * the event through the shared members, such as the current time and the trophy count, and read
 * back what it asked for from the recorded calls, requests and log lines.
 */
#pragma once
// The daily bonus calendar on a manual clock: a data model with a player (id "u-7", 40
// jokers), the event on the root object, its hooks recording what it asks of the store and
// the trophy shop, the backend calls held until the test answers them, and a tree of the
// test's choosing.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/requests/user/UserResponseData.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/HeldExchanges.h"

namespace dbctest {

namespace json = foundation::json;
using features::calendars::DailyBonusCalendar::DataResponse;
using features::calendars::DailyBonusCalendar::Event;

// LastPath cuts off exactly this many characters, so the closing slash belongs here and the paths
// compared with it start without one.
constexpr std::string_view ApiUrl = "https://api.test.invalid/";
constexpr std::int64_t Now = 1782900000;  // 2026-07-01, a Wednesday
// Relative to ApiUrl. Loaded uses it to pick the held request that receives the tree.
constexpr std::string_view Initial = "daily-bonus-calendar2/user/initial";

// The pieces of a tree a test changes; the rest is a small fixed calendar.
struct Tree {
    int currency = 120;
    bool plusBought = false;
    // Doors count from 0, so 4 means doors 0 to 3 are bought and door 4 is the current day, open
    // but not yet bought.
    int boughtDoors = 4;
    std::int64_t end = Now + 20 * 86400;
    // Raw JSON pasted into the tree. 300 seconds at 0.01 per second put 3 of the 8 places in stock
    // at the starting time.
    std::string secondary = R"({"amountPerSecond": 0.01, "storageMaxAmount": 8,
        "collectionBaseAt": )" +
                            std::to_string(Now - 300) + "}";
    // The keys under conf are not in alphabetical order: speed-1 lists z, a, m with prices 100,
    // 250, 400. Sorting the keys would turn that into 250, 400, 100, so the written order matters
    // to a test that looks at price by level. The three talents also cover a partly raised, an
    // untouched and a finished line.
    std::string talents = R"({
        "talents": {
            "production": {"speed-1": {"currentLevel": 1, "maxLevel": 3,
                                       "price": {"type": "dbc-currency", "amount": 100}}},
            "storage": {"keeper-storekeeper-1": {"currentLevel": 0, "maxLevel": 2}},
            "collection": {"marketing-1-1": {"currentLevel": 2, "maxLevel": 2}}
        },
        "data": {"productionExpansion": {"current": 1, "max": 3}},
        "conf": {
            "speed-1": {"z": {"price": {"type": "dbc-currency", "amount": 100}},
                        "a": {"price": {"type": "dbc-currency", "amount": 250}},
                        "m": {"price": {"type": "dbc-currency", "amount": 400}}},
            "keeper-storekeeper-1": {"x": {"price": {"type": "joker", "amount": 20}},
                                     "y": {"price": {"type": "joker", "amount": 30}}},
            "marketing-1-1": {"b": {"price": {"type": "dbccurrency", "amount": 60}},
                              "a": {"price": {"type": "dbccurrency", "amount": 90}}}
        }})";
    std::string winners = "[]";

    // The tree is joined as plain text without escaping, so secondary, talents and winners must
    // each be a complete JSON value.
    std::string Data() const {
        std::string doors;
        // With boughtDoors at 4, doors 0 to 4 come out active, doors 0 to 3 bought, and 5 to 23
        // neither. The comma goes before every door but the first, which keeps the array valid.
        for (int day = 0; day < 24; ++day) {
            doors += (day ? "," : "") + std::string(R"({"day": )") + std::to_string(day) +
                     R"(, "prize": 50, "active": )" + (day <= boughtDoors ? "true" : "false") +
                     R"(, "bought": )" + (day < boughtDoors ? "true" : "false") + "}";
        }
        return R"({"secondary": )" + secondary + R"(, "winners":)" + winners +
               R"(, "collectables": {"amount": )" + std::to_string(currency) +
               R"(}, "calendar": {"end": )" + std::to_string(end) + R"(, "currentDay": )" +
               std::to_string(boughtDoors) + R"(, "rewards": [)" + doors +
               R"(]}, "plus": {"bought": )" + (plusBought ? "true" : "false") +
               R"(, "shopItems": [{"slug": "p1", "mobileUsdPrice": 999},
                                  {"slug": "p2", "mobileUsdPrice": 1999}]},
                   "broadcasts": [{"slug": "b1", "output": {"drawn": ["4071", "99"]}}],
                   "talents": )" +
               talents + "}";
    }
    // Wraps the tree in the envelope of a successful response, with the event's data nested under
    // its own key.
    std::string Answer() const {
        return R"({"status": 200, "daily-bonus-calendar": {"data": )" + Data() + "}}";
    }
};

class DailyBonusCalendarTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        // The clock reads the member on every call, so a test moves time by assigning to now. It
        // captures this fixture, which is why TearDown has to remove it.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"dailybonuscalendar"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"dailybonuscalendar"}});
        // The default theme holds its two lobby teasers and nothing else.
        UseContent({{"dailybonuscalendardefault/teaser/Lobby Teaser New Door",
                     "ObjectTemplate",
                     "dbc/new-door",
                     {"default"}},
                    {"dailybonuscalendardefault/teaser/Lobby Plus Teaser",
                     "ObjectTemplate",
                     "dbc/plus",
                     {"default"}}});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());
        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        data->User().Set(json::Parse<core::network::UserResponseData>(
            R"({"id": "u-7", "name": "Ada", "status": "active"})", "user"));
        data->User().SetWalletJoker(40);

        // The hooks stand in for the store and the trophy shop. Requests are recorded, and the two
        // subscriptions go to events that a test can raise itself. The wallet hook reads trophies
        // when called, so a later change to the member is seen.
        Event::Services services;
        services.subscribePaymentSuccess = [this](std::function<void()> handler) {
            return paymentSuccess.SubscribeScoped(std::move(handler));
        };
        services.loadProducts = [this](Event::Services::PricePoints points) {
            productLoads.push_back(std::move(points));
        };
        services.requestTrophyWallet = [this] { ++walletRequests; };
        services.trophyWallet = [this] { return trophies; };
        services.subscribeTrophyWallet = [this](std::function<void()> handler) {
            return trophiesChanged.SubscribeScoped(std::move(handler));
        };
        Event::SetServices(std::move(services));

        // The event is created last, once its services, user data and backend are in place, and
        // then gets one frame to start.
        auto& root = loop.Scenes().ActiveScene().CreateObject("Root");
        event =
            &platform::engine::Object::Create("DailyBonusCalendar", &root).AddComponent<Event>();
        loop.RunFrame();
    }
    // The app goes before the backend, the reverse of how they were made. The services and the
    // clock hold lambdas that capture this fixture, so they are cleared while it still exists.
    void TearDown() override {
        app.reset();
        backend.reset();
        Event::SetServices({});
        foundation::UnixTime::SetClock({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // A heartbeat that lists the event with this output.
    void Activate(const std::string& output = R"({"variant": "default"})") {
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config("dbc-spring", "daily-bonus-calendar2");
        config.OutputDataAsJson = output;
        heartbeat.Events.push_back(config);
        // The two frames after the refresh leave the initial request waiting in the backend, where
        // Loaded expects to find it.
        event->Refresh(&heartbeat);
        loop.RunFrames(2);
    }
    // Activated with the tree answered.
    void Loaded(const Tree& tree = {}) {
        Activate();
        backend->Answer(std::string(Initial), tree.Answer());
    }
    // Needs at least one sent request, as does LastPath, because both look at the last entry.
    json::Value LastBody() const { return json::Value::Parse(backend->sent.back().body); }
    std::string LastPath() const { return backend->sent.back().url.substr(ApiUrl.size()); }
    // Counts lines rather than occurrences: a line that contains the text twice adds one.
    std::size_t Lines(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : log.lines) {
            n += line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::int64_t now = Now;
    // Both stores live below the base fixture's folder, which exists by the time these members are
    // initialised.
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Optional so that SetUp can build it after Start and TearDown can destroy it ahead of the
    // base class.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    // Neither pointer owns anything: the data manager belongs to app, and the event is a component
    // of an object in the scene.
    core::data::DataManager* data = nullptr;
    Event* event = nullptr;
    platform::engine::Event<> paymentSuccess;
    std::vector<Event::Services::PricePoints> productLoads;
    int walletRequests = 0;
    std::int64_t trophies = 0;
    platform::engine::Event<> trophiesChanged;
};

}  // namespace dbctest
