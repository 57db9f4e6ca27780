/*
 * Covers the teaser manager from registration to the queries, and the priorities that order
 * teasers. Features are created by the fixture but are registered only when a test calls Add; from
 * then on queries build teasers for them, and Remove marks the teasers still alive as removed. The
 * later tests set remote JSON, priority lists or the player level in the shared fixture first and
 * then read the resulting priority, slot or lobby category.
 */
#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"

namespace featuretest {
namespace {

using Shop = Sample<1>;
using Clubs = Sample<2>;
using Bonus = Sample<3>;

// A teaserable that is not a feature: registering one is a programming error.
class Plain : public core::feature::BaseTeaserable {};

class TeaserTest : public FeatureTest {
protected:
    TeaserTest()
        : shop(AddFeature<Shop>("shop")),
          clubs(AddFeature<Clubs>("clubs")),
          bonus(AddFeature<Bonus>("bonus")) {
        teasers->Added.Subscribe([this](auto& t) { events.push_back("added " + Name(t)); });
        teasers->Removed.Subscribe([this](auto& t) { events.push_back("removed " + Name(t)); });
    }

    // The cast to a reference throws std::bad_cast for a teaserable that is no feature. When Plain
    // is registered, the fixture's own Added listener throws this way, and Add has to survive it.
    static std::string Name(core::feature::BaseTeaserable& teaserable) {
        return dynamic_cast<IFeature&>(teaserable).FeatureName();
    }

    std::vector<std::string> Owners(const TeaserList& list) {
        std::vector<std::string> names;
        for (const auto& teaser : list) {
            names.push_back(Name(*teaser->AssociatedTeaserable()));
        }
        return names;
    }

    Shop& shop;
    Clubs& clubs;
    Bonus& bonus;
    std::vector<std::string> events;
};

// Repeating Add or Remove, or removing the never registered clubs, announces nothing. The
// teaserable hears of each change before the manager's listeners do.
TEST_F(TeaserTest, RegistrationIsAnnouncedOnceToTheTeaserableThenToTheLists) {
    std::vector<std::string> order;
    shop.TeaserableAdded.Subscribe([&] { order.push_back("own added"); });
    shop.TeaserableRemoved.Subscribe([&] { order.push_back("own removed"); });
    teasers->Added.Subscribe([&](auto&) { order.push_back("list added"); });
    teasers->Removed.Subscribe([&](auto&) { order.push_back("list removed"); });

    teasers->Add(shop);
    teasers->Add(shop);
    teasers->Remove(shop);
    teasers->Remove(shop);
    teasers->Remove(clubs);
    EXPECT_EQ(order,
              (std::vector<std::string>{"own added", "list added", "own removed", "list removed"}));
    EXPECT_EQ(events, (std::vector<std::string>{"added shop", "removed shop"}));
}

// One throwing listener must not undo the registration; its message goes to the error log.
TEST_F(TeaserTest, ListenerFailureIsLoggedAndTheRegistrationStands) {
    teasers->Added.Subscribe([](auto&) { throw std::runtime_error("list gone"); });
    teasers->Add(shop);
    EXPECT_TRUE(teasers->IsRegistered(shop));
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{"Teaser added listener failed: list gone"}));
}

// The result follows the order of the Add calls, clubs before shop, and not the order in which the
// fixture made the features. Bonus is registered but switched off remotely, so neither the list
// nor the count includes it.
TEST_F(TeaserTest, QueriesFollowRegistrationOrderAndSkipDisabledFeatures) {
    teasers->Add(clubs);
    teasers->Add(shop);
    teasers->Add(bonus);
    SetRemote(R"({"bonus": {"deactivated": true}})");
    EXPECT_EQ(Owners(teasers->GetTeaser(TeaserType::Lobby)),
              (std::vector<std::string>{"clubs", "shop"}));
    EXPECT_EQ(teasers->CountTeaser(TeaserType::Lobby), 2);
    EXPECT_EQ(teasers->CountTeaser(TeaserType::Big), 0);
    EXPECT_FALSE(teasers->GetTeaserFromFeature(TeaserType::Lobby, bonus));
    ASSERT_TRUE(teasers->GetTeaserFromFeature(TeaserType::Lobby, shop));
    teasers->Remove(shop);
    EXPECT_FALSE(teasers->GetTeaserFromFeature(TeaserType::Lobby, shop));
}

TEST_F(TeaserTest, ConditionIsCheckedPerQuery) {
    bool show = false;
    shop.condition = [&] { return show; };
    teasers->Add(shop);
    EXPECT_TRUE(teasers->GetTeaser(TeaserType::Lobby).empty());
    // The count may exceed the number of teasers a query returns, so it must not be used as the
    // size of that list.
    EXPECT_EQ(teasers->CountTeaser(TeaserType::Lobby), 1);  // an empty list counts
    show = true;
    EXPECT_EQ(teasers->GetTeaser(TeaserType::Lobby).size(), 1u);
}

