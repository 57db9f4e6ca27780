// The object pool: copies named for the pool, spawning and reusing, release by deactivation,
// growing, the one pooler in use; and the chip flights built on it.

#include <cmath>
#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/AddressableObjectPooler.h"
#include "foundation/assets/Effects.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/ChipsStream.h"

namespace skinabletest {
namespace {

using foundation::AddressableObjectPooler;
using foundation::Effects;
using platform::engine::Random;
using platform::engine::Ref;
using platform::engine::TemplateRegistry;
using platform::engine::Vector3;

// Sets up two pool addresses that share one small template. The address of a gem is left out on
// purpose, for the tests that need a missing template.
class ObjectPoolTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // Chip flights take random offsets; a fixed seed makes each run the same.
        Random::Seed(7);
        TemplateRegistry::Register("tests/pool/chip",
                                   [](Object& root) { Object::Create("Face", &root); });
        UseContent({
            {"tests/prefabs/chip", "ObjectTemplate", "tests/pool/chip"},
            {"tests/prefabs/coin", "ObjectTemplate", "tests/pool/chip"},
        });
    }
    void TearDown() override {
        // Destroying a pooled copy logs a warning unless the application is quitting, so the flag
        // is up while the base teardown clears the objects. It is static and has to be lowered
        // again for the next test.
        AddressableObjectPooler::PooledObject::SetQuitting(true);
        SkinablesTest::TearDown();
        TemplateRegistry::Unregister("tests/pool/chip");
        AddressableObjectPooler::PooledObject::SetQuitting(false);
    }

    // Returns as soon as the pooler is awake, before its pools are there; they are built over
    // later frames, so callers wait with Built.
    AddressableObjectPooler& MakePooler(std::vector<AddressableObjectPooler::Pool> pools,
                                        const char* name = "Pooler") {
        Object& object = Object::Create(name);
        object.SetActive(false);  // the pools are set in the scene before it wakes
        auto& pooler = object.AddComponent<AddressableObjectPooler>();
        pooler.pools = std::move(pools);
        object.SetActive(true);
        return pooler;
    }
    // Pools are built in the order given, so waiting for the last tag covers all of them. A failed
    // ASSERT in here leaves only this helper, not the calling test.
    void Built(AddressableObjectPooler& pooler, const std::string& tag) {
        ASSERT_TRUE(RunUntil([&] { return pooler.FindPool(tag) != nullptr; }));
    }
    // List 0 holds the free copies and list 1 those that are out, each in the order in which they
    // will be taken.
    static std::vector<Object*> List(const AddressableObjectPooler::PoolListsPtr& lists,
                                     int which) {
        std::vector<Object*> objects;
        for (const auto& copy : (*lists)[which]) {
            objects.push_back(copy.Get());
        }
        return objects;
    }
};

TEST_F(ObjectPoolTest, PoolsAreBuiltUnderTheirHolderWithPooledNames) {
    auto& pooler =
        MakePooler({{"chip", "tests/prefabs/chip", 3}, {"coin", "tests/prefabs/coin", 2}});
    Built(pooler, "coin");
    Object* holder = pooler.GetObject().Find("chip");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 3u);
    for (Object* copy : holder->Children()) {
        EXPECT_EQ(copy->Name(), "chip (Pooled)") << "no (Clone) mark";
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_NE(copy->GetComponent<AddressableObjectPooler::PooledObject>(), nullptr);
        EXPECT_EQ(copy->ChildCount(), 1u) << "built from the template";
    }
    // All copies start out free, in the order in which they were created.
    EXPECT_EQ(List(pooler.FindPool("chip"), 0), holder->Children());
    EXPECT_TRUE(List(pooler.FindPool("chip"), 1).empty());
    EXPECT_EQ(pooler.GetObject().Find("coin")->ChildCount(), 2u);
}

