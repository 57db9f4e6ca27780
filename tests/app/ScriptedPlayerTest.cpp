// The scripted player against a small scene built in code: a table of plays, each with the
// lines it writes, the buttons it presses and its exit code; and bad play files as bad flags.

#include "app/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TempDir.h"
#include "ui/player/ParkedObjects.h"

namespace playertest {
namespace {

using namespace uitest;
using app::PlayScript;
using app::ScriptedPlayer;

// A list that parks its tile under an inactive holder until asked for it by name.
class ParkingList : public platform::engine::Component, public ui::player::ParkedObjects {
public:
    // Set by the test; while it is null, no name can be revealed.
    Object* parked = nullptr;
    // Answers true only for the exact name of the parked tile. Moving it out from under the
    // inactive holder makes it active in the hierarchy, so that the player can then find and tap
    // it.
    bool RevealParked(const std::string& name) override {
        if (!parked || parked->Name() != name) {
            return false;
        }
        parked->SetParent(&GetObject(), false);
        return true;
    }
};

// Builds one small scene for each test and runs plays against it. What a play does is read back
// from the lines it wrote, the buttons that were clicked and its exit code.
class ScriptedPlayerTest : public UiTest {
protected:
    std::vector<std::string> lines;
    // Button names in the order they were clicked. Both Twins record the same "Twin", as no path
    // is kept.
    std::vector<std::string> clicks;
    std::vector<std::string> shots;

    // The popup's canvas has order 10 and so lies over the lobby. Its cover spans x 100 to 700 and
    // hides Shop, which spans 300 to 500. The error texts and the list in the table below depend
    // on these names, labels and positions.
    void SetUp() override {
        UiTest::SetUp();
        Object::Create("EventSystem").AddComponent<EventSystem>();
        Object& lobby = MakeCanvas("Lobby");
        Object& play = Button("Play", lobby, {-400, 0});
        MakeRect("Caption", play, {200, 80}).AddComponent<Text>().SetText("Spin");
        Button("Shop", lobby, {400, 0});
        Button("Far", lobby, {5000, 0});  // beyond the screen's right edge
        Button("Twin", lobby, {-400, 300});
        Object& name = MakeImage("Name", lobby, {300, 60}, {0, -300});
        // The label is a child of the field's image and becomes its text component, so typed text
        // has a place to go once a tap has selected the field.
        Object& label = MakeRect("Label", name, {300, 60});
        auto& field = name.AddComponent<InputField>();
        field.SetTextComponent(&label.AddComponent<Text>());
        Object& popup = MakeCanvas("Popup", 10);
        MakeImage("Cover", popup, {600, 400}, {400, 0});  // lies over Shop
        Button("Ok", popup, {400, 0});                    // on the cover, so it gets Shop's taps
        Button("Twin", popup, {-400, -300});
        Object& title = MakeRect("Title", popup, {400, 60}, {0, 300});
        title.AddComponent<Text>().SetText("Daily bonus");
        // One frame runs so that the new objects have been through an update before a play looks
        // for them.
        loop.RunFrame();
    }

    // The name is captured by value, because the click handler lives on after the caller's string
    // is gone.
    Object& Button(const std::string& name, Object& parent, Vector2 at) {
        Object& o = MakeImage(name, parent, {200, 80}, at);
        o.AddComponent<platform::ui::Button>().OnClick.Subscribe(
            [this, name] { clicks.push_back(name); });
        return o;
    }

