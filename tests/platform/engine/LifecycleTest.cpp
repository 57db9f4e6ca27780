/*
 * Builds small object trees, drives them with the fixture's loop and compares the lines that
 * Recorder components write to a shared journal with the exact sequence expected. Awake, OnEnable
 * and OnDisable are written inside the call that causes them, such as AddComponent, SetActive or
 * Instantiate, while Start, Update, deferred destroys and scene loads wait for a RunFrame.
 * TakeJournal returns the lines so far and empties the journal, so a check covers just what
 * happened since the last take. Update and LateUpdate lines appear only for a Recorder whose
 * recordUpdates is set.
 */
#include <functional>

#include "EngineFixture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "support/CasePrinter.h"

namespace enginetest {
namespace {

using Strings = std::vector<std::string>;

// One row of the table below: a named action on the pair and the calls it must cause.
struct ActivationCase {
    const char* name;
    // Builds parent P with child C (each with a Recorder), then acts on them.
    std::function<void(Object& p, Object& c)> act;
    // Compared whole and in order with the journal, so an empty list means that no call may happen
    // at all.
    Strings expected;
};

using testsupport::PrintTo;

class ActivationOrder : public EngineTest, public ::testing::WithParamInterface<ActivationCase> {};

// The pair is built asleep, so the journal holds nothing from the setup and the expected lines
// come from the action alone.
TEST_P(ActivationOrder, CallsLifecycleInHierarchyOrder) {
    Object& p = Object::Create("P");
    // Switched off before C and the Recorders exist. C keeps its own active flag and sleeps only
    // because of its parent, which is why activating P alone wakes both.
    p.SetActive(false);
    Object& c = Object::Create("C", &p);
    p.AddComponent<Recorder>(journal, "P");
    c.AddComponent<Recorder>(journal, "C");
    EXPECT_TRUE(TakeJournal().empty()) << "inactive objects must not wake";
    GetParam().act(p, c);
    EXPECT_EQ(TakeJournal(), GetParam().expected);
}

// The rows fix one order throughout: the parent comes before the child when waking, disabling and
// destroying, and each object gets its Awake and OnEnable together before the next one's turn.
INSTANTIATE_TEST_SUITE_P(
    Engine, ActivationOrder,
    ::testing::Values(ActivationCase{"ActivateParent",
                                     [](Object& p, Object&) { p.SetActive(true); },
                                     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
                      ActivationCase{"InactiveChildStaysAsleep",
                                     [](Object& p, Object& c) {
                                         // With its own flag off, C is passed over when P wakes.
                                         c.SetActive(false);
                                         p.SetActive(true);
                                     },
                                     {"P.Awake", "P.OnEnable"}},
                      ActivationCase{"ReactivateDoesNotWakeAgain",
                                     [](Object& p, Object&) {
                                         p.SetActive(true);
                                         p.SetActive(false);
                                         // Awake belongs to the first activation only, so this
                                         // second one adds just P.OnEnable and C.OnEnable.
                                         p.SetActive(true);
                                     },
                                     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable",
                                      "P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},
                      ActivationCase{"ChildActivatedLater",
                                     [](Object& p, Object& c) {
                                         c.SetActive(false);
                                         p.SetActive(true);
                                         // C has never been awake until now, so this call gives it
                                         // Awake as well as OnEnable.
                                         c.SetActive(true);
                                     },
                                     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
                      ActivationCase{"DisabledComponentWakesButIsNotEnabled",
                                     [](Object& p, Object& c) {
                                         // Switched off before its first wake and on again at the
                                         // end. Over both steps C gets one Awake and one OnEnable,
                                         // and no OnDisable, since it had not been enabled yet.
                                         c.GetComponent<Recorder>()->SetEnabled(false);
                                         p.SetActive(true);
                                         c.GetComponent<Recorder>()->SetEnabled(true);
                                     },
                                     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
                      ActivationCase{"DestroyImmediateDisablesThenDestroys",
                                     [](Object& p, Object&) {
                                         p.SetActive(true);
                                         // The whole tree is disabled before the first OnDestroy:
                                         // P.OnDisable and C.OnDisable, then P.OnDestroy and
                                         // C.OnDestroy, not one object after the other.
                                         Object::DestroyImmediate(p);
                                     },
                                     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable",
                                      "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
                      ActivationCase{"NeverWokenObjectGetsNoOnDestroy",
                                     [](Object& p, Object&) { Object::DestroyImmediate(p); },
                                     {}},
                      ActivationCase{
                          "ReparentUnderInactiveDisables",
                          [](Object& p, Object& c) {
                              p.SetActive(true);
                              Object& holder = Object::Create("Holder");
                              holder.SetActive(false);
                              // C's own flag stays on; the inactive new parent is what disables
                              // it. P is untouched, so only C.OnDisable is added.
                              c.SetParent(&holder);
                          },
                          {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable"}}),
    [](const auto& c) { return std::string(c.param.name); });

// Awake and OnEnable come from AddComponent, Start from the first frame. Two frames therefore give
// one Start and two pairs of Update and LateUpdate.
TEST_F(EngineTest, StartRunsOnceBeforeFirstUpdate) {
    Object& o = Object::Create("O");
    auto& r = o.AddComponent<Recorder>(journal, "O");
    r.recordUpdates = true;
    loop.RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Strings{"O.Awake", "O.OnEnable", "O.Start", "O.Update",
                                      "O.LateUpdate", "O.Update", "O.LateUpdate"}));
}

// A component added in the middle of a frame wakes at once, but its Start and first Update are
// held back until the next frame.
TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        // A local struct can't reach the fixture's members, so the test hands the journal over by
        // pointer. It must be set before the first frame, because Update dereferences it.
        std::vector<std::string>* journal;
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would add another Recorder, whose Awake and
            // OnEnable would mix with the lines checked there.
            if (!spawned) {
                spawned = true;
                auto& r = GetObject().AddComponent<Recorder>(*journal, "New");
                r.recordUpdates = true;
            }
        }
    };
    Object& o = Object::Create("O");
    o.AddComponent<Spawner>().journal = &journal;
    loop.RunFrame();
    EXPECT_EQ(TakeJournal(), (Strings{"New.Awake", "New.OnEnable"}));
    loop.RunFrame();
    EXPECT_EQ(TakeJournal(), (Strings{"New.Start", "New.Update", "New.LateUpdate"}));
}

TEST_F(EngineTest, DeferredDestroyHappensAtEndOfFrameAndRefReadsNull) {
    Object& o = Object::Create("O");
    o.AddComponent<Recorder>(journal, "O");
    Ref<Object> ref(o);
    Ref<Recorder> component(o.GetComponent<Recorder>());
    // This frame gets Awake, OnEnable and Start out of the way, so that after the take the journal
    // holds only the lines of the destroy.
    loop.RunFrame();
    TakeJournal();
    Object::Destroy(o);
    EXPECT_TRUE(ref) << "destroy is deferred to the end of the frame";
    // The destroy takes effect in this frame, after which both the object's Ref and its
    // component's Ref read as null.
    loop.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(TakeJournal(), (Strings{"O.OnDisable", "O.OnDestroy"}));
}

// Objects are destroyed while the loop is going through its updates. The killer is created first
// and the test relies on its Update coming before the victims', so none of them may get an Update
// afterwards.
TEST_F(EngineTest, DestroyDuringUpdateIterationSkipsTheDestroyedOnes) {
    struct Killer : Component {
        std::vector<Ref<Object>> victims;
        void Update() override {
            for (auto& v : victims) {
                // In the second frame the Refs already read as null, and this check keeps the
                // destroyed victims from being dereferenced again.
                if (v) {
                    Object::DestroyImmediate(*v);
                }
            }
        }
    };
    Object& killer = Object::Create("Killer");
    auto& k = killer.AddComponent<Killer>();
    for (int i = 0; i < 3; ++i) {
        Object& victim = Object::Create("V" + std::to_string(i));
        victim.AddComponent<Recorder>(journal, victim.Name()).recordUpdates = true;
        k.victims.emplace_back(victim);
    }
    loop.RunFrame();
    loop.RunFrame();
    // The search text starts with the dot, so it matches "V0.Update" but not "V0.LateUpdate".
    for (auto& line : TakeJournal()) {
        EXPECT_EQ(line.find(".Update"), std::string::npos) << line;
    }
}

TEST_F(EngineTest, HierarchyQueriesAndSiblingOrder) {
    Object& root = Object::Create("Root");
    Object& a = Object::Create("A", &root);
    Object& b = Object::Create("B", &root);
    Object& deep = Object::Create("Deep", &b);
    deep.SetActive(false);
    deep.AddComponent<Recorder>(journal, "Deep");
    EXPECT_EQ(deep.Path(), "/Root/B/Deep");
    // Find takes a path relative to the object it is called on, without that object's own name,
    // and gives null when a part is missing.
    EXPECT_EQ(root.Find("B/Deep"), &deep);
    EXPECT_EQ(root.Find("B/Missing"), nullptr);
    // Deep is inactive, so the search passes over its Recorder unless the argument asks for
    // inactive objects too.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(deep.GetComponentInParent<Recorder>(), deep.GetComponent<Recorder>());
    // Moving B to the front pushes A from index 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.Children(), (std::vector<Object*>{&b, &a}));
    EXPECT_EQ(a.SiblingIndex(), 1u);
    // A's own flag is still on, yet it counts as inactive because Deep above it is off.
    a.SetParent(&deep);
    EXPECT_FALSE(a.ActiveInHierarchy());
    deep.SetParent(&a);  // a cycle: refused
    EXPECT_EQ(deep.Parent(), &b);
}

// With true the world position is kept and the local one recomputed; with false it is the other
// way round. The child starts at 100 + 10 = 110 and 0 + 10 = 10 in the world.
TEST_F(EngineTest, ReparentKeepsWorldPlacementOnRequest) {
    Object& left = Object::Create("Left");
    left.GetTransform().SetLocalPosition({100, 0, 0});
    Object& right = Object::Create("Right");
    right.GetTransform().SetLocalPosition({-50, 20, 0});
    right.GetTransform().SetLocalScale({2, 2, 1});
    Object& child = Object::Create("Child", &left);
    child.GetTransform().SetLocalPosition({10, 10, 0});

    // The new local position undoes the offset and scale of Right: (110 + 50) / 2 = 80 and (10 -
    // 20) / 2 = -5.
    child.SetParent(&right, true);
    EXPECT_EQ(child.GetTransform().Position(), (Vector3{110, 10, 0}));
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{80, -5, 0}));

    // The local numbers stay as they are, so the child moves in the world, to x = 100 + 80 = 180.
    child.SetParent(&left, false);
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{80, -5, 0}));
}

TEST_F(EngineTest, FocusReachesActiveComponentsOnly) {
    Object& on = Object::Create("On");
    on.AddComponent<Recorder>(journal, "On");
    Object& off = Object::Create("Off");
    off.AddComponent<Recorder>(journal, "Off");
    off.SetActive(false);
    // Drops the lines from waking both objects and from switching Off off.
    TakeJournal();
    loop.SetApplicationFocus(false);
    EXPECT_FALSE(loop.HasFocus());
    EXPECT_EQ(TakeJournal(), (Strings{"On.Blur"}));
}

// Thrower is added to the object before the Recorder, so the exception comes up ahead of the
// Recorder's Update, which must still run in the same frame.
TEST_F(EngineTest, ExceptionInCallbackIsContained) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Object& o = Object::Create("O");
    o.AddComponent<Thrower>();
    auto& r = o.AddComponent<Recorder>(journal, "O");
    r.recordUpdates = true;
    loop.RunFrame();
    // Only the presence of the line matters here, so the journal is searched instead of compared
    // whole.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "O.Update"), journal.end());
}

