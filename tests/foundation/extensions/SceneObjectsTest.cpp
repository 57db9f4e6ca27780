/*
 * Builds small object trees in the fixture's active scene, runs one scene helper on them and
 * compares the result by address, path or position. Creation order matters: the expected lists
 * follow the order of siblings, and one tie goes to the object found first. DontDestroyOnLoad
 * takes an object out of the active scene, which is how the tests separate a search of that scene
 * from a search of all loaded ones.
 */
#include <string>
#include <vector>

#include "ExtensionsFixture.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace foundationtest {
namespace {

namespace em = foundation::ExtensionMethods;
using platform::engine::Component;
using platform::engine::Transform;
using platform::ui::Canvas;
using platform::ui::LayoutElement;
using platform::ui::VerticalLayoutGroup;

// Carries no data, so the tests tell one Marker from another by address. Having no CopyFrom, it is
// also the type the copy concept must reject.
class Marker : public Component {};

// A component that takes part in CopyComponent; it notes what it had when it woke.
class Glow : public Component {
public:
    // Leaves out labelAtAwake, so in a copy that field holds what the copy's own Awake stored.
    void CopyFrom(const Glow& other) {
        radius = other.radius;
        label = other.label;
    }
    double radius = 4;
    std::string label = "default";
    std::string labelAtAwake;

protected:
    void Awake() override { labelAtAwake = label; }
};

static_assert(em::CopyableComponent<Glow>);
static_assert(!em::CopyableComponent<Marker>, "no copy hook, no copy");

class SceneObjectsTest : public SceneTest {
protected:
    platform::engine::Scene& ActiveScene() { return loop.Scenes().ActiveScene(); }
    // Sets the local position, which for a root object is also its world position, and returns the
    // object so that AddComponent can be chained.
    static Object& At(Object& object, Vector3 position) {
        object.GetTransform().SetLocalPosition(position);
        return object;
    }
};

TEST_F(SceneObjectsTest, ToggleActiveFlipsTheObjectsOwnFlag) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    // Makes the child inactive in the hierarchy while its own flag stays true. A toggle that read
    // the hierarchy state would then set the flag to true, and the first check would fail.
    parent.SetActive(false);
    em::ToggleActive(child);
    EXPECT_FALSE(child.ActiveSelf()) << "its own flag, not the hierarchy's";
    em::ToggleActive(child);
    EXPECT_TRUE(child.ActiveSelf());
    em::ToggleActive(parent);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(SceneObjectsTest, ScenePathJoinsTheNamesFromTheRoot) {
    Object& canvas = Object::Create("Canvas");
    Object& panel = Object::Create("Panel", &canvas);
    Object& button = Object::Create("Button", &panel);
    EXPECT_EQ(em::GetScenePath(button), "/Canvas/Panel/Button");
    EXPECT_EQ(em::GetScenePath(button.GetTransform()), "/Canvas/Panel/Button");
    EXPECT_EQ(em::GetScenePath(canvas), "/Canvas");
}

TEST_F(SceneObjectsTest, FindDeepSearchesDepthFirstIncludingInactiveObjects) {
    Object& root = Object::Create("Root");
    Object& a = Object::Create("A", &root);
    Object& hidden = Object::Create("Hidden", &a);
    hidden.SetActive(false);
    // This Target is deeper and below an inactive object: a search that went level by level, or
    // skipped inactive objects, would return /Root/Target instead.
    Object::Create("Target", &hidden);
    Object::Create("Target", &root);
    Object::Create("Only", &root);

    struct Case {
        const char* name;
        const char* path;  // nullptr: not found
    };
    const std::vector<Case> cases{
        {"Target", "/Root/A/Hidden/Target"},  // below A comes before A's later sibling
        {"Hidden", "/Root/A/Hidden"},
        {"Root", "/Root"},  // the transform itself
        {"Only", "/Root/Only"},
        {"target", nullptr},  // exact names only
        {"Missing", nullptr},
    };
    for (const Case& c : cases) {
        Transform* found = em::FindDeep(root.GetTransform(), c.name);
        if (c.path) {
            // A miss has to end the test here, because the next check dereferences the result.
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->GetObject().Path(), c.path) << c.name;
        } else {
            EXPECT_EQ(found, nullptr) << c.name;
        }
    }
}

