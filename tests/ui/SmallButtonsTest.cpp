// The small ready-made buttons: swap buttons alone and in a group, the toggle slider's state
// and knob, the video-ad button's visibility and tap, and the pagination dot's page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/ButtonServices.h"
#include "ui/PaginationButton.h"
#include "ui/SwapButton.h"
#include "ui/SwapButtonGroup.h"
#include "ui/ToggleSlider.h"
#include "ui/VideoAdButton.h"

namespace smallbuttonstest {
namespace {

using platform::engine::Object;
using ui::SwapButton;

class SmallButtonsTest : public ::testing::Test {
protected:
    // A swap button with both looks under parent; `journal` records its events.
    SwapButton& MakeSwap(Object& parent, const std::string& name, bool withLooks = true) {
        Object& object = Object::Create(name, &parent);
        // The object stays inactive until looks, flags and subscriptions are in place, so the
        // button does not wake half set up.
        object.SetActive(false);
        platform::ui::EnsureRect(object);
        object.AddComponent<platform::ui::Image>();
        auto& button = object.AddComponent<SwapButton>();
        button.clickSound = false;
        // The tests read the looks right after a tap without running a frame, so the change must
        // not be spread over an animation.
        button.animate = false;
        // Without this step both look pointers stay unset, which gives a button that has no active
        // state.
        if (withLooks) {
            button.defaultSwap = &Object::Create("Default", &object);
            button.activeSwap = &Object::Create("Active", &object);
        }
        // The name is captured by value because the parameter may refer to a temporary that is
        // gone when the event fires. All four events write to one journal, so it also shows their
        // order.
        button.onActivated.Subscribe([this, name] { journal.push_back("onActivated " + name); });
        button.Activated.Subscribe([this, name] { journal.push_back("Activated " + name); });
        button.onDeactivated.Subscribe(
            [this, name] { journal.push_back("onDeactivated " + name); });
        button.Deactivated.Subscribe([this, name] { journal.push_back("Deactivated " + name); });
        object.SetActive(true);
        return button;
    }
    // Calls the click handler directly, so no event system, canvas or hit test is needed.
    static void Tap(SwapButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }
    // Gives "default/-" when inactive and "-/active" when active. It reads both looks without a
    // check, so it is only for buttons made with them.
    static std::string Looks(const SwapButton& button) {
        return std::string(button.defaultSwap->ActiveSelf() ? "default" : "-") + "/" +
               (button.activeSwap->ActiveSelf() ? "active" : "-");
    }

    // The order matters: the loop is built from the clock, and the root object is created in the
    // loop's scene.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& root = loop.Scenes().ActiveScene().CreateObject("Root");
    std::vector<std::string> journal;
};

TEST_F(SmallButtonsTest, AStandaloneSwapButtonTogglesOnEveryTap) {
    auto& button = MakeSwap(root, "A");
    loop.RunFrame();
    EXPECT_EQ(Looks(button), "default/-") << "an inactive button hides its active look";
    Tap(button);
    EXPECT_TRUE(button.Active());
    EXPECT_EQ(Looks(button), "-/active");
    Tap(button);
    EXPECT_FALSE(button.Active());
    // Each change raises the "on" event first and then its counterpart, for turning on as well as
    // off.
    EXPECT_EQ(journal, (std::vector<std::string>{"onActivated A", "Activated A", "onDeactivated A",
                                                 "Deactivated A"}));
    journal.clear();
    // From here the first tap turns the button on and the second is ignored. With SetActive(true)
    // after them, three calls leave one pair of events.
    button.SetAllowToggleBack(false);
    Tap(button);
    Tap(button);
    EXPECT_TRUE(button.Active()) << "without toggle back it can only be turned on";
    button.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"onActivated A", "Activated A"}))
        << "setting the same state again raises nothing";
}

