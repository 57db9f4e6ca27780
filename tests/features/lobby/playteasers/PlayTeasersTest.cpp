// The play scene's teasers on the manual clock: the game-teaser slot (a fast load without a
// visible loader, a slow load behind the loader, a second tab closing the first, taps that
// are ignored, a panel whose activation fails, a swiped loader), the tab lists' counts and
// taps, and the loader's progress texts.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/GameTeaserLoader.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/ResourceType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/SwipeComponent.h"
#include "ui/teasers/DefaultGameTeaser.h"
#include "ui/teasers/DefaultTeaser.h"

// Loaders and views are named after the feature's class.
namespace extrabets {

// A feature with a Game, a Tab and a TabRight teaser; without game, no Game teaser.
template <int N>
class Feature : public core::feature::BaseFeature<Feature<N>> {
public:
    // Read on each call of GetGameTeaser, so a test may switch it after the feature was added.
    bool game = true;

    std::optional<core::feature::TeaserList> GetGameTeaser() override {
        if (!game) {
            return std::nullopt;
        }
        // The number in the address tells the features apart in the pending loads, since their
        // objects all get the same name, "Feature".
        return this->CreateTeaserList(core::feature::TeaserType::Game,
                                      "extrabets/game/" + std::to_string(N));
    }
    std::optional<core::feature::TeaserList> GetTabTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::Tab,
                                      "extrabets/tab/" + std::to_string(N));
    }
    std::optional<core::feature::TeaserList> GetTabRightTeaser() override {
        return this->CreateTeaserList(core::feature::TeaserType::TabRight,
                                      "extrabets/right/" + std::to_string(N));
    }

protected:
    platform::engine::Task<void> InitializeAsync() override {
        // Completes at once, so the feature has nothing to wait for before its teasers can be
        // used.
        return platform::engine::Task<void>::Completed();
    }
};

}  // namespace extrabets

namespace featuretest {
namespace {

using core::Teasers::Teaser;
using features::lobby::GameTeaser;
using features::lobby::GameTeaserLoader;
using features::lobby::TabTeaserList;
using LogLevel = platform::engine::LogLevel;
using platform::ui::RectTransform;

// A panel whose activation can fail, and whose exit animation runs until the test ends it.
class Panel : public ui::DefaultGameTeaser {
public:
    bool failActivate = false;
    bool closing = false;

    // The exception leaves before the base class has activated anything, so the slot has to clean
    // up a panel that never came to life.
    void Activate() override {
        if (failActivate) {
            throw std::runtime_error("panel art missing");
        }
        ui::DefaultGameTeaser::Activate();
    }
    // Only notes the request. The slot has to wait until EndExitAnimation runs the base's Close,
    // which lets a test look at the time in between.
    void Close() override { closing = true; }
    void EndExitAnimation() { ui::DefaultGameTeaser::Close(); }
};

class PlayTeasersTest : public FeatureTest {
protected:
    PlayTeasersTest() {
        features::lobby::RegisterPlayTeasersContent({"default"});
        // Views never load by themselves. Each request is queued with its callback until Arrive
        // completes it, so a test sets how long a load takes.
        Teaser::SetViewLoader([this](const std::string& address, auto done) {
            pending.emplace_back(address, std::move(done));
        });
        Teaser::SetViewInitializer(&ui::DefaultTeaser::InitializeView);
        stage = &engine::Object::Create("Stage", root);
        // The stage gets a fixed size of 1600 by 900, so the layout has a known area to fill.
        platform::ui::EnsureRect(*stage).SetSizeDelta({1600, 900});
    }
    ~PlayTeasersTest() override {
        // The loader and the initializer are static, and the loader captures this fixture. They
        // have to go before the members they would write to.
        Teaser::SetViewLoader({});
        Teaser::SetViewInitializer({});
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        BuiltInContent::Remove(features::lobby::GameTeaserLoaderAddress,
                               ResourceType::ObjectTemplate);
        BuiltInContent::Remove(features::lobby::TabTeaserLoaderAddress,
                               ResourceType::ObjectTemplate);
    }

