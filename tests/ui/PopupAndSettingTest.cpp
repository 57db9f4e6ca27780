// The small scene components: the popup's fade, tap and show rules, the setting row's tap,
// state and icon, and the particle order lift under a canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/ParticleSystemOrderFix.h"
#include "ui/Popup.h"
#include "ui/Setting.h"
#include "ui/ToggleSlider.h"

namespace popupsettingtest {
namespace {

using platform::engine::Object;

// Builds popups and setting rows under one root object and drives them with a manual clock, so
// fades and tweens advance only while a test runs the loop. The rows' onToggle events are all
// gathered in toggles, which the tests read as an ordered history.
class SmallComponentsTest : public ::testing::Test {
protected:
    ui::Popup& MakePopup(float fadeTime, bool hideOnClick = true) {
        Object& object = Object::Create("Hint", &root);
        // The object is switched off before the component is added, so the popup starts hidden and
        // both fields are set before PopUp or Toggle first activates it.
        object.SetActive(false);
        platform::ui::EnsureRect(object);
        auto& popup = object.AddComponent<ui::Popup>();
        popup.fadeTime = fadeTime;
        popup.hideOnClick = hideOnClick;
        return popup;
    }

    // A row with a tap area carrying a move animation, a slider that starts on and an icon.
    ui::Setting& MakeRow(const std::string& onAddress, const std::string& offAddress) {
        Object& object = Object::Create("Row", &root);
        // The row stays inactive while it is put together; the references and addresses it needs
        // are in place when SetActive(true) wakes it further down.
        object.SetActive(false);
        platform::ui::EnsureRect(object);
        auto& row = object.AddComponent<ui::Setting>();
        Object& tap = Object::Create("Button", &object);
        platform::ui::EnsureRect(tap);
        tap.AddComponent<platform::ui::Image>();
        row.button = &tap.AddComponent<ui::DefaultButton>();
        row.button->clickSound = false;
        row.button->animate = false;
        auto& move = tap.AddComponent<platform::tween::TweenAnimation>("press");
        move.Settings().to = {100, 0, 0};
        move.Settings().duration = 1;
        // Without auto play the move does not begin when the row wakes, so a change of position
        // has to come from a tap. Without auto kill the tween outlives its end and can be
        // replayed.
        move.SetAutoPlay(false);
        move.SetAutoKill(false);
        Object& slider = Object::Create("Toggle", &object);
        platform::ui::EnsureRect(slider);
        row.toggle = &slider.AddComponent<ui::ToggleSlider>();
        Object& icon = Object::Create("Icon", &object);
        platform::ui::EnsureRect(icon);
        row.icon = &icon.AddComponent<foundation::SkinableImage>();
        // This address differs from the on and off addresses the tests pass in, so an icon left
        // alone can be told from one that was set to the state it already had.
        row.icon->address = "menu/icons/start";
        row.onImageAddress = onAddress;
        row.offImageAddress = offAddress;
        row.onToggle.Subscribe([this](bool on) { toggles.push_back(on); });
        object.SetActive(true);
        // One frame lets the components finish starting before a test taps the row.
        loop.RunFrames(1);
        return row;
    }

    // Calls the click handler directly with default event data, so no canvas, raycast or input
    // module takes part. Popup and DefaultButton both fit through the shared interface.
    static void Tap(platform::ui::IPointerClickHandler& target) {
        platform::ui::PointerEventData data;
        target.OnPointerClick(data);
    }
    // Looks at the object's active flag and not at its alpha: a popup that has faded out is
    // inactive with its alpha back at 1, so alpha alone could not tell it from a visible one.
    static bool Shown(const ui::Popup& popup) { return popup.GetObject().ActiveSelf(); }

