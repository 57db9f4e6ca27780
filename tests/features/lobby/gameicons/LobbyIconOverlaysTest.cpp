// The overlays and artwork of the lobby's round and rectangular tiles: the rudevav overlay by
// type (only for exactly one rudevav), then what the features registered as at start-up: the
// category overlays, the extra-bet cluster, the level and loyalty locks, the publisher logo of
// single-row editions, and their order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/data/ContentControlManager.h"
#include "core/data/Game.h"
#include "features/lobby/extrabets/ExtraBetsContent.h"
#include "features/lobby/gameicons/GameIconContent.h"
#include "features/lobby/gameicons/RectGameIcon.h"
#include "features/lobby/gameicons/RoundGameIcon.h"
#include "features/lobby/goldenslot/GoldenSlotContent.h"
#include "features/lobby/locks/LocksContent.h"
#include "features/lobby/megaflashwin/MegaFlashWinContent.h"
#include "features/lobby/shared/GameListFixture.h"
#include "features/progression/specialspins/SpecialSpinsContent.h"
#include "platform/content/BuiltInContent.h"

namespace gamelisttest {
namespace {

using features::lobby::LobbySkins;
using Strings = std::vector<std::string>;

// The using-declarations sit in a public section, so both members become callable from the tests.
// They must be at least protected in Tile, because a derived class can't re-export a private
// member. No behaviour is overridden, so what the tests see is the tile's own result.
template <class Tile>
class Exposed : public Tile {
public:
    using Tile::GetOverlaysTemplateAddresses;
    using Tile::IconUrl;
};

// The features that put overlays on the tiles, registered as the start-up does.
class LobbyIconOverlaysTest : public GameListTest {
protected:
    // The base set-up runs first, then each feature registers for the "default" skin, the same
    // name the single-row cases use later. The order of these calls is not the order on the tile:
    // the locks register before the mega flash win, yet the test expects the flash overlay ahead
    // of both locks.
    void SetUp() override {
        GameListTest::SetUp();
        features::lobby::GoldenSlot::RegisterGoldenSlotContent({"default"});
        features::progression::SpecialSpins::RegisterSpecialSpinsContent({"default"});
        features::lobby::RegisterLocksContent({"default"});
        features::lobby::MegaFlashWin::RegisterMegaFlashWinContent({"default"});
        features::lobby::ExtraBets::RegisterExtraBetsContent({"default"});
        features::lobby::GameIcons::RegisterGameIconContent({"default"});
    }