TEST_F(ObjectPoolTest, SpawnTakesFreeCopiesThenReusesTheOldest) {
    auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", 3}});
    Built(pooler, "chip");
    // This is the live pair of lists, not a copy: the checks below see later spawns and releases
    // through it.
    auto lists = pooler.FindPool("chip");
    std::vector<Object*> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(pooler.Spawn("chip", {double(i), 2, 0}, {0, 0, 45}));
        ASSERT_NE(spawned.back(), nullptr);
        EXPECT_TRUE(spawned.back()->ActiveSelf());
    }
    EXPECT_EQ(spawned[1]->GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(spawned[1]->GetTransform().LocalEulerAngles(), (Vector3{0, 0, 45}));
    EXPECT_TRUE(List(lists, 0).empty());

    // With no copy free, the one at the front of the out list is moved to its new place and to the
    // back of that list: 0, 1, 2 becomes 1, 2, 0. The caller who still holds it gets no notice.
    Object* fourth = pooler.Spawn("chip", {9, 9, 0}, {});
    EXPECT_EQ(fourth, spawned[0]) << "the copy out longest";
    EXPECT_EQ(List(lists, 1), (std::vector<Object*>{spawned[1], spawned[2], spawned[0]}));

    // Deactivating a copy is the whole release. Each one goes to the back of the free list, so the
    // order of release, 2 then 1, is also the order of reuse.
    spawned[2]->SetActive(false);
    spawned[1]->SetActive(false);
    EXPECT_EQ(List(lists, 0), (std::vector<Object*>{spawned[2], spawned[1]}));
    EXPECT_EQ(List(lists, 1), std::vector<Object*>{spawned[0]});
    EXPECT_EQ(pooler.Spawn("chip", {}, {}), spawned[2]) << "the first free copy";
    EXPECT_TRUE(Texts(LogLevel::Warning).empty());
}

TEST_F(ObjectPoolTest, WritingTheSizeOnlyEverGrowsThePool) {
    auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", 3}});
    Built(pooler, "chip");
    // One copy is out while the pool grows, so the total has to be counted over both lists.
    pooler.Spawn("chip", {}, {});
    struct Case {
        int size;
        std::size_t total;
    };
    // The cases run one after another on the same pool, which goes 3, 3, 5, 5: a size below the
    // current one is ignored, and the last case starts from 5 copies, not 3.
    for (const Case& c : {Case{2, 3}, Case{3, 3}, Case{5, 5}, Case{4, 5}}) {
        // A separate description with the same tag. Writing its size reaches the running pool by
        // that tag, so it need not be the object held by the pooler.
        AddressableObjectPooler::Pool pool{"chip", "tests/prefabs/chip", 0};
        pool.SetSize(c.size);
        // New copies do not appear within the call, so the loop has to run before they are
        // counted.
        loop.RunFor(0.5);
        auto lists = pooler.FindPool("chip");
        EXPECT_EQ((*lists)[0].size() + (*lists)[1].size(), c.total) << c.size;
        EXPECT_EQ(pooler.GetObject().Find("chip")->ChildCount(), c.total);
    }
    AddressableObjectPooler::Pool unknown{"gem", "tests/prefabs/chip", 0};
    unknown.SetSize(4);
    EXPECT_TRUE(Logged(LogLevel::Error, "Pool with tag gem doesn't exist."));
}

TEST_F(ObjectPoolTest, UnknownTagsAndMissingTemplates) {
    auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", 1},
                               {"gem", "tests/prefabs/gem", 1},
                               {"coin", "tests/prefabs/coin", 1}});
    Built(pooler, "chip");
    // Gives the later pools ample time to appear, so that their absence means the building stopped
    // and is not just slow.
    loop.RunFor(1);
    EXPECT_EQ(pooler.FindPool("gem"), nullptr);
    EXPECT_EQ(pooler.FindPool("coin"), nullptr) << "the initialisation stops at the missing one";
    // A tag without a pool gives null and an error in the log, so callers have to check the
    // result.
    EXPECT_EQ(pooler.Spawn("coin", {}, {}), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Pool with tag coin doesn't exist."));
}

