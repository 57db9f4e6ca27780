// The game catalogue, the play flow, the lobby clusters, offer triggers and a purchase against
// the backend emulator: a device account loads the catalogue and the clusters as the start-up
// does, then starts games the way a tap does.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/AudioManager.h"
#include "core/config/BuildSettings.h"
#include "core/data/ContentControlManager.h"
#include "core/data/GamesManager.h"
#include "core/data/OfferManager.h"
#include "core/data/games/RegisteredBetSelectPopups.h"
#include "core/network/requests/purchase/PurchaseCloseRequests.h"
#include "core/network/requests/purchase/PurchaseOpenRequests.h"
#include "core/network/transport/ApiManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreReceipts.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"

namespace {

using namespace core::network;
using core::data::ContentControlManager;
using core::data::GamesManager;
using core::data::Data::Game;
namespace json = foundation::json;

constexpr const char* kGamesDeviceId = "d-games-integration";

using TempRoot = testsupport::TempDir;

class GamesAgainstEmulator : public ::testing::Test {
protected:
    GamesAgainstEmulator() {
        ApiManager::Services services;
        services.apiServiceUrl = [this] { return sim.BaseUrl(); };
        services.translate = [](const std::string& key) { return key; };
        services.showError = [](const std::string&, std::function<void()>, const std::string&) {};
        api = std::make_unique<ApiManager>(std::move(services));
        RequestContext::SetDeviceIdProvider(
            [] { return std::optional<std::string>(kGamesDeviceId); });
        RequestContext::SetSessionIdProvider([this] { return sessionId; });
        core::app::AudioManager::Instance().SetMuted(false);
        foundation::LocalStorage::Initialize(settingsStore, files.Data());

        const auto settings = core::Configuration::BuildSettings::FromFile(
            std::filesystem::path(CASINO_SOURCE_DIR) / "content" / "build" / "settings.json");
        json::Value signUp = json::Value::Object();
        signUp.Set("deviceId", json::Value(kGamesDeviceId));
        signUp.Set("password", json::Value(settings.QuickPlayPassword()));
        signUp.Set("age", json::Value(true));
        sessionId =
            json::Value::Parse(sim.Post("/quickSignup", signUp.Dump()).body)["session"]["id"]
                .AsString();

        GamesManager::Services hooks;
        hooks.showPopupScene = [this](const std::string& address, foundation::SceneParameter) {
            opened.push_back(address);
        };
        hooks.goToPlayScene = [this](const std::shared_ptr<Game>& game, std::int64_t bet,
                                     std::optional<foundation::SceneParameter>) {
            opened.push_back("play " + game->Slug() + " " + std::to_string(bet));
        };
        hooks.isGameInCluster = [this](const std::string& cluster, const std::string& slug) {
            return clusters && clusters->IsGameInCluster(cluster, slug);
        };
        games = std::make_unique<GamesManager>(GamesManager::Settings{}, std::move(hooks));
        clusters = std::make_unique<ContentControlManager>(platform::engine::Ref(*games));
    }
    ~GamesAgainstEmulator() override {
        clusters.reset();
        games.reset();
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
    }

    void Await(platform::engine::Task<void> task) {
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
    }
    // The bodies the emulator received on a path.
    std::vector<json::Value> Received(const std::string& path) {
        std::vector<json::Value> bodies;
        const auto log = json::Value::Parse(sim.Log());
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }
    std::vector<std::string> Slugs(const std::string& slug) {
        std::vector<std::string> slugs;
        for (const auto& rudevav : games->GetGame(slug)->Rudevavs()) {
            slugs.push_back(rudevav->Slug());
        }
        return slugs;
    }
    // Taps a game and waits until the flow has opened something.
    void Start(const std::string& slug) {
        const auto before = opened.size();
        games->Play(slug);
        EXPECT_TRUE(loop.RunUntil([&] { return opened.size() > before; }, 10)) << slug;
        EXPECT_FALSE(games->IsStartLocked());
    }

    // The settings store of the favourites, in a folder of this test's own.
    TempRoot temp;
    platform::storage::Files files{temp.path};
    platform::storage::SettingsStore settingsStore{temp.path / "prefs"};
    testsupport::BackendSim sim;
    coretest::DeviceOverride device;
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<ApiManager> api;
    std::optional<std::string> sessionId;
    std::unique_ptr<GamesManager> games;
    std::unique_ptr<ContentControlManager> clusters;
    std::vector<std::string> opened;
    gamestest::RegisteredBetSelectPopups betSelectPopups;
};

TEST_F(GamesAgainstEmulator, StartUpDataThenEveryKindOfStart) {
    Await(games->GetAllGamesOnStartUpAsync());
    Await(clusters->InitializeAsync());
    ASSERT_GE(games->Games().size(), 8u);
    EXPECT_NEAR(games->GetGame("book-of-vantaro")->AspectRatio(), 16.0f / 9.0f, 1e-6);
    EXPECT_EQ(games->GetGame("joker-sevens")->Rudevavs().front()->Slug(), "vantaro-grand")
        << "the catalogue's rudevavs last to first";
    EXPECT_TRUE(clusters->IsGameInCluster("freespins", "free-falls"));
    const auto categories = clusters->CategorizedLobbyGames();
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories.front().Name(), "top");

