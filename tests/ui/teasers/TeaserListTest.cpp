// Teaser lists and views: the order of the holders, one holder per address and teaserable,
// holders of teasers that are removed, the loader until the view arrives, a view fitted to its
// holder, a view without a teaser component, taps with and without an action, a feature view
// that unlocks, the countdown of an event, and a game teaser's entry and exit.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "core/feature/TeaserActionsManager.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Template.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/ProgressBar.h"
#include "ui/teasers/CountDownTeaser.h"
#include "ui/teasers/DefaultFeatureTeaser.h"
#include "ui/teasers/DefaultGameTeaser.h"
#include "ui/teasers/DefaultTeaser.h"
#include "ui/teasers/TeaserList.h"

// Holders are named after the namespace of the feature's class.
namespace clubs {

// A feature whose lobby teasers are (address, priority) pairs the test sets.
template <int N>
class Feature : public core::feature::BaseFeature<Feature<N>> {
public:
    // Read afresh on each GetLobbyTeaser call, so the tests fill it before they pass the feature
    // to teasers->Add. Duplicate pairs are kept here; dropping them is left to the list under
    // test.
    std::vector<std::pair<std::string, int>> lobby;

    // With an empty lobby this gives an engaged optional holding an empty list, not nullopt.
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override {
        core::feature::TeaserList teasers;
        for (const auto& [address, priority] : lobby) {
            teasers.push_back(
                this->CreateTeaser(core::feature::TeaserType::Lobby, address, priority));
        }
        return teasers;
    }

protected:
    // Returns a finished task, so a feature never waits on loading of its own.
    platform::engine::Task<void> InitializeAsync() override {
        return platform::engine::Task<void>::Completed();
    }
};

}  // namespace clubs

namespace featuretest {
namespace {

using core::Teasers::Teaser;
using ui::TeaserList;
using LogLevel = platform::engine::LogLevel;

// Works as a key in TemplateRegistry: the fixture's constructor registers a builder under it and
// MakeList passes it to the list by default.
constexpr const char* LoaderTemplate = "tests/prefabs/teaser loader";

// Records which of its tap hooks ran.
class RecordingTeaser : public ui::DefaultTeaser {
public:
    // Hook names in the order they ran; a test that taps more than once clears it between taps.
    std::vector<std::string> calls;

protected:
    // The overrides do not call the base hooks, so a tap leaves nothing but its record here.
    void Clicked() override { calls.push_back("Clicked"); }
    void ClickedInLobbyScene() override { calls.push_back("ClickedInLobbyScene"); }
    void ClickedInPlayScene() override { calls.push_back("ClickedInPlayScene"); }
};

// Replaces the static hooks for view loading, teaser actions and breadcrumbs with ones that write
// into the vectors below. A test adds features, calls MakeList, then lets views in one at a time
// with Arrive.
class TeaserListTest : public FeatureTest {
protected:
    TeaserListTest() {
        // This 300 x 200 size becomes the size of a holder that has a loader, which the fitting
        // cases calculate with.
        engine::TemplateRegistry::Register(LoaderTemplate, [](engine::Object& root) {
            platform::ui::EnsureRect(root).SetSizeDelta({300, 200});
        });
        // Views load when the test says so; the address picks what the view carries.
        Teaser::SetViewLoader([this](const std::string& address, auto done) {
            // The callback is stored instead of called, so a holder stays in its loading state
            // until Arrive runs it.
            pending.emplace_back(address, std::move(done));
        });
        Teaser::SetViewInitializer(&ui::DefaultTeaser::InitializeView);
        core::feature::TeaserActionServices actions;
        actions.showPopupScene = [this](const std::string& address) { popups.push_back(address); };
        core::feature::TeaserActionsManager::SetServices(std::move(actions));
        // Keeps the type alone; the metadata is ignored, so the tests compare plain lists of
        // strings.
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& type, const std::optional<foundation::BreadcrumbMetadata>&) {
                breadcrumbs.push_back(type);
            };
    }
    // The hooks are static and several capture this, so they are emptied here; left in place they
    // would point to a destroyed fixture when the next test runs.
    ~TeaserListTest() override {
        foundation::Log::BreadcrumbTraceImpl = {};
        core::feature::TeaserActionsManager::SetServices({});
        Teaser::SetViewLoader({});
        Teaser::SetViewInitializer({});
        engine::TemplateRegistry::Unregister(LoaderTemplate);
    }

