// The user, cosmetic, shop-bonus and video calls against the backend emulator: a device
// account's heartbeat fills the user data, then each call's answer reaches it as the client
// would see it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/config/BuildSettings.h"
#include "core/data/DataFixture.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/user/AvatarItemsRequests.h"
#include "core/network/requests/user/BonusesTriggerDailyShopBonusRequest.h"
#include "core/network/requests/user/GetAvatarDataRequest.h"
#include "core/network/requests/user/UserRequests.h"
#include "core/network/requests/video/VideoRequests.h"
#include "core/network/transport/ApiManager.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace {

using namespace core::network;
using core::data::DataManager;
using datatest::DataApp;
namespace json = foundation::json;

constexpr const char* kUserCallsDeviceId = "d-user-calls";

// Each test starts from a fresh emulator and a signed-up device account whose first heartbeat has
// been applied. Sign-up goes straight to the emulator, while the heartbeat and later calls take
// the client's own request path.
class UserCallsAgainstEmulator : public ::testing::Test {
protected:
    UserCallsAgainstEmulator() {
        ApiManager::Services services;
        // The address is looked up through a callback each time it is asked for, rather than fixed
        // when the services are built.
        services.apiServiceUrl = [this] { return sim.BaseUrl(); };
        services.translate = [](const std::string& key) { return key; };
        services.showError = [](const std::string&, std::function<void()>, const std::string&) {};
        api = std::make_unique<ApiManager>(std::move(services));
        RequestContext::SetDeviceIdProvider(
            [] { return std::optional<std::string>(kUserCallsDeviceId); });
        // Reads sessionId when called, so it can be installed before the sign-up below has filled
        // it; until then it yields nullopt.
        RequestContext::SetSessionIdProvider([this] { return sessionId; });
        manager = &app.Load();

        const auto settings = core::Configuration::BuildSettings::FromFile(
            std::filesystem::path(CASINO_SOURCE_DIR) / "content" / "build" / "settings.json");
        json::Value signUp = json::Value::Object();
        signUp.Set("deviceId", json::Value(kUserCallsDeviceId));
        signUp.Set("password", json::Value(settings.QuickPlayPassword()));
        signUp.Set("age", json::Value(true));
        const auto answer = sim.Post("/quickSignup", signUp.Dump());
        // The repository's settings name the emulator's placeholder e-mail domain.
        core::Configuration::BuildSettings::SetCurrent(settings);
        // From here on the session provider returns a real id, which is why the heartbeat comes
        // after this line.
        sessionId = json::Value::Parse(answer.body)["session"]["id"].AsString();

        auto heartbeat = std::make_shared<HeartbeatRequest>(
            std::nullopt, HeartbeatFacts{*core::Configuration::Version::Parse("3.2.1"), 0});
        auto beat = heartbeat->RequestAsync();
        // EXPECT is used because the ASSERT macros return from the enclosing function and so do
        // not compile in a constructor. A heartbeat that misses the limit is recorded as a
        // failure, but the constructor runs on.
        EXPECT_TRUE(loop.RunUntil([&] { return beat.IsCompleted(); }, 10));
        // Hands the finished heartbeat to the data manager, the step by which its answer reaches
        // the user data that the tests read.
        manager->OnSessionUpdated(heartbeat);
    }
    ~UserCallsAgainstEmulator() override {
        // The manager goes first, while the providers and the emulator still exist. The providers
        // are then cleared because they are static and the session one holds this.
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
    }

    // Runs the loop until the task completes, then returns its result, which is null for a refused
    // call. A caller that wants the error must keep its own pointer to the request.
    template <class R>
    std::shared_ptr<typename R::ResponseType> Send(std::shared_ptr<R> request) {
        auto task = request->RequestAsync();
        EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }

    core::data::Data::UserData& User() { return manager->User(); }

    testsupport::BackendSim sim;
    coretest::DeviceOverride device;
    // Declaration order matters here: loop is built from clock and app from loop, and destruction
    // runs the other way round.
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    DataApp app{loop};
    std::unique_ptr<ApiManager> api;
    std::optional<std::string> sessionId;
    DataManager* manager = nullptr;
};

TEST_F(UserCallsAgainstEmulator, TheHeartbeatFilledTheUserData) {
    EXPECT_TRUE(User().IsSet());
    EXPECT_EQ(User().Level(), 12);
    EXPECT_FALSE(User().HasRealEmail());  // a device account's placeholder address
    ASSERT_TRUE(User().EquippedCosmetics().has_value());
    EXPECT_EQ(User().EquippedCosmetics()->at(0).ItemSlug, "hat-cowboy");
    EXPECT_EQ(User().Inventory().GetAvailableAs<std::int64_t>("slot-race"), 3);
}

