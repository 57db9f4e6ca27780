/*
 * Checks when a feature counts as enabled, active and unlocked, how it starts up, and what it
 * publishes and offers as teasers. The tests change the remote settings, app version, heartbeat or
 * level in the fixture, which the feature reads through its services, and then ask the feature
 * again. Shop and Clubs are separate instantiations of Sample, so they have separate instances.
 * Where work is deferred, a test runs a frame before it looks at the result.
 */
#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"

namespace featuretest {
namespace {

using Shop = Sample<1>;
using Clubs = Sample<2>;

// --- Enable rules

struct EnableCase {
    const char* label;
    const char* remote;  // the "features" block
    const char* appVersion;
    bool objectActive;
    bool disabledByFeature;
    // Expected for IsActive and IsUnlocked too, because the levels in this test hold nothing back
    // at player level 1.
    bool enabled;
};

// The version rows show that a missing part ranks below zero: a minimum of 3.1.0 refuses app
// version 3.1, while a minimum of 3.1 admits 3.1.0. A minimum that can't be read is ignored, so a
// bad remote value doesn't switch the feature off.
TEST_F(FeatureTest, EnableRulesFollowRemoteSwitchesTheAppVersionAndTheScene) {
    const EnableCase cases[] = {
        {"no settings", "{}", "3.2.1", true, false, true},
        {"deactivated", R"({"shop": {"deactivated": true}})", "3.2.1", true, false, false},
        {"not deactivated", R"({"shop": {"deactivated": false}})", "3.2.1", true, false, true},
        {"other feature deactivated", R"({"clubs": {"deactivated": true}})", "3.2.1", true, false,
         true},
        {"min-version equal", R"({"shop": {"min-version": "3.2.1"}})", "3.2.1", true, false, true},
        {"min-version older", R"({"shop": {"min-version": "3.1.9"}})", "3.2.1", true, false, true},
        {"min-version newer", R"({"shop": {"min-version": "3.2.2"}})", "3.2.1", true, false, false},
        {"3.1.0 against 3.1", R"({"shop": {"min-version": "3.1.0"}})", "3.1", true, false, false},
        {"3.1 against 3.1.0", R"({"shop": {"min-version": "3.1"}})", "3.1.0", true, false, true},
        {"unreadable min-version", R"({"shop": {"min-version": "soon"}})", "3.2.1", true, false,
         true},
        {"object switched off", "{}", "3.2.1", false, false, false},
        {"disabled by feature", "{}", "3.2.1", true, true, false},
    };
    // One feature serves all rows. Each row sets all four inputs again, so the rows don't depend
    // on their order.
    auto& shop = AddFeature<Shop>("shop");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetRemote(c.remote);
        appVersion = core::Configuration::Version::Parse(c.appVersion);
        shop.GetObject().SetActive(c.objectActive);
        shop.IsDisabledByFeature = c.disabledByFeature;
        EXPECT_EQ(shop.IsEnabled(), c.enabled);
        EXPECT_EQ(shop.IsActive(), c.enabled);
        EXPECT_EQ(shop.IsUnlocked(), c.enabled);
        EXPECT_EQ(shop.DisabledByFeature(), c.disabledByFeature);
    }
}

TEST_F(FeatureTest, OwnActiveFlagCountsNotTheParents) {
    auto& shop = AddFeature<Shop>("shop");
    // The shop is a child of the root, so it is inactive in the hierarchy here although its own
    // flag is still set.
    root->SetActive(false);
    EXPECT_TRUE(shop.IsEnabled());
}

TEST_F(FeatureTest, RemotePrioritiesDefaultToMinusOne) {
    auto& shop = AddFeature<Shop>("shop");
    EXPECT_EQ(shop.RemotePriority(), -1);
    EXPECT_EQ(shop.RemoteSlotLobbyPriority(), -1);
    EXPECT_EQ(shop.RemoteSlotPlayScenePriority(), -1);
    SetRemote(
        R"({"shop": {"priority": 7, "slot-lobby-priority": 2, "slot-play-scene-priority": 0}})");
    EXPECT_EQ(shop.RemotePriority(), 7);
    EXPECT_EQ(shop.RemoteSlotLobbyPriority(), 2);
    // Zero is a configured priority and must not be mistaken for a missing one, which reads as -1.
    EXPECT_EQ(shop.RemoteSlotPlayScenePriority(), 0);
}

// --- Levels

struct LevelCase {
    const char* label;
    // Levels sent by the heartbeat; without a value the scene levels 3 and 6 apply.
    std::optional<HeartbeatResponse::UnlockConfig> entry;
    int playerLevel;
    int activateLevel;
    int unlockLevel;
    bool active;
    bool unlocked;
};

// The first number of a pair ends up as ActivateLevel and the second as UnlockLevel. Both limits
// are inclusive: with {10, 20}, level 9 is inactive, 15 is active but locked, and 20 is unlocked.
// An entry of zeros still replaces the scene levels, so level 1 is enough there.
TEST_F(FeatureTest, LevelsComeFromTheUnlockMapWithTheNamesCrossed) {
    const LevelCase cases[] = {
        {"no entry, scene levels", std::nullopt, 4, 3, 6, true, false},
        {"no entry, below", std::nullopt, 2, 3, 6, false, false},
        {"no entry, above both", std::nullopt, 6, 3, 6, true, true},
        {"entry, below", HeartbeatResponse::UnlockConfig{10, 20}, 9, 10, 20, false, false},
        {"entry, active", HeartbeatResponse::UnlockConfig{10, 20}, 15, 10, 20, true, false},
        {"entry, unlocked", HeartbeatResponse::UnlockConfig{10, 20}, 20, 10, 20, true, true},
        {"entry of zeros", HeartbeatResponse::UnlockConfig{0, 0}, 1, 0, 0, true, true},
    };
    auto& shop = AddFeature<Shop>("shop");
    shop.featureActivateLevel = 3;
    shop.featureUnlockLevel = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        heartbeat.FeatureUnlockConfig.clear();
        // An entry for another feature is present in all rows, so a lookup that ignored the name
        // would show up as 50 and 60.
        heartbeat.FeatureUnlockConfig["clubs"] = {50, 60};
        if (c.entry) {
            heartbeat.FeatureUnlockConfig["shop"] = *c.entry;
        }
        level = c.playerLevel;
        EXPECT_EQ(shop.ActivateLevel(), c.activateLevel);
        EXPECT_EQ(shop.UnlockLevel(), c.unlockLevel);
        EXPECT_EQ(shop.IsActive(), c.active);
        EXPECT_EQ(shop.IsUnlocked(), c.unlocked);
    }
}

