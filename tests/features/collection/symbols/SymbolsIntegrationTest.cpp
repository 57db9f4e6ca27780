// The card album against the backend emulator: the start-up status with its line and badge,
// the push control (a changed member, the unknown event, the quick-win alternative), the
// album overlay opening the cards-found popup whose collect empties the album,
// "album-collect-fails": the popup closes all the same and the cards wait again; the album's
// lists, a book with its race and a chapter reloaded and marked seen; a won booster pack opened
// and collected; "album-overview-fails" and "album-booster-open-fails".

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneLoader.h"
#include "features/collection/symbols/BookView.h"
#include "features/collection/symbols/BoosterOpenFoundScene.h"
#include "features/collection/symbols/CardsFoundScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsScene.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace symbolsintegration {
namespace {

namespace Symbols = features::collection::Symbols;
using Symbols::CardsFoundScene;
using Symbols::Feature;

class SymbolsIntegrationTest : public apptest::StartUpTest {
protected:
    // Waits in three stages: the start-up is done, the album has its status, and its line has been
    // printed. Tests can therefore check the first album line straight away, without a wait of
    // their own.
    void BootWithStatus() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(
            RunUntil([] { return Feature::Instance() && Feature::Instance()->HasStatus(); }));
        ASSERT_TRUE(RunUntil([this] { return Saw("[player] Album: "); }));
    }
    void TearDown() override {
        // Clears the static services before the base class takes the client down, so a callback
        // installed by one test does not reach the next.
        Feature::SetServices({});
        StartUpTest::TearDown();
    }
    // Searches every line printed so far for a part of it. An old line still matches, so text that
    // is to prove a change must differ from what was shown before.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Makes the emulator change the album or push an event, and returns its answer. The effect
    // reaches the client later, which is why the calls are followed by RunUntil.
    std::string Album(const std::string& body) const { return sim.Post("/__sim/album", body).body; }
    // Drags across the sealed pack's top right corner, from above it to its right.
    static void SwipeTheCornerOff() {
        auto* opening = Symbols::BoosterOpenFoundScene::Current();
        // The popup must already be open with its pack in place; the corners below are read from
        // that object.
        ASSERT_TRUE(opening && opening->boosterPackUnboxing);
        auto* loader =
            core::l10n::CoreExtensionMethods::GetSceneLoader(opening->GetObject().GetScene());
        ASSERT_TRUE(loader && loader->camera);
        const auto corners =
            platform::ui::EnsureRect(*opening->boosterPackUnboxing).GetWorldCorners();
        // In the picture's own share: (0, 0) its lower left, (1, 1) its upper right.
        const auto at = [&](double u, double v) {
            // Shares outside 0 to 1 extrapolate past the picture, which is how the drag starts and
            // ends off the pack. From (0.55, 1.2) to (1.3, 0.6) it crosses the top edge at u = 0.8
            // and the right edge at v = 0.84, so a small corner comes off.
            const auto& ll = corners[0];
            const auto& ur = corners[2];
            const auto screen = loader->camera->WorldToScreenPoint(
                {ll.x + (ur.x - ll.x) * u, ll.y + (ur.y - ll.y) * v, ll.z});
            return platform::engine::Vector2{screen.x, screen.y};
        };
        // The client has its event system only with a window or a scripted player.
        auto& holder = platform::engine::Object::Create("EventSystem");
        auto& events = holder.AddComponent<platform::ui::EventSystem>();
        // The drag has to go to the event system the scene listens to, so the new one must have
        // become the current one. It is destroyed after the swipe and leaves the client as it was.
        ASSERT_EQ(platform::ui::EventSystem::Current(), &events);
        EXPECT_TRUE(events.Drag(at(0.55, 1.2), at(1.3, 0.6), 20));
        platform::engine::Object::Destroy(holder);
    }
    // Opens the album and collects in the cards-found popup once it has turned its cards.
    void OpenAndCollect() {
        // The overlay brings up the cards-found popup by itself when cards are waiting. Collect is
        // pressed only after the reveal, and the helper returns once the popup is gone, so callers
        // find the album free.
        Feature::Instance()->OpenMainScene({});
        ASSERT_TRUE(RunUntil([] {
            const auto* scene = CardsFoundScene::Current();
            return scene && scene->IsRevealed();
        }));
        CardsFoundScene::Current()->Collect();
        ASSERT_TRUE(RunUntil([] { return CardsFoundScene::Current() == nullptr; }));
    }
};

