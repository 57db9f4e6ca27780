// The layout inspector on small known scenes: each kind of fault is found on the object that
// has it, and a scene without faults gives nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "render/LayoutInspector.h"

namespace rendertest {
namespace {

using namespace uitest;
using render::LayoutFinding;

// Members are public because the scene lambdas reach them through a LayoutInspectorTest reference,
// which protected access would not allow from the test's derived class.
class LayoutInspectorTest : public UiTest {
public:
    // An overlay canvas on the 1920 x 1080 screen: units are pixels, (0, 0) its centre.
    Object& canvas = MakeCanvas("Scene");
    // Popups stand outside the canvas's children, so Clear needs this list to find them. The
    // pointers do not own anything.
    std::vector<Object*> popups;

    Text& Label(const std::string& name, Vector2 size, const std::string& line, bool wrap) {
        Text& text = MakeRect(name, canvas, size).AddComponent<Text>();
        text.SetFontSize(20);
        text.SetWordWrapping(wrap);
        text.SetText(line);
        return text;
    }

    Image& Box(const std::string& name, Object& parent, Vector2 size, Vector2 position = {}) {
        return *MakeImage(name, parent, size, position).GetComponent<Image>();
    }

    // Another scene's canvas over this one; gone at the next Clear.
    Object& Popup(const std::string& name) {
        // Order 10 lifts the popup over the scene canvas, which has order 0.
        Object& popup = MakeCanvas(name, 10);
        popups.push_back(&popup);
        return popup;
    }

    // Empties the scene between cases while keeping the canvas itself. The popup list is emptied
    // too, or the next call would destroy the same objects again. The frame at the end completes
    // the removal before a new scene is built.
    void Clear() {
        for (Object* child : canvas.Children()) {
            Object::Destroy(*child);
        }
        for (Object* popup : popups) {
            Object::Destroy(*popup);
        }
        popups.clear();
        loop.RunFrame();
    }

    // A rect without a graphic, for use as a mask's area or as the holder of a text.
    Object& Area(const std::string& name, Object& parent, Vector2 size) {
        return MakeRect(name, parent, size);
    }

    // The image gives the button a surface to be hit; its 100 x 60 size leaves room for a smaller
    // graphic to cover just the centre.
    Object& ButtonAt(const std::string& name, Vector2 position) {
        Object& button = MakeImage(name, canvas, {100, 60}, position);
        button.AddComponent<Button>();
        return button;
    }