// Each query builds its own teasers, so both lists have to learn of the removal. Afterwards the
// shop has no removal subscriptions left.
TEST_F(TeaserTest, RemovalReachesEveryLiveTeaserOfEarlierQueries) {
    teasers->Add(shop);
    auto first = teasers->GetTeaser(TeaserType::Lobby);
    auto second = teasers->GetTeaser(TeaserType::Lobby);
    ASSERT_EQ(first.size(), 1u);
    int removed = 0;
    for (auto* list : {&first, &second}) {
        list->front()->Removed.Subscribe([&] { ++removed; });
    }
    teasers->Remove(shop);
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(first.front()->IsRemoved());
    EXPECT_TRUE(second.front()->IsRemoved());
    EXPECT_EQ(shop.TeaserableRemoved.Count(), 0u);
}

TEST_F(TeaserTest, DroppedTeasersLeaveNoSubscriptionBehind) {
    teasers->Add(shop);
    auto kept = teasers->GetTeaser(TeaserType::Lobby);
    const auto before = shop.TeaserableRemoved.Count();
    // The one subscription belongs to the kept teaser. The hundred dropped below must each take
    // theirs along, or the count would grow with every query.
    EXPECT_EQ(before, 1u);
    for (int i = 0; i < 100; ++i) {
        auto dropped = teasers->GetTeaser(TeaserType::Lobby);
        ASSERT_EQ(dropped.size(), 1u);
    }
    EXPECT_EQ(shop.TeaserableRemoved.Count(), before);
    int removed = 0;
    kept.front()->Removed.Subscribe([&] { ++removed; });
    teasers->Remove(shop);
    EXPECT_EQ(removed, 1);
}

TEST_F(TeaserTest, RefreshGivesNewTeasers) {
    teasers->Add(shop);
    auto old = teasers->GetTeaser(TeaserType::Lobby);
    // A refresh is a removal followed by a new registration, so teasers from earlier queries are
    // dead afterwards and have to be fetched again.
    shop.RefreshTeaser();
    EXPECT_TRUE(old.front()->IsRemoved());
    EXPECT_EQ(events, (std::vector<std::string>{"added shop", "removed shop", "added shop"}));
    auto fresh = teasers->GetTeaser(TeaserType::Lobby);
    EXPECT_FALSE(fresh.front()->IsRemoved());
}

// The shop is never removed explicitly; the query has to leave out a destroyed teaserable by
// itself.
TEST_F(TeaserTest, DestroyedTeaserableCountsAsUnregistered) {
    teasers->Add(shop);
    teasers->Add(clubs);
    engine::Object::Destroy(shop.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(Owners(teasers->GetTeaser(TeaserType::Lobby)), (std::vector<std::string>{"clubs"}));
}

// Registering is accepted, and the mistake surfaces only when teasers are asked for or counted.
TEST_F(TeaserTest, TeaserableWithoutFeatureFailsTheQueries) {
    auto& plain = engine::Object::Create("plain", root).AddComponent<Plain>();
    teasers->Add(plain);
    EXPECT_THROW(teasers->GetTeaser(TeaserType::Lobby), std::logic_error);
    EXPECT_THROW(teasers->CountTeaser(TeaserType::Lobby), std::logic_error);
}

// --- Priorities

struct PriorityCase {
    const char* label;
    const char* remote;
    TeaserType type;
    int priority;
};

// A remote priority wins, then the index in the list for that type, then 100. The shop is third in
// the lobby list and gets 2; a remote 7 overrides that, and so does a remote 0, but a remote -1
// counts as unset and leads back to 2. Game and Bar have no list, so without a remote value they
// get 100.
TEST_F(TeaserTest, PriorityIsRemoteThenListIndexThenHundred) {
    priorities->lobbyTeaser = {&clubs.GetObject(), &bonus.GetObject(), &shop.GetObject()};
    priorities->rotationTeaser = {&shop.GetObject()};
    priorities->tabTeaser = {&bonus.GetObject(), &shop.GetObject()};
    priorities->featureTeaser = {&clubs.GetObject()};
    level = 10;  // Tab teasers need the unlock
    const PriorityCase cases[] = {
        {"third in lobby list", "{}", TeaserType::Lobby, 2},
        {"first in rotation list", "{}", TeaserType::Rotation, 0},
        {"tab list", "{}", TeaserType::Tab, 1},
        {"tab right shares the tab list", "{}", TeaserType::TabRight, 1},
        {"not in feature list", "{}", TeaserType::Feature, 100},
        {"game has no list", "{}", TeaserType::Game, 100},
        {"bar has no list", "{}", TeaserType::Bar, 100},
        {"remote for lobby", R"({"shop": {"priority": 7}})", TeaserType::Lobby, 7},
        {"remote for game", R"({"shop": {"priority": 7}})", TeaserType::Game, 7},
        {"remote for bar", R"({"shop": {"priority": 7}})", TeaserType::Bar, 7},
        {"remote zero", R"({"shop": {"priority": 0}})", TeaserType::Lobby, 0},
        {"remote -1 is unset", R"({"shop": {"priority": -1}})", TeaserType::Lobby, 2},
        {"slot priorities do not count", R"({"shop": {"slot-lobby-priority": 3}})",
         TeaserType::Lobby, 2},
    };
    teasers->Add(shop);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetRemote(c.remote);
        auto list = teasers->GetTeaser(c.type);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.front()->Priority(), c.priority);
        // The static lookup has to agree with the value the teaser itself reports.
        EXPECT_EQ(TeaserManager::GetTeaserPriority(*list.front()), c.priority);
    }
}

