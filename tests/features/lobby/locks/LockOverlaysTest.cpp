// The tile locks on the compiled-in round tile: the level and loyalty lock table (padlock,
// blocked play, the popup each opens), unlocking without a rebuild, the publisher logos (shared
// and missing), and the two locked-game popups (their texts, and closing without parameters).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LockOverlaysFixture.h"
#include "features/lobby/locks/LevelLockOverlay.h"
#include "features/lobby/locks/LoyaltyLockOverlay.h"
#include "features/lobby/locks/PublisherOverlay.h"
#include "features/lobby/locks/SlotLevelLockedScene.h"
#include "features/lobby/locks/SlotLoyaltyLockedScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace lockstest {
namespace {

using features::lobby::LevelLockOverlay;
using features::lobby::LoyaltyLockOverlay;
using features::lobby::PublisherOverlay;
using features::lobby::SlotLevelLockedScene;
using features::lobby::SlotLoyaltyLockedScene;

// A null label and a label whose object has no Text component both give an empty string, so a
// wrongly built overlay fails the text comparison instead of crashing the test.
std::string TextOf(const foundation::SkinableText* label) {
    const auto* text = label ? label->GetObject().GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->GetText() : "";
}

// Runs the whole path once per row: set the player's level and tier, build a new tile, check its
// overlay, tap it, then check either the played list or the popup. The rows sit on both sides of a
// threshold, so they also fix that reaching the exact number unlocks: 9 against 10 is locked, 10
// against 10 is not.
TEST_F(LocksTest, ALockedTileShowsItsLockBlocksPlayAndOpensItsPopup) {
    Catalogue({Game("level10", 10, 0), Game("tier3", 1, 3)});
    struct Case {
        const char* name;
        std::string slug;
        int level;
        int tier;
        const char* popup;  // null: the tap plays
        // Carries the tier in the loyalty row, because both popups take their number under the
        // same name. It is 0 and unread in the rows that play.
        int minLevel;
    };
    // The loyalty rows use level 20, well above that game's unlock level of 1, so the tier alone
    // decides their result.
    const Case cases[] = {
        {"level 9 against 10", "level10", 9, 0, "lobby/scenes/LevelLocked", 10},
        {"level 10 against 10", "level10", 10, 0, nullptr, 0},
        {"tier 2 against 3", "tier3", 20, 2, "lobby/scenes/LoyaltyLocked", 3},
        {"tier 3 against 3", "tier3", 20, 3, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->User().SetLevel(c.level);
        loyalty->SetLevel(c.tier);
        loop.RunFor(0.5);
        // Taps add to this list, so it is emptied for each row; otherwise the row at level 10
        // would be compared with leftovers.
        played.clear();
        auto& tile = Tile(c.slug);
        auto* level = Find<LevelLockOverlay>(tile);
        auto* tier = Find<LoyaltyLockOverlay>(tile);
        // The overlay depends on the game's requirements, not on the player. It is therefore
        // expected in the unlocked rows too, where just its lockContent is inactive and the level
        // text still reads 10.
        if (c.slug == "level10") {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(tier, nullptr) << "no loyalty lock without an unlock group";
            EXPECT_EQ(TextOf(level->levelLock), "10");
            EXPECT_EQ(level->lockContent->ActiveSelf(), c.popup != nullptr);
        } else {
            ASSERT_NE(tier, nullptr);
            EXPECT_EQ(level, nullptr) << "no level lock for unlock level 1";
            EXPECT_EQ(tier->loyaltyIcon->Address(), "profile/loyalty/ico_opal");
            EXPECT_EQ(tier->lockContent->ActiveSelf(), c.popup != nullptr);
        }
        Tap(tile);
        if (!c.popup) {
            // Comparing the whole list also catches a tap that starts the game twice.
            EXPECT_EQ(played, std::vector<std::string>{c.slug});
            EXPECT_EQ(scenes->SceneHandles().size(), 0u);
        } else {
            EXPECT_TRUE(played.empty()) << "a locked game does not start";
            // Looked up by the type that both popups share, so one set of checks serves the level
            // and the loyalty rows.
            auto* popup = Popup<features::lobby::LockedGameScene>(c.popup);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->Game(), tile.Game());
            EXPECT_EQ(popup->MinLevel(), c.minLevel);
            popup->CloseScene();
            // The popup must be gone before the next row, since the unlocked rows expect no scene
            // handles at all.
            ASSERT_TRUE(loop.RunUntil([&] { return !scenes->IsSceneOpen(c.popup); }, 5));
        }
        // The next row builds its own tile, so this one is destroyed and frames run in between.
        Object::Destroy(tile.GetObject());
        loop.RunFrames(2);
    }
}

// The overlay pointers are taken while both tiles are locked and read again after the change. The
// test therefore relies on the overlays updating in place; replacing them would leave these
// pointers stale.
TEST_F(LocksTest, ReachingTheLevelOrTierUnlocksTheShownTile) {
    Catalogue({Game("level10", 10, 0), Game("tier3", 1, 3)});
    // Both values start one below what the games ask for, 9 against 10 and 2 against 3, so a
    // single step lifts each lock.
    data->User().SetLevel(9);
    loyalty->SetLevel(2);
    loop.RunFor(0.5);
    auto& byLevel = Tile("level10");
    auto& byTier = Tile("tier3");
    auto* level = Find<LevelLockOverlay>(byLevel);
    auto* tier = Find<LoyaltyLockOverlay>(byTier);
    // Checked before the next line, which reads through both pointers.
    ASSERT_TRUE(level && tier);
    ASSERT_TRUE(level->ContentLocked() && tier->ContentLocked());

    // Raised alone, with the tier left at 2, to show that the two locks are independent of each
    // other.
    data->User().SetLevel(10);
    loop.RunFor(0.5);
    EXPECT_FALSE(level->ContentLocked());
    EXPECT_FALSE(level->lockContent->ActiveSelf());
    EXPECT_FALSE(level->BlocksDefaultClickBehaviour());
    EXPECT_TRUE(tier->ContentLocked()) << "the level does not lift a loyalty lock";

    loyalty->SetLevel(3);
    loop.RunFrames(2);
    EXPECT_FALSE(tier->ContentLocked());
    Tap(byLevel);
    Tap(byTier);
    // The order in the list follows the order of the taps, so swapping the two taps would break
    // the comparison.
    EXPECT_EQ(played, (std::vector<std::string>{"level10", "tier3"}));
    EXPECT_EQ(scenes->SceneHandles().size(), 0u);
}

TEST_F(LocksTest, PublisherKeysFindTheirLogoOrLogTheMissingOne) {
    features::lobby::LobbySkins::Set({.rectIconSkins = {}, .singleRowSkins = {"default"}});
    // The four publishers cover a plain key, the same key with a mobile suffix, the key in other
    // letter case, and no key. The expected results below make the suffix share the plain logo,
    // while the capital letters find none.
    Catalogue({Game("one", 1, 0, "studio-one"), Game("mobile", 1, 0, "studio-one-mobile"),
               Game("odd", 1, 0, "Studio-One"), Game("none", 1, 0, "")});
    // Level 5 is above the unlock level 1 of all four games, so no level lock can swallow the tap
    // at the end of the loop.
    data->User().SetLevel(5);
    struct Case {
        const char* slug;
        std::string logo;  // empty: none, and the missing line
    };
    const Case cases[] = {
        {"one", "lobby/publisher/studio-one"},
        {"mobile", "lobby/publisher/studio-one"},
        {"odd", ""},
        {"none", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug);
        // Done before the tile is made, so that a missing-logo line found below belongs to this
        // tile and not to an earlier one.
        log.Take();
        auto& tile = Tile(c.slug);
        auto* overlay = Find<PublisherOverlay>(tile);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->publisherLogo->Address(), c.logo);
        const auto game = tile.Game();
        // Built from the tile's own game, so it matches an empty publisher as well: the text then
        // has two spaces between the colon and GAME.
        const std::string missing =
            "Missing GameLogo: " + game->Publisher() + " GAME: " + game->Name();
        bool logged = false;
        for (const auto& line : Texts(platform::engine::LogLevel::Log)) {
            logged = logged || line.find(missing) != std::string::npos;
        }
        // Works in both directions: a missing logo has to be logged, and a found one must not be.
        EXPECT_EQ(logged, c.logo.empty());
        played.clear();
        Tap(tile);
        EXPECT_EQ(played, std::vector<std::string>{c.slug}) << "the logo does not stop a tap";
    }
}