TEST_F(UserCallsAgainstEmulator, BuyingAndWearingACosmeticItem) {
    auto catalogue = Send(std::make_shared<AvatarItemsGetRequest>());
    ASSERT_NE(catalogue, nullptr);
    std::string cheapest;
    for (const auto& item : catalogue->CosmeticsCatalog) {
        // Stops at the first item that is not yet owned and that the joker wallet can pay for, so
        // the choice follows catalogue order rather than the lowest price.
        if (!item.Purchased() && item.JokerPrice() <= User().WalletJoker()) {
            cheapest = item.ItemSlug;
            break;
        }
    }
    ASSERT_FALSE(cheapest.empty());
    auto bought = Send(std::make_shared<AvatarItemsBuyRequest>(cheapest));
    ASSERT_NE(bought, nullptr);
    auto worn =
        Send(std::make_shared<AvatarItemsActivateRequest>(std::vector<std::string>{cheapest}));
    ASSERT_NE(worn, nullptr);
    ASSERT_TRUE(User().EquippedCosmetics().has_value());
    // Exactly one item is left although the heartbeat had already equipped a hat, so activating
    // replaces the worn set instead of adding to it.
    ASSERT_EQ(User().EquippedCosmetics()->size(), 1u);
    EXPECT_EQ(User().EquippedCosmetics()->at(0).ItemSlug, cheapest);

    // Buying the same slug twice must fail. The request is kept in a variable because Send returns
    // null and the code, 302, can be read only from its Error.
    auto again = std::make_shared<AvatarItemsBuyRequest>(cheapest);
    EXPECT_EQ(Send(again), nullptr);
    ASSERT_NE(again->Error(), nullptr);
    EXPECT_EQ(again->Error()->ErrorStatusCode, 302);
}

TEST_F(UserCallsAgainstEmulator, ProfileCallsReachTheUserData) {
    ASSERT_NE(Send(std::make_shared<UserSetNewsLetterRequest>(true)), nullptr);
    EXPECT_TRUE(User().NewsletterOptIn());
    ASSERT_NE(Send(std::make_shared<UserSetLocaleRequest>("de_DE")), nullptr);
    EXPECT_EQ(User().LocaleLong(), "de_DE");
    ASSERT_NE(Send(std::make_shared<UserUploadAvatarRequest>("aGVsbG8=")), nullptr);
    // The backend picks the file name, so just its ending is checked; the streamed value shows the
    // whole name on failure.
    EXPECT_TRUE(User().Avatar().ends_with("_big.jpg")) << User().Avatar();
    ASSERT_NE(Send(std::make_shared<StoreRestoreIdRequest>("fc-restore-1")), nullptr);
}

TEST_F(UserCallsAgainstEmulator, TheDailyShopBonusRaisesTheWallet) {
    // Copied before the call, so the expected sum does not depend on the sign-up balance.
    const auto before = User().WalletChips();
    ASSERT_NE(Send(std::make_shared<BonusesTriggerDailyShopBonusRequest>()), nullptr);
    EXPECT_EQ(User().WalletChips(), before + 2500);
    // Compared with 23 hours rather than a full day, because the countdown has already been
    // running since the answer was applied.
    EXPECT_GT(User().DailyShopChipsBonus().NextBookIn(), std::chrono::hours(23));
}

TEST_F(UserCallsAgainstEmulator, AnEmptyAvatarResultReadsAsAnEmptyMap) {
    auto answer = Send(std::make_shared<GetAvatarDataRequest>(std::vector<std::string>{"u-none"}));
    ASSERT_NE(answer, nullptr);
    // Tells an answer that holds no avatars from one that lacks the map: the optional must be set
    // and the map inside it empty.
    ASSERT_TRUE(answer->AvatarData.has_value());
    EXPECT_TRUE(answer->AvatarData->empty());
}

TEST_F(UserCallsAgainstEmulator, AVideoDrawBringsARewardThenACoolDown) {
    auto bookable = Send(std::make_shared<VideoBookableRequest>());
    ASSERT_NE(bookable, nullptr);
    EXPECT_TRUE(bookable->Video.Video);
    auto drawn = Send(std::make_shared<VideoBookRandomRequest>());
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(core::data::RewardHelper::ToReward(drawn->Video.Reward).Key().empty());
    EXPECT_FALSE(drawn->Video.OtherRewards.empty());
    auto waiting = Send(std::make_shared<VideoBookableRequest>());
    ASSERT_NE(waiting, nullptr);
    // The same query that offered a video before the draw now refuses one and gives a wait of 5
    // minutes, so the change comes from the draw itself.
    EXPECT_FALSE(waiting->Video.Video);
    EXPECT_EQ(waiting->Video.NextVideoMinutes(), 5);
}

}  // namespace