    // An empty loader string makes a list whose holders have no loader.
    TeaserList& MakeList(const std::string& loader = LoaderTemplate) {
        auto& object = engine::Object::Create("List", root);
        // The object is inactive while the component is added, so loaderPrefab is already set when
        // activation wakes the list. The frame after activation lets it build its holders.
        object.SetActive(false);
        auto& list = object.AddComponent<TeaserList>();
        list.loaderPrefab = loader;
        object.SetActive(true);
        loop.RunFrames(1);
        return list;
    }

    // Completes the oldest pending load with a view built by `build`; null once the view is
    // gone again.
    engine::Object* Arrive(const std::function<void(engine::Object&)>& build) {
        // There must be a pending load, as front() on an empty vector is undefined. The entry is
        // moved out and erased before the callback runs, so a load requested during the callback
        // can be appended without disturbing this one.
        auto [address, done] = std::move(pending.front());
        pending.erase(pending.begin());
        auto& view = engine::Object::Create(address, root);
        // The callback or the frame after it may destroy the view. The Ref notices that, where a
        // raw pointer would dangle.
        engine::Ref<engine::Object> kept(&view);
        // Components and sizes are put on before the callback, because the holder inspects the
        // view when it receives it.
        build(view);
        done(&view, false);
        loop.RunFrames(1);
        return kept.Get();
    }

    // Goes through the button's own pointer handler, so the test covers the path from button to
    // teaser and not just the teaser.
    static void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }
    // Keeps the order of the input, which lets the tests compare ranking by address. Each holder
    // must have a teaser, since the pointer is not checked.
    static std::vector<std::string> Addresses(const std::vector<ui::TeaserHolder*>& holders) {
        std::vector<std::string> addresses;
        for (const auto* holder : holders) {
            addresses.push_back(holder->Teaser()->AssetAddress());
        }
        return addresses;
    }
    static std::vector<std::string> ChildNames(const engine::Object& object) {
        std::vector<std::string> names;
        for (const auto* child : object.Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    // Loads not yet completed, oldest first: the address asked for and the callback that takes the
    // view and a flag.
    std::vector<std::pair<std::string, std::function<void(engine::Object*, bool)>>> pending;
    std::vector<std::string> popups;
    std::vector<std::string> breadcrumbs;
};

TEST_F(TeaserListTest, HoldersFollowPriorityThenInsertionAndLeaveWithTheirTeaser) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/5", 5}, {"a/2", 2}};
    auto& beta = AddFeature<clubs::Feature<2>>("beta");
    // The second "b/2" repeats both address and feature, so five pairs give four holders.
    beta.lobby = {{"b/2", 2}, {"b/100", 100}, {"b/2", 2}};
    teasers->Add(alpha);
    teasers->Add(beta);

    TeaserList& list = MakeList();
    EXPECT_EQ(list.Holders().size(), 4u);
    // Lower priorities come first, and the tie at 2 goes to alpha, which was added before beta.
    EXPECT_EQ(Addresses(list.SortedHolders()),
              (std::vector<std::string>{"a/2", "b/2", "a/5", "b/100"}));
    EXPECT_EQ(list.SortedHolders().front()->Name(), "TeaserHolder [clubs]");
    // The scene order must match the sorted list as well. The children are walked in order and
    // matched to holders by object address, so a child that belongs to no holder is skipped.
    std::vector<std::string> sortedObjects;
    for (const auto* child : list.GetObject().Children()) {
        for (const auto* holder : list.SortedHolders()) {
            if (holder->Holder() && &holder->Holder()->GetObject() == child) {
                sortedObjects.push_back(holder->Teaser()->AssetAddress());
            }
        }
    }
    EXPECT_EQ(sortedObjects, Addresses(list.SortedHolders()));
    const auto prints = log.Texts(LogLevel::Log);
    // A substring search, so anything the log puts around the message does not matter.
    EXPECT_TRUE(std::any_of(prints.begin(), prints.end(), [](const std::string& line) {
        return line.find("Lobby Teaser added to list. a/5") != std::string::npos;
    }));

    // A feature registered later joins at its rank.
    auto& gamma = AddFeature<clubs::Feature<3>>("gamma");
    gamma.lobby = {{"c/3", 3}};
    teasers->Add(gamma);
    // Priority 3 falls between the two 2s and the 5. No frame runs after Add, so the list has to
    // insert the holder at once.
    EXPECT_EQ(Addresses(list.SortedHolders()),
              (std::vector<std::string>{"a/2", "b/2", "c/3", "a/5", "b/100"}));

    // Its holders leave both lists at once, their objects at the end of the frame.
    teasers->Remove(alpha);
    EXPECT_EQ(Addresses(list.SortedHolders()), (std::vector<std::string>{"b/2", "c/3", "b/100"}));
    EXPECT_EQ(list.Holders().size(), 3u);
    // Destroyed objects go away when the frame ends, so the children are counted after one more
    // frame.
    loop.RunFrames(1);
    EXPECT_EQ(list.GetObject().Children().size(), 3u);
}

TEST_F(TeaserListTest, TheLoaderShowsUntilTheViewArrives) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/view", 1}, {"a/plain", 2}};
    teasers->Add(alpha);
    TeaserList& list = MakeList();
    // Both views are requested up front, and Arrive answers them in this order: "a/view" first,
    // then "a/plain".
    ASSERT_EQ(pending.size(), 2u);
    const ui::TeaserHolder& holder = *list.Holders().front();
    ASSERT_NE(holder.Loader(), nullptr);
    EXPECT_EQ(holder.Loader()->GetObject().Name(), "Loader");
    // The loader hangs under the animated rect, as the view does later, so a slide moves whichever
    // of them is present.
    EXPECT_EQ(holder.Loader()->GetObject().Parent(), &holder.Animated()->GetObject());
    EXPECT_EQ(holder.Holder()->SizeDelta().x, 300);
    // The loader object exists before it is shown, so the test waits up to one second for it to
    // become active.
    ASSERT_TRUE(loop.RunUntil([&] { return holder.Loader()->GetObject().ActiveSelf(); }, 1.0));

