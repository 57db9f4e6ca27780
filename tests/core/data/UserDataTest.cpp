/*
 * Drives one UserData record through its setters and through whole server blocks, and checks what
 * it stores, which events it raises and when it publishes. Many setters mark the record dirty; a
 * recurring action publishes a marked record through Updated and clears the mark. Tests that need
 * an unmarked record first call TriggerUpdate, then look at IsDirty after the step in question.
 * The loop runs on a manual clock, so publications come only while a test runs the loop. Popups,
 * tracking lines and reloads are recorded by the DataApp fixture and compared as lists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DataFixture.h"
#include "core/base/FeatureAddresses.h"
#include "core/network/requests/user/UserResponseData.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Clock.h"

namespace {

using core::data::UserStatus;
using core::data::Data::UserData;
using core::network::AvatarCosmeticData;
using core::network::UserResponseData;
using core::scenes::FeatureAddresses;
using datatest::DataApp;
namespace engine = platform::engine;
namespace json = foundation::json;

// Some values are here for what the record must not do with them: wallet.real is 3, yet
// WalletReal() stays 0 after Set; the first levelUp card (reward, chips) is left out of
// LevelRewardCards, while the third, with the slug "Chips", is kept. There is no purge date, so a
// test that needs one sets it on its own copy.
constexpr const char* kUserBlock = R"({
    "id": "u-1", "name": "Ada", "email": "ada@example.org",
    "wallet": {"chips": 125000, "real": 3}, "newsletter": 1, "locale": "de_DE",
    "status": "pending", "created": 1700000000, "level": 12, "nextLevel": 13,
    "levelProgress": 0.5, "maxLevel": true, "avatar": "https://img.example/ada.png",
    "rudevavJoker": 7, "geoCountry": "DE",
    "levelUp": {"cards": [{"rewardType": "reward", "amount": 5000, "slug": "chips"},
                          {"rewardType": "feature", "amount": 2, "slug": "xpbooster"},
                          {"rewardType": "reward", "amount": 1, "slug": "Chips"}]},
    "isFbUser": false, "isPayUser": true, "isSsoUser": true, "freshDeskRecoveryId": "fd-9",
    "gender": "f", "payments": 3, "paymentsSum": 19.5, "affiliate": "aff-1", "coBrand": "cb-2",
    "userGroup": "admin", "supportBlock": 1, "casinoActive": "vantaro"})";

// Parses anew at each call, so a test can change fields of the returned block without touching
// what other tests or loop rounds get.
UserResponseData Block(const std::string& text = kUserBlock) {
    return json::Parse<UserResponseData>(text, "user");
}

// A role's address registered for one test.
struct RegisteredAddress {
    // Registers in the constructor and unregisters in the destructor, so the address goes away
    // with the scope even when an ASSERT leaves the test early. The registry is reached through
    // static calls, and a leftover entry would change the test that expects no registered popup.
    RegisteredAddress(const core::scenes::FeatureAddress& registered, std::string address)
        : role(registered) {
        FeatureAddresses::Register(role, std::move(address));
    }
    ~RegisteredAddress() { FeatureAddresses::Unregister(role); }
    // Held by reference, so the role passed in must outlive this object; the destructor still
    // needs it to unregister.
    const core::scenes::FeatureAddress& role;
};

// The order of the members matters: loop is built from clock and app from loop, and destruction
// runs the other way round, so app is gone before the loop and clock it was given.
class UserDataTest : public ::testing::Test {
protected:
    // Load() has to come before User() is read. The body runs after all members are initialised,
    // so this assignment replaces the nullptr default.
    UserDataTest() { user = &app.Load().User(); }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    DataApp app{loop};
    // Points into app's data and owns nothing; it must not be used once the data manager has been
    // destroyed.
    UserData* user = nullptr;
};

// --- Publishing

TEST_F(UserDataTest, FiveChangesBetweenTwoTicksPublishOnce) {
    int updates = 0;
    user->Updated.Subscribe([&](UserData& published) {
        // Listeners get the record itself, not a snapshot, so they see the values at publishing
        // time: 500 chips, the later of the two writes, and never the 100.
        EXPECT_EQ(&published, user);
        EXPECT_EQ(published.WalletChips(), 500);
        ++updates;
    });
    user->SetWalletChips(100);
    user->SetWalletJoker(3);
    user->SetLevelProgress(0.25f);
    user->SetWalletChips(500);
    user->SetIsMaxLevel(false);
    // The checks bracket the publication: nothing after 0.1 s, exactly one after 0.25 s in total.
    // The further second without changes adds none, because an unmarked record is not published.
    loop.RunFor(0.1);
    EXPECT_EQ(updates, 0);
    loop.RunFor(0.15);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(user->IsDirty());
    loop.RunFor(1.0);
    EXPECT_EQ(updates, 1);
}

// A steady stream of changes must not push the publication back each time. Five rounds of 0.2 s
// should give one publication each; four are accepted as well, since the last tick may fall just
// past the simulated second.
TEST_F(UserDataTest, PublishesEveryTickWhileChangesComeIn) {
    int updates = 0;
    user->Updated.Subscribe([&](UserData&) { ++updates; });
    for (int tick = 0; tick < 5; ++tick) {
        user->SetWalletReal(tick);
        loop.RunFor(0.2);
    }
    EXPECT_GE(updates, 4);
    EXPECT_LE(updates, 5);
}

// The write made inside the listener marks the record, but that mark is gone once the publication
// ends, so the second run brings no new event. The value itself stays: 1 is published first and
// the record then holds 2. Without this rule, such a listener would trigger itself at every tick.
TEST_F(UserDataTest, AChangeMadeByAListenerIsNotPublishedAgain) {
    int updates = 0;
    user->Updated.Subscribe([&](UserData& published) {
        ++updates;
        published.SetWalletChips(published.WalletChips() + 1);
    });
    user->SetWalletChips(1);
    loop.RunFor(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(user->WalletChips(), 2);
}

// The delayed action sits on the root object, which outlives the data object, so it would go on
// running unless the manager's end stopped it. One frame is run before the second check, so the
// action may end in that frame rather than inside Destroy.
TEST_F(UserDataTest, ThePublisherRunsOnTheRootAndStopsWithTheManager) {
    EXPECT_TRUE(foundation::ExtensionMethods::HasDelayedActionWithId(*app.root, "userdata-update"));
    engine::Object::Destroy(app.data->GetObject());
    loop.RunFrames(1);
    EXPECT_FALSE(
        foundation::ExtensionMethods::HasDelayedActionWithId(*app.root, "userdata-update"));
}

// --- The user block

TEST_F(UserDataTest, SetCopiesTheWholeBlock) {
    user->Set(Block());
    EXPECT_EQ(user->Id(), "u-1");
    EXPECT_TRUE(user->IsSet());
    EXPECT_EQ(user->UserName(), "Ada");
    EXPECT_EQ(user->Email(), "ada@example.org");
    EXPECT_TRUE(user->NewsletterOptIn());
    EXPECT_TRUE(user->IsMaxLevel());
    EXPECT_EQ(user->GeoCountry(), "DE");
    // 1700000000 seconds after the Unix epoch is 14 November 2023, 22:13:20 UTC.
    EXPECT_EQ(user->Created(), foundation::DateTime::FromCalendar(2023, 11, 14, 22, 13, 20,
                                                                  foundation::DateTimeKind::Utc));
    // A block without a purge date gives timestamp 0 and an empty optional, and it opens no popup,
    // as the last line of this test checks.
    EXPECT_EQ(user->PurgeDateTimestamp(), 0);
    EXPECT_FALSE(user->PurgeDate().has_value());
    EXPECT_FALSE(user->IsFacebookConnected());
    EXPECT_TRUE(user->IsSsoUser());
    EXPECT_TRUE(user->IsRegistered());
    EXPECT_TRUE(user->IsPayUser());
    EXPECT_EQ(user->FreshDeskRecoveryId(), "fd-9");
    EXPECT_EQ(user->Gender(), "f");
    EXPECT_EQ(user->Casino(), "vantaro");
    EXPECT_EQ(user->Affiliate(), "aff-1");
    EXPECT_EQ(user->CoBrand(), "cb-2");
    EXPECT_TRUE(user->IsAdmin());
    EXPECT_EQ(user->Payments(), 3);
    EXPECT_FLOAT_EQ(user->PaymentsSum(), 19.5f);
    EXPECT_TRUE(user->SupportBlock());
    EXPECT_EQ(user->LocaleLong(), "de_DE");
    EXPECT_EQ(user->Avatar(), "https://img.example/ada.png");
    EXPECT_EQ(user->Level(), 12);
    EXPECT_FLOAT_EQ(user->LevelProgress(), 0.5f);
    EXPECT_EQ(user->WalletChips(), 125000);
    EXPECT_EQ(user->WalletJoker(), 7);
    EXPECT_EQ(user->WalletReal(), 0);  // only the pushes set it
    // Two of the block's three cards remain. The size is asserted, not just expected, because the
    // next lines index into the list.
    ASSERT_EQ(user->LevelRewardCards().size(), 2u);
    EXPECT_EQ(user->LevelRewardCards()[0].slug, "xpbooster");
    EXPECT_EQ(user->LevelRewardCards()[1].slug, "Chips");  // the slug is compared exactly
    EXPECT_EQ(user->Status(), UserStatus::Pending);
    EXPECT_TRUE(user->IsDirty());
    EXPECT_TRUE(app.opened.empty());
}

// Unknown, empty or differently cased texts all become Active. "Banned" comes right after
// "pending" on the same record, so its Active result shows that the fallback is written and the
// former status is not simply kept.
TEST_F(UserDataTest, StatusTextsAreComparedExactly) {
    struct Case {
        const char* status;
        UserStatus expected;
    };
    const std::vector<Case> cases{
        {"active", UserStatus::Active},   {"banned", UserStatus::Banned},
        {"pending", UserStatus::Pending}, {"Banned", UserStatus::Active},
        {"", UserStatus::Active},         {"deleted", UserStatus::Active}};
    for (const auto& c : cases) {
        auto block = Block();
        block.Status = c.status;
        user->Set(block);
        EXPECT_EQ(user->Status(), c.expected) << c.status;
    }
}

TEST_F(UserDataTest, RealEmailUnlessAbsentOrUnderThePlaceholderDomain) {
    struct Case {
        const char* email;
        bool real;
    };
    const std::vector<Case> cases{{"ada@example.org", true},
                                  {"", false},
                                  {"guest-17@players.example.invalid", false},
                                  {"players.example.invalid@example.org", true}};
    for (const auto& c : cases) {
        auto block = Block();
        block.Email = c.email;
        user->Set(block);
        EXPECT_EQ(user->HasRealEmail(), c.real) << c.email;
    }
}

TEST_F(UserDataTest, ABlockWithoutIdChangesNothing) {
    user->Set(Block());
    // Clears the mark left by the valid block, so the final IsDirty check speaks for the rejected
    // block alone.
    user->TriggerUpdate();
    auto block = Block();
    block.Id.clear();
    block.Name = "Eve";
    block.Level = 40;
    // EXPECT_THROW checks only the type, so the inner handler compares the message and rethrows.
    // The old name and level afterwards show that the id is checked before any of these fields is
    // written.
    EXPECT_THROW(
        {
            try {
                user->Set(block);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Malformed SessionResponse.User");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(user->UserName(), "Ada");
    EXPECT_EQ(user->Level(), 12);
    EXPECT_FALSE(user->IsDirty());
}

TEST_F(UserDataTest, AScheduledDeletionOpensItsPopupAtEveryBlock) {
    auto block = Block();
    block.PurgeDate = 1800000000;
    // The popup is not limited to the first block or to a changed date: two equal blocks open it
    // twice.
    user->Set(block);
    user->Set(block);
    ASSERT_EQ(app.opened.size(), 2u);
    EXPECT_EQ(app.opened[0].address, "support/scenes/DeleteAccount");
    EXPECT_TRUE(
        foundation::ExtensionMethods::GetValueAs<bool>(app.opened[0].parameters, "revisit"));
    EXPECT_EQ(user->PurgeDateTimestamp(), 1800000000);
    ASSERT_TRUE(user->PurgeDate().has_value());
    EXPECT_EQ(*user->PurgeDate(), foundation::UnixTime::ToDateTime(1800000000));
}

// --- Setters with side effects

TEST_F(UserDataTest, TheFirstBlockChangesTheLevelFromZero) {
    int levelChanges = 0;
    user->LevelChanged.Subscribe([&] { ++levelChanges; });
    user->Set(Block());
    // The tracked line carries the name "Ada" from the same block, so Set must store the name
    // before it sets the level. With the two swapped, the text would end at "character=", as it
    // does in the next test.
    EXPECT_EQ(app.tracked, (std::vector<std::string>{"LevelUp character=Ada", "Level"}));
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(app.reloads, (std::vector<bool>{false}));
}

TEST_F(UserDataTest, TheSameLevelTracksNothingButStillMarks) {
    // Brings the level to 12 and then empties the recorders and the mark, so that what follows
    // belongs to the second SetLevel(12) alone.
    user->SetLevel(12);
    app.tracked.clear();
    app.reloads.clear();
    user->TriggerUpdate();
    int levelChanges = 0;
    user->LevelChanged.Subscribe([&] { ++levelChanges; });
    user->SetLevel(12);
    EXPECT_TRUE(app.tracked.empty());
    EXPECT_TRUE(app.reloads.empty());
    EXPECT_EQ(levelChanges, 0);
    EXPECT_TRUE(user->IsDirty());
    user->SetLevel(13);
    EXPECT_EQ(app.tracked, (std::vector<std::string>{"LevelUp character=", "Level"}));
    EXPECT_EQ(levelChanges, 1);
}

// Unlike SetLevel, an equal avatar does not even mark the record. The comparison is
// case-sensitive, so "A.png" after "a.png" is a change.
TEST_F(UserDataTest, TheSameAvatarDoesNothing) {
    int changes = 0;
    user->AvatarChanged.Subscribe([&](UserData&) { ++changes; });
    user->SetAvatar("a.png");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(user->IsDirty());
    user->TriggerUpdate();
    user->SetAvatar("a.png");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(user->IsDirty());
    user->SetAvatar("A.png");
    EXPECT_EQ(changes, 2);
}

// Two lists are equal when they hold the same slugs in the same order; the status is ignored.
// Swapping hat and frame therefore raises the event, and so does dropping one of them.
TEST_F(UserDataTest, EquippedCosmeticsRaiseOnlyWhenTheyDiffer) {
    auto item = [](const char* slug, const char* status) {
        AvatarCosmeticData data;
        data.ItemSlug = slug;
        data.Status = status;
        return data;
    };
    int changes = 0;
    user->CosmeticChanged.Subscribe([&](UserData&) { ++changes; });
    user->SetCosmetics(std::nullopt);  // absent, also when it was absent
    EXPECT_EQ(changes, 1);
    user->SetCosmetics(std::vector{item("hat", "active"), item("frame", "active")});
    EXPECT_EQ(changes, 2);
    user->SetCosmetics(std::vector{item("hat", ""), item("frame", "")});  // same slugs
    EXPECT_EQ(changes, 2);
    user->SetCosmetics(std::vector{item("frame", "active"), item("hat", "active")});
    EXPECT_EQ(changes, 3);
    user->SetCosmetics(std::vector{item("frame", "active")});
    EXPECT_EQ(changes, 4);
    ASSERT_TRUE(user->EquippedCosmetics().has_value());
    EXPECT_EQ(user->EquippedCosmetics()->size(), 1u);
    // Cosmetics never mark the record in this sequence, so a listener must follow CosmeticChanged
    // and cannot wait for Updated.
    EXPECT_FALSE(user->IsDirty());
}

// The name is empty at first, so the empty text is no change and leaves the record unmarked.
TEST_F(UserDataTest, UpdateUsernameMarksOnlyAChange) {
    user->UpdateUsername("");
    EXPECT_FALSE(user->IsDirty());
    user->UpdateUsername("Bo");
    EXPECT_EQ(user->UserName(), "Bo");
    EXPECT_TRUE(user->IsDirty());
}

// These three values are stored without a mark, so changing them alone leads to no publication.
// The locale setter is the contrast at the end.
TEST_F(UserDataTest, StoreOnlySettersDoNotMark) {
    user->SetDeviceId("d-1");
    user->SetSplitTests({{"lobby", "b"}});
    user->SetHighroller(true);
    EXPECT_FALSE(user->IsDirty());
    EXPECT_EQ(user->DeviceId(), "d-1");
    EXPECT_EQ(user->SplitTests().at("lobby"), "b");
    EXPECT_TRUE(user->IsHighroller());
    user->SetLocaleLong("fr_FR");
    EXPECT_TRUE(user->IsDirty());
}

TEST_F(UserDataTest, SubscriptionsMarkTheRecord) {
    core::network::HeartbeatResponse::SubscriptionData chips;
    chips.ShopItem = "sub-chips";
    user->SetChipsSubscription(chips);
    EXPECT_TRUE(user->IsDirty());
    // Clears the mark of the chips subscription, so the next check shows that setting an absent
    // subscription marks the record too.
    user->TriggerUpdate();
    user->SetJokersSubscription(std::nullopt);
    EXPECT_TRUE(user->IsDirty());
    ASSERT_TRUE(user->Subscriptions().ChipsSubscription().has_value());
    EXPECT_EQ(user->Subscriptions().ChipsSubscription()->ShopItem, "sub-chips");
    EXPECT_FALSE(user->Subscriptions().JokersSubscription().has_value());
}

TEST_F(UserDataTest, JokerBailoutOnlyWhenTheJokersDoNotSuffice) {
    const RegisteredAddress bailout(FeatureAddresses::JokerBailout,
                                    "jokerbailout/scenes/JokerBailout");
    user->SetWalletJoker(5);
    bool called = false;
    // With 5 jokers a price of 5 is covered: the result is false and nothing opens. A price of 6
    // is not, so the result is true and the popup opens with the caller's function under
    // "callback", for the popup to run later.
    EXPECT_FALSE(user->TryJokerBailout(5, [&] { called = true; }));
    EXPECT_TRUE(app.opened.empty());
    EXPECT_TRUE(user->TryJokerBailout(6, [&] { called = true; }));
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_EQ(app.opened[0].address, "jokerbailout/scenes/JokerBailout");
    auto callback = foundation::ExtensionMethods::GetValueAs<std::function<void()>>(
        app.opened[0].parameters, "callback");
    ASSERT_TRUE(callback);
    callback();
    EXPECT_TRUE(called);
}

TEST_F(UserDataTest, JokerBailoutWithoutARegisteredPopupWarnsAndOpensNothing) {
    user->SetWalletJoker(5);
    // Drops the lines logged so far, so the list compared below holds only warnings from the call
    // under test.
    log.Take();
    EXPECT_TRUE(user->TryJokerBailout(6, [] {})) << "the wallet is still short";
    EXPECT_TRUE(app.opened.empty());
    EXPECT_EQ(log.Texts(coretest::LogLevel::Warning),
              (std::vector<std::string>{"No scene registered for JokerBailout"}));
}

// --- Daily shop bonuses

TEST_F(UserDataTest, ShopBonusesBookOnTheServerClock) {
    // Fixes the wall clock at 1,700,000,000. With a server difference of 100 the server time is
    // 1,699,999,900, and a wait of 3600 s gives 1,700,003,500 as the next booking date.
    foundation::UnixTime::SetClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)); });
    app.data->SetServerTimeDifference(100);
    core::network::DailyShopBonusResponse::ShopBonusData spins;
    spins.Slug = "daily-spins";
    spins.TargetValue = "book-of-gold";
    spins.Amount = 10;
    spins.NextBookTime = 1'700'003'500;
    spins.NextBook = 3600;
    user->SetDailyShopBonus({}, {}, spins);
    EXPECT_TRUE(user->IsDirty());
    // Kept as a reference on purpose: the second SetDailyShopBonus below is read through it, so
    // the record must update its bonus in place.
    auto& bonus = user->DailyShopSpinsBonus();
    EXPECT_EQ(bonus.Slug, "daily-spins");
    EXPECT_EQ(bonus.Amount, 10);
    EXPECT_EQ(bonus.NextBookTime, 1'700'003'500);
    EXPECT_EQ(bonus.NextBookDate, foundation::UnixTime::ToDateTime(1'700'000'000 - 100 + 3600));
    EXPECT_EQ(bonus.NextBookIn(), std::chrono::seconds(3600));

    spins.TargetValue.clear();  // an empty target keeps the known game
    // Only the wait changes here while NextBookTime stays the same, and NextBookIn() follows it to
    // -5 s. So the wait decides the date, and a date already past stays negative instead of being
    // cut to zero.
    spins.NextBook = -5;
    user->SetDailyShopBonus({}, {}, spins);
    EXPECT_EQ(bonus.TargetValue, "book-of-gold");
    EXPECT_EQ(bonus.NextBookIn(), std::chrono::seconds(-5));
    // The clock is set through a static call and would stay fixed for later tests if it were not
    // reset here.
    foundation::UnixTime::SetClock({});
}

TEST_F(UserDataTest, TheChipsBonusOfTheHeartbeatCarriesOnlyAmountAndWait) {
    core::network::DailyShopBonusResponse::ShopBonusData chips;
    chips.Slug = "daily-chips";
    chips.TargetValue = "slot-1";
    chips.NextBookTime = 99;
    user->SetDailyShopBonus(chips, {}, {});
    user->TriggerUpdate();
    // This call passes no slug, booking time or target. Slug and time are reset, while the target
    // survives by the rule that an empty one keeps the known game.
    user->SetDailyChipsBonus(2500, 60);
    auto& bonus = user->DailyShopChipsBonus();
    EXPECT_EQ(bonus.Slug, "");
    EXPECT_EQ(bonus.NextBookTime, 0);
    EXPECT_EQ(bonus.TargetValue, "slot-1");
    EXPECT_EQ(bonus.Amount, 2500);
    // UnixTime is not fixed in this test, so the wait may already have shrunk a little from 60 s;
    // the bound leaves room for that.
    EXPECT_GT(bonus.NextBookIn(), std::chrono::seconds(58));
    EXPECT_TRUE(user->IsDirty());
}

}  // namespace
