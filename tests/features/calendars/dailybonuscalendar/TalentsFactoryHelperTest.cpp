// The trophy factory's figures on a fixed clock and the talent lookups, over trees made by
// the test; then the calendar's sound switch with two scene controllers, the end-of-calendar
// reminder and the trophy counter.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "core/config/AudioManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/Reminder.h"
#include "features/calendars/dailybonuscalendar/SoundButton.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryHelper.h"
#include "features/calendars/dailybonuscalendar/TrophyUpdater.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace dbctest {
namespace {

using features::calendars::DailyBonusCalendar::Reminder;
using features::calendars::DailyBonusCalendar::SoundButton;
using features::calendars::DailyBonusCalendar::SoundController;
using features::calendars::DailyBonusCalendar::TalentsFactoryHelper;
using features::calendars::DailyBonusCalendar::TrophyUpdater;
using Helper = TalentsFactoryHelper;

// Turns Unix seconds into the time argument of the helper functions, which lets the figures be
// checked without a running clock.
foundation::DateTime At(std::int64_t seconds) {
    return foundation::UnixTime::ToDateTime(seconds);
}

TEST(TalentsFactoryHelper, ProductionFollowsRateBaseAndStorage) {
    struct Case {
        std::string name;
        float rate;
        std::int64_t ago;  // negative: base in the future
        int storage;
        int collectable;
        bool full;
        float progress;
        std::int64_t nextIn;
    };
    // At 0.01 a second a trophy takes 100 seconds. After 250 seconds 2.5 are made: 2 can be
    // collected, progress is 0.5 and 50 seconds remain. After 1000 seconds 10 are made, but
    // storage caps them at 8 or 3, and a full storage shows progress 1 with no wait. A base in the
    // future counts as nothing made, a rate of zero or less never produces, and a negative storage
    // holds nothing and is full.
    const std::vector<Case> cases{
        {"250 s", 0.01F, 250, 8, 2, false, 0.5F, 50},
        {"1000 s, full", 0.01F, 1000, 8, 8, true, 1.0F, 0},
        {"storage of 3", 0.01F, 1000, 3, 3, true, 1.0F, 0},
        {"base in the future", 0.01F, -10, 8, 0, false, 0.0F, 10},
        {"rate 0", 0.0F, 250, 8, 0, false, 0.0F, 0},
        {"rate -1", -1.0F, 250, 8, 0, false, 0.0F, 0},
        {"negative storage", 0.01F, 1000, -4, 0, true, 1.0F, 0},
        {"a trophy a second", 1.0F, 5, 100, 5, false, 0.0F, 0},
    };
    for (const auto& c : cases) {
        DataResponse::Data data;
        data.Secondary.AmountPerSecond = c.rate;
        data.Secondary.StorageMaxAmount = c.storage;
        // The base is set back from the fixed time, so a negative ago puts it in the future.
        data.Secondary.CollectionBaseAt = static_cast<int>(Now - c.ago);
        EXPECT_EQ(Helper::TrophiesCollectable(data, At(Now)), c.collectable) << c.name;
        EXPECT_EQ(Helper::IsStorageFull(data, At(Now)), c.full) << c.name;
        EXPECT_FLOAT_EQ(Helper::ProgressToNextTrophy(data, At(Now)), c.progress) << c.name;
        EXPECT_EQ(Helper::NextTrophyReadyIn(data, At(Now)).count(), c.nextIn) << c.name;
    }
}

TEST(TalentsFactoryHelper, ExtremeRatesStayFiniteAndInsideInt) {
    // Each rate breaks a naive calculation: 1e-40 has a reciprocal too large for a float, 1e30
    // times 1000 seconds is far beyond an int, and infinity and NaN spread through any arithmetic.
    for (const float rate : {1e-40F, 1e30F, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()}) {
        DataResponse::Data data;
        data.Secondary.AmountPerSecond = rate;
        data.Secondary.StorageMaxAmount = 8;
        data.Secondary.CollectionBaseAt = static_cast<int>(Now - 1000);
        const int ready = Helper::TrophiesCollectable(data, At(Now));
        EXPECT_GE(ready, 0) << rate;
        EXPECT_LE(ready, 8) << rate;
        const float progress = Helper::ProgressToNextTrophy(data, At(Now));
        // Comparisons with NaN are false, so this check also fails if the progress is not a
        // number.
        EXPECT_GE(progress, 0.0F) << rate;
        EXPECT_LE(progress, 1.0F) << rate;
        EXPECT_LE(std::abs(Helper::NextTrophyReadyIn(data, At(Now)).count()), 2147483647LL) << rate;
    }
}

// Builds a tree for the lookups. "both" stands in production at level 0 and in storage at level 3
// of 3, which makes it visible which group a lookup reads first. The levels of the data block lie
// outside their ranges on purpose.
DataResponse::Data TalentTree() {
    const auto response = json::Parse<DataResponse>(R"({"daily-bonus-calendar": {"data": {
        "talents": {
            "talents": {
                "production": {"both": {"currentLevel": 0, "maxLevel": 3}},
                "storage": {"both": {"currentLevel": 3, "maxLevel": 3},
                            "storage-expansion-a": {"currentLevel": 2, "maxLevel": 3},
                            "storage-expansion-b": {"currentLevel": 1, "maxLevel": 3},
                            "keeper-storekeeper-1": {"currentLevel": 1, "maxLevel": 3,
                                                     "effect": {"amount": 5}}}
            },
            "data": {"productionExpansion": {"current": 4, "max": 3},
                     "storageExpansion": {"current": -1, "max": 3},
                     "collectionExpansion": {"current": 2, "max": -5}}
        }}}})");
    auto data = *response.DailyBonusCalendar->Data;
    // Parsing alone does not run RebuildTalentsConfig, so the levels are put in by hand, at 100,
    // 200 and 300 for two of the names.
    data.Talents->Config = std::map<std::string, std::vector<DataResponse::TalentConfig>>{};
    for (const std::string name : {"both", "keeper-storekeeper-1"}) {
        auto& levels = (*data.Talents->Config)[name];
        for (int level = 1; level <= 3; ++level) {
            DataResponse::TalentConfig config;
            config.Price.Amount = level * 100;
            levels.push_back(config);
        }
    }
    return data;
}

