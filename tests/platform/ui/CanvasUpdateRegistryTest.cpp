// The after-layout registry: the call comes once at the frame's end, after the marked
// layouts rebuilt, post-layout before layout-complete; destroyed and unregistered elements
// are skipped; a registration lasts one frame. And the wheel's gesture flag.

#include "platform/ui/CanvasUpdateRegistry.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"

namespace uitest {
namespace {

// Points at the running test's call list so that probes, which are built by AddComponent without
// arguments, can reach it. It must be set before a probe is called, as the probes don't check for
// null.
std::vector<std::string>* gCalls = nullptr;

// A layout element and controller that records what it is asked, with the width its
// parent's group gave it when the post-layout call came.
class Probe : public Component,
              public ILayoutElement,
              public ILayoutController,
              public ICanvasElement {
public:
    // Filled in by AddProbe after construction and used as the prefix of each recorded call.
    std::string name;
    void CalculateLayoutInputHorizontal() override { gCalls->push_back(name + " input"); }
    double MinWidth() const override { return -1; }
    // Up to three probes at 300 need 900 of the row's 1000 units, so the group has no need to
    // shrink them and the recorded width is the preferred one.
    double PreferredWidth() const override { return 300; }
    double FlexibleWidth() const override { return -1; }
    double MinHeight() const override { return -1; }
    double PreferredHeight() const override { return -1; }
    double FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 1; }
    // Just the horizontal half is recorded, which gives one entry per probe for each rebuild.
    void SetLayoutHorizontal() override { gCalls->push_back(name + " set"); }
    void SetLayoutVertical() override {}
    // Other phases are ignored. The width is read at the moment of the call, so the entry proves
    // that the group had already sized this probe; a call made too early would show the initial
    // 10.
    void Rebuild(CanvasUpdate phase) override {
        if (phase == CanvasUpdate::PostLayout) {
            gCalls->push_back(
                name + " post-layout " +
                std::to_string(static_cast<int>(AsRect(GetObject())->GetRect().width)));
        }
    }
    void LayoutComplete() override { gCalls->push_back(name + " complete"); }
};

// Gives each test a canvas with one horizontal row and a list that the probes write into. Probes
// are added to the row through AddProbe, and their shared list pointer is valid between SetUp and
// TearDown.
class CanvasUpdateRegistryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gCalls = &calls;
        root = &MakeCanvas("Canvas");
        row = &MakeRect("Row", *root, {1000, 100});
        // Forced expansion would share the row's spare width among the probes and the recorded 300
        // would no longer hold.
        row->AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    }
    void TearDown() override {
        // The list is a member of this fixture object, which is gone after the test, so the global
        // pointer must not outlive it.
        gCalls = nullptr;
        UiTest::TearDown();
    }
    // The rect starts 10 wide, well away from the preferred 300, so a width set by layout can be
    // told from the initial one.
    Probe& AddProbe(const std::string& name) {
        Object& o = MakeRect(name, *row, {10, 10});
        auto& probe = o.AddComponent<Probe>();
        probe.name = name;
        return probe;
    }

    std::vector<std::string> calls;
    Object* root = nullptr;
    Object* row = nullptr;
};

TEST_F(CanvasUpdateRegistryTest, AfterLayoutCallsComeOnceAtTheFramesEnd) {
    Probe& a = AddProbe("A");
    Probe& b = AddProbe("B");
    // Building the row already asks for layout. This frame settles that work, and clearing the
    // list afterwards leaves the calls of the next frame alone to be compared.
    loop.RunFrame();
    calls.clear();
    LayoutRebuilder::MarkLayoutForRebuild(RT(*row));
    CanvasUpdateRegistry::RegisterForLayoutRebuild(a);
    CanvasUpdateRegistry::RegisterForLayoutRebuild(b);
    CanvasUpdateRegistry::RegisterForLayoutRebuild(a);  // counts once
    EXPECT_EQ(CanvasUpdateRegistry::RegisteredCount(), 2u);
    // Marking and registering merely queue work; nothing is called until the frame runs.
    EXPECT_TRUE(calls.empty());
    loop.RunFrame();
    // Each step runs over both probes before the next step starts, so a post-layout call may rely
    // on its siblings' sizes too. Registering A twice still yields one pair of calls.
    const std::vector<std::string> expected = {
        "A input",           "B input",           "A set",      "B set",
        "A post-layout 300", "B post-layout 300", "A complete", "B complete"};
    EXPECT_EQ(calls, expected);

    calls.clear();
    loop.RunFrame();  // a registration lasts one frame
    EXPECT_TRUE(calls.empty());
}

// Of three registered probes one is unregistered and one is destroyed while still registered,
// leaving C alone to be called. The registry must not touch the destroyed probe.
TEST_F(CanvasUpdateRegistryTest, UnregisteredAndDestroyedElementsAreSkipped) {
    Probe& a = AddProbe("A");
    Probe& b = AddProbe("B");
    Probe& c = AddProbe("C");
    loop.RunFrame();
    calls.clear();
    CanvasUpdateRegistry::RegisterForLayoutRebuild(a);
    CanvasUpdateRegistry::RegisterForLayoutRebuild(b);
    CanvasUpdateRegistry::RegisterForLayoutRebuild(c);
    CanvasUpdateRegistry::UnregisterForLayoutRebuild(a);
    Object::DestroyImmediate(b.GetObject());
    EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForLayoutRebuild(a));
    loop.RunFrame();
    // Entries from an ordinary rebuild of the row don't matter here, so the list is reduced to the
    // two after-layout calls.
    std::vector<std::string> afterLayout;
    for (const auto& call : calls) {
        if (call.find("post-layout") != std::string::npos || call.ends_with("complete")) {
            afterLayout.push_back(call);
        }
    }
    EXPECT_EQ(afterLayout, (std::vector<std::string>{"C post-layout 300", "C complete"}));
}

// Copies the flag while the event is being handled, since the pointer data is shared between
// events.
class WheelProbe : public Component, public IScrollHandler {
public:
    std::vector<bool> gestures;
    void OnScroll(PointerEventData& e) override { gestures.push_back(e.isScrolling); }
};

TEST_F(CanvasUpdateRegistryTest, WheelEventsCarryTheGestureFlag) {
    // The target covers the whole screen, so the wheel position is sure to land on it.
    Object& target = MakeImage("Target", *root, {1920, 1080});
    auto& probe = target.AddComponent<WheelProbe>();
    Object& systemObject = Object::Create("EventSystem");
    auto& events = systemObject.AddComponent<EventSystem>();
    loop.RunFrame();
    events.Scroll({960, 540}, {0, 1}, true);
    // Without the last argument the flag is false, even right after an event that carried true.
    events.Scroll({960, 540}, {0, 1});
    EXPECT_EQ(probe.gestures, (std::vector<bool>{true, false}));
    EXPECT_FALSE(events.Pointer().isScrolling);
}

}  // namespace
}  // namespace uitest