    // Parses the steps, runs them to the end and returns the exit code. A parse error fails the
    // test but does not stop it, so the JSON given here must be a valid play.
    int Play(const std::string& json) {
        auto play = PlayScript::Parse(json);
        EXPECT_EQ(play.error, "") << json;
        ScriptedPlayer player(
            play.steps, [this](const std::string& line) { lines.push_back(line); },
            [this](const std::filesystem::path& file, std::string* error) {
                // This one name plays the part of a file that cannot be written; its error text
                // must come back in the step's failure line. Other names succeed without a file
                // being written.
                if (file == "denied.png") {
                    *error = "Permission denied";
                    return false;
                }
                shots.push_back(file.string());
                return true;
            });
        // The first tick comes before any frame; after that the player ticks in the condition that
        // the loop checks while it runs frames. The limit of 60 ends a play that never finishes.
        player.Tick();
        const bool done = loop.RunUntil(
            [&] {
                player.Tick();
                return player.Finished();
            },
            60);
        EXPECT_TRUE(done) << json;
        return player.ExitCode();
    }
};

TEST_F(ScriptedPlayerTest, PlaysWalkTheSceneLikeAPlayer) {
    const struct {
        const char* play;
        // In these rows 0 is a play that ran through, 4 a step that the scene did not satisfy, and
        // 1 a screenshot that could not be written.
        int exitCode;
        std::vector<std::string> clicks;
        // Only the tail is compared, so a row may leave out earlier lines: the play with four
        // steps names just steps 3 and 4. A step is echoed with its keys in alphabetical order,
        // whatever their order in the play.
        std::vector<std::string> lines;  // the last lines written
    } cases[] = {
        {R"([{"tap": "Play"}])", 0, {"Play"}, {R"(Step 1: {"tap":"Play"})"}},
        {R"([{"tap": "Lobby/Play"}, {"tap": "Play"}])",
         0,
         {"Play", "Play"},
         {R"(Step 1: {"tap":"Lobby/Play"})", R"(Step 2: {"tap":"Play"})"}},
        // Shop lies under the popup: the tap lands on the popup's Ok, as on a phone.
        {R"([{"tap": "Shop"}])", 0, {"Ok"}, {R"(Step 1: {"tap":"Shop"})"}},
        {R"([{"tap": "Lobby/Missing", "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"tap":"Lobby/Missing","timeout":0.5})",
          "Step 1 failed: no object Lobby/Missing to tap within 0.5 s"}},
        // A failed tap names what the script may have meant, or why the object took no tap.
        {R"([{"tap": "ok", "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"tap":"ok","timeout":0.5})",
          "Step 1 failed: no object ok to tap within 0.5 s; closest: Ok"}},
        {R"([{"tap": "spin", "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"tap":"spin","timeout":0.5})",
          "Step 1 failed: no object spin to tap within 0.5 s; closest: Play (label \"Spin\")"}},
        {R"([{"tap": "Far", "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"tap":"Far","timeout":0.5})",
          "Step 1 failed: no object Far to tap within 0.5 s; it is there but hidden, covered "
          "or off-screen"}},
        {R"([{"waitFor": {"text": "Jackpot"}, "timeout": 1}, {"tap": "Play"}])",
         4,
         {},
         {R"(Step 1: {"timeout":1,"waitFor":{"text":"Jackpot"}})",
          "Step 1 failed: no text \"Jackpot\" within 1 s"}},
        {R"([{"waitFor": {"text": "bonus"}}, {"expect": {"text": "Daily"}}, {"wait": 0.2},
             {"screenshot": "a.png"}])",
         0,
         {},
         {R"(Step 3: {"wait":0.2})", R"(Step 4: {"screenshot":"a.png"})"}},
        {R"([{"expect": {"text": "Welcome"}}])",
         4,
         {},
         {R"(Step 1: {"expect":{"text":"Welcome"}})",
          "Step 1 failed: expected text \"Welcome\", not there"}},
        {R"([{"screenshot": "denied.png"}])",
         1,
         {},
         {R"(Step 1: {"screenshot":"denied.png"})",
          "Step 1 failed: screenshot denied.png not written: Permission denied"}},
        // A name several shown objects carry needs an index; a path or an index picks one.
        {R"([{"tap": "Twin", "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"tap":"Twin","timeout":0.5})",
          "Step 1 failed: no object Twin to tap within 0.5 s; it matches 2 objects (Lobby/Twin, "
          "Popup/Twin): give a path or an \"index\""}},
        {R"([{"tap": "Twin", "index": 1}, {"tap": "Lobby/Twin"}])",
         0,
         {"Twin", "Twin"},
         {R"(Step 1: {"index":1,"tap":"Twin"})", R"(Step 2: {"tap":"Lobby/Twin"})"}},
        {R"([{"tap": "Twin", "index": 2, "timeout": 0.5}])",
         4,
         {},
         {R"(Step 1: {"index":2,"tap":"Twin","timeout":0.5})",
          "Step 1 failed: no object Twin to tap within 0.5 s; \"index\" 2 but it matches 2 "
          "objects"}},
        // The list names each tappable object, its label and whether a tap reaches it.
        {R"([{"list": {}}])",
         0,
         {},
         {R"(Step 1: {"list":{}})", "Tappable objects: 7",
          "  Play | Lobby/Play | \"Spin\" | on screen", "  Shop | Lobby/Shop | \"\" | covered",
          "  Far | Lobby/Far | \"\" | off screen", "  Twin | Lobby/Twin | \"\" | on screen",
          "  Name | Lobby/Name | \"\" | on screen", "  Ok | Popup/Ok | \"\" | on screen",
          "  Twin | Popup/Twin | \"\" | on screen"}},
        {R"([{"type": "Ann"}])",
         4,
         {},
         {R"(Step 1: {"type":"Ann"})",
          "Step 1 failed: no input field is selected and no on-screen key Key_A for 'A'"}},
    };
    // All rows run on the one scene from SetUp, so a row must not leave objects moved or a field
    // selected: the last row relies on no field being selected when it types.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        lines.clear();
        clicks.clear();
        EXPECT_EQ(Play(c.play), c.exitCode);
        EXPECT_EQ(clicks, c.clicks);
        // Stops here when fewer lines were written than the row names, since the next line would
        // otherwise step back past the start of the vector.
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.lines.size(), lines.end()), c.lines);
    }
}

