// The high-roller status as heartbeats write it: the points bookkeeping in the settings store,
// the became and info popups, the gift request of a high roller, a heartbeat without the
// block, and the gift, collect and offer answers.

#include "features/competitions/highroller/HighrollerFeature.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/HeldExchanges.h"
#include "support/TempDir.h"

namespace highrollerfeaturetest {
namespace {

using features::competitions::Highroller::Feature;
using foundation::LocalStorage;
namespace json = foundation::json;

// Drives one Feature component with heartbeat texts and checks what it stores, opens and sends.
// The fixture gives the feature recording services, a settings store in a temporary folder and a
// backend that holds requests until the test answers them, then adds the component to the active
// scene and runs a frame. Tests pass JSON to Receive, which hands it straight to the feature, and
// then look at the stored counter, the opened list or the requests. The server time is the member
// now, which stays at Now until a test moves it.
constexpr std::int64_t Now = 1700000000;
// The counter's key ends in the user id, so it has to match the u-1 that the userId service
// returns.
constexpr const char* Key = "LoyaltyPoints_u-1";

// extra goes in unchanged behind the percentage, still inside the highroller object, so it has to
// start with its own comma. The 5000 and the 84 are fixed and do not follow from points.
std::string Heartbeat(bool active, int points, const std::string& extra = "") {
    return R"({"status": 200, "highroller": {"active": )" + std::string(active ? "true" : "false") +
           R"(, "points": )" + std::to_string(points) +
           R"(, "requiredPoints": 5000, "percentage": 84)" + extra + "}}";
}

class HighrollerFeatureTest : public ::testing::Test {
protected:
    HighrollerFeatureTest() {
        LocalStorage::Initialize(store, files.Data());
        Feature::Services services;
        services.showPopupScene = [this](const std::string& a, const auto&) {
            // Popups, overlays, the stopped queue and reload reasons share one list, so a test can
            // check their order across kinds.
            opened.push_back("popup " + a);
        };
        services.showOverlayScene = [this](const std::string& a, const auto&) {
            opened.push_back("overlay " + a);
        };
        services.preventSceneLoading = [this] { opened.push_back("queue stopped"); };
        services.reloadApp = [this](const std::string& reason) { opened.push_back(reason); };
        services.userId = [] { return std::string("u-1"); };
        services.serverNow = [this] { return now; };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("Highroller").AddComponent<Feature>();
        loop.RunFrame();
    }
    // The lambdas in the services hold this fixture, so the static services are replaced by empty
    // ones before the members go.
    ~HighrollerFeatureTest() override { Feature::SetServices({}); }

    void Receive(const std::string& text) {
        feature->OnHeartbeatReceived(json::Value::Parse(text));
    }
    // A missing counter reads as -1, which keeps it apart from one that was set back to 0.
    static std::int64_t Stored() { return LocalStorage::GetPlayerPref<std::int64_t>(Key, -1); }