    // The slot with its events written to the journal: "activated", "deactivated",
    // "area <name of the rectangle's object>".
    GameTeaser& MakeSlot() {
        // The slot is built under an inactive stage and switched on when it is whole, so its
        // components do not start half wired.
        stage->SetActive(false);
        GameTeaser& slot = features::lobby::BuildGameTeaser(*stage);
        stage->SetActive(true);
        // The journal is subscribed before the first frame and before any Activate, so it holds
        // the slot's events from the first tap on.
        slot.Activated.Subscribe([this] { journal.push_back("activated"); });
        slot.Deactivated.Subscribe([this] { journal.push_back("deactivated"); });
        slot.ContentUpdate.Subscribe(
            [this](RectTransform& area) { journal.push_back("area " + area.GetObject().Name()); });
        loop.RunFrames(1);
        return slot;
    }

    // Completes the oldest pending view load with a panel (its page area "PanelArea"), or
    // with a tapable tab view when panel is false.
    engine::Ref<engine::Object> Arrive(bool panel = true, bool failActivate = false) {
        // The queue must not be empty. The entry is removed before its callback runs, so a load
        // started by the callback joins a clean queue.
        auto [address, done] = std::move(pending.front());
        pending.erase(pending.begin());
        auto& view = engine::Object::Create(address, root);
        platform::ui::EnsureRect(view);
        if (panel) {
            auto& area = engine::Object::Create("PanelArea", &view);
            platform::ui::EnsureRect(area);
            // The view is inactive while its fields are set, so that the panel has its page area
            // before it becomes active.
            view.SetActive(false);
            auto& component = view.AddComponent<Panel>();
            component.failActivate = failActivate;
            component.webViewViewport = &area;
            view.SetActive(true);
        } else {
            view.AddComponent<ui::DefaultTeaser>();
            view.AddComponent<ui::DefaultButton>();
        }
        // The Ref is taken before the callback, which may destroy the view. It then tests false,
        // which is how tests see that a view was dropped.
        engine::Ref<engine::Object> ref(view);
        done(&view, false);
        loop.RunFrames(1);
        return ref;
    }

    // The error lines but the asset layer's: the loader's skinned labels look for their fonts
    // without a content system here.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (auto& text : log.Texts(LogLevel::Error)) {
            // Leaves out only errors that mention ResourceLocation. Any other error still counts,
            // so a test can ask for an empty list.
            if (text.find("ResourceLocation") == std::string::npos) {
                errors.push_back(text);
            }
        }
        return errors;
    }

    static double LoaderAlpha(const GameTeaser& slot) {
        auto* loader = slot.Loader();
        // -1 stands for a missing loader or canvas group, so it cannot be mistaken for a loader
        // that exists but is still transparent at 0.
        return loader && loader->LoaderCanvasGroup() ? loader->LoaderCanvasGroup()->Alpha() : -1;
    }

    std::vector<std::pair<std::string, std::function<void(engine::Object*, bool)>>> pending;
    std::vector<std::string> journal;
    engine::Object* stage = nullptr;
};