    // A template of this address is compiled in (addresses are listed in lower case).
    static bool Listed(const std::string& address) {
        // The constants below contain capitals, so the address goes through RegistryAddress before
        // the exact comparison with primaryKey. Comparing the raw text would miss an address such
        // as "rudevav/prefabs/RudevavOverlay".
        const std::string key = content::RegistryAddress(address);
        const auto locations = platform::content::BuiltInContent::Locations();
        return std::any_of(locations.begin(), locations.end(),
                           [&](const auto& location) { return location->primaryKey == key; });
    }
};

// These are compared with the tiles' answers letter for letter, so their capitals matter there,
// while Listed normalises them first.
const std::string Rudevav = "rudevav/prefabs/RudevavOverlay";
const std::string Flash = "megaflashwin/prefabs/GameIconOverlay";
const std::string ExtraBet = "extrabets/prefabs/lobby/GameIconOverlay";
const std::string LevelLock = "lobby/prefabs/Level Lock Overlay";
const std::string LoyaltyLock = "loyalty/game-icon-overlays/Loyalty Lock Overlay";
const std::string Publisher = "lobby/prefabs/publisheroverlay";

// Each case contributes one game to a single shared catalogue, and both tiles are then asked about
// every game in turn. The game is passed as an argument and Setup is never called, so the answers
// depend on the game, the clusters and the current skins.
TEST_F(LobbyIconOverlaysTest, RoundAndRectTilesAskForTheirOverlaysInOrder) {
    struct Case {
        const char* name;
        std::string entry;
        bool singleRow;
        Strings round;
        Strings rect;
    };
    // The position in this table is also the game's position in the catalogue. The "mega" and
    // "high roller" entries pass text that closes a quote, adds a style field and leaves its last
    // value open, so they rely on the Game helper putting quotes around that argument. "eb" and
    // "other" carry the same category and differ only in cluster membership.
    const Case cases[] = {
        {"no rudevav, nothing else", Game("plain"), false, {}, {}},
        {"one rudevav", Game("one", 1), false, {Rudevav}, {Rudevav}},
        {"joker",
         Game("joker", 1, "", "joker"),
         false,
         {"rudevav-joker/prefabs/JokerRudevavOverlay"},
         {"rudevav-joker/prefabs/JokerRudevavOverlay"}},
        {"club",
         Game("club", 1, "", "club-rudevav"),
         false,
         {"clubs/prefabs/ClubRudevavOverlay"},
         {"clubs/prefabs/ClubRudevavOverlay"}},
        {"mega",
         Game("mega", 1, "", R"(internal", "style": "mega-rudevav)"),
         false,
         {"megarudevav/images/MegaRudevavOverlay"},
         {"megarudevav/images/MegaRudevavOverlay"}},
        {"jumbo",
         Game("jumbo", 1, "", "jumbo"),
         false,
         {"jumborudevav/prefabs/JumboRudevavOverlay"},
         {"jumborudevav/prefabs/JumboRudevavOverlay"}},
        {"high roller",
         Game("high", 1, "", R"(internal", "style": "highroller)"),
         false,
         {Rudevav},
         {Rudevav}},
        {"two rudevavs: none", Game("two", 2), false, {}, {}},
        {"flash", Game("flash", 0, R"("categories": ["flash"])"), false, {Flash}, {Flash}},
        {"extra-bet in its cluster",
         Game("eb", 0, R"("categories": ["extra-bet"])"),
         false,
         {ExtraBet},
         {}},
        {"extra-bet outside the cluster",
         Game("other", 0, R"("categories": ["extra-bet"])"),
         false,
         {},
         {}},
        {"level 1 locks nothing", Game("low", 0, R"("unlockLevel": 1)"), false, {}, {}},
        {"level 2", Game("lvl", 0, R"("unlockLevel": 2)"), false, {LevelLock}, {LevelLock}},
        {"loyalty tier",
         Game("tier", 0, R"("unlockGroup": 1)"),
         false,
         {LoyaltyLock},
         {LoyaltyLock}},
        {"single-row edition", Game("solo"), true, {Publisher}, {Publisher}},
        {"everything at once",
         Game("all", 1,
              R"("categories": ["flash", "extra-bet"], "unlockLevel": 5, "unlockGroup": 2)"),
         true,
         {Rudevav, Flash, ExtraBet, LevelLock, LoyaltyLock, Publisher},
         {Rudevav, Flash, LevelLock, LoyaltyLock, Publisher}},
    };
    std::vector<std::string> entries;
    for (const auto& c : cases) {
        entries.push_back(c.entry);
    }
    Catalogue(entries);
    // Only "eb" and "all" are in the cluster. "other" has the extra-bet category but isn't listed,
    // which is why its case expects no overlay.
    data->ContentControl().SetClusters(core::network::LobbyClusters{{"extra-bet", {"eb", "all"}}});
    auto& round =
        Object::Create("Round").AddComponent<Exposed<features::lobby::GameIcons::RoundGameIcon>>();
    auto& rect =
        Object::Create("Rect").AddComponent<Exposed<features::lobby::GameIcons::RectGameIcon>>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skins are shared static state, so every case sets them afresh before asking the
        // tiles. Otherwise the publisher overlay of a single-row case would carry over into the
        // next one.
        LobbySkins::Set(
            {.rectIconSkins = {}, .singleRowSkins = c.singleRow ? Strings{"default"} : Strings{}});
        // The index comes from the distance between c and the start of the array: "one rudevav" is
        // the second case, so it gets index 1. This needs c to be a reference into cases, since a
        // copy would give a meaningless distance, and a catalogue that keeps the entry order.
        const auto game = data->Games().Games()[static_cast<std::size_t>(&c - cases)];
        EXPECT_EQ(round.GetOverlaysTemplateAddresses(*game), c.round);
        // The extra-bet overlay is the only difference between the two shapes: with everything at
        // once the round tile expects six addresses and the rectangular one five.
        EXPECT_EQ(rect.GetOverlaysTemplateAddresses(*game), c.rect);
        // Each one the tiles ask for exists, or the lobby logs a missing address per tile.
        for (const auto& address : c.round) {
            // Checking the round list covers both shapes, because no rectangular list holds an
            // address that its round list lacks.
            EXPECT_TRUE(Listed(address)) << address;
        }
    }
}

// This runs on the plain GameListTest, without the overlay registrations, since the artwork comes
// from the game itself.
TEST_F(GameListTest, RoundAndRectTilesShowTheirOwnArtwork) {
    Catalogue({Game("book")});
    auto& round =
        Object::Create("Round").AddComponent<Exposed<features::lobby::GameIcons::RoundGameIcon>>();
    auto& rect =
        Object::Create("Rect").AddComponent<Exposed<features::lobby::GameIcons::RectGameIcon>>();
    // Asked before Setup, while the tile has no game to read a thumbnail from.
    EXPECT_EQ(round.IconUrl(), "") << "no game";
    const auto game = data->Games().GetGame("book");
    round.Setup(game, false);
    rect.Setup(game, false);
    EXPECT_EQ(round.IconUrl(), game->RoundThumbnailUrl());
    EXPECT_EQ(rect.IconUrl(), game->RectThumbnailUrl());
    // Without this, two identical thumbnails would let the checks above pass even if the tiles had
    // swapped their artwork.
    EXPECT_NE(round.IconUrl(), rect.IconUrl());
}

}  // namespace
}  // namespace gamelisttest