TEST(TalentsFactoryHelper, TalentLookupsAndExpansionLevels) {
    const auto data = TalentTree();
    // Levels are held between 0 and the maximum: current 4 of 3 gives 3, and -1 gives 0.
    EXPECT_EQ(Helper::CurrentProductionExpansionLevel(data), 3);
    EXPECT_EQ(Helper::CurrentStorageExpansionLevel(data), 0);
    EXPECT_EQ(Helper::CurrentCollectionExpansionLevel(data), 0) << "a negative Max counts as 0";
    // The name is in both groups and production wins. An unknown name also gives Production, so
    // that result does not prove that the talent exists.
    EXPECT_EQ(Helper::GetTalentType(data, "both"), Helper::TalentType::Production);
    EXPECT_EQ(Helper::GetTalentType(data, "keeper-storekeeper-1"), Helper::TalentType::Storage);
    EXPECT_EQ(Helper::GetTalentType(data, "unknown"), Helper::TalentType::Production);
    EXPECT_FALSE(Helper::GetCurrentTalentConfig(data, "both")) << "level 0 has none";
    // The production entry is at level 0, so the next level is the first one in the list, at 100.
    EXPECT_EQ(Helper::GetNextTalentConfig(data, "both")->Price.Amount, 100);
    EXPECT_EQ(Helper::GetStorageExpansionLevel(data), 3);
    EXPECT_EQ(Helper::GetStorageAmount(data, "keeper-storekeeper-1"), 20);
    EXPECT_EQ(Helper::AmountText(data, "keeper-storekeeper-1", {}), "20");
    // The index is zero-based: three levels are 0 to 2, so 3 is past the end and gives nothing.
    EXPECT_FALSE(Helper::GetTalentConfig(data, "both", 3));

    auto atMax = data;
    // With the production entry gone, the lookup of "both" falls through to storage, where it is
    // at level 3 of 3. There is no fourth level, so the last one is given again. The erase is done
    // on a copy, as the checks above need the entry.
    atMax.Talents->Upgrades->Production.erase("both");
    EXPECT_EQ(Helper::GetNextTalentConfig(atMax, "both")->Price.Amount, 300)
        << "at the maximum the last level";
}