TEST_F(PlayTeasersTest, AFastLoadNeverShowsTheLoaderNorShrinksThePageToIt) {
    auto& feature = AddFeature<extrabets::Feature<1>>("bets");
    GameTeaser& slot = MakeSlot();

    slot.Activate(feature);
    // The slot is active and loading from the tap on, well before a view arrives. This is what
    // makes it turn away further taps.
    EXPECT_TRUE(slot.Active());
    EXPECT_TRUE(slot.IsLoading());
    ASSERT_NE(slot.Loader(), nullptr);
    EXPECT_EQ(slot.Loader()->GetObject().Name(), "Loader:Feature");
    EXPECT_EQ(slot.Loader()->GetObject().Parent(), &slot.GetObject());
    EXPECT_EQ(LoaderAlpha(slot), 0);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, "extrabets/game/1");

    loop.RunFor(0.2);
    // Taken while the loader lives, because slot.Loader() is null later and could not show whether
    // the object was really destroyed.
    const engine::Ref<engine::Object> loader(slot.Loader()->GetObject());
    EXPECT_EQ(LoaderAlpha(slot), 0);
    auto view = Arrive();
    // The view arrived at 0.2 seconds, and this runs well past the 0.3 at which the loader would
    // appear. A timer that was not stopped would add "area LoadingViewport" to the journal.
    loop.RunFor(0.5);

    EXPECT_EQ(journal, (std::vector<std::string>{"activated", "area PanelArea"}));
    EXPECT_FALSE(slot.IsLoading());
    EXPECT_EQ(slot.ActiveTeaserable(), &feature);
    ASSERT_TRUE(view);
    EXPECT_EQ(slot.ActiveView(), view->GetComponent<Panel>());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->Parent(), &slot.GetObject());
    // Arrive named the view after its address. The slot has renamed it after the feature's class
    // and taken it as a child.
    EXPECT_EQ(view->Name(), "Feature");
    EXPECT_EQ(slot.Loader(), nullptr);
    EXPECT_FALSE(loader) << "the loader goes once the panel shows";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayTeasersTest, ASlowLoadShowsTheLoaderAndGivesThePageItsAreaAfterThreeTenths) {
    auto& feature = AddFeature<extrabets::Feature<1>>("bets");
    GameTeaser& slot = MakeSlot();
    slot.Activate(feature);

    // Just before and just after the limit of 0.3 seconds: still hidden at 0.25, visible at 0.35.
    // The page gets the loader's area in the same step, not earlier.
    loop.RunFor(0.25);
    EXPECT_EQ(LoaderAlpha(slot), 0);
    EXPECT_EQ(journal, std::vector<std::string>{"activated"});
    loop.RunFor(0.1);
    EXPECT_EQ(LoaderAlpha(slot), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"activated", "area LoadingViewport"}));

    // A long wait adds nothing more to the journal. When the panel arrives the page moves straight
    // from the loader's area to the panel's.
    loop.RunFor(3);
    Arrive();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"activated", "area LoadingViewport", "area PanelArea"}));
    EXPECT_EQ(slot.Loader(), nullptr);
}

TEST_F(PlayTeasersTest, ASecondTabClosesTheShownPanelBeforeTheNextLoads) {
    auto& first = AddFeature<extrabets::Feature<1>>("bets");
    auto& second = AddFeature<extrabets::Feature<2>>("race");
    GameTeaser& slot = MakeSlot();
    slot.Activate(first);
    auto firstView = Arrive();
    journal.clear();

    // The slot keeps the second feature in mind but holds on to the first one until its panel has
    // closed.
    slot.Activate(second);
    ASSERT_TRUE(firstView);
    auto& panel = *firstView->GetComponent<Panel>();
    EXPECT_TRUE(panel.closing);
    // IsLoading also covers the closing, so the tap on the first feature below is ignored just as
    // one during a load would be.
    EXPECT_TRUE(slot.IsLoading()) << "closing";
    EXPECT_EQ(slot.ActiveTeaserable(), &first);
    slot.Activate(first);  // ignored while closing
    loop.RunFor(1);
    EXPECT_TRUE(pending.empty()) << "nothing loads before the exit animation ended";
    EXPECT_TRUE(journal.empty());

    panel.EndExitAnimation();
    loop.RunFrames(2);
    // The first teaser ends before the second begins. Listeners thus never see two teasers open at
    // once, and the page gets its full area back in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"deactivated", "activated"}));
    EXPECT_EQ(slot.ActiveTeaserable(), &second);
    EXPECT_FALSE(firstView) << "the closed panel is destroyed";
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, "extrabets/game/2");
    Arrive();
    EXPECT_EQ(slot.ActiveView()->AssociatedTeaserable(), &second);
}