    coretest::LogCapture log;
    platform::engine::ManualClock clock;
    // Members are built in the order they are declared: the loop needs the clock, and root needs
    // the loop's scene, so these three must keep their order.
    platform::engine::Loop loop{clock};
    Object& root = loop.Scenes().ActiveScene().CreateObject("Root");
    std::vector<bool> toggles;
};

TEST_F(SmallComponentsTest, APopupFadesAfterItsTimeAndNotAtAllWithZero) {
    ui::Popup& lasting = MakePopup(0);
    ui::Popup& hint = MakePopup(2);
    lasting.PopUp();
    hint.PopUp();
    // The hint waits 2 seconds and then fades for 1. The checks fall at 1.9 s (still opaque), 2.5
    // s (about half way) and 3.1 s (gone).
    loop.RunFor(1.9);
    EXPECT_TRUE(Shown(hint));
    EXPECT_DOUBLE_EQ(hint.CanvasGroup().Alpha(), 1);
    loop.RunFor(0.6);
    EXPECT_TRUE(Shown(hint));
    EXPECT_LT(hint.CanvasGroup().Alpha(), 1);
    EXPECT_GT(hint.CanvasGroup().Alpha(), 0);
    loop.RunFor(0.6);
    EXPECT_FALSE(Shown(hint)) << "faded over one second after two";
    EXPECT_DOUBLE_EQ(hint.CanvasGroup().Alpha(), 1) << "ready for the next showing";

    // A fade time of 0 means no countdown at all, so the lasting popup is still opaque more than
    // 20 seconds after it was shown.
    loop.RunFor(20);
    EXPECT_TRUE(Shown(lasting));
    EXPECT_DOUBLE_EQ(lasting.CanvasGroup().Alpha(), 1);

    // Fade on a popup that never fades by itself: at once, over one second.
    lasting.Fade();
    loop.RunFor(0.5);
    EXPECT_LT(lasting.CanvasGroup().Alpha(), 1);
    loop.RunFor(0.6);
    EXPECT_FALSE(Shown(lasting));
}

TEST_F(SmallComponentsTest, APopupShownAgainWhileFadingCountsDownAnew) {
    ui::Popup& hint = MakePopup(2);
    hint.PopUp();
    loop.RunFor(2.5);
    ASSERT_LT(hint.CanvasGroup().Alpha(), 1);
    // At 2.5 s the first fade is half done and would end half a second later. Closing and showing
    // must drop that progress: 1.9 s after the second PopUp the hint is still there, and at 3.1 s
    // it has gone through the full 2 + 1 seconds.
    hint.Close();
    hint.PopUp();
    loop.RunFor(1.9);
    EXPECT_TRUE(Shown(hint)) << "the running fade restarted, delay included";
    loop.RunFor(1.2);
    EXPECT_FALSE(Shown(hint));
}

TEST_F(SmallComponentsTest, ATapRaisesOnTapAndHidesOnlyWhenAsked) {
    for (const bool hideOnClick : {true, false}) {
        SCOPED_TRACE(hideOnClick);
        ui::Popup& popup = MakePopup(0, hideOnClick);
        int taps = 0;
        // The handler refers to this pass's local counter, so this popup must not be tapped after
        // the pass ends. The next pass makes a popup of its own.
        popup.OnTap.Subscribe([&] { ++taps; });
        popup.PopUp();
        Tap(popup);
        // The event is raised with either setting; hideOnClick decides only whether the popup also
        // goes away.
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(Shown(popup), !hideOnClick);
    }
}

TEST_F(SmallComponentsTest, APopupThatMayNotShowHidesAndIgnoresPopUpAndToggle) {
    ui::Popup& popup = MakePopup(0);
    popup.Toggle();
    EXPECT_TRUE(Shown(popup));
    // Withdrawing the permission hides a popup that is showing at once, without a fade or a frame
    // in between.
    popup.SetShowAble(false);
    EXPECT_FALSE(Shown(popup));
    popup.PopUp();
    popup.Toggle();
    loop.RunFrames(1);
    EXPECT_FALSE(Shown(popup));

    popup.SetShowAble(true);
    EXPECT_FALSE(Shown(popup)) << "allowing it shows nothing by itself";
    popup.PopUp();
    EXPECT_TRUE(Shown(popup));
    popup.Toggle();
    EXPECT_FALSE(Shown(popup));
}

TEST_F(SmallComponentsTest, ATapOnARowFlipsTheToggleMovesTheIconAndReportsTheState) {
    ui::Setting& row = MakeRow("menu/icons/on", "menu/icons/off");
    auto& tap = row.button->GetObject();
    EXPECT_TRUE(row.IsOn());
    // Waking the row does not write the icon, even though the toggle is already on and an on
    // address is set.
    EXPECT_EQ(row.icon->Address(), "menu/icons/start") << "nothing changes before a tap";

    // The slider starts on, so the first tap gives off and the second on. After each one the icon,
    // the state and the reported event must agree.
    Tap(*row.button);
    EXPECT_FALSE(row.IsOn());
    EXPECT_EQ(row.icon->Address(), "menu/icons/off");
    EXPECT_EQ(toggles, std::vector<bool>{false});
    // The move covers 100 units in one second, so half way through the button has to be somewhere
    // to the right of 0.
    loop.RunFor(0.5);
    EXPECT_GT(tap.GetTransform().LocalPosition().x, 0) << "the button's animation replays";

    Tap(*row.button);
    EXPECT_TRUE(row.IsOn());
    EXPECT_EQ(row.icon->Address(), "menu/icons/on");
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));

