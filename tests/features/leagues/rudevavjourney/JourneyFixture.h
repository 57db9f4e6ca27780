/*
 * Builds the journey backend's JSON as strings and provides a gtest base class that runs the
 * journey feature against it. The free functions nest: Node and Map make single entries, Join
 * lists them, StatusData wraps nodes into a status payload, and Envelope or Maps adds the outer
 * answer. JourneyTest installs process-wide hooks in its constructor (Unix clock, log sink and
 * tags, feature services) that capture the fixture, and its destructor takes them out again. A
 * test calls MakeFeature first, feeds it with SetStatus or the held backend, and then reads what
 * the hooks recorded.
 */
#pragma once
// The journey's test world on a manual clock: the feature with every scene, game, wallet and
// payment hook recorded, the backend answered by the test (HeldExchanges), the Unix clock
// following the loop's clock, and the journey channel's log lines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/leagues/rudevavjourney/JourneyRequests.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "support/HeldExchanges.h"

namespace journeytest {

namespace RudevavJourney = features::leagues::RudevavJourney;
using RudevavJourney::Feature;
using RudevavJourney::StatusResponse;
namespace json = foundation::json;

// The Unix second that a loop clock reading of 0 maps to; a reading of 90 gives 1'800'000'090.
inline constexpr std::int64_t Epoch = 1'800'000'000;
// Ends in a slash because LastBody joins it by plain concatenation to paths such as BuyPath, which
// have no leading slash.
inline constexpr std::string_view ApiUrl = "https://api.test.invalid/";
inline const std::string StatusPath(RudevavJourney::ApiEndpoints::JourneyGet);
inline const std::string MapsPath(RudevavJourney::ApiEndpoints::JourneyMapSelectorGet);
inline const std::string SelectPath(RudevavJourney::ApiEndpoints::JourneyMapSelectorSelect);
inline const std::string BuyPath = "journey3/map-selector/buy";

// A node of the wire: its index, status number, type string and stars.
inline std::string Node(int index, int status, const std::string& type, int total = 2,
                        int achieved = 0, int collected = 0, const std::string& game = "") {
    // The reward and the starsMin of 10 are the same for each node. Strings are pasted in
    // unescaped, so type and game must not contain quotes or backslashes.
    return R"({"slug": )" + std::to_string(index) + R"(, "status": )" + std::to_string(status) +
           R"(, "type": ")" + type + R"(", "starsTotal": )" + std::to_string(total) +
           R"(, "starsAchieved": )" + std::to_string(achieved) + R"(, "starsCollected": )" +
           std::to_string(collected) + R"(, "game": ")" + game +
           R"(", "rewards": [{"type": "chips", "amount": "5000"}], "requirements": {"starsMin": 10}})";
}

// Takes finished JSON fragments. No items give an empty string, so the brackets the callers put
// around it still form a valid empty array.
inline std::string Join(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) {
        // The separator depends on the text gathered so far, not on the position, so the first
        // fragment gets no comma before it.
        list += (list.empty() ? "" : ", ") + item;
    }
    return list;
}

// The "Data" of a status answer.
inline std::string StatusData(int status, const std::string& map, int total, int collected,
                              int achieved, std::int64_t expired,
                              const std::vector<std::string>& nodes = {}) {
    // The keys are capitalised here but lower case inside a node. Expired is an absolute Unix
    // second, so tests pass Epoch plus a span and not the span itself.
    return R"({"Status": )" + std::to_string(status) + R"(, "Map": ")" + map +
           R"(", "StarsTotal": )" + std::to_string(total) + R"(, "StarsCollected": )" +
           std::to_string(collected) + R"(, "StarsAchieved": )" + std::to_string(achieved) +
           R"(, "Expired": )" + std::to_string(expired) + R"(, "Nodes": [)" + Join(nodes) +
           R"(], "JokerPrices": {"TaskFinish": 10}})";
}

// The data goes in unquoted, so it has to be a complete JSON value such as the object from
// StatusData. The lower-case status is the answer's own code, apart from the journey's Status
// inside Data.
inline std::string Envelope(const std::string& data) {
    return R"({"status": 200, "Data": )" + data + "}";
}

// Expects entries made by Map; an empty vector gives a successful answer without maps.
inline std::string Maps(const std::vector<std::string>& maps) {
    return R"({"status": 200, "Data": {"Maps": [)" + Join(maps) + "]}}";
}

// The slug doubles as the name. Without shopItem the ShopItem key is left out altogether, not
// written as null, so the parser meets a map that has no such field.
inline std::string Map(const std::string& slug, int status, int jokerPrice = 0,
                       bool shopItem = false) {
    return R"({"Slug": ")" + slug + R"(", "Name": ")" + slug + R"(", "Status": )" +
           std::to_string(status) + R"(, "JokerPrice": )" + std::to_string(jokerPrice) +
           (shopItem ? R"(, "ShopItem": {"Slug": "map-item", "MobileUsdPrice": 499})" : "") + "}";
}

