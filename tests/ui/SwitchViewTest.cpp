// Switchable pages on a manual clock: entry and exit with and without animations, a page
// under a hidden parent, cancelling an exit or an entry, the manager's history, names in
// another letter case, pages added later, and the page button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "ui/SwitchViewButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace switchviewtest {
namespace {

using platform::engine::Object;
using platform::tween::TweenAnimation;
using ui::SwitchViewController;
using ui::SwitchViewManager;

// Drives switchable pages through a loop on a hand-advanced clock and compares the order of their
// events with what each step should raise. MakePage builds a page and subscribes to its events,
// which all write into one shared journal; Take reads and empties it, so each check covers only
// what happened since the last one. MakeMenu puts three such pages under one object and then adds
// the manager there. Tweens move on only while the loop runs, so checks made straight after a call
// see just what the call itself did.
class SwitchViewTest : public ::testing::Test {
protected:
    SwitchViewTest() {
        host = &app.AddComponent<platform::engine::Component>();
        core::l10n::CoreExtensionServices services;
        services.routineHost = [this] { return host; };
        core::l10n::CoreExtensionMethods::SetServices(std::move(services));
    }
    // The services are set through a static call and hold a callback that captures this fixture.
    // They are emptied here so that nothing can call into the fixture after it is gone.
    ~SwitchViewTest() override { core::l10n::CoreExtensionMethods::SetServices({}); }

    // A page with a half-second entry and exit move, unless bare.
    SwitchViewController& MakePage(const std::string& name, Object& parent, bool bare = false) {
        Object& object = Object::Create(name, &parent);
        object.SetActive(false);  // the animations are made when they wake, after their settings
        object.AddComponent<platform::ui::CanvasGroup>();
        if (!bare) {
            // Both animations are the same component type on the same object, so the id is what
            // tells them apart.
            for (const char* id : {"entry", "exit"}) {
                auto& animation = object.AddComponent<TweenAnimation>(id);
                animation.Settings().duration = 0.5;
                // The entry ends at the resting position, while the exit ends 300 below it. That
                // offset lets a test see whether the exit pose was undone, by reading y back as 0.
                animation.Settings().to = {0, std::string(id) == "exit" ? -300.0 : 0.0, 0};
                // The page decides when a move plays, so waking the object must not start it.
                // Auto-kill is off because one page is entered and left several times with the
                // same two animations.
                animation.SetAutoPlay(false);
                animation.SetAutoKill(false);
            }
        }
        auto& page = object.AddComponent<SwitchViewController>();
        // The name is captured by value because the callback outlives this call. Of the events,
        // only this one records the instant flag, as a suffix: "Activated A" against "Activated A
        // instant".
        page.Activated.Subscribe([this, name](SwitchViewController&, bool instant) {
            journal.push_back("Activated " + name + (instant ? " instant" : ""));
        });
        page.Deactivated.Subscribe([this, name](SwitchViewController&, bool) {
            journal.push_back("Deactivated " + name);
        });
        page.EntryAnimationFinished.Subscribe(
            [this, name](SwitchViewController&) { journal.push_back("Entered " + name); });
        page.ExitAnimationStarted.Subscribe(
            [this, name](SwitchViewController&) { journal.push_back("Exiting " + name); });
        object.SetActive(true);
        return page;
    }

    // The pages come first because the manager wakes as it is added to the active menu, and the
    // pages under it at that moment are the ones it knows. The vector keeps the order A, B, C, so
    // pages[1] is B.
    SwitchViewManager& MakeMenu(std::vector<SwitchViewController*>& pages) {
        for (const char* name : {"A", "B", "C"}) {
            pages.push_back(&MakePage(name, menu));
        }
        return menu.AddComponent<SwitchViewManager>();
    }

