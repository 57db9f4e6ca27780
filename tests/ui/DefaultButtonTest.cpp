// The default button on synthetic pointer events and a manual clock: the hold-down and the
// click it swallows, the throttle window, trigger-once, disabled and hidden buttons, the press
// animation, presses inside a drag, the click sound, and one click through the event system.

#include "ui/DefaultButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/skinables/SkinablesTestSupport.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioMixer.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/Jukebox.h"

namespace buttontest {
namespace {

using core::app::AudioManager;
using platform::engine::Object;
using platform::engine::Vector3;
using platform::ui::PointerEventData;
using ui::DefaultButton;

// Sends pointer events to a recording button and compares what it wrote into one journal.
// MakeButton builds the button under the canvas, connects its events and hooks to the journal and
// only then wakes it. Down, Up, Exit and Click call the handlers directly; only the last test goes
// through the event system. Holds, throttle windows and tweens advance only while the loop runs,
// so the tests can place a click on either side of a limit.
void ExpectScale(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Writes its events and hooks into a journal.
class RecordingButton : public DefaultButton {
public:
    // Null until MakeButton sets it. The hooks use it unchecked, so it must be set before the
    // first pointer event.
    std::vector<std::string>* journal = nullptr;
    // Lets a test give the button a sound of its own; ClickSoundAddress hands it to the base
    // class.
    std::string soundAddress = DefaultClickSoundAddress;

    std::string ClickSoundAddress() const override { return soundAddress; }

protected:
    // The hooks write their name and do not call the base versions, so the journal shows when they
    // run and nothing else happens in them.
    void ActualClick() override { journal->push_back("ActualClick"); }
    void ActualPointerDown() override { journal->push_back("ActualPointerDown"); }
    void ActualPointerUp() override { journal->push_back("ActualPointerUp"); }
    void ActualPointerExit() override { journal->push_back("ActualPointerExit"); }
    void ActualPointerHoldDown() override { journal->push_back("ActualPointerHoldDown"); }
};

class DefaultButtonTest : public skinabletest::SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        platform::ui::Screen::Reset();
        // The mixer is static in AudioManager, so TearDown must put the built-in one back.
        AudioManager::UseMasterMixer(std::make_unique<platform::device::AudioMixer>(
            "MasterMixer", std::vector<std::string>{"Master", "Master/SFX"},
            std::vector<std::string>{"Master", "SFX"}));
        UseContent({{"sounds/sfx/click_button", "AudioClip", "click.json", R"({"length": 0.5})"},
                    {"sounds/sfx/coins", "AudioClip", "coins.json", R"({"length": 0.5})"}});
        canvas = &Object::Create("Canvas");
        canvas->AddComponent<platform::ui::Canvas>();
        // The canvas gets a frame of its own before buttons are placed under it.
        loop.RunFrames(1);
    }
    void TearDown() override {
        AudioManager::UseMasterMixer(AudioManager::LoadBuiltInMasterMixer());
        platform::ui::Screen::Reset();
        SkinablesTest::TearDown();
    }

    // A 200 x 100 button in the middle of the screen with an image child; `configure` sets
    // the scene's fields before it wakes.
    RecordingButton& MakeButton(const std::function<void(RecordingButton&)>& configure = {}) {
        Object& object = Object::Create("Button", canvas);
        object.SetActive(false);
        platform::ui::EnsureRect(object).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {200, 100});
        Object& background = Object::Create("Background", &object);
        // Anchored from corner to corner with no extra size, so the image covers the whole button.
        platform::ui::EnsureRect(background).SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
        background.AddComponent<platform::ui::Image>();
        auto& button = object.AddComponent<RecordingButton>();
        button.journal = &journal;
        // Silent unless asked otherwise. `configure` runs afterwards and can switch the sound on
        // again.
        button.clickSound = false;
        if (configure) {
            configure(button);
        }
        // Subscribed before the object is activated, so the journal would also show events raised
        // while waking.
        button.Clicked.Subscribe([this] { journal.push_back("Clicked"); });
        button.onClickEvent.Subscribe([this] { journal.push_back("onClickEvent"); });
        button.HoldDown.Subscribe([this] { journal.push_back("HoldDown"); });
        button.onHoldDownEvent.Subscribe([this] { journal.push_back("onHoldDownEvent"); });
        button.Pressed.Subscribe([this] { journal.push_back("Pressed"); });
        button.Released.Subscribe([this] { journal.push_back("Released"); });
        object.SetActive(true);
        loop.RunFrames(1);
        return button;
    }