    Start("book-of-vantaro");
    Start("club-fruits");
    Start("joker-sevens");
    Start("spin-city");
    Start("free-falls");
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "megarudevav/scenes/MegaRudevavBetSelect",
                          "rudevavbet/scenes/TripleRudevavBetSelect",
                          "rudevavbet-joker/scenes/JokerRudevavBetSelect",
                          "play spin-city 0",
                          "play free-falls 0",
                      }));
    EXPECT_EQ(Received("/play").size(), 4u) << "the free-spins game needs no session first";
    EXPECT_EQ(Slugs("joker-sevens"), (std::vector<std::string>{"joker-sevens", "vantaro-grand"}))
        << "the session's rudevavs in its order";
}

TEST_F(GamesAgainstEmulator, PlaySceneSessionCarriesTheChosenBetAndTheSoundSwitches) {
    Await(games->GetAllGamesOnStartUpAsync());
    std::shared_ptr<GamesManager::PlaySessionData> session;
    bool done = false;
    games->CreateGameSession(
        games->GetGame("lucky-sevens")->Id(),
        [&](const std::shared_ptr<GamesManager::PlaySessionData>& s) {
            session = s;
            done = true;
        },
        500);
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 10));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->MinBet, "500");
    EXPECT_NE(session->Url.find("?game=lucky-sevens&token="), std::string::npos);
    EXPECT_TRUE(session->Url.ends_with("&sound=1&music=1")) << session->Url;
    const auto bodies = Received("/play");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["defaultBet"].AsInt64(), 500);
    EXPECT_EQ(bodies[0]["minBet"].AsInt64(), 500);
}

TEST_F(GamesAgainstEmulator, OfferTriggersReachTheBackendWithTheirGlobalDelay) {
    core::data::OfferManager offers;
    offers.Trigger(true, "lobby", "open", std::nullopt);
    offers.Trigger("spring-sale", true, "teaser", "click", std::nullopt);
    ASSERT_TRUE(loop.RunUntil([&] { return Received("/offers/trigger").size() == 2; }, 10));
    const auto bodies = Received("/offers/trigger");
    EXPECT_TRUE(bodies[0]["globalDelay"].AsBool());
    EXPECT_FALSE(bodies[0].Has("slug"));
    EXPECT_FALSE(bodies[1]["globalDelay"].AsBool());
    EXPECT_EQ(bodies[1]["slug"].AsString(), "spring-sale");
}

TEST_F(GamesAgainstEmulator, PlayStorePurchaseOpensAndClosesWithTheStoresReceipt) {
    platform::device::StoreProduct product;
    product.definition = {"chips_499", "com.example.vantaro.chips_499",
                          platform::device::ProductType::Consumable};
    product.metadata.localizedPrice = 4.99;
    product.metadata.isoCurrencyCode = "EUR";
    platform::device::ReceiptFields fields;
    fields.store = platform::device::StoreKind::GooglePlay;
    fields.productId = product.definition.storeSpecificId;
    fields.transactionId =
        platform::device::StoreReceipts::TransactionId(platform::device::StoreKind::GooglePlay, 1);
    fields.purchaseTimeMs = 1'700'000'000'000;
    product.receipt = platform::device::StoreReceipts::Make(fields);

    auto open = std::make_shared<PurchasePlayStoreOpenRequest>(product, "chips-499", "");
    auto opening = open->RequestAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return opening.IsCompleted(); }, 10));
    EXPECT_TRUE(open->HasResponse());

    auto close = std::make_shared<PurchasePlayStoreCloseRequest>(product);
    auto closing = close->RequestAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return closing.IsCompleted(); }, 10));
    const auto answer = closing.Result();
    ASSERT_NE(answer, nullptr) << (close->Error() ? close->Error()->Message : "");
    ASSERT_EQ(answer->Goods.size(), 1u);
    EXPECT_EQ(answer->Goods[0].Type, "chips");
    ASSERT_TRUE(answer->PaymentBar.has_value());
    EXPECT_EQ(answer->PaymentBar->Thresholds.front().Progress, 49);
    EXPECT_EQ(answer->PaymentBar->Thresholds.front().Difference, "5.01");

    auto again = std::make_shared<PurchasePlayStoreCloseRequest>(product);
    auto repeated = again->RequestAsync();
    ASSERT_TRUE(loop.RunUntil([&] { return repeated.IsCompleted(); }, 10));
    ASSERT_NE(repeated.Result(), nullptr) << "a repeated close gets the first answer again";
    EXPECT_EQ(repeated.Result()->TransactionId, answer->TransactionId);
    EXPECT_EQ(repeated.Result()->Goods.size(), 1u);
    EXPECT_EQ(Received("/purchase/playstore/open")[0]["price"].AsInt64(), 499);
}

}  // namespace