TEST_F(SceneObjectsTest, SceneCanvasListHoldsEveryCanvasOfTheScene) {
    Object& main = Object::Create("Main");
    auto& mainCanvas = main.AddComponent<Canvas>();
    Object& closed = Object::Create("Closed", &main);
    closed.SetActive(false);
    auto& nested = Object::Create("Popup", &closed).AddComponent<Canvas>();
    Object::Create("Plain");
    Object& other = Object::Create("Survivor");
    other.AddComponent<Canvas>();
    // Moves Survivor out of the active scene, so its canvas must not be listed. The popup's canvas
    // is listed although Closed, above it, is inactive.
    other.DontDestroyOnLoad();

    EXPECT_EQ(em::GetSceneCanvasList(ActiveScene()), (std::vector<Canvas*>{&mainCanvas, &nested}));
}

// The search includes the object it starts from: Root has the tag itself, so rootMarker leads both
// lists. Other is active and has a Marker, but its tag keeps it out.
TEST_F(SceneObjectsTest, ComponentsWithATagInHierarchyOrder) {
    Object& root = Object::Create("Root");
    auto& rootMarker = root.AddComponent<Marker>();
    root.SetTag("Pick");
    Object& first = Object::Create("First", &root);
    auto& firstMarker = first.AddComponent<Marker>();
    first.SetTag("Pick");
    Object& off = Object::Create("Off", &root);
    off.SetActive(false);
    off.SetTag("Pick");
    auto& offMarker = off.AddComponent<Marker>();
    Object& other = Object::Create("Other", &root);
    other.AddComponent<Marker>();
    other.SetTag("Skip");

    struct Case {
        bool includeInactive;
        std::vector<Marker*> all;
    };
    const std::vector<Case> cases{
        {false, {&rootMarker, &firstMarker}},
        {true, {&rootMarker, &firstMarker, &offMarker}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(em::GetComponentsInChildrenWithTag<Marker>(rootMarker, "Pick", c.includeInactive),
                  c.all)
            << c.includeInactive;
        EXPECT_EQ(em::GetComponentInChildrenWithTag<Marker>(rootMarker, "Pick", c.includeInactive),
                  c.all.front())
            << c.includeInactive;
    }
    EXPECT_EQ(em::GetComponentInChildrenWithTag<Marker>(first, "Skip", true), nullptr)
        << "only the object and its descendants";
    EXPECT_EQ(em::GetComponentsInChildrenWithTag<Marker>(off, "Pick", true),
              (std::vector<Marker*>{&offMarker}));
}

// Distances from the origin are Survivor 1, Hidden about 1.41, Near and Tie 5, Far 6. Adding up
// coordinates instead would give Near 7 and Tie 5, and the second check would then find Tie.
TEST_F(SceneObjectsTest, NearestComponentByStraightLineDistance) {
    Object& from = At(Object::Create("From"), {0, 0, 0});
    auto& near = At(Object::Create("Near"), {3, 4, 0}).AddComponent<Marker>();  // 5
    At(Object::Create("Far"), {6, 0, 0}).AddComponent<Marker>();
    At(Object::Create("Tie"), {0, -5, 0}).AddComponent<Marker>();  // 5 as well, found later
    Object& hiddenObject = At(Object::Create("Hidden"), {1, 1, 0});
    auto& hidden = hiddenObject.AddComponent<Marker>();
    hiddenObject.SetActive(false);
    Object& survivorObject = At(Object::Create("Survivor"), {0, 0, 1});
    auto& survivor = survivorObject.AddComponent<Marker>();
    survivorObject.DontDestroyOnLoad();

    // Active components of every loaded scene.
    EXPECT_EQ(em::FindNearestComponent<Marker>(from.GetTransform()), &survivor);
    // Removes the closest active marker at once, without running a frame, so the next search has
    // to settle the tie at 5.
    Object::DestroyImmediate(survivorObject);
    EXPECT_EQ(em::FindNearestComponent<Marker>(from.GetTransform()), &near)
        << "the first found wins the tie";
    // The active scene with its inactive objects.
    EXPECT_EQ(em::FindNearestComponent<Marker>(from.GetTransform(), true), &hidden);
    EXPECT_EQ(em::FindNearestComponent<Glow>(from.GetTransform(), true), nullptr);
}

TEST_F(SceneObjectsTest, NearestComponentWithInactiveLooksOnlyAtTheActiveScene) {
    Object& from = Object::Create("From");
    Object& survivorObject = At(Object::Create("Survivor"), {1, 0, 0});
    survivorObject.AddComponent<Marker>();
    // Survivor is 1 away and Local 9, so Survivor would win if it were still in the active scene.
    survivorObject.DontDestroyOnLoad();
    auto& local = At(Object::Create("Local"), {9, 0, 0}).AddComponent<Marker>();
    EXPECT_EQ(em::FindNearestComponent<Marker>(from.GetTransform(), true), &local);
}

TEST_F(SceneObjectsTest, FixParentLayoutsRebuildsEveryGroupUpTheChainAtOnce) {
    // Page (vertical group) holds List (vertical group) and Footer; List holds two rows.
    auto makeGroup = [](Object& o) {
        auto& group = o.AddComponent<VerticalLayoutGroup>();
        // Children get their preferred heights and are not stretched into spare space, so each top
        // edge is the sum of the heights above it.
        group.SetChildForceExpandHeight(false);
        group.SetChildControlHeight(true);
        return &group;
    };
    Object& page = MakeRect("Page", nullptr, {200, 600});
    makeGroup(page);
    Object& list = MakeRect("List", &page, {200, 0});
    makeGroup(list);
    // The list is both a group and a layout element. Its rows add up to 80, yet the footer starts
    // at 100, so the page goes by the element's preferred height.
    auto& listSize = list.AddComponent<LayoutElement>();
    listSize.SetPreferredHeight(100);
    Object& first = MakeRect("First", &list, {200, 0});
    auto& firstSize = first.AddComponent<LayoutElement>();
    firstSize.SetPreferredHeight(40);
    Object& second = MakeRect("Second", &list, {200, 0});
    second.AddComponent<LayoutElement>().SetPreferredHeight(40);
    Object& footer = MakeRect("Footer", &page, {200, 0});
    footer.AddComponent<LayoutElement>().SetPreferredHeight(50);
    platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(page));

    const auto top = [](Object& o) {  // distance of the top edge below the parent's top
        RectTransform& rt = *platform::ui::AsRect(o);
        // Both edges are in the parent's local space: the child's position plus its own upper edge
        // is subtracted from the parent's upper edge, so the result grows downwards.
        return rt.ParentRect()->GetRect().YMax() - (rt.LocalPosition().y + rt.GetRect().YMax());
    };
    ASSERT_EQ(top(second), 40);
    ASSERT_EQ(top(footer), 100);

    firstSize.SetPreferredHeight(70);
    listSize.SetPreferredHeight(150);
    // Starts at a row, two levels below the page. Second moves from 40 to 70 only if the list is
    // rebuilt, and the footer from 100 to 150 only if the page is too. No frame runs before the
    // checks.
    em::FixParentLayouts(first);
    EXPECT_EQ(top(second), 70) << "the list placed its rows";
    EXPECT_EQ(top(footer), 150) << "the page placed the list's new height";
}

TEST_F(SceneObjectsTest, CopyComponentAddsACopyOfTheSettings) {
    Object& source = Object::Create("Source");
    auto& glow = source.AddComponent<Glow>();
    glow.radius = 12;
    glow.label = "gold";
    Object& destination = Object::Create("Destination");

    // The new component wakes while its label is still default and receives 12 and gold
    // afterwards, so an Awake cannot depend on copied settings.
    Glow& copy = em::CopyComponent(glow, destination);
    EXPECT_NE(&copy, &glow);
    EXPECT_EQ(&copy.GetObject(), &destination);
    EXPECT_EQ(destination.GetComponent<Glow>(), &copy);
    EXPECT_EQ(copy.radius, 12);
    EXPECT_EQ(copy.label, "gold");
    EXPECT_EQ(glow.label, "gold") << "the original is untouched";
    EXPECT_EQ(copy.labelAtAwake, "default") << "woke as added, before the copy";
}

}  // namespace
}  // namespace foundationtest