    // Each helper builds fresh event data, so nothing carries over from one event to the next
    // except what the button itself remembers.
    static void Down(DefaultButton& button, bool dragging = false) {
        PointerEventData data;
        data.dragging = dragging;
        button.OnPointerDown(data);
    }
    static void Up(DefaultButton& button, bool dragging = false) {
        PointerEventData data;
        data.dragging = dragging;
        button.OnPointerUp(data);
    }
    static void Exit(DefaultButton& button) {
        PointerEventData data;
        button.OnPointerExit(data);
    }
    // A click without a press before it is enough for the button, so tests about clicks alone skip
    // Down and Up.
    static void Click(DefaultButton& button) {
        PointerEventData data;
        button.OnPointerClick(data);
    }
    // A whole tap: down, up and click.
    static void Tap(DefaultButton& button) {
        Down(button);
        Up(button);
        Click(button);
    }

    // Counts "Clicked" over the whole journal, so the numbers add up within a test until the
    // journal is cleared.
    int ClickCount() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "Clicked"));
    }

    // How grey the button's image is, from 0 to 1. No material, or one with another shader, counts
    // as 0, so the amount is read only from a shader that has it.
    static double Grey(DefaultButton& button) {
        const auto& material = button.TargetImage()->GetMaterial();
        if (!material || material->ShaderName() != foundation::ImgFX::GREYSCALESHADER) {
            return 0;
        }
        return material->GetFloat(foundation::ImgFX::GreyscaleAmount);
    }

    // The object of the playing click sound, or null. One that is being destroyed counts as gone,
    // which lets a test wait for a sound to end.
    Object* OneShot() {
        for (Object* root : loop.Scenes().ActiveScene().RootObjects()) {
            if (root->Name() == ui::Jukebox::OneShotObjectName && !root->IsDestroying()) {
                return root;
            }
        }
        return nullptr;
    }

    Object* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DefaultButtonTest, AValidClickRaisesItsEventsInOrder) {
    auto& button = MakeButton();
    Tap(button);
    // Each event comes before its hook, and `onClickEvent` falls between Clicked and ActualClick.
    // No time passes between down and up, so no hold-down appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"Pressed", "ActualPointerDown", "Released",
                                                 "ActualPointerUp", "Clicked", "onClickEvent",
                                                 "ActualClick"}));
}

