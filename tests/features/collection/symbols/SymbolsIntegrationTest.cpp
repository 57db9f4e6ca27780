// The card album against the backend emulator: the start-up status with its line and badge,
// the push control (a changed member, the unknown event, the quick-win alternative), the
// album overlay opening the cards-found popup whose collect empties the album, and
// "album-collect-fails": the popup closes all the same and the cards wait again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "features/collection/symbols/CardsFoundScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/SceneParameter.h"

namespace symbolsintegration {
namespace {

namespace Symbols = features::collection::Symbols;
using Symbols::CardsFoundScene;
using Symbols::Feature;

class SymbolsIntegrationTest : public apptest::StartUpTest {
protected:
    void BootWithStatus() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(
            RunUntil([] { return Feature::Instance() && Feature::Instance()->HasStatus(); }));
        ASSERT_TRUE(RunUntil([this] { return Saw("[player] Album: "); }));
    }
    void TearDown() override {
        Feature::SetServices({});
        StartUpTest::TearDown();
    }
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::string Album(const std::string& body) const { return sim.Post("/__sim/album", body).body; }
    // Opens the album and collects in the cards-found popup once it has turned its cards.
    void OpenAndCollect() {
        Feature::Instance()->OpenMainScene({});
        ASSERT_TRUE(RunUntil([] {
            const auto* scene = CardsFoundScene::Current();
            return scene && scene->IsRevealed();
        }));
        CardsFoundScene::Current()->Collect();
        ASSERT_TRUE(RunUntil([] { return CardsFoundScene::Current() == nullptr; }));
    }
};

TEST_F(SymbolsIntegrationTest, TheStartUpStatusShowsTheFoundCardsAndAPushChangesItsMembers) {
    BootWithStatus();
    EXPECT_TRUE(
        Saw("[player] Album: 3 cards to collect of 10 | quick wins 1x 40% | packs 0 | "
            "extra slots off"));
    EXPECT_TRUE(Feature::Instance()->HasNotification());
    EXPECT_EQ(Feature::Instance()->CollectableCards().size(), 4u);
    Album(R"({"payload": {"event": "quickwin-update", "collectableQuickWins": [],
        "quickWinProgress": 70, "quickWinAmount": 0}})");
    EXPECT_TRUE(RunUntil([this] {
        return Saw(
            "[player] Album: 3 cards to collect of 10 | quick wins 0x 70% | packs 0 | "
            "extra slots off");
    }));
    Album(R"({"payload": {"event": "album-reset"}})");
    EXPECT_TRUE(
        RunUntil([this] { return CountLogs("Symbols 'album-reset' not implemented yet!") > 0; }));

    std::vector<std::string> popups;
    Feature::Services services;
    services.showPopup = [&](const std::string& address,
                             std::optional<foundation::SceneParameter>) {
        popups.push_back(address);
    };
    Feature::SetServices(std::move(services));
    Album(R"({"event": "quickwin-alternative"})");
    EXPECT_TRUE(RunUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups, (std::vector<std::string>{"symbols/scenes/boosterpurchasefailed"}));
}

TEST_F(SymbolsIntegrationTest, TheAlbumOpensTheFoundCardsAndTheirCollectEmptiesIt) {
    BootWithStatus();
    OpenAndCollect();
    EXPECT_TRUE(
        Saw("[player] Cards found: new book-of-vantaro, quick win, better golden-bell, "
            "duplicate wild-joker | 13 slots"));
    EXPECT_EQ(CountRequests("/symbols/user/books/overview"), 1u);
    EXPECT_EQ(CountRequests("/symbols/user/cards/collect"), 1u);
    EXPECT_TRUE(RunUntil(
        [this] { return Saw("[player] Album: 0 cards to collect of 10 | quick wins 1x 40%"); }));
    EXPECT_FALSE(Feature::Instance()->HasNotification());
    EXPECT_EQ(CountLogs("Error: [symbols]"), 0u);
}

TEST_F(SymbolsIntegrationTest, AFailedCollectClosesThePopupAndTheCardsWaitAgain) {
    sim.Scenario("album-collect-fails");
    BootWithStatus();
    OpenAndCollect();
    EXPECT_EQ(CountRequests("/symbols/user/cards/collect"), 1u);
    EXPECT_EQ(Feature::Instance()->CollectableCards().size(), 4u);
    EXPECT_TRUE(Feature::Instance()->HasNotification());
}

}  // namespace
}  // namespace symbolsintegration