TEST_F(ObjectPoolTest, RepeatedTagStopsTheInitialisation) {
    auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", 1},
                               {"chip", "tests/prefabs/coin", 2},
                               {"coin", "tests/prefabs/coin", 1}});
    Built(pooler, "chip");
    loop.RunFor(1);
    // One copy, not two or three: the second entry neither replaces nor extends the pool of the
    // same tag.
    EXPECT_EQ(pooler.GetObject().Find("chip")->ChildCount(), 1u) << "the first pool stays";
    EXPECT_EQ(pooler.FindPool("coin"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Pool with tag chip is defined twice; pools after it are not built."));
}

TEST_F(ObjectPoolTest, SecondPoolerInALaterSceneRemovesItselfAndBuildsNothing) {
    auto& first = MakePooler({{"chip", "tests/prefabs/chip", 1}});
    Built(first, "chip");
    // The later scene asks for four copies under a tag that is already in use, so a second build
    // would show up as children.
    platform::engine::SceneRegistry::Register("tests/scenes/later", [](platform::engine::Scene& s) {
        Object& root = s.CreateObject("Later");
        root.AddComponent<AddressableObjectPooler>().pools = {{"chip", "tests/prefabs/chip", 4}};
    });
    auto operation = loop.Scenes().LoadAdditive("tests/scenes/later");
    ASSERT_TRUE(RunUntil([&] { return operation->IsDone(); }));
    // The removal need not be complete when the scene reports itself loaded; a few frames let it
    // finish.
    loop.RunFrames(3);
    Object* later = operation->GetScene()->RootObjects().front();
    // Only the component goes. Its object stays in the scene, empty.
    EXPECT_EQ(later->ComponentCount(), 0u);
    EXPECT_EQ(later->ChildCount(), 0u);
    EXPECT_EQ(AddressableObjectPooler::Instance(), &first);
    // The scene registry outlives the test, so the entry is taken out by hand.
    platform::engine::SceneRegistry::Unregister("tests/scenes/later");
}

TEST_F(ObjectPoolTest, WithoutAPoolerInstanceIsNoneAndChipsDoNotFly) {
    // Asking for the instance is what logs the error; the answer is null, not a pooler made on
    // demand.
    EXPECT_EQ(AddressableObjectPooler::Instance(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "There is no AddressableObjectPooler component in your project. Make sure "
                       "to add one!"));
    Effects::ChipFly({0, 0, 0}, {8, 0, 0}, false, true);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0);
}

TEST_F(ObjectPoolTest, DestroyingAPooledCopyWarns) {
    auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", 2}});
    Built(pooler, "chip");
    Object* copy = pooler.Spawn("chip", {}, {});
    Object::Destroy(*copy);
    // Destroy takes effect with the frame, so the warning is not there before one has run.
    loop.RunFrame();
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "You are destroying a pooled object! This will break the pooling.\nDisable "
                       "it instead! [chip (Pooled)]"));
    EXPECT_NE(pooler.Spawn("chip", {}, {}), nullptr) << "the other copy still serves";
}

// Chip flights on top of the pool: a chip in flight is a copy that is out, so the length of the
// out list tells how many are flying.
class ChipEffectsTest : public ObjectPoolTest {
protected:
    AddressableObjectPooler& Pool(int size) {
        auto& pooler = MakePooler({{"chip", "tests/prefabs/chip", size}});
        Built(pooler, "chip");
        return pooler;
    }
    std::size_t Out(AddressableObjectPooler& pooler) {
        return (*pooler.FindPool("chip"))[1].size();
    }
};