// UpdateTalent takes no event and finds the active one itself, so an event has to be loaded first.
// The name exists in two groups, and both entries must take the new level; otherwise a lookup
// would depend on the group it reads.
TEST_F(DailyBonusCalendarTest, UpdateTalentReplacesEveryGroupsEntryAndReloads) {
    Loaded();
    auto tree = TalentTree();
    event->SetData(tree);
    DataResponse::Talent bought;
    bought.CurrentLevel = 1;
    bought.MaxLevel = 3;
    Helper::UpdateTalent("both", bought);
    const auto& upgrades = *event->Data()->Talents->Upgrades;
    EXPECT_EQ(upgrades.Production.at("both").CurrentLevel, 1);
    EXPECT_EQ(upgrades.Storage.at("both").CurrentLevel, 1);
    // The reload is not sent within the call itself; it is looked for after two frames.
    loop.RunFrames(2);
    EXPECT_TRUE(backend->InFlight(std::string(Initial)));
    log.Take();
    // An unknown name gives an empty result and one log line with the name, so callers must check
    // before they read the price.
    EXPECT_FALSE(Helper::GetNextTalentConfig(*event->Data(), "nobody"));
    EXPECT_EQ(Lines("GetNextTalentConfig - upgrade is NIL! name: nobody"), 1u);
}

// The app's mute is off before the first controller exists and must be off again after the last
// one is gone, whichever goes first. While at least one controller lives, the stored flag rules.
TEST_F(DailyBonusCalendarTest, SoundControllersGiveBackTheAppsMuteInEitherOrder) {
    auto& audio = core::app::AudioManager::Instance();
    for (const bool firstGoesFirst : {true, false}) {
        audio.SetMuted(false);
        // A stored true goes together with a muted app here, and SetSoundEnabled(true) mutes as
        // well. Go by this and not by the method's name when changing callers.
        foundation::LocalStorage::SetPlayerPref("DBC_SFX_u-7", true);
        auto& scene = loop.Scenes().ActiveScene();
        auto& a = scene.CreateObject("SceneA").AddComponent<SoundController>();
        EXPECT_TRUE(audio.Muted()) << "the stored flag mutes the app";
        auto& b = scene.CreateObject("SceneB").AddComponent<SoundController>();
        // The newest controller becomes the shared instance. When it is destroyed first, the
        // instance has to fall back to the older one, which the loop's second round checks.
        EXPECT_EQ(SoundController::Instance(), &b);
        event->SetSoundEnabled(false);
        EXPECT_FALSE(audio.Muted());
        EXPECT_FALSE(foundation::LocalStorage::GetPlayerPref("DBC_SFX_u-7", true));
        event->SetSoundEnabled(true);

        auto& first = firstGoesFirst ? a : b;
        auto& second = firstGoesFirst ? b : a;
        platform::engine::Object::Destroy(first.GetObject());
        // The destroyed controller is only expected to be gone after a frame has run.
        loop.RunFrames(1);
        EXPECT_EQ(SoundController::Instance(), &second) << firstGoesFirst;
        EXPECT_TRUE(audio.Muted()) << "still a calendar scene";
        platform::engine::Object::Destroy(second.GetObject());
        loop.RunFrames(1);
        EXPECT_EQ(SoundController::Instance(), nullptr);
        EXPECT_FALSE(audio.Muted()) << firstGoesFirst;
        // Giving the mute back affects the app only. The user's stored flag must stay true, or the
        // next visit to the calendar would start with the wrong setting.
        EXPECT_TRUE(foundation::LocalStorage::GetPlayerPref("DBC_SFX_u-7", false))
            << "the choice stays stored";
    }
}