    // The exchange hands out the old entries and leaves an empty journal behind in one step.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // The member order matters: the loop is built on the clock, and the two objects are created in
    // the loop's scene.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& app = loop.Scenes().ActiveScene().CreateObject("App");
    Object& menu = loop.Scenes().ActiveScene().CreateObject("Menu");
    platform::engine::Component* host = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SwitchViewTest, APageWithoutAnimationsIsShownAndHiddenWithinTheCall) {
    SwitchViewController& page = MakePage("Bare", menu, true);
    // MakePage leaves the page active, so it is hidden first to give Activate something to show.
    page.GetObject().SetActive(false);
    page.Activate(false);
    EXPECT_TRUE(page.IsActive());
    loop.RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Activated Bare", "Entered Bare"}));
    // No frame runs between this call and the checks below, so the whole exit has to happen inside
    // it.
    page.Deactivate(false);
    EXPECT_FALSE(page.GetObject().ActiveSelf());
    EXPECT_FALSE(page.CanvasGroup()->BlocksRaycasts());
    EXPECT_EQ(Take(), (std::vector<std::string>{"Exiting Bare", "Deactivated Bare"}));
}

TEST_F(SwitchViewTest, EntryWaitsForAHiddenParentAndExitRunsWhilePlaying) {
    Object& panel = Object::Create("Panel", &menu);
    SwitchViewController& page = MakePage("Page", panel);
    page.GetObject().SetActive(false);
    panel.SetActive(false);
    page.Activate(false);
    EXPECT_TRUE(page.GetObject().ActiveSelf()) << "active at once";
    // One second is twice the length of the entry move, so an entry that ran under the hidden
    // panel would have been reported by now.
    loop.RunFor(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Activated Page"})) << "entry waits";
    panel.SetActive(true);
    // 0.3 s is short of the 0.5 s move and the next 0.4 s brings it to 0.7 s. The entry therefore
    // counts from the moment the panel is shown, not from Activate.
    loop.RunFor(0.3);
    EXPECT_TRUE(Take().empty()) << "entering";
    loop.RunFor(0.4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Entered Page"}));

    page.Deactivate(false);
    EXPECT_FALSE(page.IsActive()) << "exiting counts as not active";
    EXPECT_TRUE(page.GetObject().ActiveSelf());
    loop.RunFor(0.7);
    EXPECT_FALSE(page.GetObject().ActiveSelf());
    EXPECT_NEAR(page.GetObject().GetTransform().LocalPosition().y, 0, 1e-9)
        << "the exit pose is undone while hidden";
    EXPECT_EQ(Take(), (std::vector<std::string>{"Exiting Page", "Deactivated Page"}));
}

TEST_F(SwitchViewTest, ChangesOfMindFinishTheOtherMoveFirst) {
    SwitchViewController& page = MakePage("Page", menu);
    page.GetObject().SetActive(false);
    page.Activate(false);
    loop.RunFor(0.2);
    page.Deactivate(false);  // mid-entry
    // The cut-off entry is still reported as finished before the exit starts, so listeners see a
    // complete pair. "Deactivated" is absent because the exit has only begun.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Activated Page", "Entered Page", "Exiting Page"}));
    loop.RunFor(0.2);
    page.Activate(false);  // mid-exit: hidden at once, then shown again
    EXPECT_EQ(Take(), (std::vector<std::string>{"Deactivated Page", "Activated Page"}));
    // Long enough for the new 0.5 s entry and for the 0.3 s that the old exit had left. An exit
    // still running would add a second "Deactivated Page" here.
    loop.RunFor(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Entered Page"})) << "the old exit never finishes";
    EXPECT_TRUE(page.IsActive());
}

TEST_F(SwitchViewTest, ManagerKeepsOnePageAndItsHistory) {
    std::vector<SwitchViewController*> pages;
    SwitchViewManager& manager = MakeMenu(pages);
    for (auto* page : pages) {
        EXPECT_FALSE(page->GetObject().ActiveSelf()) << "hidden when the manager wakes";
    }
    EXPECT_TRUE(Take().empty()) << "without events";
    // The lower-case "b" must find page B. Each switch gets a second to settle before the next
    // name.
    for (const char* name : {"A", "b", "A"}) {
        manager.ActivateViewByName(name);
        loop.RunFor(1);
    }
    // The history is a sequence, not a set: going back to A adds it a second time.
    EXPECT_EQ(manager.ViewHistory(),
              (std::vector<SwitchViewController*>{pages[0], pages[1], pages[0]}));
    EXPECT_EQ(manager.ActiveView(), pages[0]);
    // Going back takes the last entry off: A, B, A becomes A, B and then A. With one entry left
    // there is nothing to return to, so the third call gives false.
    EXPECT_TRUE(manager.ActivatePreviousView());
    loop.RunFor(1);
    EXPECT_EQ(manager.ActiveView(), pages[1]);
    EXPECT_FALSE(pages[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(manager.ActivatePreviousView());
    loop.RunFor(1);
    EXPECT_EQ(manager.ActiveView(), pages[0]);
    EXPECT_FALSE(manager.ActivatePreviousView());

    manager.ClearViewHistory();
    // Clearing keeps the page that is showing, so the history is never out of step with the active
    // view here.
    EXPECT_EQ(manager.ViewHistory(), (std::vector<SwitchViewController*>{pages[0]}));
    manager.DeactivateAllActiveViews(true);
    EXPECT_EQ(manager.ActiveView(), nullptr);
}

TEST_F(SwitchViewTest, ManagerFailuresAndLatePages) {
    std::vector<SwitchViewController*> pages;
    SwitchViewManager& manager = MakeMenu(pages);
    coretest::LogCapture log;
    manager.ActivateViewByName("Missing", true);
    EXPECT_EQ(
        log.Texts(platform::engine::LogLevel::Error),
        std::vector<std::string>{
            "The SwitchViewController \"Missing\" doesn't exist under this SwitchViewManager!"});
    // Ignoring case does not make an unknown name match: "missing" gives null, while "c" finds
    // page C.
    EXPECT_EQ(manager.GetView("missing"), nullptr);
    EXPECT_EQ(manager.GetView("c"), pages[2]);

    manager.ActivateViewByName("A", true);
    SwitchViewController& late = MakePage("Late", menu, true);  // active, not followed
    // The late page is hidden and shown again so that it raises a real activation after the
    // manager has woken. Page A staying active and the unchanged history show that the manager did
    // not react to it.
    late.GetObject().SetActive(false);
    late.Activate(true);
    EXPECT_TRUE(pages[0]->IsActive()) << "a late page hides nothing";
    EXPECT_EQ(manager.ViewHistory(), (std::vector<SwitchViewController*>{pages[0]}));
}

TEST_F(SwitchViewTest, ButtonShowsItsPageAndTogglesOnlyWhenAllowed) {
    struct Case {
        bool allowToggle;
        bool shownAfterSecondTap;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SwitchViewController& page = MakePage("Page", menu, true);
        page.GetObject().SetActive(false);
        Object& buttonObject = Object::Create("Tab", &menu);
        // The button stays inactive while its fields are filled, so it wakes with its page, both
        // swap objects and the toggle setting in place.
        buttonObject.SetActive(false);
        auto& button = buttonObject.AddComponent<ui::SwitchViewButton>();
        button.defaultSwap = &Object::Create("Idle", &buttonObject);
        button.activeSwap = &Object::Create("Selected", &buttonObject);
        button.SetSwitchViewToActivate(&page);
        button.allowToggle = c.allowToggle;
        buttonObject.SetActive(true);
        loop.RunFrame();
        EXPECT_FALSE(button.Active());
        platform::ui::PointerEventData tap;
        button.OnPointerClick(tap);
        EXPECT_TRUE(page.IsActive());
        EXPECT_TRUE(button.Active());
        loop.RunFor(1);
        // The second tap hides the page only with allowToggle set. Without it, the page and the
        // button both stay as they are.
        button.OnPointerClick(tap);
        EXPECT_EQ(page.IsActive(), c.shownAfterSecondTap) << c.allowToggle;
        EXPECT_EQ(button.Active(), c.shownAfterSecondTap);
        // Both objects go at once, not at a later frame, because the next case creates a "Page"
        // and a "Tab" under the same menu.
        Object::DestroyImmediate(page.GetObject());
        Object::DestroyImmediate(buttonObject);
    }
}

}  // namespace
}  // namespace switchviewtest
