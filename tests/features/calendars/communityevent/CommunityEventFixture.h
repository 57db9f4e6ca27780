/*
 * Builds a small world in which a test decides when time passes, when the backend answers and what
 * the answer holds. Activate sends a heartbeat that starts the event, Loaded also releases the
 * held get with the JSON made by Answer, and Broadcast feeds a message straight into the event.
 * The hooks read the fixture's members at call time, so a test changes balance, variant or now and
 * the event sees it at its next read. Set-up puts clock, content, storage, backend and player in
 * place before the event is created, and tear-down clears the static hooks again.
 */
#pragma once
// The community event on a manual clock: a data model with a player, the event on the root
// object with its calendar hooks (a balance the test sets, a theme, the currency shop opens
// counted), the backend calls held until the test answers them, and an event of the test's
// choosing.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/data/DataManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/requests/user/UserResponseData.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/HeldExchanges.h"

namespace communitytest {

namespace json = foundation::json;
using features::calendars::CommunityEvent::Event;

constexpr std::string_view ApiUrl = "https://api.test.invalid/";
constexpr std::int64_t Now = 1782900000;  // 2026-07-01
constexpr std::string_view Get = "community-event/event/get";
constexpr std::string_view Participate = "community-event/event/participate";
constexpr std::string_view Collect = "community-event/event/reward/collect";

// One reward entry of the player.
struct RewardEntry {
    // The defaults describe a reward for the first stage of milestone 1 that is waiting to be
    // collected.
    int milestone = 1;
    int stage = 1;
    std::string status = "collectable";
};

// The pieces of an answer a test changes.
struct Answer {
    // With the defaults the event has three milestones with the first one active, and the player
    // has paid 40 in steps of 10.
    int milestones = 3;
    int active = 1;
    int stage = 1;
    int paySteps = 10;
    int progress = 25;
    // Two days and three hours after the fixture's start, 183600 seconds later, which makes
    // 1783083600.
    std::int64_t end = Now + 2 * 86400 + 3 * 3600;
    int userMilestone = 1;
    int paidIn = 40;
    std::vector<RewardEntry> rewards;
    // The three flags decide which of the diligent players the answer names. The default leaves
    // out today's, so a missing player is covered without extra set-up.
    bool yesterday = true;
    bool today = false;
    bool lastHour = true;

    // The id comes from the name, so "Anna" gets "p-Anna". The name goes into the JSON unescaped
    // and must not contain quotes or backslashes.
    static std::string Player(const char* name) {
        return std::string(R"({"_id": "p-)") + name + R"(", "Name": ")" + name +
               R"(", "AvatarUrl": "", "Cosmetics": []})";
    }

    std::string Json() const {
        std::string list;
        for (int m = 1; m <= milestones; ++m) {
            std::string stages;
            // Each stage gets figures that tell where it came from: stage 3 of milestone 2 needs
            // 150 paid in and gives 2003 chips. A wrong milestone or stage thus shows up in the
            // amount.
            for (int s = 1; s <= 3; ++s) {
                stages += (s > 1 ? "," : "") + std::string(R"({"Stage": )") + std::to_string(s) +
                          R"(, "PaidInAmount": )" + std::to_string(s * 50) +
                          R"(, "Reward": {"type": "chips", "amount": ")" +
                          std::to_string(1000 * m + s) + "\"}}";
            }
            list += (m > 1 ? "," : "") + std::string(R"({"Milestone": )") + std::to_string(m) +
                    R"(, "UnlockAmount": 5000, "RewardStages": [)" + stages + "]}";
        }
        std::string users;
        // Puts a comma before each entry but the first, so the object stays valid whichever of the
        // flags are set.
        const auto add = [&users](const char* key, const char* name) {
            users += (users.empty() ? "" : ",") + std::string("\"") + key + "\": " + Player(name);
        };
        // A flag that is off leaves the key out altogether; it does not send null or an empty
        // player.
        if (yesterday) {
            add("DiligentYesterday", "Anna");
        }
        if (today) {
            add("DiligentToday", "Tom");
        }
        if (lastHour) {
            add("DiligentLastHour", "Ben");
        }
        std::string entries;
        for (const auto& r : rewards) {
            entries += (entries.empty() ? "" : ",") + std::string(R"({"Milestone": )") +
                       std::to_string(r.milestone) + R"(, "RewardStage": )" +
                       std::to_string(r.stage) + R"(, "RewardStatus": ")" + r.status + "\"}";
        }
        // The reached amount is fixed at 1250, which is 25 percent of the 5000 a milestone needs
        // and fits the default progress. A test that sets another progress changes the percentage
        // alone.
        return R"({"status": 200, "data": {"EventData": {"Milestones": [)" + list +
               R"(], "UserRewardStage": )" + std::to_string(stage) + R"(, "ActiveMilestone": )" +
               std::to_string(active) + R"(, "AmountReached": 1250, "PaySteps": )" +
               std::to_string(paySteps) + R"(, "End": )" + std::to_string(end) +
               R"(, "Currency": {"Type": "dbccurrency", "Theme": "default"}, "Statistics": )" +
               R"({"Users": {)" + users +
               R"(}}, "AmountParticipants": 121, "MilestoneProgress": )" +
               std::to_string(progress) + R"(}, "User": {"Milestone": )" +
               std::to_string(userMilestone) + R"(, "PaidIn": )" + std::to_string(paidIn) +
               R"(}, "UserRewards": [)" + entries + "]}}";
    }
};

