// The derby and the spin cup against the backend emulator: both heartbeat entries register
// their teasers after a visible initial answer; one derby with the wager from the first status
// through the race and the win scene to its collect, with the wallet before and after; one spin
// cup that goes on by itself from qualify to the collect of its trophies; and with every
// initial answer failing neither event shows a teaser.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/GameTeaser.h"
#include "features/competitions/derby/OptInView.h"
#include "features/competitions/derby/WinScene.h"
#include "features/competitions/spincup/GameTeaser.h"
#include "features/competitions/spincup/PendingView.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/SkinableImage.h"

namespace derbyintegration {
namespace {

namespace Derby = features::competitions::Derby;
namespace SpinCup = features::competitions::SpinCup;

// Drives the whole app, so the tests wait for conditions instead of counting frames. Start comes
// first, then PlayWith with one of the events, and only then is there a teaser to tap. The two
// setup helpers return void because ASSERT macros can only be used in functions that do.
class DerbySpinCupIntegrationTest : public apptest::StartUpTest {
protected:
    // Gives null while there is no play scene or when it is of another type, so a wait can call it
    // during a scene change.
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }
    // Goes from the play scene to its teaser slot and on to the view active in it. The result is
    // null if one of them is absent or the active view is another event's. Tests use it without a
    // check, so they first wait for a player line that shows the view is up.
    template <class T>
    static T* Teaser() {
        auto* play = Play();
        auto* slot = play ? play->gameTeaser.Get() : nullptr;
        return slot ? dynamic_cast<T*>(slot->ActiveView()) : nullptr;
    }
    // Matches the whole line, so "Spin cup: ranking" is not satisfied by "Spin cup: ranking |
    // place 3 of 8".
    bool Saw(const std::string& line) const {
        return std::count(player.begin(), player.end(), "[player] " + line) > 0;
    }
    void Start() {
        for (const char* server : {"derby", "spin-cup"}) {
            // The short timings are posted before Boot, so the emulator has them by the time the
            // app joins a competition. The server's name is spliced between raw strings, giving
            // {"server": "derby", "matchMs": 100 and so on.
            const auto timing = sim.Post("/__sim/competition/config",
                                         std::string(R"({"server": ")") + server +
                                             R"(", "matchMs": 100, "prepareMs": 1500, )"
                                             R"("tickMs": 200, "runTicks": 3})");
            ASSERT_EQ(timing.status, 200) << timing.body;
        }
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Being started is not enough: the teasers register only after each event's initial
        // answer. The instances are tested before they are dereferenced, so the condition can be
        // polled while they are still null.
        ASSERT_TRUE(RunUntil([] {
            auto* teasers = core::feature::TeaserManager::Running();
            return teasers && Derby::Event::Instance() && SpinCup::Event::Instance() &&
                   teasers->IsRegistered(*Derby::Event::Instance()) &&
                   teasers->IsRegistered(*SpinCup::Event::Instance());
        })) << ::testing::PrintToString(RequestPaths());
    }
    void PlayWith(core::feature::BaseTeaserable& event) {
        auto game = App()->Data()->Games().GetGame("lucky-sevens");
        ASSERT_TRUE(game);
        App()->Scenes()->GoToPlayScene(game, 500);
        // The slot belongs to the play scene, so the teaser is shown only once that scene exists
        // and is active.
        ASSERT_TRUE(RunUntil([] { return Play() && Play()->IsActive(); }));
        Play()->ShowGameTeaser(event);
    }
};