TEST_F(ChipEffectsTest, ChipFliesEightUnitsInOneSecondAndReturnsToThePool) {
    for (bool flyLinear : {false, true}) {
        SCOPED_TRACE(flyLinear);
        // Each round builds its own pooler, and since only one may be in use at a time, the
        // previous one has to be gone first.
        auto& pooler = Pool(1);
        // A flight takes 0.125 s per unit of distance, here 8 units and so 1 s. The height of 2
        // matters for the curve: (0,2,0) x (8,2,0) is (0,0,-16), while a height of 0 would give a
        // zero vector and no direction to bend.
        Effects::ChipFly({0, 2, 0}, {8, 2, 0}, flyLinear, true);
        Object* chip = List(pooler.FindPool("chip"), 1).at(0);
        EXPECT_EQ(chip->GetTransform().Position(), (Vector3{0, 2, 0}));
        loop.RunFor(0.5);
        EXPECT_TRUE(chip->ActiveSelf());
        const Vector3 halfway = chip->GetTransform().Position();
        // Wide bounds, because the easing decides how far the chip is at half time; it only has to
        // be clearly under way.
        EXPECT_GT(halfway.x, 1);
        EXPECT_LT(halfway.x, 7);
        EXPECT_LE(std::abs(halfway.y - 2), 1.0 + 1e-9) << "the offset stays within half the spread";
        // The curve bends along the cross product of start and end, here the z axis.
        if (flyLinear) {
            EXPECT_EQ(halfway.z, 0);
        } else {
            EXPECT_GT(std::abs(halfway.z), 0.5);
        }
        loop.RunFor(0.55);
        EXPECT_FALSE(chip->ActiveSelf()) << "landed after t = 0.125 x 8 = 1 s";
        EXPECT_NEAR(chip->GetTransform().Position().x, 8, 1e-6);
        EXPECT_NEAR(chip->GetTransform().Position().y, 2, 1e-6);
        // The chip's scale has to be back at 1, since the same copy is handed out again by the
        // next spawn.
        EXPECT_EQ(chip->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(Out(pooler), 0u);
        EXPECT_TRUE(Texts(LogLevel::Warning).empty());
        // The pooler is destroyed with its copies on purpose; the flag keeps them from warning,
        // which the next round's check for warnings would otherwise pick up.
        AddressableObjectPooler::PooledObject::SetQuitting(true);
        Object::DestroyImmediate(pooler.GetObject());
        AddressableObjectPooler::PooledObject::SetQuitting(false);
        loop.RunFrame();
    }
}

TEST_F(ChipEffectsTest, StreamsStartTheirShareOfChips) {
    struct Case {
        float amount;
        std::size_t chips;
    };
    // The amount is a share of 100 chips, limited to the range 0 to 1: 1.7 counts as 1 and gives
    // 100, -1 counts as 0. 0.255 gives 25 chips, not 26.
    for (const Case& c : {Case{1.7f, 100}, Case{0.5f, 50}, Case{-1, 0}, Case{0.255f, 25}}) {
        SCOPED_TRACE(c.amount);
        // More copies than the largest stream needs. With fewer, chips still flying would be
        // reused and the count would stop at the pool size.
        auto& pooler = Pool(120);
        Effects::ChipsStream({0, 0, 0}, {16, 0, 0}, c.amount, 0.5f, false);
        loop.RunFor(0.6);  // the stream is over, the first chip lands after 2 s
        EXPECT_EQ(Out(pooler), c.chips);
        // At 3.2 s in total even a chip started at the end of the 0.5 s stream, landing at about
        // 2.5 s, is back in the pool.
        loop.RunFor(2.6);
        EXPECT_EQ(Out(pooler), 0u);
        Object::DestroyImmediate(pooler.GetObject());
        loop.RunFrame();
    }
}

TEST_F(ChipEffectsTest, SpreadStreamStartsChipsAlongTheTopEdge) {
    auto& pooler = Pool(120);
    Object& panel = Object::Create("Panel");
    auto& rect = platform::ui::EnsureRect(panel);
    rect.SetSizeDelta({10, 4});
    rect.SetAnchoredPosition({0, 0});
    // A spread stream takes its share of 500 chips, so 0.2 gives 100 and still fits the pool. The
    // target is some 40 units away, about 5 s of flight, so none has landed when they are counted.
    Effects::ChipsStreamFromSpread(rect, {0, -40, 0}, 0.2f, 0.25f, true, false);
    loop.RunFrame();
    auto out = List(pooler.FindPool("chip"), 1);
    // The stream has to start within the first frame and not only after a first interval.
    ASSERT_FALSE(out.empty());
    loop.RunFor(0.3);
    out = List(pooler.FindPool("chip"), 1);
    EXPECT_EQ(out.size(), 100u) << "0.2 of 500";
}

TEST_F(ChipEffectsTest, AnyObjectFliesCurvedAndSwellsBack) {
    Object& coin = Object::Create("Coin");
    // A scale other than 1 shows that the flight returns to the object's own scale and not to a
    // fixed one.
    coin.GetTransform().SetLocalScale({0.5, 0.5, 0.5});
    int landed = 0;
    Effects::GameObjectFly(
        coin, {0, 0, 0}, {0, 16, 0}, [&] { ++landed; }, true);
    // Half of the 2 s flight, where the scale is away from its starting value.
    loop.RunFor(1.0);
    EXPECT_GT(coin.GetTransform().LocalScale().x, 0.5) << "swelling towards 2";
    loop.RunFor(1.05);
    // The callback runs once, on landing, and not at the halfway turn of the scale.
    EXPECT_EQ(landed, 1) << "t = 0.125 x 16 = 2 s";
    EXPECT_EQ(coin.GetTransform().LocalScale(), (Vector3{0.5, 0.5, 0.5}));
    EXPECT_NEAR(coin.GetTransform().Position().y, 16, 1e-6);
    EXPECT_TRUE(coin.ActiveSelf()) << "neither spawned nor deactivated";
}

TEST_F(ChipEffectsTest, AChipsStreamComponentRainsFromItsOwnPlaceWhenItStartsAndWhenAsked) {
    auto& pooler = Pool(120);
    Object& pile = Object::Create("Pile");
    pile.GetTransform().SetPosition({3, 1, 0});
    Object& balance = Object::Create("Balance");
    balance.GetTransform().SetPosition({16, 1, 0});
    // Inactive while the fields are set, because the component reads them when it starts; with
    // flyOnAwake set it would otherwise start without an end.
    pile.SetActive(false);
    auto& rain = pile.AddComponent<ui::ChipsStream>();
    rain.flyOnAwake = true;
    rain.end = &balance.GetTransform();
    rain.amount = 0.3f;
    rain.time = 0.5f;
    pile.SetActive(true);
    loop.RunFrames(2);
    auto out = List(pooler.FindPool("chip"), 1);
    ASSERT_FALSE(out.empty());
    // The tolerance covers the random offset of the start and the little way flown in two frames.
    EXPECT_NEAR(out.front()->GetTransform().Position().x, 3, 0.5) << "from the pile itself";
    loop.RunFor(0.6);
    // 0.3 of 100 chips. The 13 units to the balance take about 1.6 s, so all of them are still in
    // the air.
    EXPECT_EQ(Out(pooler), 30u);
    loop.RunFor(3);
    EXPECT_EQ(Out(pooler), 0u);

    // Without an end the call logs one error naming the object and starts no chip. The comparison
    // with the whole list of errors also shows that the first rain logged none.
    rain.end = nullptr;
    rain.MakeItRain();
    loop.RunFor(0.6);
    EXPECT_EQ(Out(pooler), 0u);
    EXPECT_EQ(Texts(LogLevel::Error),
              std::vector<std::string>{"ChipsStream on 'Pile' has no end to fly to"});
}

}  // namespace
}  // namespace skinabletest