// A priority passed to CreateTeaser is kept, zero included. Without one, the index in the list of
// that type decides: the shop is 1 in the lobby and 0 in the rotation.
TEST_F(TeaserTest, OwnPriorityIsKeptAndListedOnesAreIndependentPerList) {
    priorities->lobbyTeaser = {&clubs.GetObject(), &shop.GetObject()};
    priorities->rotationTeaser = {&shop.GetObject(), &clubs.GetObject()};
    EXPECT_EQ(shop.CreateTeaser(TeaserType::Lobby, "a", 4)->Priority(), 4);
    EXPECT_EQ(shop.CreateTeaser(TeaserType::Lobby, "a", 0)->Priority(), 0);
    EXPECT_EQ(shop.CreateTeaser(TeaserType::Lobby, "a")->Priority(), 1);
    EXPECT_EQ(shop.CreateTeaser(TeaserType::Rotation, "a")->Priority(), 0);
    EXPECT_EQ(clubs.CreateTeaser(TeaserType::Rotation, "a")->Priority(), 1);
}

struct SlotCase {
    const char* remote;
    int lobby;
    int playScene;
};

// The two slots are read independently, so setting one leaves the other at -1. A value that is not
// a number, such as "high", also reads as -1.
TEST_F(TeaserTest, SlotPrioritiesComeFromTheRemoteSettings) {
    const SlotCase cases[] = {
        {"{}", -1, -1},
        {R"({"shop": {"slot-lobby-priority": 3}})", 3, -1},
        {R"({"shop": {"slot-play-scene-priority": 0}})", -1, 0},
        {R"({"shop": {"slot-lobby-priority": 1, "slot-play-scene-priority": 2}})", 1, 2},
        {R"({"shop": {"slot-lobby-priority": "high"}})", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        SetRemote(c.remote);
        EXPECT_EQ(shop.RemoteSlotLobbyPriority(), c.lobby);
        EXPECT_EQ(shop.RemoteSlotPlayScenePriority(), c.playScene);
    }
}

TEST_F(TeaserTest, PriorityListsTurnObjectsIntoFeatures) {
    auto& empty = engine::Object::Create("empty", root);
    priorities->featureTeaser = {&bonus.GetObject(), &empty};
    core::feature::TeaserSlotConfig slot{
        "left", {&clubs.GetObject(), &shop.GetObject()}, true, false};
    priorities->barTeaser = {slot};
    // An object without a feature stays in the list as null, which keeps the positions of the
    // others. Callers must check for null.
    EXPECT_EQ(priorities->FeatureTeaser(), (std::vector<IFeature*>{&bonus, nullptr}));
    EXPECT_EQ(priorities->BarTeaser().front().Order(), (std::vector<IFeature*>{&clubs, &shop}));
}

struct CategoryCase {
    int level;
    const char* cluster;  // the first placement's cluster; "" when none fits
};

// The entries are deliberately unsorted. At level 15 those for 1, 5 and 10 qualify, 10 is the
// highest, and of its two entries the first listed wins, giving "middle". Level 4 falls back to
// the entry for 1, and level 0 is below all of them, so nothing is returned.
TEST_F(TeaserTest, LobbyCategoriesTakeTheHighestEntryNotAboveTheLevel) {
    priorities->lobbyCategories = {
        {1, {{"starter", 1, false, ""}}},
        {30, {{"veteran", 1, false, ""}}},
        {10, {{"middle", 2, false, "lobby/clusters/Big"}}},
        {10, {{"middle-second", 3, false, ""}}},
        {5, {{"five", 3, true, ""}}},
    };
    const CategoryCase cases[] = {{0, ""},        {1, "starter"},  {4, "starter"}, {5, "five"},
                                  {15, "middle"}, {30, "veteran"}, {99, "veteran"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        level = c.level;
        auto placements = priorities->LobbyGameCategories();
        // The empty check comes first because front on an empty result is undefined.
        EXPECT_EQ(placements.empty() ? "" : placements.front().clusterName, c.cluster);
    }
}

}  // namespace
}  // namespace featuretest