    // Dereferencing is fine for a view that is kept; Arrive returns null for one that is dropped.
    engine::Object& view = *Arrive([](engine::Object& v) { v.AddComponent<RecordingTeaser>(); });
    EXPECT_EQ(holder.View(), view.GetComponent<RecordingTeaser>());
    EXPECT_EQ(view.Name(), "TeaserHolder [clubs]");
    EXPECT_EQ(view.Parent(), &holder.Animated()->GetObject());
    EXPECT_EQ(holder.Loader(), nullptr);
    EXPECT_EQ(view.GetComponent<RecordingTeaser>()->AssociatedTeaserable(), &alpha);

    // A view without a teaser component is dropped; its holder keeps the loader.
    const ui::TeaserHolder& second = *list.Holders().back();
    engine::Ref<engine::Object> plain;
    // The Ref is set inside the builder, so it can be checked after the holder has let the object
    // go.
    Arrive([&](engine::Object& v) { plain = &v; });
    // The message carries the holder's name and not "a/plain", so the view is renamed before its
    // component is looked up.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Loaded Teaser Prefab 'TeaserHolder [clubs]' has not DefaultTeaser Component!"});
    EXPECT_FALSE(plain);
    EXPECT_NE(second.Loader(), nullptr);
    EXPECT_EQ(second.View(), nullptr);
}