TEST_F(PlayTeasersTest, TapsThatChangeNothing) {
    struct Case {
        const char* name;
        bool secondHasGameTeaser;
        bool tapWhileLoading;
    };
    // The flags pick the situation. Without a game teaser on the second feature nothing is opened
    // first, and with tapWhileLoading the first view is left pending.
    for (const Case& c : {Case{"the shown feature again", true, false},
                          Case{"another feature while the first loads", true, true},
                          Case{"a feature without game teaser while idle", false, false}}) {
        SCOPED_TRACE(c.name);
        auto& first = AddFeature<extrabets::Feature<1>>("bets");
        auto& second = AddFeature<extrabets::Feature<2>>("race");
        second.game = c.secondHasGameTeaser;
        GameTeaser& slot = MakeSlot();
        if (c.secondHasGameTeaser) {
            slot.Activate(first);
            if (!c.tapWhileLoading) {
                Arrive();
            }
        }
        // Runs past the 0.3 seconds of the loader, so that its area event is already in the
        // journal when the copy is taken and is not blamed on the tap.
        loop.RunFor(0.5);
        const auto before = journal;
        const auto loads = pending.size();
        // The first feature is tapped only when it is already shown. The other two cases tap the
        // second one. The cast gives both branches of the conditional one type.
        core::feature::BaseTeaserable& tapped =
            c.tapWhileLoading || !c.secondHasGameTeaser
                ? static_cast<core::feature::BaseTeaserable&>(second)
                : first;
        slot.Activate(tapped);
        loop.RunFor(1);
        EXPECT_EQ(journal, before);
        EXPECT_EQ(pending.size(), loads);
        EXPECT_EQ(slot.ActiveTeaserable(), c.secondHasGameTeaser ? &first : nullptr);

        // Every round adds its features anew and builds its own slot, so the old ones are
        // destroyed and given a frame to go. Leftover loads and events would otherwise count in
        // the next case.
        engine::Object::Destroy(slot.GetObject());
        engine::Object::Destroy(first.GetObject());
        engine::Object::Destroy(second.GetObject());
        loop.RunFrames(1);
        pending.clear();
        journal.clear();
    }
}

TEST_F(PlayTeasersTest, APanelWhoseActivationFailsEndsItsTeaserAndTheNextTapLoads) {
    struct Case {
        const char* name;
        bool panel;
        const char* error;
    };
    for (const Case& c : {Case{"Activate throws", true, "panel art missing"},
                          Case{"no panel component", false, "the view has no DefaultGameTeaser"}}) {
        SCOPED_TRACE(c.name);
        auto& feature = AddFeature<extrabets::Feature<1>>("bets");
        GameTeaser& slot = MakeSlot();
        slot.Activate(feature);
        // Waits until the loader is visible, so the failure has a loader to clear away and a page
        // area to give back.
        loop.RunFor(0.4);
        const engine::Ref<engine::Object> loader(slot.Loader()->GetObject());
        // The failure flag matters only to a real panel. In the second case the view is a plain
        // tab view and fails for want of the panel component.
        auto view = Arrive(c.panel, true);
        loop.RunFrames(1);

        EXPECT_EQ(Errors(),
                  std::vector<std::string>{std::string("GameViewTeaser couldn't be loaded.\n"
                                                       "Exception: ") +
                                           c.error});
        // "area PanelArea" is missing: the page's area must not move to a panel that did not
        // activate. "deactivated" still comes, so listeners can restore the page.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"activated", "area LoadingViewport", "deactivated"}));
        EXPECT_FALSE(slot.Active());
        EXPECT_FALSE(slot.IsLoading());
        EXPECT_EQ(slot.ActiveView(), nullptr);
        EXPECT_FALSE(view) << "the failed view is destroyed";
        EXPECT_FALSE(loader) << "the loader does not stay behind";

        // A failed teaser leaves the slot idle, so the same feature may be tapped again and causes
        // one new load. This time Arrive makes a panel that works.
        slot.Activate(feature);
        EXPECT_EQ(pending.size(), 1u) << "the next tap loads again";
        Arrive();
        EXPECT_NE(slot.ActiveView(), nullptr);

        engine::Object::Destroy(slot.GetObject());
        engine::Object::Destroy(feature.GetObject());
        loop.RunFrames(1);
        pending.clear();
        journal.clear();
        // The errors are compared as a whole list, so this case's message must not remain for the
        // next.
        log.lines.clear();
    }
}