// A load only takes effect in the next frame: until then its status is Loading and the builder has
// not run. Both scenes wake their objects before either one's Start.
TEST_F(EngineTest, SceneLoadsNextFrameAndWakesItsObjects) {
    SceneRegistry::Register("test/scenes/Demo", [this](Scene& scene) {
        Object& root = scene.CreateObject("DemoRoot");
        root.AddComponent<Recorder>(journal, "Demo");
    });
    auto first = loop.Scenes().LoadAdditive("test/scenes/Demo");
    // The same builder may be loaded twice; the second argument gives this copy a name of its own,
    // by which IsLoaded finds it.
    auto second = loop.Scenes().LoadAdditive("test/scenes/Demo", "Demo2");
    auto missing = loop.Scenes().LoadAdditive("test/scenes/Missing");
    EXPECT_EQ(first->Status(), AsyncStatus::Loading);
    EXPECT_TRUE(journal.empty());
    loop.RunFrame();
    EXPECT_EQ(first->Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(missing->Status(), AsyncStatus::Failed);
    EXPECT_NE(missing->Error().find("not registered"), std::string::npos);
    EXPECT_TRUE(loop.Scenes().IsLoaded("test/scenes/Demo"));
    EXPECT_TRUE(loop.Scenes().IsLoaded("Demo2"));
    EXPECT_EQ(TakeJournal(), (Strings{"Demo.Awake", "Demo.OnEnable", "Demo.Awake", "Demo.OnEnable",
                                      "Demo.Start", "Demo.Start"}));

    Object& survivor = first->GetScene()->CreateObject("Survivor");
    // Moves the object out of the Demo scene into the survivor scene, so the unload below leaves
    // it alone.
    survivor.DontDestroyOnLoad();
    auto unload = loop.Scenes().Unload(*first->GetScene());
    loop.RunFrame();
    EXPECT_EQ(unload->Status(), AsyncStatus::Succeeded);
    EXPECT_FALSE(loop.Scenes().IsLoaded("test/scenes/Demo"));
    EXPECT_EQ(survivor.GetScene(), &loop.Scenes().SurvivorScene());
    // One pair of lines only, since the root in Demo2 stays loaded.
    EXPECT_EQ(TakeJournal(), (Strings{"Demo.OnDisable", "Demo.OnDestroy"}));
    // The builder captures this test's fixture and the registry is not part of the loop, so it has
    // to be taken out before the fixture goes away.
    SceneRegistry::Unregister("test/scenes/Demo");
}

// Building a template's root writes nothing extra to the journal: a placed copy shows one Awake
// and one OnEnable. Its name is the last part of the path plus the clone mark.
TEST_F(EngineTest, TemplateCopiesCarryCloneMarkAndWakeWhenPlaced) {
    TemplateRegistry::Register("test/prefabs/Chip", [this](Object& root) {
        root.AddComponent<Recorder>(journal, "Chip");
        Object::Create("Face", &root);
    });
    Object& parent = Object::Create("Parent");
    Object* chip = Instantiate("test/prefabs/Chip", &parent);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Name(), "Chip(Clone)");
    EXPECT_EQ(chip->Parent(), &parent);
    EXPECT_NE(chip->Find("Face"), nullptr);
    EXPECT_EQ(TakeJournal(), (Strings{"Chip.Awake", "Chip.OnEnable"}));

    // This also disables the first copy, which writes its OnDisable; the take that follows clears
    // it before the check for an empty journal.
    parent.SetActive(false);
    TakeJournal();
    Instantiate("test/prefabs/Chip", &parent);
    EXPECT_TRUE(journal.empty()) << "a copy under an inactive parent stays asleep";
    EXPECT_EQ(Instantiate("test/prefabs/None"), nullptr);
    // As with the scene builder, the function captures the fixture and must not stay registered
    // after it.
    TemplateRegistry::Unregister("test/prefabs/Chip");
}

}  // namespace
}  // namespace enginetest