// The loader is 300 x 200; a list without one leaves its holder to the view.
TEST_F(TeaserListTest, AViewFitsItsHolderOrGivesItItsSize) {
    // A placeHeight of 0 sets no limit. Without a loader the holder takes the scaled size of the
    // view: 300 x 400 in a place 200 high gives scale 200 / 400 = 0.5 and a holder of 150 x 200.
    // With a loader the holder stays 300 x 200 and the view takes the smaller ratio, at most 1:
    // 600 x 200 gives min(300 / 600, 200 / 200) = 0.5, and 300 x 800 gives 200 / 800 = 0.25.
    struct Case {
        const char* name;
        bool withLoader;
        double placeHeight;
        double width, height;
        double holderWidth, holderHeight, scale;
    };
    const Case cases[] = {
        {"no loader: the holder takes the view's size", false, 0, 220, 160, 220, 160, 1},
        {"no loader, a view lower than the place", false, 200, 220, 160, 220, 160, 1},
        {"no loader, a view taller than the place", false, 200, 300, 400, 150, 200, 0.5},
        {"a smaller view keeps its scale", true, 0, 150, 100, 300, 200, 1},
        {"a wider view shrinks to the width", true, 0, 600, 200, 300, 200, 0.5},
        {"a taller view shrinks to the height", true, 0, 300, 800, 300, 200, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the feature name, so the features added in this loop have
        // different names.
        auto& feature = AddFeature<clubs::Feature<1>>(c.name);
        feature.lobby = {{"a/view", 1}};
        teasers->Add(feature);
        TeaserList& list = MakeList(c.withLoader ? LoaderTemplate : "");
        // Set after the holder exists but before the view arrives, which is when the fitting uses
        // it.
        list.placeHeight = c.placeHeight;
        ASSERT_EQ(pending.size(), 1u);
        engine::Object* view = Arrive([&](engine::Object& v) {
            platform::ui::EnsureRect(v).SetSizeDelta({c.width, c.height});
            v.AddComponent<RecordingTeaser>();
        });
        ASSERT_NE(view, nullptr);
        const ui::TeaserHolder& holder = *list.Holders().front();
        EXPECT_EQ(holder.Holder()->SizeDelta().x, c.holderWidth);
        EXPECT_EQ(holder.Holder()->SizeDelta().y, c.holderHeight);
        EXPECT_DOUBLE_EQ(view->GetTransform().LocalScale().x, c.scale);
        EXPECT_DOUBLE_EQ(view->GetTransform().LocalScale().y, c.scale);
        // Both the feature and the list have to go, or the next case would find more than its
        // single pending load. The frame completes the destruction.
        teasers->Remove(feature);
        engine::Object::Destroy(list.GetObject());
        loop.RunFrames(1);
    }
}

TEST_F(TeaserListTest, AHolderSlidesInFadingAfterItsDelay) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/bar", 1}};
    teasers->Add(alpha);
    TeaserList& list = MakeList();
    ui::TeaserHolder& holder = *list.Holders().front();
    // The first argument is the duration and the second the delay: the slide starts at 0.2 s and
    // ends at 0.7 s. The checks fall at 0.15 s (still waiting), 0.45 s (halfway) and 0.75 s
    // (done).
    holder.PlaySlideAnimation(0.5f, 0.2f);
    // Checked before any frame runs: the holder must be hidden at its start position at once, or
    // it would flash in place during the delay.
    EXPECT_EQ(holder.CGroup()->Alpha(), 0);
    EXPECT_EQ(holder.Animated()->AnchoredPosition().x, ui::TeaserHolder::SlideFromX);
    loop.RunFor(0.15);
    EXPECT_EQ(holder.CGroup()->Alpha(), 0);
    EXPECT_EQ(holder.Animated()->AnchoredPosition().x, ui::TeaserHolder::SlideFromX);
    loop.RunFor(0.3);
    EXPECT_GT(holder.CGroup()->Alpha(), 0);
    EXPECT_LT(holder.Animated()->AnchoredPosition().x, ui::TeaserHolder::SlideFromX);
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(holder.CGroup()->Alpha(), 1);
    EXPECT_DOUBLE_EQ(holder.Animated()->AnchoredPosition().x, 0);
}

TEST_F(TeaserListTest, ATapRunsTheActionOrTheClickHooksAndThenTheListsEvent) {
    // Each row fills either popups or calls, since a tap with an action does not run the click
    // hooks.
    struct Case {
        const char* action;
        std::vector<std::string> popups;
        std::vector<std::string> calls;
        std::string breadcrumb;
    };
    const Case cases[] = {
        {"open_popup_scene", {"sale/scenes/Sale"}, {}, "Teaser clicked with action"},
        // Neither base scene is active: only Clicked.
        {"", {}, {"Clicked"}, "Teaser clicked"},
    };
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/view", 1}};
    teasers->Add(alpha);
    TeaserList& list = MakeList();
    std::vector<std::string> order;
    list.TeaserClicked.Subscribe([&](core::feature::BaseTeaserable& teaserable) {
        // The event passes the base interface; the reference cast throws std::bad_cast if the
        // sender is not a feature.
        order.push_back("list " + dynamic_cast<IFeature&>(teaserable).FeatureName());
    });
    engine::Object& view = *Arrive([](engine::Object& v) {
        v.AddComponent<ui::DefaultButton>().clickSound = false;
        v.AddComponent<RecordingTeaser>().teaserParam = "sale/scenes/Sale";
    });
    auto& teaser = *view.GetComponent<RecordingTeaser>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The same view serves both rows, so the action has to be read at the tap and not when the
        // view arrives.
        teaser.teaserAction = c.action;
        // All records are cleared so that each row is compared with its own tap; the one-element
        // lists below also catch a doubled event.
        teaser.calls.clear();
        popups.clear();
        breadcrumbs.clear();
        order.clear();
        Click(*view.GetComponent<ui::DefaultButton>());
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(teaser.calls, c.calls);
        EXPECT_EQ(breadcrumbs, std::vector<std::string>{c.breadcrumb});
        EXPECT_EQ(order, std::vector<std::string>{"list alpha"});
    }
}

