/*
 * Drives the plus calendar event through its public entry points while time, server replies and
 * outside services stay in the test's hands. Activate feeds it a heartbeat, Loaded makes sure a
 * calendar read is under way and answers it, and Push delivers a server message. Season and
 * StageSpec write the JSON for that answer, so a test changes a field and not a string. SetUp
 * installs the clock and the services before it creates the event, and TearDown takes them out
 * again because they refer to the fixture. Results are read from the event itself, the update
 * counter, the recorded reloads and the log lines.
 */
#pragma once
// The plus calendar on a manual clock: a data model with a player, the event on the root
// object with its hooks recording store purchases and session reloads, the backend calls held
// until the test answers them, and a season of the test's choosing.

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
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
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

namespace plustest {

namespace json = foundation::json;
using features::calendars::PlusCalendar::Event;
namespace Network = features::calendars::PlusCalendar::Network;

// The "invalid" top-level domain is reserved and never resolves, so a request that slipped past
// the held backend could not reach a real server.
constexpr std::string_view ApiUrl = "https://api.test.invalid/";
// The time of day is 10:00 UTC.
constexpr std::int64_t Now = 1782900000;  // 2026-07-01
constexpr std::string_view Get = "plus-calendar/calendar/get";

// One stage of a season.
struct StageSpec {
    int number = 1;
    std::string status = "running";
    std::string type = "default";
    int progress = 0;
    // These two flags say that the free or the Plus rewards have already been collected, not that
    // the stage offers them.
    bool free = false;
    bool plus = false;
    int jokerPrice = 0;
    int plusRewards = 1;
    bool collectable = false;

    // Status and type are pasted in without escaping, so they must not contain quotes. Reward
    // amounts are written as strings and grow by 1000: plusRewards = 3 gives "1000", "2000" and
    // "3000", and 0 gives an empty list.
    std::string Json() const {
        std::string plusList;
        for (int i = 0; i < plusRewards; ++i) {
            plusList += (i ? "," : "") + std::string(R"({"type": "chips", "amount": ")") +
                        std::to_string(1000 * (i + 1)) + "\"}";
        }
        return R"({"number": )" + std::to_string(number) + R"(, "status": ")" + status +
               R"(", "type": ")" + type + R"(", "progress": )" + std::to_string(progress) +
               R"(, "collectable": )" + (collectable ? "true" : "false") +
               R"(, "collectedRewardsFree": )" + (free ? "true" : "false") +
               R"(, "collectedRewardsPlus": )" + (plus ? "true" : "false") +
               R"(, "rewardsFree": [{"type": "chips", "amount": "500"}], "rewardsPlus": [)" +
               plusList + R"(], "expireDiff": 3600, "jokerPrice": )" + std::to_string(jokerPrice) +
               "}";
    }
};

// The pieces of a season a test changes.
struct Season {
    bool plusEnabled = false;
    // 2 days and 4 hours after the constant Now, not after the fixture's clock. A test that moves
    // the clock forward shortens the time left.
    std::int64_t lastGoal = Now + 2 * 86400 + 4 * 3600;
    int boosterDiff = 0;
    int shopItems = 2;
    // One stage for each situation: finished, missed with a joker price, running, locked, and a
    // locked special reward. Replacing the vector replaces the whole season.
    std::vector<StageSpec> stages{
        {.number = 1, .status = "finished", .progress = 100},
        {.number = 2, .status = "missed", .progress = 30, .jokerPrice = 10},
        {.number = 3, .status = "running", .progress = 40, .plusRewards = 3},
        {.number = 4, .status = "locked"},
        {.number = 5, .status = "locked", .type = "special-reward"},
    };