    coretest::LogCapture log;
    // The order of these members matters: files and store lie below temp's path, loop takes clock
    // and backend takes loop, so what is used is built first and destroyed last.
    testsupport::TempDir temp{"highroller-test"};
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore store{temp.path / "prefs"};
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    testsupport::HeldExchanges backend{loop, "https://api.test.invalid/"};
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    std::int64_t now = Now;
};

TEST_F(HighrollerFeatureTest, TheBlockIsTakenWhole) {
    Receive(Heartbeat(true, 4200, R"(, "until": 1700180000)"));
    EXPECT_TRUE(feature->HasStatus());
    EXPECT_TRUE(feature->IsPlayerHighroller());
    EXPECT_EQ(feature->CurrentPoints(), 4200);
    EXPECT_EQ(feature->RequiredPoints(), 5000);
    EXPECT_FLOAT_EQ(feature->Percentage(), 0.84F);
    // The end is an absolute time in seconds: 1700180000 less the 1700000000 of Now leaves 180000.
    EXPECT_EQ(feature->HighrollerTimeLeft(), std::chrono::seconds(180000));
}

TEST_F(HighrollerFeatureTest, WithoutAnEndTheTimeLeftIsFarNegative) {
    Receive(Heartbeat(true, 4200));
    EXPECT_LT(feature->HighrollerTimeLeft(), -std::chrono::hours(24 * 365 * 1000));
}

TEST_F(HighrollerFeatureTest, AHeartbeatWithoutTheBlockLogsAndKeepsTheStatus) {
    Receive(Heartbeat(true, 4200));
    log.Take();
    for (const std::string text : {R"({"status": 200})", R"({"status": 200, "highroller": null})",
                                   R"({"status": 200, "highroller": [1]})"}) {
        Receive(text);
        EXPECT_TRUE(feature->IsPlayerHighroller()) << text;
        EXPECT_EQ(feature->CurrentPoints(), 4200) << text;
        ASSERT_EQ(log.Texts(coretest::LogLevel::Error).size(), 1u) << text;
        EXPECT_NE(
            log.Texts(coretest::LogLevel::Error)[0].find("No Highroller data found in heartbeat!"),
            std::string::npos);
        log.Take();
    }
}

// The points gathered by a player who is not a high roller, from a stored counter.
struct PointsCase {
    const char* name;
    std::int64_t stored;
    std::vector<int> points;  // one heartbeat each, none active
    std::int64_t expectedStored;
    bool infoOpens;
};

class HighrollerPointsTest : public HighrollerFeatureTest,
                             public ::testing::WithParamInterface<PointsCase> {};

// The first heartbeat sets the base and later ones add the rise over the one before; a counter
// that reaches 3000 goes back to 0 and opens the info popup. From 2500, a rise from 1000 to 1600
// makes 3100 and opens it, while a rise to 1400 makes 2900, which is stored.
TEST_P(HighrollerPointsTest, GainedPointsAreCountedTowardsTheInfoPopup) {
    const auto& c = GetParam();
    LocalStorage::SetPlayerPref<std::int64_t>(Key, c.stored);
    for (const int points : c.points) {
        Receive(Heartbeat(false, points));
    }
    EXPECT_EQ(Stored(), c.expectedStored);
    const std::vector<std::string> info = {"popup highroller/scenes/HighrollerInfo"};
    EXPECT_EQ(opened, c.infoOpens ? info : std::vector<std::string>{});
    EXPECT_EQ(backend.Sent("highroller/gifts"), 0u);
}

// In the falling case the drop from 1000 to 200 leaves the counter alone but lowers the base, so
// the rise to 700 counts 500 and 2500 reaches 3000. The lambda turns the name field into the test
// name, so names must be unique and free of spaces and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighrollerPointsTest,
    ::testing::Values(PointsCase{"Plus600ReachesTheThreshold", 2500, {1000, 1600}, 0, true},
                      PointsCase{"Plus400StaysBelow", 2500, {1000, 1400}, 2900, false},
                      PointsCase{"ExactlyTheThreshold", 2000, {1000, 2000}, 0, true},
                      PointsCase{"FallingPointsStoreNothing", 2500, {1000, 200, 700}, 0, true},
                      PointsCase{"TheFirstHeartbeatOnlyTakesThePoints", 100, {1000}, 100, false},
                      PointsCase{"UnchangedPointsStoreNothing", 100, {1000, 1000}, 100, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HighrollerFeatureTest, AStoredCounterThatIsNoNumberCountsAsZero) {
    // The text counts as 0, the first heartbeat sets the base 1000 and the second adds 500.
    LocalStorage::SetPlayerPref<std::string>(Key, "lots");
    Receive(Heartbeat(false, 1000));
    Receive(Heartbeat(false, 1500));
    EXPECT_EQ(Stored(), 500);
}

TEST_F(HighrollerFeatureTest, AHighrollerOnTheFirstHeartbeatGetsTheGiftButNoPopup) {
    Receive(Heartbeat(true, 1000));
    // The popup belongs to a change of status, and the first heartbeat has no earlier status to
    // change from.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(backend.Sent("highroller/gifts"), 1u);
}

TEST_F(HighrollerFeatureTest, BecomingAHighrollerStopsTheQueueAndOpensTheBecamePopup) {
    Receive(Heartbeat(false, 1000));
    Receive(Heartbeat(true, 1200));
    EXPECT_EQ(opened, (std::vector<std::string>{"queue stopped",
                                                "popup highroller/scenes/HighrollerBecame"}));
    EXPECT_EQ(backend.Sent("highroller/gifts"), 1u);
    // While a high roller the points of the last accounting stay: the points gained meanwhile
    // count once the status ends.
    Receive(Heartbeat(true, 1900));
    LocalStorage::SetPlayerPref<std::int64_t>(Key, 0);
    Receive(Heartbeat(false, 2000));
    // The base is still the 1000 of the first heartbeat: 2000 - 1000 = 1000, where a base moved
    // along to 1900 would have given 100.
    EXPECT_EQ(Stored(), 1000);
    Feature::ReloadApp();
    EXPECT_EQ(opened.back(), "Became Highroller");
}

TEST_F(HighrollerFeatureTest, TheGiftAnswersKeepTheGiftWithoutData) {
    Receive(Heartbeat(true, 1000));
    backend.Answer("highroller/gifts",
                   R"({"status": 200, "Data": {"giftId": 7, "collectableAt": )" +
                       std::to_string(Now + 75) + "}}");
    ASSERT_TRUE(feature->Gift());
    EXPECT_EQ(feature->Gift()->GiftId, 7);
    EXPECT_EQ(feature->GiftRemaining(), std::chrono::seconds(75));
    feature->CollectGift();
    EXPECT_EQ(backend.Sent("highroller/collect"), 0u);

    // An answer without Data leaves the known gift 7 in place.
    Receive(Heartbeat(true, 1000));
    backend.Answer("highroller/gifts", R"({"status": 200})");
    EXPECT_EQ(feature->Gift()->GiftId, 7);

    // The gift counts as due at exactly its time, not a second later.
    now = Now + 75;
    feature->CollectGift();
    ASSERT_EQ(backend.Sent("highroller/collect"), 1u);
    EXPECT_EQ(json::Value::Parse(backend.sent.back().body)["giftId"].AsInt64(), 7);
    // The collect answer brings the next gift along with the reward. Gift 8 is due at Now + 200
    // and the clock stands at Now + 75, so it has 125 s to go.
    backend.Answer("highroller/collect",
                   R"({"status": 200, "Data": {"Gift": {"giftId": 8, "collectableAt": )" +
                       std::to_string(Now + 200) +
                       R"(}, "reward": {"type": "chips", "amount": "25000"}}})");
    EXPECT_EQ(opened, std::vector<std::string>{"popup highroller/scenes/HighrollerGift"});
    EXPECT_EQ(feature->Gift()->GiftId, 8);
    EXPECT_FALSE(feature->IsGiftCollectable());
}

TEST_F(HighrollerFeatureTest, OfferTypesReadFromTextOrNumber) {
    using Type = features::competitions::Highroller::HighrollerNativeOfferResponse::OfferType;
    feature->SetOffers({});
    // type is pasted into the JSON as it is, so a name brings its own quotes and a number has
    // none.
    const auto read = [](const std::string& type) {
        return json::Read<features::competitions::Highroller::HighrollerNativeOfferResponse>(
                   json::Value::Parse(R"({"Type": )" + type + R"(, "Enabled": true})"))
            .Type;
    };
    EXPECT_EQ(read(R"("Chips")"), Type::Chips);
    EXPECT_EQ(read(R"("JOKER")"), Type::Joker);
    EXPECT_EQ(read(R"("loyalty-points")"), Type::LoyaltyPoints);
    EXPECT_EQ(read(R"("freespins")"), Type::FreeSpins);
    EXPECT_EQ(read(R"("booster-pack")"), Type::BoosterPack);
    EXPECT_EQ(read(R"("limited-offer")"), Type::LimitedOffer);
    EXPECT_EQ(read("5"), Type::LimitedOffer);
    EXPECT_EQ(read("6"), Type::Unknown);
    // The hyphen is part of the name: the enumerator's own spelling is not recognised.
    EXPECT_EQ(read(R"("LoyaltyPoints")"), Type::Unknown);
}

}  // namespace
}  // namespace highrollerfeaturetest