class JourneyTest : public ::testing::Test {
protected:
    JourneyTest() {
        // The time is worked out anew at each call, so running the loop moves Unix time along with
        // it. The cast is needed because the loop's clock is read as fractional seconds, while a
        // system_clock time point counts whole ticks.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Epoch)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(clock.Now()));
        });
        // The sink that was active before is kept so that the destructor can put it back. Anything
        // that is neither an error nor a warning lands in prints.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel level, std::string_view line) {
                if (level == platform::engine::LogLevel::Error) {
                    errors.emplace_back(line);
                } else if (level == platform::engine::LogLevel::Warning) {
                    warnings.emplace_back(line);
                } else {
                    prints.emplace_back(line);
                }
            });
        foundation::LogSettings settings;
        settings.tags = {std::string(RudevavJourney::LogChannelName)};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{std::string(RudevavJourney::LogChannelName)}});
        Feature::Services services;
        // The three scene hooks share one vector with a prefix for each kind, so a test can check
        // the order of openings and closings across kinds. Just the latest overlay parameter is
        // kept.
        services.showOverlayScene = [this](const std::string& a,
                                           std::optional<foundation::SceneParameter> p) {
            opened.push_back("overlay " + a);
            overlayParameter = std::move(p);
        };
        services.showPopupScene = [this](const std::string& a,
                                         std::optional<foundation::SceneParameter>) {
            opened.push_back("popup " + a);
        };
        services.closeScene = [this](const std::string& a) { opened.push_back("close " + a); };
        services.playGame = [this](const std::string& slug) { playedGames.push_back(slug); };
        // True when the jokers don't suffice: with the default of 15, a need of 16 returns true
        // and a need of 15 returns false.
        services.tryJokerBailout = [this](std::int32_t needed) {
            bailouts.push_back(needed);
            return needed > jokers;
        };
        services.purchase = [this](const std::string& product, const std::string& cart) {
            purchases.push_back(product + " " + cart);
        };
        // Hands out the fixture's own events by address, so a test that raises success or failure
        // acts on the same object the feature receives.
        services.paymentSuccess = [this] { return &success; };
        services.paymentFail = [this] { return &failure; };
        services.level = [this] { return level; };
        Feature::SetServices(std::move(services));
    }
    // Runs before the members are destroyed, so no hook points at the fixture by the time they go.
    // Whatever is torn down with the loop afterwards meets the empty services set here.
    ~JourneyTest() override {
        Feature::SetServices({});
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
        foundation::UnixTime::SetClock({});
    }

    // The active scene owns the component and the fixture keeps just a borrowed pointer. One frame
    // is run so that the feature has been through its first frame when the test gets it.
    Feature& MakeFeature() {
        feature =
            &loop.Scenes().ActiveScene().CreateObject("RudevavJourney").AddComponent<Feature>();
        loop.RunFrame();
        return *feature;
    }

    // Bypasses the backend and hands the feature a parsed answer. Needs MakeFeature first, because
    // feature is null until then.
    void SetStatus(const std::string& data) {
        feature->SetStatusData(
            json::Read<StatusResponse>(json::Value::Parse(R"({"Data": )" + data + "}")));
    }

    // The body of the newest request to the path.
    json::Value LastBody(const std::string& path) const {
        // Walks backwards so that the newest of several requests to the same path is the one
        // found.
        for (auto it = backend.sent.rbegin(); it != backend.sent.rend(); ++it) {
            if (it->url == std::string(ApiUrl) + path) {
                return json::Value::Parse(std::string(it->body.begin(), it->body.end()));
            }
        }
        // A path that was not requested gives a default Value and no test failure, so the caller's
        // checks on the fields have to catch it.
        return json::Value();
    }

    // Counts lines and not occurrences: a line that holds the text twice counts once.
    long Lines(const std::vector<std::string>& lines, const std::string& text) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    // The order of these three members matters: loop is built on clock and backend on loop, and
    // destruction runs in reverse.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    testsupport::HeldExchanges backend{loop, ApiUrl};
    platform::engine::PlatformLog::Sink previousSink;
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    std::optional<foundation::SceneParameter> overlayParameter;
    std::vector<std::int32_t> bailouts;
    std::vector<std::string> purchases;
    Feature::PaymentEvent success;
    Feature::PaymentEvent failure;
    platform::device::StoreProduct product;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> prints;
    std::vector<std::string> playedGames;
    // The hooks read jokers and level when they are called, so a test may change either one after
    // the constructor has run.
    int jokers = 15;
    int level = 20;
};

}  // namespace journeytest