    // Wraps the season in the status and data envelope of a successful reply. Shop items differ by
    // slug alone, so the default of two gives pass-0 and pass-1.
    std::string Answer() const {
        std::string list;
        for (const auto& stage : stages) {
            list += (list.empty() ? "" : ",") + stage.Json();
        }
        std::string items;
        for (int i = 0; i < shopItems; ++i) {
            items += (i ? "," : "") + std::string(R"({"slug": "pass-)") + std::to_string(i) +
                     R"(", "mobileUsdPrice": 999, "chipsTotal": 3000, "chipsOnlyTotal": 1000})";
        }
        return R"({"status": 200, "data": {"plusEnabled": )" +
               std::string(plusEnabled ? "true" : "false") + R"(, "expireLastGoal": )" +
               std::to_string(lastGoal) + R"(, "boosterExpireDiff": )" +
               std::to_string(boosterDiff) + R"(, "stages": [)" + list +
               R"(], "plusShopItems": [)" + items + "]}}";
    }
};

class PlusCalendarTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        // The lambda reads the member at each call, so assigning to now moves the time at once.
        // Running frames does not move it.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"pluscalendar"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"pluscalendar"}});
        UseContent({});
        Start();
        foundation::LocalStorage::Initialize(store, files.Data());
        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        data->User().Set(json::Parse<core::network::UserResponseData>(
            R"({"id": "u-7", "name": "Ada", "status": "active"})", "user"));
        // 40 jokers cover the default missed stage's price of 10.
        data->User().SetWalletJoker(40);

        Event::Services services;
        // Hands the event a subscription to the fixture's own signal, so a test reports a purchase
        // by raising paymentSuccess. A reload is merely noted with its force flag, and no session
        // is read.
        services.subscribePaymentSuccess = [this](std::function<void()> handler) {
            return paymentSuccess.SubscribeScoped(std::move(handler));
        };
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        Event::SetServices(std::move(services));

        auto& root = loop.Scenes().ActiveScene().CreateObject("Root");
        event = &platform::engine::Object::Create("PlusCalendar", &root).AddComponent<Event>();
        // Subscribed before the first frame, so updates raised during that frame count as well. A
        // test that expects an exact number should compare with the value it saw beforehand.
        updated = event->Updated.SubscribeScoped([this](Event&) { ++updates; });
        loop.RunFrame();
    }
    // The subscription goes first, while the event still exists. The services and the clock hold
    // lambdas that capture this fixture, so they are replaced with empty ones before it is
    // destroyed.
    void TearDown() override {
        updated.Reset();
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
        core::network::EventConfigResponseData config("plus-calendar-spring", "plus-calendar");
        config.OutputDataAsJson = output;
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
        loop.RunFrames(2);
    }
    // Activated (or read again once active) with the season answered.
    void Loaded(const Season& season = {}) {
        // A variant means an earlier heartbeat has already activated the event, so the calendar is
        // requested directly. Either branch leaves a request waiting, which Answer then needs.
        if (event->Variant()) {
            event->RequestData().Forget();
            loop.RunFrames(2);
        } else {
            Activate();
        }
        Answer(season);
    }
    void Answer(const Season& season) {
        backend->Answer(std::string(Get), season.Answer());
        loop.RunFrames(3);
    }
    // The payload is pasted in as raw JSON, so it has to be a complete value. It goes straight to
    // the event's parser without a socket.
    void Push(const std::string& payload) {
        event->ParseMessage(json::Value::Parse(
            R"({"s": "", "target": "user", "type": "plus-calendar", "payload": )" + payload + "}"));
        loop.RunFrames(2);
    }
    // Counts lines that contain the text, not occurrences within a line. The fixture does not
    // clear the log between steps, so counts add up over a test.
    std::size_t Lines(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : log.lines) {
            n += line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::int64_t now = Now;
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Empty until SetUp, because the backend is built on the loop after Start has run.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    core::data::DataManager* data = nullptr;
    Event* event = nullptr;
    platform::engine::Event<> paymentSuccess;
    std::vector<bool> reloads;
    int updates = 0;
    platform::engine::Subscription updated;
};

}  // namespace plustest