TEST_F(SmallButtonsTest, WithoutBothLooksOrWithSwappingOffThereIsNoState) {
    auto& plain = MakeSwap(root, "Plain", false);
    auto& off = MakeSwap(root, "Off");
    off.SetDisableSwap(true);
    loop.RunFrame();
    // Neither a tap nor SetActive may change these buttons: one lacks its looks, the other has
    // them but with swapping disabled.
    for (SwapButton* button : {&plain, &off}) {
        EXPECT_FALSE(button->WillToggle());
        Tap(*button);
        button->SetActive(true);
        EXPECT_FALSE(button->Active());
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(SmallButtonsTest, AGroupKeepsOneMemberActive) {
    Object& groupObject = Object::Create("Group", &root);
    // The group is kept inactive until its members and buttonToActivate are set, so that it finds
    // them all when it wakes.
    groupObject.SetActive(false);
    auto& first = MakeSwap(groupObject, "First");
    auto& second = MakeSwap(groupObject, "Second");
    auto& third = MakeSwap(groupObject, "Third");
    auto& group = groupObject.AddComponent<ui::SwapButtonGroup>();
    group.buttonToActivate = &first;
    groupObject.SetActive(true);
    loop.RunFrame();
    EXPECT_TRUE(first.Active());
    EXPECT_EQ(group.GetButtonByName("Third"), &third);
    // Names are matched with their case, so "third" finds nothing.
    EXPECT_EQ(group.GetButtonByName("third"), nullptr);
    // Drops the events of the first button's activation at start.
    journal.clear();

    Tap(second);
    EXPECT_TRUE(second.Active());
    EXPECT_FALSE(first.Active());
    EXPECT_FALSE(third.Active());
    // The new member is activated before the old one is deactivated, so listeners see two active
    // members for a moment. The third button was already off and raises nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"onActivated Second", "Activated Second",
                                                 "onDeactivated First", "Deactivated First"}));
    journal.clear();
    Tap(second);
    EXPECT_TRUE(second.Active()) << "no toggle back in a group";
    EXPECT_TRUE(journal.empty());
    // The group follows the members' state and not just taps, so setting it from code has the same
    // effect.
    third.SetActive(true);
    EXPECT_FALSE(second.Active()) << "a member activated by code deactivates the others";
}

