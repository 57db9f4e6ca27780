/*
 * Drives the event system with simulated pointer and wheel input and checks which objects are hit,
 * in what order, and which handlers hear about it. A raycast sorts the hits front to back; the
 * event system then takes the topmost hit and climbs its parents to a component that handles the
 * event. Recorders write what they receive into one shared journal, so the order of events across
 * several objects can be compared as a single list. Tests build their canvases, act through the
 * fixture's event system, and then take the journal or read a button's state.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask2D.h"

namespace uitest {
namespace {

// Writes every pointer event it receives as "<name>.<event>".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
public:
    // The journal is held by reference and shared, so it must outlive the recorder. Sharing it is
    // what makes the order between two recorders visible.
    PointerRecorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    // These values are copied inside the handlers, because the event data goes on changing after
    // the call; the scroll delta, for one, is back at zero once Scroll returns.
    int lastClickCount = 0;
    bool upWhileDragging = false;
    Vector2 lastScroll;

    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData& e) override {
        // Tells a plain release from one that ends or interrupts a drag.
        upWhileDragging = e.dragging;
        Write("Up");
    }
    void OnPointerClick(PointerEventData& e) override {
        lastClickCount = e.clickCount;
        Write("Click");
    }
    void OnPointerEnter(PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(PointerEventData&) override { Write("Exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("PotentialDrag"); }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnScroll(PointerEventData& e) override {
        lastScroll = e.scrollDelta;
        Write("Scroll");
    }

private:
    void Write(const char* what) { _journal.push_back(_name + "." + what); }
    std::vector<std::string>& _journal;
    std::string _name;
};

// Supplies an event system, the journal and two helpers that turn hits and events into lists of
// names. Test canvases are left to the tests.
class EventSystemTest : public UiTest {
protected:
    std::vector<std::string> journal;
    // Created while the fixture object is constructed, which GoogleTest does before calling SetUp.
    // The member is a reference; the component belongs to its object.
    EventSystem& events = Object::Create("EventSystem").AddComponent<EventSystem>();
    // Half of the 1920 x 1080 screen, which is where a rect with no offset is centred.
    const Vector2 center{960, 540};

    // Keeps the raycast's own order, so the first name is the object in front.
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(point)) {
            names.push_back(hit.object->Name());
        }
        return names;
    }

    // Hands over the entries and leaves the journal empty, so each check covers just the events
    // since the last one.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

// Runs each case on the same two canvases with one change applied. Unchanged, the canvas with
// order 5 comes before the one with order 0, and within a canvas later siblings come first.
TEST_F(EventSystemTest, RaycastOrderAcrossCanvasesGroupsAndHierarchy) {
    using Names = std::vector<std::string>;
    // The tweak makes the case's single change after the objects exist, so it can look up children
    // by name.
    struct Case {
        const char* name;
        std::function<void(Object& low, Object& high, Object& panel)> tweak;
        Names expected;
    };
    const Case cases[] = {
        {"higher sorting order on top",
         [](Object&, Object&, Object&) {},
         {"HighImage", "Front", "Back", "LowImage"}},
        {"lower sorting order below",
         [](Object&, Object& high, Object&) { high.GetComponent<Canvas>()->SetSortingOrder(-1); },
         {"Front", "Back", "LowImage", "HighImage"}},
        {"a canvas group that lets touches through",
         [](Object&, Object&, Object& panel) {
             // The group sits on the panel yet removes both of the panel's images from the hits,
             // while LowImage, outside the group, stays.
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         {"HighImage", "LowImage"}},
        {"not a raycast target",
         [](Object&, Object& high, Object&) {
             high.Find("HighImage")->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {"Front", "Back", "LowImage"}},
        {"a disabled canvas",
         [](Object&, Object& high, Object&) { high.GetComponent<Canvas>()->SetEnabled(false); },
         {"Front", "Back", "LowImage"}},
        {"an inactive panel",
         [](Object&, Object&, Object& panel) { panel.SetActive(false); },
         {"HighImage", "LowImage"}},
        {"a disabled image",
         [](Object&, Object&, Object& panel) {
             panel.Find("Front")->GetComponent<Image>()->SetEnabled(false);
         },
         {"HighImage", "Back", "LowImage"}},
        {"a mask that leaves the point outside",
         [](Object&, Object&, Object& panel) {
             EnsureRect(panel).SetAnchoredPosition({500, 0});
             panel.AddComponent<RectMask2D>();
         },
         {"HighImage", "LowImage"}},
        {"a nested canvas overriding the order",
         [](Object&, Object&, Object& panel) {
             // Order 10 lifts the panel's images above the other canvas at 5. LowImage still
             // belongs to the outer canvas with order 0 and stays at the back.
             auto& nested = panel.AddComponent<Canvas>();
             nested.SetOverrideSorting(true);
             nested.SetSortingOrder(10);
         },
         {"Front", "Back", "HighImage", "LowImage"}},
    };
    for (const auto& c : cases) {
        Object& low = MakeCanvas("Low", 0);
        MakeImage("LowImage", low, {1920, 1080});
        // Back and its later sibling Front overlap at the centre; Front draws on top.
        Object& panel = MakeRect("Panel", low, {300, 300});
        MakeImage("Back", panel, {200, 200});
        MakeImage("Front", panel, {100, 100});
        Object& high = MakeCanvas("High", 5);
        MakeImage("HighImage", high, {400, 400});
        c.tweak(low, high, panel);
        EXPECT_EQ(HitNames(center), c.expected) << c.name;
        // Both canvases go at the end of each pass; left behind, their images would appear among
        // the next case's hits.
        Object::DestroyImmediate(low);
        Object::DestroyImmediate(high);
    }
}

TEST_F(EventSystemTest, ChildrenDrawAboveParentsAndHitsCarryWhereTheyLanded) {
    Object& canvas = MakeCanvas("Canvas");
    Object& parent = MakeImage("Parent", canvas, {400, 400});
    // The child is centred at 960 + 100 = 1060 and spans x from 1010 to 1110, inside the parent's
    // 760 to 1160. So x = 1060 and x = 1020 hit both, while x = 960 hits the parent alone.
    MakeImage("Child", parent, {100, 100}, {100, 0});
    EXPECT_EQ(HitNames({1060, 540}), (std::vector<std::string>{"Child", "Parent"}));
    EXPECT_EQ(HitNames({960, 540}), (std::vector<std::string>{"Parent"}));
    const auto hits = EventSystem::RaycastAll({1020, 560});
    ASSERT_EQ(hits.size(), 2u);
    ExpectVector(hits[0].worldPosition, {1020, 560, 0}, "overlay world is screen space");
    // The index is the hit's position in the sorted result, counted from the front.
    EXPECT_EQ(hits[0].index, 0u);
    EXPECT_EQ(hits[1].index, 1u);
    EXPECT_EQ(hits[0].camera.Get(), nullptr);
}

// Shows that the kind of canvas outranks the sorting order: the overlay at -50 is still in front
// of a camera canvas at 100. Between canvases of different cameras, the order in which the cameras
// draw decides.
TEST_F(EventSystemTest, CameraCanvasesSitBelowOverlaysAndFollowTheCameraStack) {
    Object& baseEye = Object::Create("BaseCamera");
    auto& base = baseEye.AddComponent<Camera>();
    Object& popupEye = Object::Create("PopupCamera");
    auto& popup = popupEye.AddComponent<Camera>();
    popup.SetRenderType(CameraRenderType::Overlay);

    // Makes a canvas seen through the given camera, with an image as large as the screen so that
    // the centre point would hit it.
    auto cameraCanvas = [&](const char* name, Camera& camera, int order) -> Object& {
        Object& root = MakeCanvas(name, order);
        auto& c = *root.GetComponent<Canvas>();
        c.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        c.SetWorldCamera(&camera);
        MakeImage(std::string(name) + "Image", root, {1920, 1080});
        return root;
    };
    cameraCanvas("Lobby", base, 100);
    cameraCanvas("Popup", popup, 0);
    Object& overlay = MakeCanvas("Overlay", -50);
    MakeImage("OverlayImage", overlay, {100, 100});

    EXPECT_EQ(HitNames(center), (std::vector<std::string>{"OverlayImage", "LobbyImage"}))
        << "an overlay camera outside the stack draws nothing";
    // Once stacked, the popup camera draws after its base, so PopupImage with order 0 comes before
    // LobbyImage with order 100.
    base.AddToStack(popup);
    EXPECT_EQ(HitNames(center),
              (std::vector<std::string>{"OverlayImage", "PopupImage", "LobbyImage"}));
    // Switching the camera off takes its canvas out of the hits, although the canvas itself stays
    // active.
    popupEye.SetActive(false);
    EXPECT_EQ(HitNames(center), (std::vector<std::string>{"OverlayImage", "LobbyImage"}));
}

// Counts the clicks a button reports when one thing is changed about the button, its canvas or
// what lies above it.
TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractableAndNotCovered) {
    struct Case {
        const char* name;
        std::function<void(Object& canvas, Object& button, Button& b)> tweak;
        int clicks;
    };
    // Covers are canvases of their own, not children of the case's canvas, so they have to be
    // remembered and destroyed separately.
    std::vector<Object*> covers;
    // The blocker fills the screen at order 10. The argument decides whether its group stops the
    // press there or lets it pass to the button beneath.
    auto cover = [&](bool blocks) {
        Object& c = MakeCanvas("Cover", 10);
        MakeImage("Blocker", c, {1920, 1080});
        c.AddComponent<CanvasGroup>().SetBlocksRaycasts(blocks);
        covers.push_back(&c);
    };
    const Case cases[] = {
        {"plain", [](Object&, Object&, Button&) {}, 1},
        {"not interactable", [](Object&, Object&, Button& b) { b.SetInteractable(false); }, 0},
        {"group refuses interaction",
         [](Object& canvas, Object&, Button&) {
             canvas.AddComponent<CanvasGroup>().SetInteractable(false);
         },
         0},
        {"disabled component", [](Object&, Object&, Button& b) { b.SetEnabled(false); }, 0},
        {"covered by a higher canvas", [&](Object&, Object&, Button&) { cover(true); }, 0},
        {"the cover lets touches through", [&](Object&, Object&, Button&) { cover(false); }, 1},
        {"hit on a child without handlers bubbles up",
         [this](Object&, Object& button, Button&) {
             // The label becomes the topmost hit but has no press handler, so the event climbs to
             // the button that is its parent.
             MakeImage("Label", button, {100, 40});
         },
         1},
    };
    for (const auto& c : cases) {
        Object& canvas = MakeCanvas("Canvas");
        Object& button = MakeImage("Button", canvas, {200, 80});
        auto& b = button.AddComponent<Button>();
        int clicks = 0;
        // The counter lives for one pass and is captured by reference; destroying the canvas at
        // the end of the pass removes the button that refers to it.
        b.OnClick.Subscribe([&] { ++clicks; });
        c.tweak(canvas, button, b);
        events.ClickAt(center);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        Object::DestroyImmediate(canvas);
        // The exchange empties the list before the next case while this loop walks the old
        // contents, so no cover is destroyed twice.
        for (Object* extra : std::exchange(covers, {})) {
            Object::DestroyImmediate(*extra);
        }
    }
}

// The two images are centred at x = 760 and x = 1160, each 100 wide, so the move leaves one and
// enters the other.
TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
    Object& canvas = MakeCanvas("Canvas");
    Object& a = MakeImage("A", canvas, {100, 100}, {-200, 0});
    Object& b = MakeImage("B", canvas, {100, 100}, {200, 0});
    a.AddComponent<PointerRecorder>(journal, "A");
    b.AddComponent<PointerRecorder>(journal, "B");
    // The move is 400 pixels long. A threshold of 1000 keeps it from becoming a drag, which would
    // add drag events to the journal.
    events.SetPixelDragThreshold(1000);

    events.PointerDown({760, 540});
    events.PointerMove({1160, 540});
    events.PointerUp({1160, 540});
    // The release goes to A, which took the press, even though the pointer is over B. Neither gets
    // a click, since the press and the release lie on different handlers. Releasing also ends the
    // hover, hence the final exit from B.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter", "A.Down", "A.PotentialDrag",
                                                       "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
    EXPECT_TRUE(events.Click(a));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.Enter", "A.Down", "A.PotentialDrag",
                                                       "A.Up", "A.Click", "A.Exit"}));
}

// The list handles drags and the item on it is a button that handles presses. First a drag starts
// on the button, then one starts on the bare list.
TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndTakesThePressFromOthers) {
    Object& canvas = MakeCanvas("Canvas");
    Object& list = MakeImage("List", canvas, {800, 800});
    auto& listRecorder = list.AddComponent<PointerRecorder>(journal, "List");
    Object& item = MakeImage("Item", list, {200, 200});
    auto& button = item.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    // Three moves of 5 pixels: the drag starts at 10, on the second move.
    ASSERT_TRUE(events.Drag(center, center + Vector2{0, 15}, 3));
    // The list gets no Down or Up, because the button is nearer and took the press. The second
    // move, at 10 pixels, brings BeginDrag and the first Drag; the third brings the other Drag.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"List.Enter", "List.PotentialDrag", "List.BeginDrag",
                                        "List.Drag", "List.Drag", "List.EndDrag", "List.Exit"}));
    EXPECT_EQ(clicks, 0) << "the drag took the press from the button";
    // Losing the press doesn't undo the selection that the press made.
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);

    // Pressing and dragging a handler that also clicks: the click still comes.
    ASSERT_TRUE(events.Drag({1300, 540}, {1300, 600}, 2));
    // At x = 1300 the pointer is right of the item, which ends at 1060, but still on the list,
    // which ends at 1360. Here one object handles both press and drag, so its press isn't taken
    // away and the click comes between Up and EndDrag. Moves of 30 pixels pass the threshold at
    // once, giving two Drags.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"List.Enter", "List.Down", "List.PotentialDrag",
                                        "List.BeginDrag", "List.Drag", "List.Drag", "List.Up",
                                        "List.Click", "List.EndDrag", "List.Exit"}));
    EXPECT_TRUE(listRecorder.upWhileDragging) << "the up of a drag says so; EndDrag follows";
}

TEST_F(EventSystemTest, ButtonUnderADragGetsUpWhileDragging) {
    Object& canvas = MakeCanvas("Canvas");
    Object& list = MakeImage("List", canvas, {800, 800});
    list.AddComponent<PointerRecorder>(journal, "List");
    Object& item = MakeImage("Item", list, {200, 200});
    auto& itemRecorder = item.AddComponent<PointerRecorder>(journal, "Item");
    // The item handles presses but not drags: the list drags.
    itemRecorder.SetEnabled(false);
    // Has press handlers but no drag handler, so the search for a drag target goes on to the list.
    // The disabled recorder on the same item would otherwise have taken the drag.
    struct PressOnly : Component, IPointerDownHandler, IPointerUpHandler {
        bool upDragging = false;
        int ups = 0;
        void OnPointerDown(PointerEventData&) override {}
        void OnPointerUp(PointerEventData& e) override {
            upDragging = e.dragging;
            ++ups;
        }
    };
    auto& press = item.AddComponent<PressOnly>();
    ASSERT_TRUE(events.Drag(center, center + Vector2{40, 0}, 4));
    // The four moves are 10 pixels each, enough to start the list's drag. The item hears one Up in
    // the whole gesture, marked as dragging, and not a second one at release.
    EXPECT_EQ(press.ups, 1);
    EXPECT_TRUE(press.upDragging);
}

// Consecutive clicks on the same object add up while they follow closely. One frame between them
// keeps the count going to 2; half a second starts it again at 1. The time passes through the
// loop, so the test doesn't really wait.
TEST_F(EventSystemTest, RepeatedPressesCountClicks) {
    Object& canvas = MakeCanvas("Canvas");
    Object& tile = MakeImage("Tile", canvas, {100, 100});
    auto& recorder = tile.AddComponent<PointerRecorder>(journal, "Tile");
    events.ClickAt(center);
    EXPECT_EQ(recorder.lastClickCount, 1);
    loop.RunFrame();
    events.ClickAt(center);
    EXPECT_EQ(recorder.lastClickCount, 2);
    loop.RunFor(0.5);
    events.ClickAt(center);
    EXPECT_EQ(recorder.lastClickCount, 1);
}

// Walks one button through its states by input alone. The steps build on each other, as each state
// depends on the hover, press and selection left by the one before.
TEST_F(EventSystemTest, HoverAndPressDriveTheSelectionState) {
    Object& canvas = MakeCanvas("Canvas");
    Object& o = MakeImage("Button", canvas, {100, 100});
    auto& button = o.AddComponent<Button>();
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
    events.PointerMove(center);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);
    events.PointerDown(center);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(events.CurrentSelectedObject(), &o);
    events.PointerUp(center);
    // The release ends both press and hover, but the object stays selected, so the state is
    // Selected and not Highlighted.
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
    // The point lies outside the button, whose left edge is at 910, so the press finds nothing to
    // select and clears the selection.
    events.ClickAt({10, 10});
    EXPECT_EQ(events.CurrentSelectedObject(), nullptr) << "a press elsewhere deselects";
    button.SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
}

// The row under the pointer is the topmost hit but can't scroll, so the event climbs to the list.
TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandler) {
    Object& canvas = MakeCanvas("Canvas");
    Object& list = MakeImage("List", canvas, {800, 800});
    auto& recorder = list.AddComponent<PointerRecorder>(journal, "List");
    MakeImage("Row", list, {400, 100});
    events.Scroll(center, {0, 2});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"List.Scroll"}));
    ExpectVector(recorder.lastScroll, {0, 2}, "scroll delta");
    // The delta belongs to a single wheel event and is cleared from the shared pointer data
    // afterwards, which is why the recorder keeps a copy.
    EXPECT_EQ(events.Pointer().scrollDelta, (Vector2{0, 0}));
}

// Click returns false when it can't deliver, so a test that aims at an unreachable object finds
// out at once.
TEST_F(EventSystemTest, DriversReportWhatTheyCouldNotDo) {
    Object& canvas = MakeCanvas("Canvas");
    Object& under = MakeImage("Under", canvas, {100, 100});
    Object& plain = Object::Create("Plain");
    EXPECT_FALSE(events.Click(plain)) << "no rect";
    // Added after Under with the same size and place, this image is drawn above it and takes the
    // hit at its centre.
    MakeImage("Over", canvas, {100, 100});
    EXPECT_FALSE(events.Click(under)) << "covered";
    EXPECT_EQ(EventSystem::Current(), &events);
    // A disabled event system stops being the current one, and with no other present Current gives
    // null.
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

}  // namespace
}  // namespace uitest