TEST_F(ScriptedPlayerTest, TypesIntoTheSelectedFieldAndDragsOverItsSeconds) {
    // The tap selects the field, and the selection outlasts its step, so the text goes into the
    // field and no on-screen key is needed.
    EXPECT_EQ(Play(R"([{"tap": "Name"}, {"type": "Ann"}])"), 0);
    auto* field = ScriptedPlayer::FindObject("Name")->GetComponent<InputField>();
    EXPECT_EQ(field->GetText(), "Ann");

    // The unscaled clock shows that the drag was spread over its half second. Name carries no
    // Button, so clicks is still empty after the first play and the last check speaks for the drag
    // alone.
    const double before = Time::UnscaledNow();
    EXPECT_EQ(Play(R"([{"drag": "Play", "by": [300, 0], "seconds": 0.5}])"), 0);
    EXPECT_GE(Time::UnscaledNow() - before, 0.5);
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
}

TEST_F(ScriptedPlayerTest, WithoutAFieldTypingTapsTheScreensKeysOneATick) {
    // The keys get a canvas of order 20, above the popup's 10, so that nothing of the popup can
    // take their taps.
    Object& keys = MakeCanvas("Keys", 20);
    Button("Key_A", keys, {-600, -450});
    Button("Key_N", keys, {-350, -450});
    Button("Key_Space", keys, {-100, -450});
    loop.RunFrame();
    // This player is ticked by hand with no frames in between, which shows what a single tick
    // does. It gets no screenshot function, as its play has no such step.
    ScriptedPlayer stepped(PlayScript::Parse(R"([{"type": "an"}])").steps,
                           [](const std::string&) {}, {});
    stepped.Tick();
    EXPECT_EQ(clicks, std::vector<std::string>{"Key_A"}) << "one key a tick";
    stepped.Tick();
    // The second tick taps Key_N and also ends the step, so no extra tick is needed after the last
    // character.
    EXPECT_TRUE(stepped.Finished());
    clicks.clear();

    EXPECT_EQ(Play(R"([{"type": "an Na"}])"), 0);
    // Letter case does not matter for the key's name: "n" and "N" both tap Key_N, and the blank
    // taps Key_Space.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Key_A", "Key_N", "Key_Space", "Key_N", "Key_A"}));

    clicks.clear();
    EXPECT_EQ(Play(R"([{"type": "ab"}])"), 4);
    // Keys are tapped as the text is worked through, not checked beforehand: "a" has already been
    // tapped when "b" finds no key and the play fails.
    EXPECT_EQ(clicks, std::vector<std::string>{"Key_A"});
    EXPECT_EQ(lines.back(),
              "Step 1 failed: no input field is selected and no on-screen key Key_B for 'b'");
}