// The status line counts 3 cards while the list holds 4, because the quick win has a placeholder
// card of its own among them.
TEST_F(SymbolsIntegrationTest, TheStartUpStatusShowsTheFoundCardsAndAPushChangesItsMembers) {
    BootWithStatus();
    EXPECT_TRUE(
        Saw("[player] Album: 3 cards to collect of 10 | quick wins 1x 40% | packs 0 | "
            "extra slots off"));
    EXPECT_TRUE(Feature::Instance()->HasNotification());
    EXPECT_EQ(Feature::Instance()->CollectableCards().size(), 4u);
    // Only the quick-win members are sent. The line must go from 1x 40% to 0x 70% while the 3
    // cards and 0 packs stay, which shows that a push is merged and does not replace the whole
    // status.
    Album(R"({"payload": {"event": "quickwin-update", "collectableQuickWins": [],
        "quickWinProgress": 70, "quickWinAmount": 0}})");
    EXPECT_TRUE(RunUntil([this] {
        return Saw(
            "[player] Album: 3 cards to collect of 10 | quick wins 0x 70% | packs 0 | "
            "extra slots off");
    }));
    // An event the album does not know must leave a log entry and nothing more.
    Album(R"({"payload": {"event": "album-reset"}})");
    EXPECT_TRUE(
        RunUntil([this] { return CountLogs("Symbols 'album-reset' not implemented yet!") > 0; }));

    std::vector<std::string> popups;
    // Installed only for this last step. The callback captures the local list by reference, so it
    // is valid only as long as this test runs.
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

// The printed line also checks the order against real start-up data: new, quick win, better,
// duplicate.
TEST_F(SymbolsIntegrationTest, TheAlbumOpensTheFoundCardsAndTheirCollectEmptiesIt) {
    BootWithStatus();
    OpenAndCollect();
    EXPECT_TRUE(
        Saw("[player] Cards found: new book-of-vantaro, quick win, better golden-bell, "
            "duplicate wild-joker | 13 slots"));
    // One overview for the whole sequence: collecting the cards does not load the books a second
    // time.
    EXPECT_EQ(CountRequests("/symbols/user/books/overview"), 1u);
    EXPECT_EQ(CountRequests("/symbols/user/cards/collect"), 1u);
    // The collect clears the cards but keeps the quick win at 1x 40%. The badge still goes out.
    EXPECT_TRUE(RunUntil(
        [this] { return Saw("[player] Album: 0 cards to collect of 10 | quick wins 1x 40%"); }));
    EXPECT_FALSE(Feature::Instance()->HasNotification());
    EXPECT_EQ(CountLogs("Error: [symbols]"), 0u);
}

// The scenario is chosen before the boot. OpenAndCollect succeeds because the popup closes on
// failure too; afterwards all 4 entries and the badge are back, so the player can try again.
TEST_F(SymbolsIntegrationTest, AFailedCollectClosesThePopupAndTheCardsWaitAgain) {
    sim.Scenario("album-collect-fails");
    BootWithStatus();
    OpenAndCollect();
    EXPECT_EQ(CountRequests("/symbols/user/cards/collect"), 1u);
    EXPECT_EQ(Feature::Instance()->CollectableCards().size(), 4u);
    EXPECT_TRUE(Feature::Instance()->HasNotification());
}