TEST_F(DerbySpinCupIntegrationTest, ADerbyWithTheWagerFromTheEntryToTheCollect) {
    Start();
    EXPECT_EQ(SpinCup::Event::Instance()->Theme(), "spincup");
    PlayWith(*Derby::Event::Instance());
    ASSERT_TRUE(RunUntil([this] { return Saw("Derby: opt-in 25 000"); }))
        << ::testing::PrintToString(player);
    // The wallet is read before the bet because the later checks are relative to it: with 100000
    // chips it must fall to 75000 and, after the collect, stand at exactly 100000 again.
    const auto chips = App()->Data()->User().WalletChips();
    ASSERT_GE(chips, 25000);

    Teaser<Derby::GameTeaser>()->optInView->OnTapWager();
    ASSERT_TRUE(RunUntil([chips] { return App()->Data()->User().WalletChips() == chips - 25000; }))
        << "the wager left the wallet";
    ASSERT_TRUE(RunUntil([this] { return Saw("Derby: win scene"); }, 20))
        << ::testing::PrintToString(player);
    // The steps are looked up after the win scene has come. The player's lines stay in the list,
    // so even a view that was up only briefly is found.
    for (const char* line : {"Derby: paid", "Derby: matching", "Derby: countdown", "Derby: race",
                             "Derby: finish place 2"}) {
        EXPECT_TRUE(Saw(line)) << line << ::testing::PrintToString(player);
    }

    const std::string address(Derby::Event::FinishLineAddress);
    ASSERT_TRUE(RunUntil([&] { return ShownPopup(address) != nullptr; }));
    auto* scene = dynamic_cast<Derby::WinScene*>(ShownPopup(address)->Controller());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->placeIcon->Address(), "derby/game/win/winlayer/place_2");
    const auto* shop = features::progression::TrophyShop::Feature::Instance();
    ASSERT_TRUE(shop);
    // Read before the tap, since the collect is what adds the 1200 trophies.
    const auto trophies = shop->Wallet();
    scene->OnTapCollect();
    ASSERT_TRUE(RunUntil([chips] { return App()->Data()->User().WalletChips() == chips; }))
        << "the second place pays the wager back";
    ASSERT_TRUE(RunUntil([shop, trophies] { return shop->Wallet() == trophies + 1200; }));
    // The line from the entry is still in the list, so a count of two means the teaser has come
    // back to the opt-in view after the collect.
    ASSERT_TRUE(RunUntil([this] {
        return std::count(player.begin(), player.end(), "[player] Derby: opt-in 25 000") == 2;
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(std::any_of(player.begin(), player.end(), [](const std::string& line) {
        // The drawn places trail the server's in a race this short.
        return line.find(" of 4 | 25 000 chips") != std::string::npos;
    })) << ::testing::PrintToString(player);
    // Stands last so that it covers the output of the whole run.
    ExpectNoSecretInOutput();
}

// The test taps nothing before the collect, so each step up to the pending place has to follow
// from the server's messages alone.
TEST_F(DerbySpinCupIntegrationTest, ASpinCupGoesOnByItselfToTheCollectOfItsTrophies) {
    Start();
    PlayWith(*SpinCup::Event::Instance());
    ASSERT_TRUE(RunUntil([this] { return Saw("Spin cup: pending place 3 | 200 trophies"); }, 20))
        << ::testing::PrintToString(player);
    for (const char* line : {"Spin cup: qualify", "Spin cup: matching", "Spin cup: ranking",
                             "Spin cup: ranking | place 3 of 8"}) {
        EXPECT_TRUE(Saw(line)) << line << ::testing::PrintToString(player);
    }
    const auto* shop = features::progression::TrophyShop::Feature::Instance();
    ASSERT_TRUE(shop);
    // The cup's reward is measured as a difference, so the balance the shop starts with does not
    // matter.
    const auto trophies = shop->Wallet();
    Teaser<SpinCup::GameTeaser>()->pendingView->OnTapCollect();
    ASSERT_TRUE(RunUntil([shop, trophies] { return shop->Wallet() == trophies + 200; }));
    ASSERT_TRUE(RunUntil([this] {
        return std::count(player.begin(), player.end(), "[player] Spin cup: qualify") == 2;
    })) << ::testing::PrintToString(player);
}

TEST_F(DerbySpinCupIntegrationTest, AFailingInitialAnswerLeavesBothEventsWithoutTeasers) {
    // Set before Boot, so that even the first initial request gets the failing answer.
    sim.Scenario("competition-initial-fails");
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    // If the derby and the spin cup each ask once, that makes two requests, so a third means that
    // a failed one was repeated.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/competitions2/initial") >= 3; }));
    // Leaves time for a late registration to show up; without it the checks for none could pass
    // too early.
    loop.RunFor(1);
    auto* teasers = core::feature::TeaserManager::Running();
    ASSERT_TRUE(teasers);
    ASSERT_TRUE(Derby::Event::Instance() && SpinCup::Event::Instance());
    // The service exists, so the event itself was set up and the absent teaser is down to the
    // failed answer.
    EXPECT_TRUE(Derby::Event::Instance()->Service() != nullptr);
    EXPECT_FALSE(teasers->IsRegistered(*Derby::Event::Instance()));
    EXPECT_FALSE(teasers->IsRegistered(*SpinCup::Event::Instance()));
}

}  // namespace
}  // namespace derbyintegration
