// The registrations the build lists: the features' children of the root object in their
// start order, and what every registration brings along.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FeatureRegistrations.h"
#include "foundation/LogChannels.h"

namespace apptest {
namespace {

// Compares the whole list position by position, so adding, removing or moving a component requires
// the matching change in the table.
TEST(FeatureRegistrations, ComponentsComeInTheDocumentedStartOrder) {
    struct Entry {
        std::string object;
        std::string feature;
        int startOrder;
    };
    // Rows stand in rising start order without duplicates, so the expected sequence is
    // unambiguous. The numbers leave gaps, which lets a component be slotted in between, as 223 is
    // between 220 and 225. The object and feature names are separate values and may be unrelated,
    // as with "RichSpoils" and "brastow".
    const std::vector<Entry> expected = {
        {"Loyalty", "loyalty", 100},
        {"SpecialSpins", "special-spins", 110},
        {"TrophyShop", "trophy-shop", 120},
        {"BoosterInventoryV2", "booster-inventory", 130},
        {"LevelRoadmap", "road-to-vegas", 140},
        {"Favorites", "favorites", 200},
        {"GoldenSlot", "goldenslot", 210},
        {"Highroller", "highroller", 220},
        {"HighrollerDuel", "highrollerduel", 223},
        {"SlotRace", "slot-race", 225},
        {"DiamondBash", "diamond-bash", 227},
        {"RemoteTeaser", "remote-teaser", 230},
        {"Derby", "derby", 233},
        {"SpinCup", "spin-cup", 235},
        {"JokerRudevav", "joker-rudevav", 240},
        {"JumboRudevav", "jumbo-rudevav", 250},
        {"FeatureBar", "featurebar", 260},
        {"MegaFlashWin", "mega-flash-win", 270},
        {"RudevavWheel", "rudevav-wheel", 280},
        {"MegaRudevav", "mega-rudevav", 290},
        {"ExtraBets", "extra-bets", 300},
        {"DropSlot", "drop-slot", 310},
        {"SpinBot", "spinbot", 320},
        {"FishNChips", "fish-n-chips", 330},
        {"RichSpoils", "brastow", 340},
        {"TreasureQuest", "board-game", 350},
        {"RamsesBug", "the-wall", 360},
        {"DinoDigger", "dino-digger", 370},
        {"BlitzBingo", "bingo2", 380},
        {"PenthouseParty", "penthouse-party", 390},
        {"ShopV2", "shopv2", 400},
        {"DailyLoginBonusV2", "daily-login-bonus-v2", 410},
        {"DailyBonusCalendar", "daily-bonus-calendar2", 415},
        {"PlusCalendar", "plus-calendar", 417},
        {"CommunityEvent", "community-event", 418},
        {"DailyLoginBonus", "daily-login-bonus", 420},
        {"UserActions", "user-actions", 421},
        {"WelcomeLayer", "welcome-layer", 422},
        {"XMasGift", "xmas-gift", 423},
        {"XmasLottery", "raffle-item", 424},
        {"Worldcup", "world-cup", 425},
        {"NativeOffers", "nativeoffers", 430},
        {"Bailout", "bailout", 440},
        {"MagicBonusWheel", "magic-wheel", 450},
        {"PrizeTool", "prizetool", 460},
        {"ThreeLuckySymbols", "match-three", 470},
        {"VideoAds", "videoads", 475},
        {"PaymentBox", "payment-box", 480},
        {"PlusLayer", "plus-layer", 485},
        {"GiftBox", "giftbox", 490},
        {"Piggybank", "piggybank", 495},
        {"Achievements", "achievements", 500},
        {"ProfileV2", "profile", 510},
        {"MyRudevav", "my-rudevav", 600},
        {"MyRudevavLeague", "my-rudevav-league", 610},
        {"League", "league", 620},
        {"ChipOlymp", "chipolymp", 630},
        {"RudevavJourney", "journey", 640},
        {"Clubs", "clubs", 700},
        {"Mailbox", "mailbox", 710},
        {"HallOfFame", "halloffame", 720},
        {"Symbols", "symbols", 800},
        {"VovedaroWheel", "vovedaro-wheel", 810},
        {"VovedaroChest", "fortunachest", 820},
        {"TutorialStory", "tutorialstory", 900},
    };
    const auto components = app::FeatureRegistrations().ComponentsInStartOrder();
    // Must stop the test on a mismatch: the loop uses one index for both lists and would read past
    // the end of a shorter one.
    ASSERT_EQ(components.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The index is printed because one swapped or misplaced row shows up as several failures;
        // the lowest index tells where the lists part. It counts from 0.
        EXPECT_EQ(components[i]->objectName, expected[i].object) << i;
        EXPECT_EQ(components[i]->featureName, expected[i].feature) << i;
        EXPECT_EQ(components[i]->startOrder, expected[i].startOrder) << i;
    }
}

// Checks the listing order by rebuilding it from the folder names themselves, so a new folder
// needs no change here. It then checks that every channel a registration names is known to the
// log.
TEST(FeatureRegistrations, ListTheFoldersInFolderOrderAndMakeTheirChannelsKnown) {
    std::vector<std::string> folders;
    for (const auto& registration : app::FeatureRegistrations().Registrations()) {
        folders.push_back(registration->Folder());
    }
    // The feature folders first, then the screens folders, each in folder order.
    auto sorted = folders;
    // The slash is part of the prefix, so a feature folder merely called "screens-x" would stay
    // with the features.
    const auto isScreen = [](const std::string& folder) { return folder.starts_with("screens/"); };
    // Moves the feature folders to the front and returns the position of the first screens folder.
    // Sorting the whole list at once would be wrong: a folder named "shop" would land behind
    // "screens/account".
    const auto screens = std::stable_partition(sorted.begin(), sorted.end(),
                                               [&](const std::string& f) { return !isScreen(f); });
    // Each part is sorted on its own, up to and from the boundary, which keeps the two groups
    // apart.
    std::sort(sorted.begin(), screens);
    std::sort(screens, sorted.end());
    EXPECT_EQ(folders, sorted);
    // Makes sure the screens folders are really listed; the order check alone would also pass with
    // none of them.
    EXPECT_NE(std::find(folders.begin(), folders.end(), "screens/account"), folders.end());

    const auto known = foundation::LogChannel::Known();
    for (const auto& registration : app::FeatureRegistrations().Registrations()) {
        // A registration without channels passes through here unchecked, and an unknown channel is
        // reported by name without ending the loop.
        for (const auto channel : registration->LogChannels()) {
            EXPECT_NE(std::find(known.begin(), known.end(), channel), known.end()) << channel;
        }
    }
}

}  // namespace
}  // namespace apptest