TEST_F(SmallButtonsTest, TheToggleSliderMovesItsKnobAndTellsOnce) {
    Object& object = Object::Create("Slider", &root);
    platform::ui::EnsureRect(object);
    // The slider is given no pointers to its parts. It finds them among its children, so the names
    // "Background" and "Knob" matter.
    platform::ui::EnsureRect(Object::Create("Background", &object)).SetAnchoredPosition({50, 0});
    // This is the knob's place when on. Off is its mirror image in x, so -17.5 becomes 17.5, while
    // the y of 3 is kept.
    platform::ui::EnsureRect(Object::Create("Knob", &object)).SetAnchoredPosition({-17.5, 3});
    auto& slider = object.AddComponent<ui::ToggleSlider>();
    std::vector<bool> changes;
    slider.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    slider.anim = ui::ToggleSlider::ToggleAnimation::Scale;
    loop.RunFrame();

    // The slider starts on, so the first call is a change and the second is not; only one false is
    // reported.
    slider.SetIsOn(false);
    slider.SetIsOn(false);
    // Lets the animation finish, since the checks below expect exact end values.
    loop.RunFor(0.3);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_DOUBLE_EQ(slider.Knob()->AnchoredPosition().x, 17.5);
    EXPECT_DOUBLE_EQ(slider.Knob()->AnchoredPosition().y, 3);
    // In Scale mode the background shrinks to zero width and keeps its x of 50.
    EXPECT_DOUBLE_EQ(slider.ActiveBackground()->LocalScale().x, 0);
    EXPECT_DOUBLE_EQ(slider.ActiveBackground()->AnchoredPosition().x, 50);

    slider.anim = ui::ToggleSlider::ToggleAnimation::Slide;
    platform::ui::PointerEventData data;
    slider.OnPointerClick(data);
    loop.RunFor(0.3);
    EXPECT_TRUE(slider.IsOn());
    EXPECT_DOUBLE_EQ(slider.Knob()->AnchoredPosition().x, -17.5);
    // In Slide mode the background moves instead, and its place when on is x = 0.
    EXPECT_DOUBLE_EQ(slider.ActiveBackground()->AnchoredPosition().x, 0);
    // A tap on a slider that is not interactable is ignored, so the list of changes keeps its two
    // entries.
    slider.SetInteractable(false);
    slider.OnPointerClick(data);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The smallest concrete feature: its initialization is complete at once, so the test has nothing
// to wait for.
class VideoAds : public core::feature::BaseFeature<VideoAds> {
protected:
    platform::engine::Task<void> InitializeAsync() override {
        return platform::engine::Task<void>::Completed();
    }
};

TEST_F(SmallButtonsTest, TheVideoAdButtonShowsOnlyWithTheFeatureAndAdsAllowed) {
    auto& videoAds = Object::Create("VideoAds", &root).AddComponent<VideoAds>();
    videoAds.featureName = "videoads";
    std::vector<core::feature::IFeature*> features;
    core::feature::FeatureServices services;
    // The services capture the locals by reference, so each case can change the list or the flag
    // and the next button sees it without setting the services again.
    services.features = [&features] { return features; };
    core::feature::SetServices(std::move(services));
    bool allowed = false;
    std::vector<bool> started;
    ui::ButtonServices buttons;
    buttons.videoAdsAllowedOnPlatform = [&allowed] { return allowed; };
    buttons.startRewardedVideo = [&started](bool warning) { started.push_back(warning); };
    ui::ButtonServices::Set(std::move(buttons));
    struct Case {
        const char* name;
        bool withFeature;
        bool disabled;
        bool allowedOnPlatform;
        bool shown;
    };
    // Each of the first three rows breaks exactly one condition and keeps the others met, so a
    // hidden button can be put down to that one cause.
    const Case cases[] = {
        {"no feature", false, false, true, false},
        {"a disabled feature", true, true, true, false},
        {"not allowed on the platform", true, false, false, false},
        {"enabled and allowed", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        features = c.withFeature ? std::vector<core::feature::IFeature*>{&videoAds}
                                 : std::vector<core::feature::IFeature*>{};
        videoAds.IsDisabledByFeature = c.disabled;
        allowed = c.allowedOnPlatform;
        // Every case gets a new button, so its visibility is worked out from the values just set
        // and not left over from the case before.
        Object& object = Object::Create("VideoAdButton", &root);
        object.AddComponent<platform::ui::Image>();
        auto& button = object.AddComponent<ui::VideoAdButton>();
        button.clickSound = false;
        loop.RunFrame();
        EXPECT_EQ(object.ActiveSelf(), c.shown);
        if (c.shown) {
            platform::ui::PointerEventData data;
            button.OnPointerClick(data);
            // Only the last case taps, so a single entry means one start for one tap.
            EXPECT_EQ(started, std::vector<bool>{true}) << "placement Default with the warning";
        }
        Object::Destroy(object);
        loop.RunFrame();
    }
    // The services refer to locals of this test and must be cleared before it returns. The checks
    // above are all EXPECT, so a failed one does not skip this step.
    ui::ButtonServices::Set({});
    core::feature::SetServices({});
}

TEST_F(SmallButtonsTest, APaginationDotShowsThePageOfItsPosition) {
    Object& view = Object::Create("View", &root);
    platform::ui::EnsureRect(view).SetSizeDelta({100, 100});
    Object& content = Object::Create("Content", &view);
    platform::ui::EnsureRect(content).SetSizeDelta({400, 100});
    for (int i = 0; i < 4; ++i) {
        auto& page = platform::ui::EnsureRect(Object::Create("Page", &content));
        page.SetSizeDelta({100, 100});
        // Lays four pages of 100 side by side in a content 400 wide, measured from its centre: x
        // is -150, -50, 50 and 150.
        page.SetAnchoredPosition({-150.0 + 100 * i, 0});
    }
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetContent(&platform::ui::EnsureRect(content));
    scroll.SetVertical(false);
    auto& pager = view.AddComponent<platform::ui::ScrollSnap>();
    // The dots hang under the view and not under the content, so they do not count as pages.
    Object& dots = Object::Create("Dots", &view);
    std::vector<ui::PaginationButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        // No page number or pager is given to a dot. It takes its page from its position among its
        // siblings and the pager from the view above it, so the order of creation matters.
        buttons.push_back(&Object::Create("Dot", &dots).AddComponent<ui::PaginationButton>());
    }
    loop.RunFrame();
    platform::ui::PointerEventData data;
    // The dot at index 2 selects page 2, counted from zero, and the pager reports it without a
    // frame in between.
    buttons[2]->OnPointerClick(data);
    EXPECT_EQ(pager.CurrentPage(), 2);
    buttons[0]->OnPointerClick(data);
    EXPECT_EQ(pager.CurrentPage(), 0);
}

}  // namespace
}  // namespace smallbuttonstest