// Builds on the asset layer test, which supplies the loop, the log and the temporary folder used
// here.
class CommunityEventTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        // The clock reads the member on each call, so a test moves time by assigning now; nothing
        // advances it otherwise.
        foundation::UnixTime::SetClock(
            [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
        assettest::SetSkins("default", "default");
        foundation::LogSettings logSettings;
        logSettings.tags = {"community-event"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"community-event"}});
        UseContent({});
        Start();
        // The storage lies in the test's own folder, so stored values do not reach another test
        // through the real device paths.
        foundation::LocalStorage::Initialize(store, files.Data());
        backend.emplace(loop, ApiUrl);
        app = std::make_unique<datatest::DataApp>(loop);
        data = &app->Load();
        data->User().Set(json::Parse<core::network::UserResponseData>(
            R"({"id": "u-7", "name": "Ada", "status": "active"})", "user"));

        Event::Services services;
        services.calendarBalance = [this] { return balance; };
        services.calendarVariant = [this] { return variant; };
        services.showCurrencyShop = [this] { ++currencyShops; };
        // The hooks are set before the component is added below, so they are there from the
        // event's first frame on.
        Event::SetServices(std::move(services));

        auto& root = loop.Scenes().ActiveScene().CreateObject("Root");
        event = &platform::engine::Object::Create("CommunityEvent", &root).AddComponent<Event>();
        // One frame lets the new component start before a test sends its first heartbeat.
        loop.RunFrame();
    }
    // The app goes before the backend it was set up with, and both before the base ends the loop.
    // The hooks and the clock capture this fixture, so they are reset too; the random source is
    // reset because a test may have replaced it.
    void TearDown() override {
        app.reset();
        backend.reset();
        Event::SetServices({});
        platform::engine::Random::SetSource({});
        foundation::UnixTime::SetClock({});
        foundation::Log::SetLogSettings({});
        AssetLayerTest::TearDown();
    }

    // A heartbeat that lists the event; another output is a changed entry.
    void Activate(const std::string& output = "{}") {
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config("community-spring", "community-event");
        config.OutputDataAsJson = output;
        heartbeat.Events.push_back(config);
        // The heartbeat is a local object, so the pointer holds just for this call and must not be
        // kept.
        event->Refresh(&heartbeat);
        loop.RunFrames(2);
    }
    // Activated (or read again once active) with the answer.
    void Loaded(const Answer& answer = {}) {
        // A controller exists once the event has been activated. Then a plain get is requested,
        // because the same heartbeat entry again would not count as a change.
        if (event->DataController()) {
            event->DataController()->RequestGet();
            loop.RunFrames(2);
        } else {
            Activate();
        }
        // Both branches end with a get that is held by the backend; this line releases it. Without
        // that request there would be nothing to answer.
        backend->Answer(std::string(Get), answer.Json());
    }
    // The payload is pasted in as raw JSON, so callers pass a complete value, such as an object
    // with its braces.
    void Broadcast(const std::string& payload) {
        event->ParseMessage(json::Value::Parse(
            R"({"s": "", "target": "broadcast", "type": "community-event", "payload": )" + payload +
            "}"));
        loop.RunFrames(2);
    }
    // Counts log lines that contain the text; a line that has it twice still counts once.
    std::size_t Lines(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : log.lines) {
            n += line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Walks the requests from the newest back and returns the first body whose full address
    // matches. An empty string means nothing was sent to that path, or that its body was empty.
    std::string LastBody(std::string_view path) const {
        for (auto it = backend->sent.rbegin(); it != backend->sent.rend(); ++it) {
            if (it->url == std::string(ApiUrl) + std::string(path)) {
                return it->body;
            }
        }
        return {};
    }
    // Needs an activated event: before the first Activate or Loaded there is no controller to
    // dereference.
    features::calendars::CommunityEvent::CommunityEventDataController& Controller() {
        return *event->DataController();
    }

    std::int64_t now = Now;
    // With the default step of 10 this covers two steps but not a third.
    std::int64_t balance = 25;
    std::optional<std::string> variant = std::string("egypt");
    int currencyShops = 0;
    platform::storage::Files files{folder.Path() / "files"};
    platform::storage::SettingsStore store{folder.Path() / "prefs"};
    // Held in an optional so that it can be built during SetUp, once the loop is running, and
    // dropped in TearDown at a chosen point.
    std::optional<testsupport::HeldExchanges> backend;
    std::unique_ptr<datatest::DataApp> app;
    core::data::DataManager* data = nullptr;
    Event* event = nullptr;
};

}  // namespace communitytest