TEST_F(TeaserListTest, ALockedFeatureViewSwitchesOnceWhenTheLevelUnlocksIt) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.featureUnlockLevel = 5;
    alpha.lobby = {{"a/feature", 1}};
    teasers->Add(alpha);
    MakeList();
    // Filled by the builder and used after Arrive returns, which relies on the holder keeping this
    // view.
    ui::DefaultFeatureTeaser* teaser = nullptr;
    engine::Object* lock = nullptr;
    engine::Object* content = nullptr;
    Arrive([&](engine::Object& v) {
        lock = &engine::Object::Create("Lock", &v);
        content = &engine::Object::Create("Content", &v);
        teaser = &v.AddComponent<ui::DefaultFeatureTeaser>();
        teaser->levelLock = lock;
        teaser->unlockedContent = content;
        teaser->teaserAction = "open_popup_scene";
        teaser->teaserParam = "alpha/scenes/Alpha";
    });
    int unlocked = 0;
    // Subscribed after the view has arrived, so the count covers changes of level and not the
    // setup.
    teaser->onUnlocked.Subscribe([&] { ++unlocked; });

    // unlockedCalls is a running total over the steps, while popups belongs to one step. Level 5
    // equals the unlock level and already unlocks; level 7 must not raise the event again, so the
    // total stays 1.
    struct Step {
        int level;
        bool locked;
        int unlockedCalls;
        std::vector<std::string> popups;
    };
    const Step steps[] = {
        {1, true, 0, {}},
        {4, true, 0, {}},
        {5, false, 1, {"alpha/scenes/Alpha"}},
        {7, false, 1, {"alpha/scenes/Alpha"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("level " + std::to_string(step.level));
        ChangeLevel(step.level);
        // Cleared after the level change, so what remains comes from the tap.
        popups.clear();
        // This view has no button, so the action is called directly. While locked it opens no
        // popup.
        teaser->TeaserActionClicked();
        EXPECT_EQ(teaser->IsLocked(), step.locked);
        EXPECT_EQ(lock->ActiveSelf(), step.locked);
        EXPECT_EQ(content->ActiveSelf(), !step.locked);
        EXPECT_EQ(unlocked, step.unlockedCalls);
        EXPECT_EQ(popups, step.popups);
    }
}

TEST_F(TeaserListTest, ACountdownOfAFeatureThatIsNoEventStaysHidden) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/countdown", 1}};
    teasers->Add(alpha);
    MakeList();
    engine::Object* box = nullptr;
    Arrive([&](engine::Object& v) {
        box = &engine::Object::Create("Countdown", &v);
        v.AddComponent<ui::CountDownTeaser>().countDownContent = box;
    });
    // Long enough for a once-a-second update to run and show the box by mistake.
    loop.RunFor(2);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(TeaserListTest, AnEventsCountdownShowsUntilItsEndAndKeepsRewritingItsLabel) {
    auto& race = AddFeature<SampleEvent<1>>("race");
    StartUp(race);
    std::int64_t now = 1910;  // the event ends at 2000
    // The lambda reads now on each call, so assigning to now moves the clock. It is separate from
    // the loop's time, and the steps below advance both.
    foundation::UnixTime::SetClock(
        [&] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); });
    MakeList();
    // The list is already there when the event's entry comes in, so this also covers a teaser that
    // joins a running list.
    Beat({Entry("race-1")});
    ASSERT_EQ(pending.size(), 1u);
    engine::Object* box = nullptr;
    foundation::SkinableText* label = nullptr;
    Arrive([&](engine::Object& v) {
        box = &engine::Object::Create("Countdown", &v);
        label = &engine::Object::Create("Label", box).AddComponent<foundation::SkinableText>();
        auto& view = v.AddComponent<ui::CountDownTeaser>();
        view.countDownContent = box;
        view.countDownLabel = label;
        // Gives minutes and seconds: 2000 - 1910 = 90 seconds left reads "01:30", and one second
        // later "01:29".
        view.shortCountDown = true;
    });
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(label->PlainText(), "01:30");
    now += 1;
    // Slightly over a second, so that the label's next refresh falls inside the run.
    loop.RunFor(1.05);
    EXPECT_EQ(label->PlainText(), "01:29");

    now = 2001;
    loop.RunFor(1.0);
    EXPECT_FALSE(box->ActiveSelf());
    // The text after the end is not pinned down; it is kept to show that the label still changes a
    // minute later, although its box is hidden.
    const std::string afterEnd = label->PlainText();
    EXPECT_NE(afterEnd, "01:29");
    now = 2061;
    loop.RunFor(1.0);
    EXPECT_NE(label->PlainText(), afterEnd);
    // The clock refers to the local now, which ends with this test.
    foundation::UnixTime::SetClock({});
}