    // "kind path" of each finding.
    static std::vector<std::string> Found() {
        // The number is the enum value of the kind, so reordering the kinds changes the expected
        // strings below. Findings keep the order in which the inspector returns them.
        std::vector<std::string> out;
        for (const LayoutFinding& finding : render::InspectLayout()) {
            out.push_back(std::to_string(static_cast<int>(finding.kind)) + " " + finding.path);
        }
        return out;
    }
};

// One scene: build fills an empty canvas, and found lists the complete expected result, where an
// empty list means no finding at all.
struct SceneCase {
    const char* name;
    std::function<void(LayoutInspectorTest&)> build;
    std::vector<std::string> found;
};

TEST_F(LayoutInspectorTest, EachFaultIsFoundOnItsObject) {
    // Text: 0.5 x the font size per character, 1.2 x per line.
    const std::string rawKey = "0 Scene/Key";
    const std::string tooWide = "1 Scene/Wide";
    const std::string tooTall = "1 Scene/Tall";
    const std::string cut = "2 Scene/Edge";
    const std::string covered = "3 Scene/Buy";
    const std::vector<SceneCase> cases = {
        {"a key the texts lack",
         [](LayoutInspectorTest& t) {
             // 16 characters at 10 units make 160 x 24, which fits the box, so the unresolved key
             // is the only finding.
             t.Label("Key", {300, 30}, "###shop.title###", false);
         },
         {rawKey}},
        {"marks that are no key",
         [](LayoutInspectorTest& t) {
             // Opening marks without closing ones do not make a key.
             t.Label("Key", {300, 30}, "### 3", false);
         },
         {}},
        {"a line wider than its box",
         [](LayoutInspectorTest& t) {
             // 12 characters x 10 = 120 units against a width of 100; the single line's 24 units
             // fit the height of 30.
             t.Label("Wide", {100, 30}, "twelve chars", false);
         },
         {tooWide}},
        {"wrapped lines taller than the box",
         [](LayoutInspectorTest& t) {
             // The width of 60 holds six characters. "one two" has seven, so each word takes a
             // line of its own: 4 x 24 = 96 units against a height of 30.
             t.Label("Tall", {60, 30}, "one two three four", true);
         },
         {tooTall}},
        {"a text its box clips",
         [](LayoutInspectorTest& t) {
             // Three lines need 72 units of the 30 there are, but the mask on the parent cuts
             // them, which counts as intended, as in a scrolling list.
             Object& console = t.Area("Console", t.canvas, {100, 30});
             console.AddComponent<RectMask2D>();
             Text& text = t.Area("Lines", console, {100, 30}).AddComponent<Text>();
             text.SetFontSize(20);
             text.SetText("one\ntwo\nthree");
         },
         {}},
        {"a text that fits",
         [](LayoutInspectorTest& t) {
             t.Label("Fits", {200, 30}, "twelve chars", false);
         },
         {}},
        {"an invisible text",
         [](LayoutInspectorTest& t) {
             // The same overflow as in the wide case, but with zero alpha nobody can see it.
             t.Label("Wide", {100, 30}, "twelve chars", false).SetColor({1, 1, 1, 0});
         },
         {}},
        {"a graphic past the right edge",
         [](LayoutInspectorTest& t) {
             // The box spans x 800 to 1000 and the screen ends at 960, so 40 pixels are lost.
             t.Box("Edge", t.canvas, {200, 50}, {900, 0});
         },
         {cut}},
        {"a backdrop wider than the screen",
         [](LayoutInspectorTest& t) {
             // It sticks out on all four sides and still covers the whole screen, so nothing is
             // reported.
             t.Box("Backdrop", t.canvas, {2200, 1300});
         },
         {}},
        {"a graphic wholly off the screen",
         [](LayoutInspectorTest& t) {
             // Its left edge is at 1400 - 100 = 1300, past 960; no part is visible, so it is not
             // taken as cut.
             t.Box("Parked", t.canvas, {200, 50}, {1400, 0});
         },
         {}},
        {"a graphic its mask cuts inside the screen",
         [](LayoutInspectorTest& t) {
             // The tile spans x 150 to 450 and the mask ends at 200: the mask does the cutting,
             // well inside the screen.
             Object& viewport = t.Area("Viewport", t.canvas, {400, 200});
             viewport.AddComponent<RectMask2D>();
             t.Box("Tile", viewport, {300, 100}, {300, 0});
         },
         {}},
        {"a button under another graphic",
         [](LayoutInspectorTest& t) {
             // The sticker is a later sibling, so it draws over the button's centre. The finding
             // names the covered button, not the sticker.
             t.ButtonAt("Buy", {0, 0});
             t.Box("Sticker", t.canvas, {40, 40}, {0, 0});
         },
         {covered}},
        {"a button under a popup's backdrop",
         [](LayoutInspectorTest& t) {
             // The cover lies on another canvas here, which is how a popup blocks the scene
             // beneath it, so no fault is reported.
             t.ButtonAt("Buy", {0, 0});
             t.Box("Backdrop", t.Popup("Popup"), {1920, 1080});
         },
         {}},
        {"a button with its own label",
         [](LayoutInspectorTest& t) {
             // The label covers the button's centre too, but as the button's own child it does not
             // count as a cover.
             Object& button = t.ButtonAt("Buy", {0, 0});
             Text& label = t.Area("Label", button, {80, 30}).AddComponent<Text>();
             label.SetFontSize(20);
             label.SetText("Buy");
         },
         {}},
        {"a button under a graphic that lets touches through",
         [](LayoutInspectorTest& t) {
             t.ButtonAt("Buy", {0, 0});
             t.Box("Glow", t.canvas, {40, 40}).SetRaycastTarget(false);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order is fixed: clear the previous scene, build, run a frame so the layout settles,
        // then inspect. A failed expectation does not stop the loop, and the trace names its case.
        Clear();
        c.build(*this);
        loop.RunFrame();
        EXPECT_EQ(Found(), c.found);
    }
}

// Checks the wording and the measured numbers: 12 characters x 0.5 x 20 = 120 wide and 1.2 x 20 =
// 24 tall.
TEST_F(LayoutInspectorTest, DescribesWhatWasMeasured) {
    Label("Wide", {100, 30}, "twelve chars", false);
    loop.RunFrame();
    const auto findings = render::InspectLayout();
    // Fatal on purpose, since the next check reads the first element.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(
        findings[0].Describe(),
        "text overflows its box: Scene/Wide (needs 120 x 24, has 100 x 30, \"twelve chars\")");
}

}  // namespace
}  // namespace rendertest
