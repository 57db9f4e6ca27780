// The object pool: adopted children and start copies with their names, fixed and dynamic pools
// running dry, taking copies back (twice, from outside), taking all back and the reset.

#include "ui/PrefabPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace prefabpooltest {
namespace {

using platform::engine::Object;

// An empty component that only marks an object as a copy. The pool hands out and takes back this
// type, and a child without it is not adopted.
class Star : public platform::engine::Component {};

using Pool = ui::PrefabPool<Star>;

// The name becomes the front part of the generated names, as in Star-[Start-Gen], and the function
// turns a bare object into a copy by adding the component.
Pool::Template StarTemplate() {
    return {"Star", [](Object& root) { root.AddComponent<Star>(); }};
}

// Gives each test a holder object in a fresh scene. The pools put their copies under it, so the
// tests can check a pool's work by listing the holder's children.
class PrefabPoolTest : public ::testing::Test {
protected:
    PrefabPoolTest() : holder(&loop.Scenes().ActiveScene().CreateObject("Holder")) {}

    // A child of the holder as a list would leave it: a copy of the template.
    void AddChild(const std::string& name, bool withStar = true) {
        // The child is created active, so a pool that adopts it shows by switching it off, while
        // one that is passed over stays on.
        Object& child = Object::Create(name, holder);
        if (withStar) {
            child.AddComponent<Star>();
        }
    }
    // Lists name and active flag in child order, so the expected lists also fix where new copies
    // are placed: behind the children already there.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (Object* child : holder->Children()) {
            names.push_back(child->Name() + (child->ActiveSelf() ? " on" : " off"));
        }
        return names;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* holder;
};

TEST_F(PrefabPoolTest, ConstructionAdoptsChildrenAndFillsUpToTheStartSize) {
    struct Case {
        const char* name;
        std::size_t startSize;
        bool adopt;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"two adopted, one made",
         3,
         true,
         {"Star-[Pre-Gen] off", "Old-[Pre-Gen] off", "Plain on", "Star-[Start-Gen] off"}},
        {"without adoption all three are made",
         3,
         false,
         {"Star(Clone) on", "Old on", "Plain on", "Star-[Start-Gen] off", "Star-[Start-Gen] off",
          "Star-[Start-Gen] off"}},
        {"more adopted than the start size",
         1,
         true,
         {"Star-[Pre-Gen] off", "Old-[Pre-Gen] off", "Plain on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The children are destroyed immediately because no frame runs between the cases; a
        // deferred destroy would leave them in the next case's list.
        for (Object* child : holder->Children()) {
            Object::DestroyImmediate(*child);
        }
        AddChild("Star(Clone)");
        AddChild("Old");
        AddChild("Plain", false);
        // With adoption, two of the three children carry a Star, so a start size of 3 needs one
        // more copy and a start size of 1 needs none. Adopted names lose a trailing (Clone) before
        // the suffix is added, and surplus adopted copies are kept.
        Pool pool(StarTemplate(), holder, c.startSize, false, c.adopt);
        EXPECT_EQ(ChildNames(), c.children);
    }
}

TEST_F(PrefabPoolTest, AFixedPoolRunsDryADynamicOneMakesMore) {
    Pool fixed(StarTemplate(), holder, 2, false, false);
    Star* first = fixed.Spawn();
    Star* second = fixed.Spawn();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(fixed.Spawn(), nullptr) << "a fixed pool of 2 gives two copies";
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    // The other copy is still out, so the one given back is the only free one and the next Spawn
    // has to return the same pointer.
    EXPECT_TRUE(fixed.Dispose(*first));
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_EQ(fixed.Spawn(), first) << "the copy taken back is handed out again";

    // The dynamic pool gets a holder of its own, so its copies do not mix with those of the fixed
    // pool.
    Object& other = Object::Create("Other", nullptr);
    Pool dynamic(StarTemplate(), &other, 0, true, false);
    Star* extra = dynamic.Spawn();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->GetObject().Name(), "Star-[Extra-Gen]");
    // Count tells the free copies, not the ones made: the extra copy went straight out, so the
    // number stays 0.
    EXPECT_EQ(dynamic.Count(), 0u);
}

TEST_F(PrefabPoolTest, DisposeTakesBackOnlyWhatItHandedOutUnlessTold) {
    Pool pool(StarTemplate(), holder, 1, false, false);
    Star* copy = pool.Spawn();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(pool.Dispose(*copy));
    EXPECT_FALSE(pool.Dispose(*copy)) << "the second time it is free already";

    Object& stranger = Object::Create("Stranger", holder);
    Star& outside = stranger.AddComponent<Star>();
    EXPECT_FALSE(pool.Dispose(outside));
    EXPECT_TRUE(stranger.ActiveSelf()) << "a refused copy is left alone";
    // The second argument lets the pool take in a copy it never handed out. From then on it is a
    // free copy like the pool's own, so Count goes from 1 to 2.
    EXPECT_TRUE(pool.Dispose(outside, true));
    EXPECT_FALSE(stranger.ActiveSelf());
    EXPECT_EQ(pool.Count(), 2u);
    // Free copies are listed in the order they came back.
    EXPECT_EQ(pool.FreeCopies(), (std::vector<Star*>{copy, &outside}));
}

TEST_F(PrefabPoolTest, DisposeAllAndResetTakeEverythingBack) {
    Pool pool(StarTemplate(), holder, 3, false, false);
    pool.Spawn();
    pool.Spawn();
    // Three made and two handed out leave one free.
    EXPECT_EQ(pool.Count(), 1u);
    pool.DisposeAll();
    EXPECT_EQ(pool.Count(), 3u);
    // DisposeAll only switches the copies off and frees them; their names stay, whereas ResetPool
    // renames what it finds to [Recollected].
    EXPECT_EQ(ChildNames(), (std::vector<std::string>(3, "Star-[Start-Gen] off")));

    Star* out = pool.Spawn();
    ASSERT_NE(out, nullptr);
    Object& elsewhere = Object::Create("Elsewhere", nullptr);
    // ResetPool goes by what is under the holder. Moving the copy elsewhere takes it out of reach,
    // so two of the three are recollected.
    out->GetObject().SetParent(&elsewhere);
    pool.ResetPool();
    EXPECT_EQ(pool.Count(), 2u) << "a copy that left the holder is forgotten";
    EXPECT_EQ(ChildNames(), (std::vector<std::string>(2, "[Recollected] off")));
}

}  // namespace
}  // namespace prefabpooltest