// The button has to show the stored state from its first frame, and a click must reach all three
// places: the button, the app's mute and the stored flag.
TEST_F(DailyBonusCalendarTest, TheSoundButtonStartsWithTheStoredFlagAndMutesOnClick) {
    auto& audio = core::app::AudioManager::Instance();
    audio.SetMuted(false);
    foundation::LocalStorage::SetPlayerPref("DBC_SFX_u-7", true);
    auto& scene = loop.Scenes().ActiveScene();
    auto& controller = scene.CreateObject("Calendar").AddComponent<SoundController>();
    auto& object = scene.CreateObject("Sound");
    auto& on = platform::engine::Object::Create("On", &object);
    auto& off = platform::engine::Object::Create("Off", &object);
    auto& button = object.AddComponent<SoundButton>();
    button.defaultSwap = &off;
    button.activeSwap = &on;
    // Click sound and animation are turned off so that the tap changes nothing but the switch
    // itself.
    button.clickSound = false;
    button.animate = false;
    loop.RunFrames(1);
    EXPECT_TRUE(button.Active()) << "muted as stored";
    platform::ui::PointerEventData tap;
    button.OnPointerClick(tap);
    loop.RunFrames(1);
    EXPECT_FALSE(button.Active());
    EXPECT_FALSE(audio.Muted());
    EXPECT_FALSE(foundation::LocalStorage::GetPlayerPref("DBC_SFX_u-7", true));
    // The audio manager is one shared object, so the controller is removed within the test to keep
    // its hold on the mute from reaching later tests.
    platform::engine::Object::Destroy(controller.GetObject());
    loop.RunFrames(1);
}

TEST_F(DailyBonusCalendarTest, TheReminderSwitchesFacesInTheLastWeekAndOffersThePass) {
    struct Case {
        std::string name;
        std::int64_t left;
        bool plusBought;
        bool lastWeek;
        bool interactable;
        std::size_t offers;
    };
    // Exactly seven days left already counts as the last week, and so does a calendar that ended a
    // minute ago. With the pass bought the last-week face still shows, but the button is disabled.
    // With eight days left the button is enabled, yet a tap offers nothing.
    const std::vector<Case> cases{
        {"eight days", 8 * 86400, false, false, true, 0},
        {"exactly seven days", 7 * 86400, false, true, true, 1},
        {"ended", -60, false, true, true, 1},
        {"pass bought", 3 * 86400, true, true, false, 0},
    };
    Loaded();
    for (const auto& c : cases) {
        log.Take();
        event->MutableData()->Calendar.End = static_cast<int>(now + c.left);
        event->MutableData()->Plus.Bought = c.plusBought;
        auto& object = loop.Scenes().ActiveScene().CreateObject("Reminder");
        auto& normal = platform::engine::Object::Create("Normal", &object);
        auto& lastWeek = platform::engine::Object::Create("LastWeek", &object);
        auto& label = platform::engine::Object::Create("Timer", &object);
        auto& button = object.AddComponent<ui::DefaultButton>();
        auto& reminder = object.AddComponent<Reminder>();
        reminder.timerLabel = &label.AddComponent<ui::LocalizedText>();
        reminder.normal = &normal;
        reminder.lastWeek = &lastWeek;
        // The components need to have run before their faces and the button state can be read.
        loop.RunFrames(2);
        EXPECT_EQ(lastWeek.ActiveSelf(), c.lastWeek) << c.name;
        EXPECT_EQ(normal.ActiveSelf(), !c.lastWeek) << c.name;
        EXPECT_EQ(button.interactable, c.interactable) << c.name;
        // Called directly, past the disabled button. The zero offers for a bought pass therefore
        // come from OnTap's own check and not from the button.
        reminder.OnTap();
        EXPECT_EQ(Lines("DBC PlusScene has not theme scene file to load!"), c.offers) << c.name;
        // Removes this case's reminder before the next one is built under the same name.
        platform::engine::Object::Destroy(object);
        loop.RunFrames(1);
    }
}

TEST_F(DailyBonusCalendarTest, TheTrophyCounterFollowsTheTrophyWallet) {
    // Set before the component is added, so the first text shows that the counter reads the wallet
    // at its start and does not wait for a change.
    trophies = 1234567;
    auto& object = loop.Scenes().ActiveScene().CreateObject("Trophies");
    auto& text = object.AddComponent<platform::ui::Text>();
    object.AddComponent<TrophyUpdater>();
    loop.RunFrames(1);
    EXPECT_EQ(text.GetText(), core::l10n::CoreExtensionMethods::ToChipString(1234567));
    trophies = 42;
    trophiesChanged.Raise();
    // No frame runs between raising the change and this check, so the text must be updated inside
    // the handler.
    EXPECT_EQ(text.GetText(), core::l10n::CoreExtensionMethods::ToChipString(42));
}

}  // namespace
}  // namespace dbctest