// Opens the popup straight through the scenes manager, without a tile or a tap, so the texts
// depend on the two parameters alone and the player's level plays no part.
TEST_F(LocksTest, TheLevelPopupShowsItsLevelInBothTexts) {
    Catalogue({Game("deep", 25, 0)});
    foundation::SceneParameter parameters("game", data->Games().GetGame("deep"));
    // The value has to be added as an int; the last test passes the same number as text and
    // expects the popup to close.
    parameters.Add("minLevel", 25);
    scenes->ShowPopupScene(std::string(LevelLockOverlay::PopupAddress), parameters);
    auto* popup = Popup<SlotLevelLockedScene>(LevelLockOverlay::PopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->lockLevel), "25");
    EXPECT_EQ(popup->levelNeeded->Text(), "Reach level 25 to play");
    // Both pictures are requested under a path made from the slug, here deep. The order of the two
    // requests is not checked.
    EXPECT_NE(std::find(imageRequests.begin(), imageRequests.end(), "games-live/deep/preview.png"),
              imageRequests.end());
    EXPECT_NE(
        std::find(imageRequests.begin(), imageRequests.end(), "games-live/deep/thumbnail.png"),
        imageRequests.end());
}

TEST_F(LocksTest, TheLoyaltyPopupNamesTheTierAndShowsItsIcon) {
    Catalogue({Game("vip", 1, 4)});
    foundation::SceneParameter parameters("game", data->Games().GetGame("vip"));
    // The tier travels under the name minLevel here too. Tier 4 has to come out as Jade in both
    // the icon address and the sentence, just as tier 3 gives the opal icon in the lock table
    // test.
    parameters.Add("minLevel", 4);
    scenes->ShowPopupScene(std::string(LoyaltyLockOverlay::PopupAddress), parameters);
    auto* popup = Popup<SlotLoyaltyLockedScene>(LoyaltyLockOverlay::PopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->loyaltyIcon->Address(), "profile/loyalty/ico_jade");
    EXPECT_EQ(popup->statusNeeded->Text(), "Reach Jade to play");
}