TEST_F(FeatureTest, SceneLevelsOfZeroAreActiveAndUnlockedAtEveryLevel) {
    auto& shop = AddFeature<Shop>("shop");
    for (int playerLevel : {0, 1, 500}) {
        level = playerLevel;
        EXPECT_TRUE(shop.IsUnlocked()) << playerLevel;
    }
}

// --- Start-up and level changes

TEST_F(FeatureTest, StartUpBelowTheLevelsInitialisesOnTheFirstLevelChangeThatReachesThem) {
    std::vector<std::string> journal;
    auto& shop = AddFeature<Shop>("shop");
    // Set before start-up so that the order of initialisation and teaser registration is recorded
    // from the beginning.
    shop.journal = &journal;
    heartbeat.FeatureUnlockConfig["shop"] = {5, 8};
    StartUp(shop);
    EXPECT_EQ(shop.initializations, 0);

    // One below the activate level of 5, so nothing may happen yet.
    ChangeLevel(4);
    EXPECT_TRUE(journal.empty());
    ChangeLevel(9);  // crosses both at once
    // Gives the initialisation begun by the level change a frame to finish before the journal is
    // read.
    loop.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"initialize", "teaser"}));
    EXPECT_TRUE(teasers->IsRegistered(shop));

    // A later level-up must neither initialise again nor add the teaser a second time, so the
    // journal keeps its two entries.
    ChangeLevel(10);
    loop.RunFrames(1);
    EXPECT_EQ(shop.initializations, 1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(FeatureTest, StartUpAtTheLevelInitialisesOnceAndFollowsNoLevelChange) {
    auto& shop = AddFeature<Shop>("shop");
    StartUp(shop);
    // The repeated start-up must not initialise again or add a second level subscription.
    StartUp(shop);
    ChangeLevel(30);
    loop.RunFrames(1);
    EXPECT_EQ(shop.initializations, 1);
    EXPECT_EQ(levelChanged.Count(), 1u);
}

// The forced flag bypasses the level for the teaser only: at level 1 of 10 the feature is
// registered but stays uninitialised.
TEST_F(FeatureTest, ForcedTeaserRegistersBelowTheActivateLevelWithoutInitialising) {
    auto& shop = AddFeature<Shop>("shop");
    shop.featureActivateLevel = 10;
    shop.forceShowTeaserOnInitialize = true;
    StartUp(shop);
    EXPECT_EQ(shop.initializations, 0);
    EXPECT_TRUE(teasers->IsRegistered(shop));
}

TEST_F(FeatureTest, MissingFeatureNameLogsAndUsesTheObjectName) {
    auto& shop = AddFeature<Shop>("ShopObject");
    // AddFeature always fills the name in, so it has to be cleared here to reach the fallback.
    shop.featureName.clear();
    StartUp(shop);
    EXPECT_EQ(shop.FeatureName(), "ShopObject");
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{"Feature/Event 'ShopObject' has no FeatureName "
                                        "set using gameobject name"}));
}