TEST_F(TeaserListTest, AProgressViewOfAnEventStartsEmptyWithItsEndAndNoBadge) {
    auto& race = AddFeature<SampleEvent<1>>("race");
    StartUp(race);
    MakeList();
    Beat({Entry("race-1")});
    ui::DefaultProgressTeaser* view = nullptr;
    engine::Object* badge = nullptr;
    Arrive([&](engine::Object& v) {
        badge = &engine::Object::Create("Badge", &v);
        engine::Object& barObject = engine::Object::Create("Bar", &v);
        // The bar is set up while inactive and is never activated here, so the check that it is
        // active proves that the view switched it on.
        barObject.SetActive(false);
        auto& bar = barObject.AddComponent<ui::ProgressBar>();
        bar.showPercent = false;
        view = &v.AddComponent<ui::DefaultProgressTeaser>();
        view->progressBar = &bar;
        view->badge = badge;
        view->showEventEndTime = true;
    });
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(view->GetProgressBar()->GetObject().ActiveSelf());
    EXPECT_EQ(view->Progress(), 0);
    // No texts are loaded here: the slug stands for its translation.
    EXPECT_EQ(view->ProgressLabel(), std::optional<std::string>("###div.ends_in###"));
    // The badge was hidden on arrival, so this call is what shows it.
    view->SetBadgeVisibility(true);
    EXPECT_TRUE(badge->ActiveSelf());
}

// Records when its entry animations have finished.
class RecordingGameTeaser : public ui::DefaultGameTeaser {
public:
    // A count and not a flag, so an entry reported twice would fail the test.
    int entries = 0;

protected:
    void OnEntryAnimationFinished() override { ++entries; }
};

TEST_F(TeaserListTest, AGameTeaserEntersAndLeavesWithItsAnimationsAndThenItsHolderGoes) {
    auto& alpha = AddFeature<clubs::Feature<1>>("alpha");
    alpha.lobby = {{"a/game", 1}};
    teasers->Add(alpha);
    TeaserList& list = MakeList();
    RecordingGameTeaser* teaser = nullptr;
    Arrive([&](engine::Object& v) {
        engine::Object& panel = engine::Object::Create("Panel", &v);
        panel.SetActive(false);  // the animations wake with their settings
        // The ids tell the two animations on the panel apart. Their different lengths, 0.5 s and
        // 0.3 s, let the timings below show which one ran.
        for (const auto& [id, seconds] : {std::pair{"entry", 0.5}, std::pair{"exit", 0.3}}) {
            auto& animation = panel.AddComponent<platform::tween::TweenAnimation>(id);
            animation.Settings().to = {0, -100, 0};
            animation.Settings().duration = seconds;
            // Without auto play nothing moves before Activate or Close; without auto kill an
            // animation stays available once it has finished.
            animation.SetAutoPlay(false);
            animation.SetAutoKill(false);
        }
        panel.SetActive(true);
        // Added last, when both animations already exist and are awake below it.
        teaser = &v.AddComponent<RecordingGameTeaser>();
    });
    ASSERT_NE(teaser, nullptr);
    // A game teaser stays hidden after it arrives, until Activate is called.
    EXPECT_FALSE(teaser->GetObject().ActiveSelf());

    teaser->Activate();
    EXPECT_TRUE(teaser->GetObject().ActiveSelf());
    // The entry takes 0.5 s: at 0.4 s it is still running, at 0.6 s it has finished once.
    loop.RunFor(0.4);
    EXPECT_EQ(teaser->entries, 0);
    loop.RunFor(0.2);
    EXPECT_EQ(teaser->entries, 1);

    teaser->Close();
    // The exit takes 0.3 s: the holder is still listed at 0.2 s and gone by 0.4 s, so closing
    // waits for the animation. The view goes with its holder, so teaser is not used after this.
    loop.RunFor(0.2);
    EXPECT_EQ(list.Holders().size(), 1u);
    loop.RunFor(0.2);
    EXPECT_TRUE(list.Holders().empty());
    EXPECT_EQ(breadcrumbs, (std::vector<std::string>{"Game Teaser Show", "Game Teaser Hide"}));
}

}  // namespace
}  // namespace featuretest