TEST_F(DefaultButtonTest, HoldDownSwallowsTheNextClickOnly) {
    struct Case {
        const char* name;
        double heldFor;
        bool exitInstead;  // the pointer leaves instead of being released
        bool holdDown;
    };
    // The hold-down threshold lies between 0.3 s and 0.6 s. Both ways of ending a press early,
    // release and exit, must cancel it.
    const Case cases[] = {
        {"held past the threshold", 0.6, false, true},
        {"released before it", 0.3, false, false},
        {"left before it", 0.3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case makes a new button but shares the journal, so old entries would spoil the
        // counts.
        journal.clear();
        auto& button = MakeButton();
        Down(button);
        loop.RunFor(c.heldFor);
        if (c.exitInstead) {
            Exit(button);
        } else {
            Up(button);
        }
        loop.RunFor(1.0);  // a cancelled hold-down never fires later
        const auto holds = std::count(journal.begin(), journal.end(), "HoldDown");
        EXPECT_EQ(holds, c.holdDown ? 1 : 0);
        Click(button);
        // After a hold-down the first click is swallowed and the second counts, giving 0 then 1;
        // without one both count, giving 1 then 2.
        EXPECT_EQ(ClickCount(), c.holdDown ? 0 : 1);
        Click(button);
        EXPECT_EQ(ClickCount(), c.holdDown ? 1 : 2);
        if (c.holdDown) {
            const std::vector<std::string> hold = {"HoldDown", "onHoldDownEvent",
                                                   "ActualPointerHoldDown"};
            // The search finds the three entries only side by side and in this order.
            EXPECT_NE(std::search(journal.begin(), journal.end(), hold.begin(), hold.end()),
                      journal.end());
        }
        Object::Destroy(button.GetObject());
        loop.RunFrames(1);
    }
}

TEST_F(DefaultButtonTest, ThrottleDropsClicksInsideTheWindow) {
    auto& button = MakeButton([](RecordingButton& b) { b.minTimeBetweenClicks = 1; });
    Click(button);
    // The clicks fall at 0, 0.5 and 1.05 s: accepted, dropped, accepted. The last comes only 0.55
    // s after the dropped one, so a dropped click does not start a new window.
    loop.RunFor(0.5);
    Click(button);
    EXPECT_EQ(ClickCount(), 1);
    loop.RunFor(0.55);
    Click(button);
    EXPECT_EQ(ClickCount(), 2);
}

TEST_F(DefaultButtonTest, RefusedAndSwallowedClicksStillOpenAThrottleWindow) {
    auto& button = MakeButton([](RecordingButton& b) { b.minTimeBetweenClicks = 1; });
    // A click on a non-interactable button is refused but starts a window.
    button.SetInteractable(false);
    Click(button);
    button.SetInteractable(true);
    // The refused click at 0 s opened a window up to 1 s, so this one at 0.5 s is dropped although
    // the button is interactable again.
    loop.RunFor(0.5);
    Click(button);
    EXPECT_EQ(ClickCount(), 0);

    // A hold-down swallows the next click, which opens a window; a second hold-down's click
    // inside that window is dropped and leaves the swallow pending for the click after it.
    loop.RunFor(0.6);
    // The clock stands at 1.1 s, so the first window is over. The hold ends at 1.7 s, and the
    // click swallowed there blocks clicks until 2.7 s.
    Down(button);
    loop.RunFor(0.6);
    Up(button);
    Click(button);  // swallowed; opens a window
    loop.RunFor(0.2);
    Down(button);
    loop.RunFor(0.6);  // a second hold-down inside that window
    Up(button);
    // At 2.5 s, 0.8 s into that window. The throttle is checked before the swallow, so this click
    // does not use the swallow up.
    Click(button);  // dropped by the throttle: the swallow stays
    EXPECT_EQ(ClickCount(), 0);
    // Now 3.0 s: the window is over, so the pending swallow takes this click, which opens another
    // window up to 4.0 s.
    loop.RunFor(0.5);
    Click(button);  // swallowed now
    EXPECT_EQ(ClickCount(), 0);
    // Now 4.1 s, with no window open and no swallow pending, so the click finally counts.
    loop.RunFor(1.1);
    Click(button);
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(DefaultButtonTest, TriggerOnceClicksOnceUntilReArmed) {
    auto& button = MakeButton([](RecordingButton& b) { b.triggerOnce = true; });
    Click(button);
    Click(button);
    EXPECT_EQ(ClickCount(), 1);
    // A spent button is merely not interactable; it does not become disabled, which is what would
    // turn it grey.
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(button.Disabled());
    EXPECT_DOUBLE_EQ(Grey(button), 0);  // no grey fade for a spent one-shot button
    button.SetInteractable(true);
    Click(button);
    EXPECT_EQ(ClickCount(), 2);
}

TEST_F(DefaultButtonTest, DisabledButtonsAreGreyAndDeaf) {
    auto& button = MakeButton();
    button.SetDisabled(true);
    EXPECT_FALSE(button.Interactable());
    // Long enough for the grey fade to end at exactly 1.
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(Grey(button), 1);
    // A whole tap leaves nothing in the journal: a disabled button drops the press and the release
    // as well as the click.
    Tap(button);
    EXPECT_TRUE(journal.empty());

    // Interactable again undoes the disabled state and its grey.
    button.SetInteractable(true);
    EXPECT_FALSE(button.Disabled());
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(Grey(button), 0);
    Click(button);
    EXPECT_EQ(ClickCount(), 1);

    // Not interactable alone is not disabled.
    button.SetInteractable(false);
    EXPECT_FALSE(button.Disabled());
}

TEST_F(DefaultButtonTest, AButtonThatStartsDisabledWakesGrey) {
    auto& button = MakeButton([](RecordingButton& b) {
        // Both fields are set directly before the button wakes, as a scene would, so no setter has
        // a chance to start the fade.
        b.disabled = true;
        b.interactable = false;
    });
    // With the one in MakeButton that makes two frames, far less than the 0.3 s the other tests
    // allow for a fade.
    loop.RunFrames(1);
    EXPECT_DOUBLE_EQ(Grey(button), 1);
}

TEST_F(DefaultButtonTest, HiddenButtonsShrinkDeactivateAndComeBack) {
    auto& button = MakeButton();
    Object& object = button.GetObject();
    button.SetHidden(true);
    // The button is still active and full size here, so the hidden state alone must refuse the
    // click.
    Click(button);
    EXPECT_EQ(ClickCount(), 0);
    loop.RunFor(0.3);
    EXPECT_FALSE(object.ActiveSelf());
    ExpectScale(object.GetTransform().LocalScale(), {0, 0, 0});

    button.SetHidden(false);
    // The object is active again at once, before it has grown back; only the scale takes time.
    EXPECT_TRUE(object.ActiveSelf());
    loop.RunFor(0.3);
    ExpectScale(object.GetTransform().LocalScale(), {1, 1, 1});

    // Shown again before the hide finished: the object never goes inactive.
    button.SetHidden(true);
    // Stops in the middle of the shrinking. Showing the button now finishes the hide first, so it
    // jumps to scale 0 and grows from there, but the hide's final deactivation must not happen.
    loop.RunFor(0.1);
    button.SetHidden(false);
    EXPECT_TRUE(object.ActiveSelf());
    ExpectScale(object.GetTransform().LocalScale(), {0, 0, 0});  // the hide was completed
    loop.RunFor(0.3);
    EXPECT_TRUE(object.ActiveSelf());
    ExpectScale(object.GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(DefaultButtonTest, HideOnClickHidesAfterTheClick) {
    auto& button = MakeButton([](RecordingButton& b) { b.hideOnClick = true; });
    Click(button);
    EXPECT_EQ(ClickCount(), 1);
    // Hidden is true right after the click, while the object goes inactive only once it has
    // shrunk.
    EXPECT_TRUE(button.Hidden());
    loop.RunFor(0.3);
    EXPECT_FALSE(button.GetObject().ActiveSelf());
}

TEST_F(DefaultButtonTest, PressScalesUpAndReleaseScalesBack) {
    auto& button = MakeButton();
    // Set after the button woke at scale 1. OriginalScale is 2 at the end, so the resting size is
    // not the one from waking.
    button.GetTransform().SetLocalScale({2, 2, 1});
    Down(button);
    loop.RunFor(0.3);
    // A press enlarges each axis by a tenth: 2 becomes 2.2 and 1 becomes 1.1.
    ExpectScale(button.GetTransform().LocalScale(), {2.2, 2.2, 1.1});
    Up(button);
    loop.RunFor(0.3);
    ExpectScale(button.GetTransform().LocalScale(), {2, 2, 1});
    EXPECT_EQ(button.OriginalScale().x, 2);
}

TEST_F(DefaultButtonTest, APressInsideADragStartsNothing) {
    auto& button = MakeButton();
    Down(button, /*dragging=*/true);
    // Well past the hold-down threshold, so a press that had started a hold would show in the
    // journal.
    loop.RunFor(1.0);
    ExpectScale(button.GetTransform().LocalScale(), {1, 1, 1});
    Up(button, /*dragging=*/true);
    EXPECT_TRUE(journal.empty());
    Click(button);  // no hold-down happened: nothing to swallow
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(DefaultButtonTest, ValidClicksPlayTheirSound) {
    struct Case {
        const char* name;
        bool clickSound;
        std::string address;
        bool plays;
    };
    const Case cases[] = {
        {"default sound", true, "sounds/sfx/click_button", true},
        {"a button's own sound", true, "sounds/sfx/coins", true},
        {"sound off", false, "sounds/sfx/click_button", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda refers to `c`, which is fine because MakeButton runs it before returning. The
        // address must be one of the two clips registered in SetUp.
        auto& button = MakeButton([&](RecordingButton& b) {
            b.clickSound = c.clickSound;
            b.soundAddress = c.address;
        });
        Click(button);
        // With the sound off this runs the full second without finding a source; that is how
        // silence is proved.
        const bool played = RunUntil([&] { return OneShot() != nullptr; }, 1.0);
        EXPECT_EQ(played, c.plays);
        if (played) {
            auto* source = OneShot()->GetComponent<platform::device::AudioSource>();
            EXPECT_EQ(source->Clip()->Name(), c.address);
            EXPECT_DOUBLE_EQ(source->Volume(), 0.5);
            EXPECT_EQ(source->OutputAudioMixerGroup(),
                      AudioManager::GetMixerGroup(AudioManager::Channel::SFX));
            // The clip lasts 0.5 s, so 2 s is ample for its object to go. The next case would
            // otherwise find this sound and take it for its own.
            ASSERT_TRUE(RunUntil([&] { return OneShot() == nullptr; }, 2.0));
        }
        Object::Destroy(button.GetObject());
        loop.RunFrames(1);
    }
}

TEST_F(DefaultButtonTest, TheEventSystemDrivesTheButton) {
    auto& events = Object::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    MakeButton();
    // The middle of the screen, where MakeButton anchors the button, so the event system has to
    // find it by position.
    const platform::engine::Vector2 centre{platform::ui::Screen::Width() / 2.0,
                                           platform::ui::Screen::Height() / 2.0};
    events.ClickAt(centre);
    EXPECT_EQ(ClickCount(), 1);
    // A long press through the event system swallows its click.
    events.PointerDown(centre);
    // Past the threshold, as in the hold-down test. The journal is not cleared, so an unchanged
    // count of 1 means that this release made no click.
    loop.RunFor(0.6);
    events.PointerUp(centre);
    EXPECT_EQ(ClickCount(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HoldDown"), 1);
}

}  // namespace
}  // namespace buttontest