TEST_F(FeatureTest, DestroyedFeatureLeavesNoLevelSubscription) {
    auto& shop = AddFeature<Shop>("shop");
    StartUp(shop);
    EXPECT_EQ(levelChanged.Count(), 1u);
    engine::Object::Destroy(shop.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(levelChanged.Count(), 0u);
    EXPECT_EQ(Shop::Instance(), nullptr);
}

TEST_F(FeatureTest, DefaultHooksDoNothingAndOpenMainSceneLogs) {
    auto& shop = AddFeature<Shop>("shop");
    std::string key = "chips";
    core::data::SerializedReward reward;
    shop.HandleReward(key, reward);
    EXPECT_EQ(key, "chips");
    EXPECT_EQ(shop.GetRewardExtension("chips"), "");
    EXPECT_FALSE(shop.HasNotification());
    // Discards earlier messages, since the comparison below expects exactly one error.
    log.Take();
    shop.OpenMainScene("x");
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{"OpenMainScene not implemented for shop"}));
}

// --- Instance

TEST_F(FeatureTest, SecondComponentOfTheClassDestroysItself) {
    auto& first = AddFeature<Shop>("shop");
    auto& second = AddFeature<Shop>("shop2");
    // The reference turns false when the component is gone, which the plain C++ reference can't
    // show.
    engine::Ref<Shop> secondRef(&second);
    EXPECT_EQ(Shop::Instance(), &first);
    // The duplicate goes within this frame. Until then both exist, but Instance already keeps to
    // the first.
    loop.RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Shop::Instance(), &first);
    auto& clubs = AddFeature<Clubs>("clubs");
    EXPECT_EQ(Clubs::Instance(), &clubs);
}

TEST_F(FeatureTest, ReloadedFeatureBecomesTheInstance) {
    auto& first = AddFeature<Shop>("shop");
    engine::Object::Destroy(first.GetObject());
    // The replacement is added only after Instance has become empty; beside a living first one it
    // would destroy itself, as in the test above.
    loop.RunFrames(1);
    EXPECT_EQ(Shop::Instance(), nullptr);
    auto& second = AddFeature<Shop>("shop");
    EXPECT_EQ(Shop::Instance(), &second);
}

// --- Publishing

TEST_F(FeatureTest, UpdatedIsRaisedOncePerFrame) {
    auto& shop = AddFeature<Shop>("shop");
    int updates = 0;
    bool again = true;
    // Counts the raises and marks the feature dirty once from inside the handler. That mark has to
    // wait for the next frame, giving 1 and then 2. The exchange stops the handler from marking
    // again, so three more frames add nothing, and two marks before one frame add a single raise,
    // giving 3.
    shop.Updated.Subscribe([&](Shop& published) {
        EXPECT_EQ(&published, &shop);
        ++updates;
        if (std::exchange(again, false)) {
            published.SetDirty();
        }
    });
    loop.RunFrames(1);  // the wake marks dirty
    EXPECT_EQ(updates, 1);
    loop.RunFrames(1);  // the handler's mark
    EXPECT_EQ(updates, 2);
    loop.RunFrames(3);
    EXPECT_EQ(updates, 2);
    shop.SetDirty();
    shop.SetDirty();
    loop.RunFrames(2);
    EXPECT_EQ(updates, 3);
}

// --- Teasers of a feature

TEST_F(FeatureTest, LockedFeatureOffersNoTabTeasers) {
    auto& shop = AddFeature<Shop>("shop");
    // At player level 1 the shop is active but locked, which withholds the tab teaser and not the
    // lobby teaser.
    shop.featureUnlockLevel = 5;
    EXPECT_FALSE(shop.GetTeaser(TeaserType::Tab));
    // Stops the test here if there is no list, because the next line dereferences it.
    ASSERT_TRUE(shop.GetTeaser(TeaserType::Lobby));
    EXPECT_EQ(shop.GetTeaser(TeaserType::Lobby)->size(), 1u);
    // Sample doesn't override the big teaser, so there is none whatever the level.
    EXPECT_FALSE(shop.GetTeaser(TeaserType::Big));
    level = 5;
    EXPECT_TRUE(shop.GetTeaser(TeaserType::Tab));
}

TEST_F(FeatureTest, DeactivatedFeatureDoesNotRegister) {
    auto& shop = AddFeature<Shop>("shop");
    SetRemote(R"({"shop": {"deactivated": true}})");
    // Called directly, without start-up, to show that AddTeaser itself respects the remote switch.
    shop.AddTeaser();
    EXPECT_FALSE(teasers->IsRegistered(shop));
}

}  // namespace
}  // namespace featuretest