TEST_F(PlayTeasersTest, SwipingTheLoaderAwayRemovesTheTeaserAndRestoresThePage) {
    auto& feature = AddFeature<extrabets::Feature<1>>("bets");
    GameTeaser& slot = MakeSlot();
    slot.Activate(feature);
    loop.RunFor(0.4);
    const engine::Ref<engine::Object> loader(slot.Loader()->GetObject());

    // Raises the event that a finished swipe would send, without playing the gesture itself.
    slot.Loader()->background->onSwipe.Raise();
    loop.RunFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"activated", "area LoadingViewport", "deactivated"}));
    EXPECT_FALSE(slot.Active());
    EXPECT_FALSE(loader);

    // The swipe does not take the load out of the queue, so its callback still comes. The slot
    // must then destroy the view instead of opening a teaser the player has dismissed.
    auto late = Arrive();
    EXPECT_FALSE(late) << "a view that arrives after the swipe is dropped";
    EXPECT_EQ(slot.ActiveView(), nullptr);
}

TEST_F(PlayTeasersTest, TabListsCountTheTabsWhoseViewsLoadedAndPassTapsOn) {
    auto& first = AddFeature<extrabets::Feature<1>>("bets");
    auto& second = AddFeature<extrabets::Feature<2>>("race");
    // The first feature is there before the lists are built and the second comes later, so both
    // ways into a list are covered.
    teasers->Add(first);
    stage->SetActive(false);
    TabTeaserList& left = features::lobby::BuildTabTeaserList(*stage, TeaserType::Tab);
    TabTeaserList& right = features::lobby::BuildTabTeaserList(*stage, TeaserType::TabRight);
    stage->SetActive(true);
    std::vector<int> counts;
    left.TeasersUpdated.Subscribe([&](int count) { counts.push_back(count); });
    std::vector<core::feature::BaseTeaserable*> taps;
    left.TeaserClicked.Subscribe(
        [&](core::feature::BaseTeaserable& tapped) { taps.push_back(&tapped); });
    loop.RunFrames(1);
    EXPECT_EQ(left.GetObject().Name(), "LeftTabTeasers");
    EXPECT_EQ(right.GetObject().Name(), "RightTabTeasers");
    // One load for each side. Each list asks only for the teaser type it was built with.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].first, "extrabets/tab/1");
    EXPECT_EQ(pending[1].first, "extrabets/right/1");

    // The second feature's loads queue up behind the first's, so the next Arrive still completes
    // the first feature's left tab.
    teasers->Add(second);
    EXPECT_EQ(left.TeaserCount(), 0) << "a tab counts once its view has loaded";
    Arrive(false);  // left tab of the first feature
    EXPECT_EQ(left.TeaserCount(), 1);
    EXPECT_EQ(right.TeaserCount(), 0);

    // Removing a tab that was never counted leaves the count at 1 and raises no update, so the
    // play scene does not move the page for nothing.
    teasers->Remove(second);  // its tab never loaded
    EXPECT_EQ(left.TeaserCount(), 1);
    EXPECT_EQ(counts, std::vector<int>{1});

    // The list passes on the feature behind the tab and not the view, which is what the
    // game-teaser slot needs to open it.
    left.Holders().front()->View()->GetObject().GetComponent<ui::DefaultButton>()->Clicked.Raise();
    EXPECT_EQ(taps, std::vector<core::feature::BaseTeaserable*>{&first});

    // This tab was counted, so the removal does raise an update, down to 0. That count is what
    // lets the page take back the room of the tabs.
    teasers->Remove(first);
    EXPECT_EQ(left.TeaserCount(), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
}

TEST_F(PlayTeasersTest, TheLoaderShowsMegabytesAndPercentOfTheDownloads) {
    // A megabyte is a million bytes here, not 1048576, and the text has two decimals: 1250000
    // gives "1.25", and 3500000 keeps its zero as "3.50".
    EXPECT_EQ(GameTeaserLoader::DownloadSizeFormatted(1250000), "1.25");
    EXPECT_EQ(GameTeaserLoader::DownloadSizeFormatted(3500000), "3.50");
    EXPECT_FLOAT_EQ(GameTeaserLoader::ToMegabyte(3500000), 3.5f);
}

}  // namespace
}  // namespace featuretest