    // A hidden toggle keeps its state; the row still reports it.
    row.toggle->GetObject().SetActive(false);
    Tap(*row.button);
    EXPECT_TRUE(row.IsOn());
    // The third entry repeats true: the tap could not flip the hidden toggle, yet the event is
    // raised with the unchanged state. Listeners therefore cannot take an event as proof of a
    // change.
    EXPECT_EQ(toggles, (std::vector<bool>{false, true, true}));
}

TEST_F(SmallComponentsTest, SettingARowChangesOnlyANewValueAndReportsNothing) {
    ui::Setting& row = MakeRow("menu/icons/on", "menu/icons/off");
    row.SetIsOn(true);
    EXPECT_EQ(row.icon->Address(), "menu/icons/start") << "the same value: not even the icon";
    // A real change from code updates the toggle and the icon as a tap does, but raises no
    // onToggle, which is left to taps.
    row.SetIsOn(false);
    EXPECT_FALSE(row.toggle->IsOn());
    EXPECT_EQ(row.icon->Address(), "menu/icons/off");
    EXPECT_TRUE(toggles.empty());
    // The new address is set while the row is off and is picked up by the next change to on.
    row.SetOnImageAddress("menu/icons/on2");
    row.SetIsOn(true);
    EXPECT_EQ(row.icon->Address(), "menu/icons/on2");
}

TEST_F(SmallComponentsTest, ARowWithOneIconAddressNeverChangesItsIcon) {
    struct Case {
        const char* on;
        const char* off;
    };
    for (const Case& c : {Case{"menu/icons/on", ""}, Case{"", "menu/icons/off"}}) {
        SCOPED_TRACE(std::string(c.on) + "|" + c.off);
        ui::Setting& row = MakeRow(c.on, c.off);
        // The three steps go off, on and off again, by tap and by code, so both directions are
        // tried with either address missing. The icon is swapped only when both addresses are
        // given.
        Tap(*row.button);
        row.SetIsOn(true);
        Tap(*row.button);
        EXPECT_EQ(row.icon->Address(), "menu/icons/start");
    }
}

TEST_F(SmallComponentsTest, ParticlesRiseByTheOrderOfTheCanvasAbove) {
    struct Case {
        bool canvas;
        int expected;
    };
    // With a canvas of order 50 above, the particles' own 3 becomes 50 + 3 = 53; without one it
    // stays 3.
    for (const Case& c : {Case{true, 53}, Case{false, 3}}) {
        SCOPED_TRACE(c.canvas);
        // A new panel for each pass keeps the first pass's canvas from standing above the second
        // pass's particles.
        Object& panel = Object::Create("Panel", &root);
        if (c.canvas) {
            panel.AddComponent<platform::ui::Canvas>().SetSortingOrder(50);
        }
        Object& sparks = Object::Create("Sparks", &panel);
        auto& particles = sparks.AddComponent<platform::device::ParticleSystem>();
        // The particles' own order is set before the fix is added, because the fix adds the canvas
        // order to the value it finds.
        particles.SetSortingOrder(3);
        sparks.AddComponent<ui::ParticleSystemOrderFix>();
        // After two frames the result is 53 and not 103, so the lift is applied once and not again
        // in every frame.
        loop.RunFrames(2);
        EXPECT_EQ(particles.SortingOrder(), c.expected);
    }
}

}  // namespace
}  // namespace popupsettingtest