TEST_F(SymbolsIntegrationTest, ABookShowsItsRaceAndAChapterIsReloadedAndMarkedSeen) {
    BootWithStatus();
    OpenAndCollect();
    // The popup may close before the overview has arrived, so the list of books is read only after
    // its line was printed.
    EXPECT_TRUE(RunUntil([this] {
        return Saw("[player] Album books: upcoming Golden Future | active Vantaro Treasures");
    }));
    auto* album = Symbols::SymbolsScene::Current();
    ASSERT_NE(album, nullptr);
    // The books of the overview the opening loaded (the cards' collect reloads no book).
    const auto& books = album->Books();
    const auto found = std::find_if(books.begin(), books.end(),
                                    [](const auto& book) { return book.Slug == "album-active"; });
    ASSERT_NE(found, books.end());
    // A copy, so the steps below do not depend on the album's own list staying unchanged while a
    // book is open.
    const auto active = *found;
    album->OpenLobbyBook(active);
    EXPECT_TRUE(RunUntil([this] {
        return Saw(
            "[player] Album book: Vantaro Treasures 2/22 | green 0/6, orange 1/9, "
            "violet 1/7 | race gold: 5 ranked, you -");
    }));
    // Chapters may be absent as well as empty, and front() needs both ruled out.
    ASSERT_TRUE(active.Chapters && !active.Chapters->empty());
    album->bookView->OpenChapterView(active.Chapters->front());
    // Opening a chapter sends one request that marks its cards as seen and one that reloads the
    // book.
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/symbols/user/cards/view") == 1; }));
    EXPECT_EQ(CountRequests("/symbols/user/book/detail"), 1u);
    EXPECT_EQ(CountLogs("Error: [symbols]"), 0u);
}

TEST_F(SymbolsIntegrationTest, AWonPackIsOpenedDealtAndCollected) {
    BootWithStatus();
    OpenAndCollect();
    Album(R"({"event": "booster-pack-update"})");
    // An opening popup alone is not enough: its cards are there only after the open request was
    // answered, and the swipe needs a pack that is ready.
    EXPECT_TRUE(RunUntil([] {
        const auto* opening = Symbols::BoosterOpenFoundScene::Current();
        return opening && !opening->Cards().empty();
    }));
    EXPECT_EQ(CountRequests("/symbols/user/booster-pack/open"), 1u);
    SwipeTheCornerOff();
    // This one line covers the whole chain from the swipe through the sensors to the deal. Waiting
    // for it keeps Collect from being pressed before the 5 cards lie there.
    EXPECT_TRUE(
        RunUntil([this] { return Saw("[player] Booster: 1 cut | opened | 5 cards (fan)"); }));
    Symbols::BoosterOpenFoundScene::Current()->Collect();
    EXPECT_TRUE(RunUntil([] { return Symbols::BoosterOpenFoundScene::Current() == nullptr; }));
    EXPECT_EQ(CountRequests("/symbols/user/booster-pack/collect"), 1u);
    // Waited for separately, since the popup may close before the album has dropped the pack from
    // its status.
    EXPECT_TRUE(RunUntil([] { return !Feature::Instance()->BoosterPackCurrent(); }));
}

// Without the overview there is nothing to show, so the album has to log the failure once and
// close itself.
TEST_F(SymbolsIntegrationTest, AFailedOverviewClosesTheAlbum) {
    sim.Scenario("album-overview-fails");
    BootWithStatus();
    Feature::Instance()->OpenMainScene({});
    EXPECT_TRUE(RunUntil([this] { return CountLogs("BookOverviewRequest failed.") == 1; }));
    EXPECT_TRUE(RunUntil([] { return Symbols::SymbolsScene::Current() == nullptr; }));
}

TEST_F(SymbolsIntegrationTest, AFailedOpenClosesThePackPopupAndThePackWaits) {
    sim.Scenario("album-booster-open-fails");
    BootWithStatus();
    OpenAndCollect();
    // Every update of the album asks again; each try fails and closes.
    EXPECT_TRUE(RunUntil([this] { return CountLogs("Booster pack 1 could not be opened.") >= 1; }));
    EXPECT_TRUE(RunUntil([] { return Symbols::BoosterOpenFoundScene::Current() == nullptr; }));
    // Guards the access below. The pack must still be in the status and still be Open, so that a
    // later try can open it.
    ASSERT_TRUE(Feature::Instance()->BoosterPackCurrent());
    EXPECT_EQ(Feature::Instance()->BoosterPackCurrent()->Status,
              Symbols::BoosterPackData::BoosterStatus::Open);
}

}  // namespace
}  // namespace symbolsintegration
