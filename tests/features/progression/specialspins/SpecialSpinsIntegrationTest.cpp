// The special spins against the backend emulator: the start-up's "freespins/get", two booked
// grants for one new game that count 8 with one cluster reload, the tile badge of a game with
// free and special spins, and the reload push that asks for the spins again.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"
#include "features/progression/specialspins/SpecialSpinsGameIconOverlay.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

namespace specialspinsintegration {
namespace {

namespace SpecialSpins = features::progression::SpecialSpins;
using features::lobby::GameIcons::GameIcon;

// Runs the whole app against the backend emulator in sim and checks that spins booked on the
// server reach the player's lines, the request log and a game tile. Tests call StartInLobby first,
// since Overlay needs an activated lobby scene and request baselines must come after the start-up.
// Book then changes the server side, Saw tells when the client has shown the new count, and after
// that Overlay builds a tile whose badge can be compared.
class SpecialSpinsIntegrationTest : public apptest::StartUpTest {
protected:
    void StartInLobby() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }));
        // Waiting for the spins line as well keeps a test from booking grants or taking request
        // counts before the start-up's own spins are shown.
        ASSERT_TRUE(RunUntil([this] { return Saw("Special spins: "); }));
    }
    static platform::engine::Scene* Lobby() {
        auto* handle = App()->Scenes()->FindSceneHandle(
            std::string(core::scenes::ScenesManager::LobbySceneAddress));
        // A handle may exist before its scene is activated, and that still counts as no lobby, so
        // callers can poll this until it is non-null.
        return handle && handle->IsActivated() ? handle->Scene() : nullptr;
    }
    // Matches part of a line, so a test can look for one entry such as "spin-city 8x free"
    // whatever else the line lists.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Book(const std::string& slug, const std::string& variant, int amount) {
        // The slug and variant go into the JSON unescaped, so they must not contain quotes or
        // backslashes; the amount is written as a bare number.
        const auto answer = sim.Post("/__sim/freespins",
                                     R"({"gameSlug": ")" + slug + R"(", "variant": ")" + variant +
                                         R"(", "amount": )" + std::to_string(amount) + "}");
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    // The spins overlay of a new round tile of the game, once the tile has loaded.
    SpecialSpins::SpecialSpinsGameIconOverlay* Overlay(const std::string& slug) {
        // Each call makes a new tile in the lobby scene, so Lobby() must not be null here. The
        // result is null if the tile cannot be made, if its content does not load, or if none of
        // its overlays is of the spins type.
        auto* object = platform::engine::Instantiate(features::lobby::RoundGameIconAddress,
                                                     &Lobby()->CreateObject("TestTiles"));
        auto* tile = object ? object->GetComponent<GameIcon>() : nullptr;
        if (!tile) {
            return nullptr;
        }
        tile->Setup(App()->Data()->Games().GetGame(slug), true);
        if (!RunUntil([tile] { return tile->IsContentLoaded(); })) {
            return nullptr;
        }
        for (const auto& overlay : tile->Overlays()) {
            if (auto* spins =
                    dynamic_cast<SpecialSpins::SpecialSpinsGameIconOverlay*>(overlay.Get())) {
                return spins;
            }
        }
        return nullptr;
    }
};

TEST_F(SpecialSpinsIntegrationTest, TwoGrantsForANewGameCountEightWithOneClusterReload) {
    StartInLobby();
    EXPECT_TRUE(Saw("Special spins: free-falls 5x free | book-of-vantaro 3x special"))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/freespins/get"), 1u);
    // The start-up may already have loaded clusters, so the reload is measured against this count
    // and not against zero.
    const auto clusters = CountRequests("/games/lobbyClusters");
    Book("spin-city", "spins", 5);
    // Seeing 5x before the second booking makes the two grants arrive separately, so the later 8x
    // can only come from adding 3 to the open 5.
    ASSERT_TRUE(RunUntil([this] { return Saw("spin-city 5x free"); }))
        << ::testing::PrintToString(player);
    Book("spin-city", "spins", 3);
    ASSERT_TRUE(RunUntil([this] { return Saw("spin-city 8x free"); }))
        << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/games/lobbyClusters") > clusters; }));
    // The wait above ends at the first additional request; the exact comparison then also catches
    // a second reload made by that time.
    EXPECT_EQ(CountRequests("/games/lobbyClusters"), clusters + 1)
        << ::testing::PrintToString(RequestPaths());
    auto* overlay = Overlay("spin-city");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->BadgeAddress(), "rewards/freespins");
    EXPECT_EQ(overlay->CountText(), "8x");
}

TEST_F(SpecialSpinsIntegrationTest, SpecialSpinsWinTheBadgeAndTheReloadPushAsksAgain) {
    StartInLobby();
    Book("lucky-sevens", "spins", 2);
    Book("lucky-sevens", "special-spins", 4);
    ASSERT_TRUE(RunUntil([this] { return Saw("lucky-sevens 4x special"); }))
        << ::testing::PrintToString(player);
    auto* overlay = Overlay("lucky-sevens");
    ASSERT_NE(overlay, nullptr);
    // With 2 free and 4 special spins open, the badge takes the special picture and the count 4,
    // neither the 2 nor the sum 6.
    EXPECT_EQ(overlay->BadgeAddress(), "rewards/special-spins");
    EXPECT_EQ(overlay->CountText(), "4x");
    EXPECT_EQ(Overlay("joker-wild"), nullptr) << "a game without spins has no overlay";
    ASSERT_EQ(sim.Post("/__sim/freespins", R"({"reload": true})").status, 200);
    // One request came from the start-up, so the push has to bring the total to two.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/freespins/get") == 2; }))
        << ::testing::PrintToString(RequestPaths());
}

}  // namespace
}  // namespace specialspinsintegration