TEST_F(ScriptedPlayerTest, ATileBeyondItsScrollViewIsScrolledToAndTheViewCanBeDragged) {
    // The view spans x -400 to 400 and Beyond starts out at 1300 to 1500. With the content's right
    // edge pulled to the view's right edge, the content has moved by -1100 and Beyond spans 200 to
    // 400, just inside.
    Object& canvas = MakeCanvas("List", 30);
    Object& view = MakeRect("View", canvas, {800, 200}, {0, 420});
    auto& scroll = view.AddComponent<ScrollRect>();
    Object& content = MakeRect("Content", view, {3000, 200});
    scroll.SetContent(&EnsureRect(content));
    scroll.SetVertical(false);
    // Without inertia the list stays where the drag left it, so its position can be read straight
    // after the play.
    scroll.SetInertia(false);
    Button("Near", content, {-300, 0});    // the view's centre takes no touch
    Button("Beyond", content, {1400, 0});  // beyond the view and the screen's right edge
    loop.RunFrame();

    EXPECT_EQ(Play(R"([{"drag": "View", "by": [-200, 0], "seconds": 0.2}])"), 0);
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
    // The bound is looser than the 200 pixels of the drag; it only has to show that the list
    // followed the pointer to the left.
    EXPECT_LT(EnsureRect(content).AnchoredPosition().x, -100) << "the drag moved the list";

    EXPECT_EQ(Play(R"([{"tap": "Beyond"}])"), 0);
    EXPECT_EQ(clicks, std::vector<std::string>{"Beyond"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scrolled Beyond into view in List/View"),
              lines.end());
}

// A tile whose pivot sits on its left edge, inside the view, while its centre lies beyond it.
TEST_F(ScriptedPlayerTest, ATileWhoseCentreLiesBeyondTheViewIsScrolledToThoughItsPivotIsInside) {
    Object& canvas = MakeCanvas("List", 30);
    Object& view = MakeRect("View", canvas, {800, 200}, {0, 420});
    // The mask cuts off what lies past the view's edge at x 400, even where that is still on the
    // screen.
    view.AddComponent<platform::ui::RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    Object& content = MakeRect("Content", view, {3000, 200});
    scroll.SetContent(&EnsureRect(content));
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    // With its pivot on the left edge the tile spans 380 to 580: the pivot is inside the view, but
    // the centre at 480 is past the edge at 400. Going by the pivot alone, the player would see no
    // need to scroll.
    EnsureRect(Button("Edge", content, {380, 0})).SetPivot({0, 0.5});
    loop.RunFrame();

    EXPECT_EQ(Play(R"([{"tap": "Edge"}])"), 0);
    EXPECT_EQ(clicks, std::vector<std::string>{"Edge"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scrolled Edge into view in List/View"),
              lines.end());
}

// With inertia on, a drag still lands where its pointer ended, the same in every run.
TEST_F(ScriptedPlayerTest, ADragPlacesItsScrollViewWithoutAFling) {
    Object& canvas = MakeCanvas("List", 30);
    // The view has an image here, so a drag can start on the view itself without a button in the
    // list.
    Object& view = MakeImage("View", canvas, {800, 200}, {0, 420});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content can travel 2600 to either side, (6000 - 800) / 2, so two drags of 300 stay well
    // away from its ends, where the second could be cut short.
    Object& content = MakeRect("Content", view, {6000, 200});
    scroll.SetContent(&EnsureRect(content));
    scroll.SetVertical(false);
    scroll.SetInertia(true);
    loop.RunFrame();

    std::vector<double> moved;
    for (int run = 0; run < 2; ++run) {
        // The second run starts where the first one ended, so the distances are compared and not
        // the end positions.
        const double before = EnsureRect(content).AnchoredPosition().x;
        EXPECT_EQ(Play(R"([{"drag": "View", "by": [-300, 0], "seconds": 0.1}])"), 0);
        const double after = EnsureRect(content).AnchoredPosition().x;
        // Any speed left over from the drag would move the list during these frames.
        loop.RunFrames(30);
        EXPECT_DOUBLE_EQ(EnsureRect(content).AnchoredPosition().x, after) << "no fling";
        moved.push_back(after - before);
    }
    // Rules out that both runs are equal only because neither moved the list.
    EXPECT_LT(moved[0], -100);
    EXPECT_DOUBLE_EQ(moved[0], moved[1]);
}

TEST_F(ScriptedPlayerTest, ATileAListParksOutOfTheHierarchyIsBroughtBackForItsTap) {
    Object& canvas = MakeCanvas("Parking", 30);
    Object& listObject = MakeRect("List", canvas, {800, 200}, {0, 420});
    auto& list = listObject.AddComponent<ParkingList>();
    Object& holder = MakeRect("Holder", canvas, {10, 10});
    // The holder is inactive before the tile is created under it, so the tile is not active in the
    // scene until the list brings it back.
    holder.SetActive(false);
    list.parked = &Button("Parked", holder, {0, 0});
    loop.RunFrame();

    EXPECT_EQ(Play(R"([{"tap": "Parked"}])"), 0);
    EXPECT_EQ(clicks, std::vector<std::string>{"Parked"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scrolled Parked into view in Parking/List"),
              lines.end());
    // RevealParked refuses this name, so the step still has to run into its timeout and fail.
    EXPECT_NE(Play(R"([{"tap": "Elsewhere", "timeout": 0.2}])"), 0)
        << "a name no list parks still fails";
}

TEST_F(ScriptedPlayerTest, AKeyStepHoldsItsKeysTogetherForItsSeconds) {
    using platform::input::Input;
    using platform::input::Key;
    // Key state is reached through static calls and is not part of the fixture, so it is cleared
    // before keys are watched.
    Input::Reset();
    std::vector<double> heldAt;
    // Notes the time of each frame in which all three keys are down at once; keys pressed one
    // after the other would leave no entry. The hook stays in place for the second play too.
    loop.AddHook(platform::engine::FramePhase::AfterUpdate, [&] {
        if (Input::GetKey(Key::LeftAlt) && Input::GetKey(Key::F) && Input::GetKey(Key::Alpha4)) {
            heldAt.push_back(Time::UnscaledNow());
        }
    });
    EXPECT_EQ(Play(R"([{"key": "LeftAlt+F+4", "seconds": 0.5}])"), 0);
    ASSERT_FALSE(heldAt.empty());
    // The times are taken once a frame, so the span from first to last can be a little shorter
    // than the 0.5 s the keys are held.
    EXPECT_GE(heldAt.back() - heldAt.front(), 0.45);
    // The keys must be up again when the play ends, or they would run on into the next step.
    EXPECT_FALSE(Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::F) ||
                 Input::GetKey(Key::Alpha4));

    heldAt.clear();
    // The order of the keys makes no difference, and zero seconds must still be seen by exactly
    // one frame, not by none.
    EXPECT_EQ(Play(R"([{"key": "F+4+LeftAlt", "seconds": 0}])"), 0);
    EXPECT_EQ(heldAt.size(), 1u) << "held for one frame";
}

// Goes through the command line flag and a real file, so reading the file and the wording of the
// flag's error are covered along with the parser.
TEST(ScriptedPlayerFiles, BadPlaysAreBadFlagsWithTheirStep) {
    const struct {
        const char* text;
        // Only the part after the common prefix. Steps count from 1, so a bad second entry is
        // "step 2"; a text that is no list of steps has no step to name.
        const char* error;
    } cases[] = {
        {"[{\"tap\": \"Ok\"", "not JSON"},
        {R"({"tap": "Ok"})", "not a JSON list of steps"},
        {R"([{"tap": "Ok"}, {"tapp": "Ok"}])",
         "step 2: unknown step (a step is one of wait, waitFor, tap, drag, type, key, screenshot, "
         "expect, list)"},
        {R"([{"tap": "Ok", "index": -1}])",
         "step 1: \"index\" needs a whole number from 0 to 9999"},
        {R"([{"tap": "Ok", "index": 1.5}])",
         "step 1: \"index\" needs a whole number from 0 to 9999"},
        {R"([{"list": {"all": true}}])", "step 1: \"list\" takes an empty object: {\"list\": {}}"},
        {R"([{"wait": "long"}])", "step 1: \"wait\" needs a number of seconds, 0 or more"},
        {R"([{"wait": 1}, {"tap": 3}])", "step 2: \"tap\" needs a name or path"},
        {R"([{"tap": "Ok", "by": [1, 2]}])", "step 1: \"tap\" takes no \"by\""},
        {R"([{"drag": "Ok", "by": [1]}])",
         "step 1: \"drag\" needs \"by\": [DX, DY] in screen pixels"},
        {R"([{"waitFor": {"button": "Ok"}}])", "step 1: \"waitFor\" cannot wait for \"button\""},
        {R"([{"expect": {"object": "Ok"}}])", "step 1: \"expect\" cannot wait for \"object\""},
        {R"([{"tap": "Ok", "timeout": 0}])",
         "step 1: \"timeout\" needs a positive number of seconds"},
        {R"([{"key": "LeftAlt+G"}])",
         "step 1: \"key\" does not know \"G\" (LeftAlt, RightAlt, LeftControl, LeftShift, "
         "Escape, Return, F, 4, Tab, UpArrow, DownArrow, KeypadEnter)"},
        {R"([{"key": "LeftAlt+"}])",
         "step 1: \"key\" does not know \"\" (LeftAlt, RightAlt, LeftControl, LeftShift, "
         "Escape, Return, F, 4, Tab, UpArrow, DownArrow, KeypadEnter)"},
        {R"([{"key": "F", "seconds": -1}])",
         "step 1: \"seconds\" needs a number of seconds, 0 or more"},
        {R"([{"key": "F", "by": [1, 2]}])", "step 1: \"key\" takes no \"by\""},
    };
    const testsupport::TempDir dir("play");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = dir.path / "play.json";
        // The unnamed stream closes at the end of this statement, so the text is on file before
        // Parse reads it. Each row replaces the text of the row before.
        std::ofstream(file) << c.text;
        const auto parsed = app::ClientOptions::Parse({"--play", file.string()});
        EXPECT_EQ(parsed.error, "--play " + file.string() + " is a bad play: " + c.error);
    }
}

}  // namespace
}  // namespace playertest