TEST_F(LocksTest, APopupWithoutItsTwoParametersClosesAtOnce) {
    Catalogue({Game("deep", 25, 0)});
    const auto game = data->Games().GetGame("deep");
    // Has both names present, so this row fails on the type of the value and not on its absence.
    foundation::SceneParameter levelAsText("game", game);
    levelAsText.Add("minLevel", std::string("25"));
    const std::vector<std::pair<const char*, foundation::SceneParameter>> cases = {
        {"nothing", foundation::SceneParameter()},
        {"no level", foundation::SceneParameter("game", game)},
        {"no game", foundation::SceneParameter("minLevel", 25)},
        {"a level that is no int", levelAsText},
    };
    for (const auto& [name, parameters] : cases) {
        SCOPED_TRACE(name);
        // Both popups get the same four parameter sets, as they must reject incomplete ones in the
        // same way.
        for (auto address : {LevelLockOverlay::PopupAddress, LoyaltyLockOverlay::PopupAddress}) {
            scenes->ShowPopupScene(std::string(address), parameters);
            // An empty handle list is the sign that the popup has closed itself; nothing in the
            // test closes it.
            EXPECT_TRUE(loop.RunUntil([&] { return scenes->SceneHandles().empty(); }, 5))
                << address;
        }
    }
}

}  // namespace
}  // namespace lockstest
