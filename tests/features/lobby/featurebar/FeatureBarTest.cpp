// The feature bar on the manual clock: the teaser slot's choice (a table of orders, fills and
// remote priorities in the lobby and in the play scene), what a re-evaluation keeps, the
// slot's loader delay; the grid's alert sort and its row-by-row slide-in; the bar's layout
// with and without a big teaser; the badges every 15 seconds; the bottom bar's right part;
// and that teasers built only to count them keep no subscription.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/base/RudevavConfig.h"
#include "core/data/Game.h"
#include "core/data/Rudevav.h"
#include "core/feature/FeatureFixture.h"
#include "core/scenes/SceneHelper.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/featurebar/CenterButton.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/FeatureBarFeature.h"
#include "features/lobby/featurebar/FeatureBarScene.h"
#include "features/lobby/featurebar/FeatureBarServices.h"
#include "features/lobby/featurebar/FeatureTeaserList.h"
#include "features/lobby/featurebar/OpenFeatureBarButton.h"
#include "features/lobby/featurebar/TeaserSlot.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/ResourceType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/teasers/DefaultTeaser.h"

// Slots name views and loaders after the namespace of the feature's class.
namespace shop {

// A feature with Bar, Feature and (when big) Big teasers at priority N, and news on demand.
template <int N>
class Feature : public core::feature::BaseFeature<Feature<N>> {
public:
    // The flags are read each time a teaser is asked for, so flipping one changes nothing on
    // screen by itself: a test must then make the slot look again, for instance by adding or
    // removing a feature.
    bool bar = true;
    bool big = false;
    bool news = false;

    std::optional<core::feature::TeaserList> GetBarTeaser() override {
        if (!bar) {
            return std::nullopt;
        }
        // N ends the address, so a pending load tells which feature and which kind it belongs to:
        // "shop/bar/2" is the Bar teaser of Feature<2>.
        return this->CreateTeaserList(core::feature::TeaserType::Bar, "shop/bar/" + Number());
    }
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override {
        // Of the three kinds, this one alone passes N as the priority. The grid's default order
        // can therefore be read off the template argument, while the Bar slot's order has to come
        // from its entry or from remote values.
        return this->CreateTeaserList(core::feature::TeaserType::Feature,
                                      "shop/feature/" + Number(), N);
    }
    std::optional<core::feature::TeaserList> GetBigTeaser() override {
        if (!big) {
            return std::nullopt;
        }
        return this->CreateTeaserList(core::feature::TeaserType::Big, "shop/big/" + Number());
    }

protected:
    bool HasUserNotification() const override { return news; }
    platform::engine::Task<void> InitializeAsync() override {
        // A finished task means the feature has nothing to wait for when it starts.
        return platform::engine::Task<void>::Completed();
    }

private:
    static std::string Number() { return std::to_string(N); }
};

}  // namespace shop

namespace featuretest {
namespace {

using core::Teasers::Teaser;
using features::lobby::FeatureBarScene;
using features::lobby::FeatureTeaserList;
using features::lobby::TeaserSlot;
using LogLevel = platform::engine::LogLevel;

// The bar's controller, opened by the test.
class OpenedBar : public FeatureBarScene {
public:
    using FeatureBarScene::Initialize;
};

// Shared set-up for the slot, grid, bar and button tests. View loads are held back in a queue and
// completed by hand, and the services read the fixture's own members, so a test decides both when
// a view arrives and whether a game is in play.
class FeatureBarTest : public FeatureTest {
protected:
    FeatureBarTest() {
        features::lobby::RegisterFeatureBarContent({"default"});
        // A request is only queued here. The view stays missing until Arrive() calls the stored
        // callback, which lets a test put any amount of clock time between the request and the
        // view.
        Teaser::SetViewLoader([this](const std::string& address, auto done) {
            pending.emplace_back(address, std::move(done));
        });
        Teaser::SetViewInitializer(&ui::DefaultTeaser::InitializeView);
        features::lobby::FeatureBarServices services;
        // These lambdas capture the fixture rather than values, so a change to inPlay or game is
        // seen at the next call without setting the services again.
        services.isPlaySceneActive = [this] { return inPlay; };
        services.playSceneGame = [this] { return game; };
        services.showFeatureBar = [this] { ++barsOpened; };
        features::lobby::SetFeatureBarServices(std::move(services));
        stage = &engine::Object::Create("Stage", root);
        platform::ui::EnsureRect(*stage).SetSizeDelta({1600, 900});
    }
    ~FeatureBarTest() override {
        // The services and the view loader hold lambdas that point at this fixture and are set
        // through calls that belong to no object, so they would outlive it. This body runs before
        // the base fixture's destructor, so nothing torn down there can reach the fixture's
        // destroyed members through them.
        features::lobby::SetFeatureBarServices({});
        Teaser::SetViewLoader({});
        Teaser::SetViewInitializer({});
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        // What the constructor registered is taken out again, so the next test's registration
        // starts from an empty place.
        BuiltInContent::Remove(features::lobby::FeatureTeaserLoaderAddress,
                               ResourceType::ObjectTemplate);
        BuiltInContent::Remove("featurebar/scenes/featurebarscene", ResourceType::Scene);
    }

    // Completes the oldest pending view load; with teaser false the view has no DefaultTeaser.
    engine::Ref<engine::Object> Arrive(bool teaser = true) {
        // The queue must not be empty, as front() on an empty vector is undefined; tests check the
        // size first where it is in doubt. The entry is taken out before its callback runs, so a
        // request made from inside the callback is queued behind the others and not erased.
        auto [address, done] = std::move(pending.front());
        pending.erase(pending.begin());
        // The view starts under the root, not under the slot. Finding it under the slot later
        // proves that the slot moved it there.
        auto& view = engine::Object::Create(address, root);
        platform::ui::EnsureRect(view);
        if (teaser) {
            view.AddComponent<ui::DefaultTeaser>();
        }
        // The reference is taken before the callback runs and turns false once the object is
        // destroyed. Tests use it to ask whether the slot has dropped the view.
        engine::Ref<engine::Object> ref(view);
        done(&view, false);
        loop.RunFrames(1);
        return ref;
    }

    // Replaces the whole bar configuration with one entry for the bottom bar's slot. This only
    // stores data and tells no one: a slot that already exists takes it up at its next evaluation.
    void Entry(std::vector<engine::Object*> order, bool fillFeatures = false) {
        core::feature::TeaserSlotConfig entry;
        entry.name = std::string(features::lobby::BottomBarSlotName);
        for (auto* object : order) {
            entry.featureOrder.emplace_back(object);
        }
        entry.fillFeatures = fillFeatures;
        priorities->barTeaser = {std::move(entry)};
    }

    // Builds under the stage while it is off, as a scene builder does, then wakes it.
    template <class Build>
    auto& Built(Build build) {
        // Switching the stage off and on also disables and enables whatever already stands under
        // it. Building the open button after the bottom bar therefore wakes the bar's parts a
        // second time, and work they start on being enabled starts afresh.
        stage->SetActive(false);
        // The builder has to return a reference, as the result is bound to a non-const one and
        // handed on to the caller.
        auto& made = build(*stage);
        stage->SetActive(true);
        loop.RunFrames(1);
        return made;
    }

    TeaserSlot& MakeSlot() {
        // The return type is spelled out because a lambda without one would deduce a plain
        // TeaserSlot and try to return a copy of the component.
        return Built([](engine::Object& parent) -> TeaserSlot& {
            return features::lobby::BuildTeaserSlot(
                parent, "Slot", TeaserType::Bar, std::string(features::lobby::BottomBarSlotName));
        });
    }
    features::lobby::BottomBar& MakeBottomBar() { return Built(&features::lobby::BuildBottomBar); }
    features::lobby::OpenFeatureBarButton& MakeOpenButton() {
        return Built(&features::lobby::BuildOpenFeatureBarButton);
    }

    // Gives the name of the object whose teaser the slot holds. An empty string covers both a slot
    // without a teaser and a teaser without a feature, so tests that must tell them apart look at
    // CurrentTeaser() itself.
    static std::string Shown(const TeaserSlot& slot) {
        auto* teaser = slot.CurrentTeaser();
        auto* teaserable = teaser ? teaser->AssociatedTeaserable() : nullptr;
        return teaserable ? teaserable->GetObject().Name() : "";
    }

    // Address and callback of each load not yet completed, oldest first.
    std::vector<std::pair<std::string, std::function<void(engine::Object*, bool)>>> pending;
    bool inPlay = false;
    std::shared_ptr<core::data::Data::Game> game;
    int barsOpened = 0;
    engine::Object* stage = nullptr;
};

TEST_F(FeatureBarTest, TheSlotShowsTheFirstFeatureByPlaceThatOffersATeaserOfItsKind) {
    struct Case {
        const char* name;
        std::vector<int> order;  // indexes into a, b, c
        bool fillFeatures;
        bool disableA;
        bool aHasBar;
        const char* remote;
        bool inPlay;
        const char* shown;
    };
    // Remote priorities count upwards, the smallest first, and the value for the current scene
    // goes before the general one. In the lobby a has 6, b falls back to 5 and c has its lobby
    // value 1, so c wins. In the play scene b's own value 0 beats a's 6, and c's lobby value no
    // longer counts.
    const std::vector<Case> cases{
        {"the first of the entry", {0, 1}, false, false, true, "{}", false, "a"},
        {"a disabled feature is passed over", {0, 1}, false, true, true, "{}", false, "b"},
        {"a feature without a teaser of the kind", {0, 1}, false, false, false, "{}", false, "b"},
        {"features outside the entry only with fillFeatures",
         {2},
         false,
         false,
         true,
         R"({"c": {"deactivated": true}})",
         false,
         ""},
        {"fillFeatures takes the app's order",
         {2},
         true,
         true,
         true,
         R"({"c": {"deactivated": true}})",
         false,
         "b"},
        {"a remote slot priority of -1 keeps the place",
         {0, 1},
         false,
         false,
         true,
         R"({"a": {"slot-lobby-priority": -1}})",
         false,
         "a"},
        {"remote priorities in the lobby",
         {0, 1, 2},
         false,
         false,
         true,
         R"({"a": {"priority": 6}, "b": {"priority": 5, "slot-play-scene-priority": 0},
             "c": {"slot-lobby-priority": 1}})",
         false,
         "c"},
        {"remote priorities in the play scene",
         {0, 1, 2},
         false,
         false,
         true,
         R"({"a": {"priority": 6}, "b": {"priority": 5, "slot-play-scene-priority": 0},
             "c": {"slot-lobby-priority": 1}})",
         true,
         "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = AddFeature<shop::Feature<1>>("a");
        auto& b = AddFeature<shop::Feature<2>>("b");
        // The third feature is held as d because c is already the table row; its object is still
        // named "c", which is what the remote JSON and the expected names use.
        auto& d = AddFeature<shop::Feature<3>>("c");
        std::vector<engine::Object*> objects{&a.GetObject(), &b.GetObject(), &d.GetObject()};
        // Flags, remote values and scene are set before the slot is built, so the result checked
        // below is that of its first evaluation and owes nothing to an earlier choice it might
        // keep.
        a.IsDisabledByFeature = c.disableA;
        a.bar = c.aHasBar;
        SetRemote(c.remote);
        inPlay = c.inPlay;
        // Each Feature<N> is a type of its own, so the list has to be spelled with the base
        // pointer they share.
        for (auto* feature : std::vector<core::feature::BaseTeaserable*>{&a, &b, &d}) {
            teasers->Add(*feature);
        }
        std::vector<engine::Object*> order;
        for (int index : c.order) {
            order.push_back(objects[static_cast<std::size_t>(index)]);
        }
        Entry(order, c.fillFeatures);

        TeaserSlot& slot = MakeSlot();
        EXPECT_EQ(Shown(slot), c.shown);
        // An empty slot has to leave the bar's layout, or it would hold a gap open; a filled one
        // has to take part in it.
        EXPECT_EQ(slot.GetObject().GetComponent<platform::ui::LayoutElement>()->IgnoreLayout(),
                  std::string(c.shown).empty());

        // The rows share one fixture and reuse the names a, b and c, so features and slot must be
        // gone before the next row. The queue is cleared last: no view arrives in this test, and
        // leftover callbacks would belong to a slot that no longer exists.
        for (auto* object : objects) {
            engine::Object::Destroy(*object);
        }
        engine::Object::Destroy(slot.GetObject());
        loop.RunFrames(1);
        pending.clear();
    }
}

TEST_F(FeatureBarTest, ASlotWithoutItsEntryShowsNothing) {
    auto& a = AddFeature<shop::Feature<1>>("a");
    teasers->Add(a);
    Entry({&a.GetObject()});
    // The feature is offered and stands in the entry, so the wrong slot name is the one thing left
    // that can keep the slot empty. The empty queue shows that not even a load was asked for.
    priorities->barTeaser.front().name = "Elsewhere";
    TeaserSlot& slot = MakeSlot();
    EXPECT_EQ(slot.CurrentTeaser(), nullptr);
    EXPECT_TRUE(pending.empty());
}

TEST_F(FeatureBarTest, AReEvaluationKeepsTheShownFeatureAndAFruitlessOneKeepsTheOldTeaser) {
    auto& a = AddFeature<shop::Feature<1>>("a");
    auto& b = AddFeature<shop::Feature<2>>("b");
    auto& c = AddFeature<shop::Feature<3>>("c");
    // With no Bar teaser, c can never take the slot. Adding it later serves purely to make the
    // slot evaluate again.
    c.bar = false;
    teasers->Add(a);
    // The entry names b before b is offered. Until it is added below, the slot can choose a alone.
    Entry({&a.GetObject(), &b.GetObject()});
    TeaserSlot& slot = MakeSlot();
    ASSERT_EQ(pending.size(), 1u);
    auto view = Arrive();

    teasers->Add(b);  // b comes after a: a stays, nothing reloads
    EXPECT_EQ(Shown(slot), "a");
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(view);

    // Neither assignment reaches the slot. It notices at the next change to the offered teasers,
    // which is the adding of c.
    a.bar = false;
    b.bar = false;
    teasers->Add(c);  // nothing to show: the old teaser stays, the slot leaves the layout
    EXPECT_EQ(Shown(slot), "a");
    EXPECT_TRUE(view);
    EXPECT_TRUE(slot.GetObject().GetComponent<platform::ui::LayoutElement>()->IgnoreLayout());

    // b must offer its teaser again before a is removed, because the removal itself triggers the
    // evaluation that has to find b.
    b.bar = true;
    teasers->Remove(a);  // the shown feature goes: its view goes, b takes the slot
    // The frame lets the old view's destruction take effect before the reference is tested.
    loop.RunFrames(1);
    EXPECT_FALSE(view);
    EXPECT_EQ(Shown(slot), "b");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, "shop/bar/2");
    EXPECT_FALSE(slot.GetObject().GetComponent<platform::ui::LayoutElement>()->IgnoreLayout());
}

TEST_F(FeatureBarTest, TheSlotsLoaderAppearsOnlyForALoadSlowerThanTwoTenths) {
    auto& a = AddFeature<shop::Feature<1>>("a");
    teasers->Add(a);
    Entry({&a.GetObject()});
    TeaserSlot& slot = MakeSlot();

    // The view arrives after about 0.1 s, inside the 0.2 s the slot waits before it shows a
    // loader. The further 0.5 s runs well past that limit, so a loader whose timer had not been
    // cancelled would show up as a second child.
    loop.RunFor(0.1);
    auto fast = Arrive();
    loop.RunFor(0.5);
    ASSERT_TRUE(fast);
    EXPECT_EQ(slot.GetObject().ChildCount(), 1u) << "no loader at all";
    // The view was created under the name "shop/bar/1". The slot renames it after the namespace of
    // the feature's class, and the loader and the error text below use the same name.
    EXPECT_EQ(fast->Name(), "shop");
    EXPECT_EQ(fast->Parent(), &slot.GetObject());
    EXPECT_EQ(platform::ui::EnsureRect(*fast).AnchorMax().x, 1) << "stretched over the slot";

    // The slot shows b instead, slowly and without a teaser component.
    auto& b = AddFeature<shop::Feature<2>>("b");
    // Putting b in front matters: were it behind a, the slot would keep a, as a re-evaluation
    // keeps the shown feature while none comes before it.
    Entry({&b.GetObject(), &a.GetObject()});
    teasers->Add(b);
    loop.RunFrames(1);
    EXPECT_FALSE(fast) << "the replaced teaser's view goes";
    // This time 0.25 s pass with the load still open, just over the limit, so the loader is the
    // slot's only child.
    loop.RunFor(0.25);
    ASSERT_EQ(slot.GetObject().ChildCount(), 1u);
    EXPECT_EQ(slot.GetObject().Child(0).Name(), "Loader:shop");
    // Taken before the view arrives, so that the loader's removal can be seen afterwards.
    const engine::Ref<engine::Object> loader(slot.GetObject().Child(0));
    auto slow = Arrive(false);
    EXPECT_FALSE(loader);
    ASSERT_TRUE(slow) << "shown without a teaser component";
    EXPECT_EQ(slow->Parent(), &slot.GetObject());
    // The whole list is compared, so the missing component must be reported exactly once and
    // nothing else in this test may log an error.
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        std::vector<std::string>{"Loaded Teaser Prefab 'shop' has not DefaultTeaser Component!"});
}

class FeatureGridTest : public FeatureBarTest {
protected:
    // Builds a grid whose list shows Feature teasers, the kind that carries a priority. The
    // argument becomes the constraint count of a fixed row count.
    FeatureTeaserList& MakeGrid(int columns) {
        auto& object = engine::Object::Create("Grid", stage);
        // The object stays off until the grid stands beside the list and the list's type is set,
        // so the list wakes with both in place.
        object.SetActive(false);
        auto& grid = object.AddComponent<platform::ui::GridLayoutGroup>();
        grid.SetConstraint(platform::ui::GridConstraint::FixedRowCount);
        grid.SetConstraintCount(columns);
        auto& list = object.AddComponent<FeatureTeaserList>();
        list.type = TeaserType::Feature;
        object.SetActive(true);
        loop.RunFrames(1);
        return list;
    }
    // Writes each holder as name@index, for example "two@0": the position in the vector is the
    // list's own order, the number is the place among the siblings. Comparing both catches a sort
    // that reorders the list but leaves the objects where they were. Each holder must have a
    // teaser with its feature, as neither is checked for null.
    static std::vector<std::string> Order(const FeatureTeaserList& list) {
        std::vector<std::string> names;
        for (auto* holder : list.SortedHolders()) {
            names.push_back(holder->Teaser()->AssociatedTeaserable()->GetObject().Name() + "@" +
                            std::to_string(holder->Holder()->GetObject().SiblingIndex()));
        }
        return names;
    }
};

TEST_F(FeatureGridTest, SortingByAlertsPutsNewsFirstInPriorityOrder) {
    auto& one = AddFeature<shop::Feature<1>>("one");
    auto& two = AddFeature<shop::Feature<2>>("two");
    auto& three = AddFeature<shop::Feature<3>>("three");
    auto& four = AddFeature<shop::Feature<4>>("four");
    // Added in the order 4, 2, 3, 1, so the order one to four expected below can come from the
    // priorities and not from the adding.
    for (auto* feature : std::vector<core::feature::BaseTeaserable*>{&four, &two, &three, &one}) {
        teasers->Add(*feature);
    }
    two.news = true;
    four.news = true;
    FeatureTeaserList& list = MakeGrid(2);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"one@0", "two@1", "three@2", "four@3"}));

    // The holders fall into two groups, those with news and those without, and priority still
    // orders each: 2 and 4 come first, then 1 and 3.
    list.Sort(FeatureTeaserList::SortingType::Alert);
    EXPECT_EQ(list.sortingType, FeatureTeaserList::SortingType::Alert);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"two@0", "four@1", "one@2", "three@3"}));

    // Going back must rebuild the priority order in full, although the news flags are still set.
    list.Sort(FeatureTeaserList::SortingType::Default);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"one@0", "two@1", "three@2", "four@3"}));
}

TEST_F(FeatureGridTest, HoldersSlideInRowByRow) {
    struct Case {
        int columns;
        // Index of the last holder that has started fading in at 0.03, 0.09 and 0.15 s.
        std::vector<int> startedBy;
    };
    // The first holder starts alone and the others follow in groups as large as the count. With 2
    // that is holder 0, then 1 and 2, then 3 and 4; with 3 it is holder 0, then 1 to 3, then 4.
    for (const Case& c : {Case{2, {0, 2, 4}}, Case{3, {0, 3, 4}}}) {
        SCOPED_TRACE(c.columns);
        auto& f1 = AddFeature<shop::Feature<1>>("f1");
        auto& f2 = AddFeature<shop::Feature<2>>("f2");
        auto& f3 = AddFeature<shop::Feature<3>>("f3");
        auto& f4 = AddFeature<shop::Feature<4>>("f4");
        auto& f5 = AddFeature<shop::Feature<5>>("f5");
        std::vector<core::feature::BaseTeaserable*> all{&f1, &f2, &f3, &f4, &f5};
        for (auto* feature : all) {
            teasers->Add(*feature);
        }
        FeatureTeaserList& list = MakeGrid(c.columns);
        list.PlaySlideAnimation();
        for (std::size_t step = 0; step < c.startedBy.size(); ++step) {
            // The steps add up: 0.03, then 0.09, then 0.15 s since the animation began.
            loop.RunFor(step == 0 ? 0.03 : 0.06);
            for (int k = 0; k < 5; ++k) {
                const double alpha =
                    list.SortedHolders()[static_cast<std::size_t>(k)]->CGroup()->Alpha();
                // Any alpha above zero counts as started, however faint. The comparison works both
                // ways, so a holder that begins too early fails as well as one that is late.
                EXPECT_EQ(alpha > 0, k <= c.startedBy[step]) << "holder " << k << " step " << step;
            }
        }
        // The next row builds features and a grid of the same names, so this row's must be gone
        // first.
        for (auto* feature : all) {
            engine::Object::Destroy(feature->GetObject());
        }
        engine::Object::Destroy(list.GetObject());
        loop.RunFrames(1);
    }
}

class FeatureBarLayoutTest : public FeatureBarTest {
protected:
    // The parts are built and bound while the object is off, then the bar wakes, and Initialize
    // comes last, once a frame has passed.
    OpenedBar& OpenBar() {
        auto& object = engine::Object::Create("Bar", stage);
        platform::ui::EnsureRect(object).StretchToParent();
        object.SetActive(false);
        auto& bar = object.AddComponent<OpenedBar>();
        features::lobby::BuildFeatureBarLayout(object, bar);
        object.SetActive(true);
        loop.RunFrames(1);
        bar.Initialize({});
        return bar;
    }
};

TEST_F(FeatureBarLayoutTest, ABigTeaserGivesTwoRowsAndItsGoingThreeAtOnce) {
    auto& plain = AddFeature<shop::Feature<1>>("plain");
    auto& big = AddFeature<shop::Feature<2>>("big");
    big.big = true;
    teasers->Add(plain);
    teasers->Add(big);
    OpenedBar& bar = OpenBar();

    auto* grid = bar.teaserList->Grid();
    EXPECT_TRUE(bar.bigTeaser->ActiveSelf());
    EXPECT_TRUE(bar.twoLineSeparator->ActiveSelf());
    EXPECT_FALSE(bar.threeLineSeparator->ActiveSelf());
    EXPECT_EQ(grid->ConstraintCount(), 2);
    EXPECT_EQ(bar.scrollContent->Parent(), bar.twoLineContainer.Get());
    EXPECT_EQ(bar.twoLineSeparator->SiblingIndex(), 0u);
    // Which of the two lists is active depends on the screen, so the test asks just that they
    // differ.
    EXPECT_NE(bar.tabletBigTeaserList->ActiveSelf(), bar.phoneBigTeaserList->ActiveSelf())
        << "one big list for the screen's shape";

    // Counting the big teasers leaves nothing subscribed to the feature.
    const auto subscribers = big.TeaserableRemoved.Count();
    bar.UpdateLayout();
    bar.UpdateLayout();
    EXPECT_EQ(big.TeaserableRemoved.Count(), subscribers);

    // No frame runs between the removal and the checks, so the switch to three rows must happen
    // inside the Remove() call.
    teasers->Remove(big);
    EXPECT_FALSE(bar.bigTeaser->ActiveSelf());
    EXPECT_FALSE(bar.twoLineSeparator->ActiveSelf());
    EXPECT_TRUE(bar.threeLineSeparator->ActiveSelf());
    EXPECT_EQ(grid->ConstraintCount(), 3);
    EXPECT_EQ(bar.scrollContent->Parent(), bar.threeLineContainer.Get());
    EXPECT_EQ(platform::ui::EnsureRect(*bar.scrollContent).AnchorMax().y, 1);

    // The way back to two rows must work too, so the layout is not decided once at opening.
    teasers->Add(big);
    EXPECT_EQ(grid->ConstraintCount(), 2);
}

TEST_F(FeatureBarLayoutTest, TheSortControlsSortAndTheClosedBarStopsFollowing) {
    auto& one = AddFeature<shop::Feature<1>>("one");
    auto& two = AddFeature<shop::Feature<2>>("two");
    two.news = true;
    teasers->Add(one);
    teasers->Add(two);
    // The baseline is taken before the bar opens. Everything above it later comes from the bar and
    // its lists.
    const auto listeners = teasers->Added.Count() + teasers->Removed.Count();
    OpenedBar& bar = OpenBar();
    bar.SortByNotification();
    // The feature with priority 2 leads here because of its news alone; the default sort puts
    // priority 1 back in front.
    EXPECT_EQ(bar.teaserList->SortedHolders().front()->Teaser()->AssociatedTeaserable(), &two);
    bar.SortByDefault();
    EXPECT_EQ(bar.teaserList->SortedHolders().front()->Teaser()->AssociatedTeaserable(), &one);

    // Without this check the equality at the end would also hold for a bar that had never
    // subscribed.
    EXPECT_GT(teasers->Added.Count() + teasers->Removed.Count(), listeners);
    engine::Object::Destroy(bar.GetObject());
    loop.RunFrames(1);
    EXPECT_EQ(teasers->Added.Count() + teasers->Removed.Count(), listeners)
        << "the closed bar and its lists follow the teasers no more";
}

TEST_F(FeatureBarTest, BadgesFollowNewsEveryFifteenSecondsWhileEnabled) {
    auto& quiet = AddFeature<shop::Feature<1>>("quiet");
    auto& loud = AddFeature<shop::Feature<2>>("loud");
    teasers->Add(quiet);
    teasers->Add(loud);
    features::lobby::BottomBar& bar = MakeBottomBar();
    auto& open = MakeOpenButton();
    auto& center = *bar.GetObject().Find("Center")->GetComponent<features::lobby::CenterButton>();
    // Two digits, the centre's badge first and the open button's second: "10" would mean that the
    // centre alone is lit.
    auto lit = [&] {
        return std::to_string(center.badge->ActiveSelf()) +
               std::to_string(open.notification->ActiveSelf());
    };
    EXPECT_EQ(lit(), "00");

    const auto subscribers = loud.TeaserableRemoved.Count();
    loud.news = true;
    // The news comes between two checks. At 14.9 s the next one is still ahead, and the further
    // 0.2 s carries the clock past 15.
    loop.RunFor(14.9);
    EXPECT_EQ(lit(), "00");
    loop.RunFor(0.2);
    EXPECT_EQ(lit(), "11");
    EXPECT_EQ(loud.TeaserableRemoved.Count(), subscribers) << "the checks keep no teaser";

    // A feature below its level counts for nothing.
    loud.featureActivateLevel = 5;
    loop.RunFor(15);
    EXPECT_EQ(lit(), "00");

    loud.featureActivateLevel = 0;
    // Disabling has to cancel the timed check. Its badge was last set while the feature was below
    // its level, so finding it lit after enabling, with no time run, means a fresh check and not a
    // leftover state.
    center.GetObject().SetActive(false);
    EXPECT_FALSE(foundation::ExtensionMethods::HasDelayedActionWithId(
        center, features::lobby::CenterButton::CheckActionId));
    center.GetObject().SetActive(true);
    EXPECT_TRUE(center.badge->ActiveSelf()) << "checked again at once when enabled";
}

TEST_F(FeatureBarTest, TheBottomBarsRightPartFollowsTheGamesRudevav) {
    struct Case {
        const char* name;
        bool inPlay;
        bool hasGame;
        bool rudevav;
        bool rudevavShown;
    };
    // One bar serves all the rows, so each row also checks the change from the one before. The
    // first row turns the rudevav part on and the second has to turn it off again.
    features::lobby::BottomBar& bar = MakeBottomBar();
    for (const Case& c : {Case{"a rudevav game in play", true, true, true, true},
                          Case{"a game without rudevav", true, true, false, false},
                          Case{"the lobby", false, true, true, false},
                          Case{"no game yet", true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        inPlay = c.inPlay;
        // Without the reset the row that has no game would still see the game of the row before.
        game.reset();
        if (c.hasGame) {
            game = std::make_shared<core::data::Data::Game>(core::data::Data::Game::Entry{}, true,
                                                            nullptr);
            if (c.rudevav) {
                game->Rudevavs().push_back(
                    std::make_shared<core::data::Data::Rudevav>(core::network::RudevavConfig{}));
            }
        }
        bar.UpdateRudevavDisplay();
        EXPECT_EQ(bar.InRudevavMode(), c.rudevavShown);
        EXPECT_EQ(bar.rightContentRudevav->ActiveSelf(), c.rudevavShown);
        EXPECT_EQ(bar.rightContentDefault->ActiveSelf(), !c.rudevavShown);
    }

    // Either part may be missing.
    bar.rightContentDefault.Reset();
    bar.UpdateRudevavDisplay();
    EXPECT_FALSE(bar.rightContentRudevav->ActiveSelf());
}

TEST_F(FeatureBarTest, TheCentreAndTheOpenButtonOpenTheBar) {
    features::lobby::BottomBar& bar = MakeBottomBar();
    auto& open = MakeOpenButton();
    bar.OnTapCenter();
    EXPECT_EQ(barsOpened, 1);

    platform::ui::PointerEventData tap;
    open.OnPointerClick(tap);
    EXPECT_EQ(barsOpened, 2) << "without the bar feature the scene opens directly";

    // With the feature present the click may take another route, yet it must still end in exactly
    // one call of the service, hence 3 and not 4.
    AddFeature<features::lobby::FeatureBar::Feature>("FeatureBar");
    loop.RunFor(1);
    open.OnPointerClick(tap);
    EXPECT_EQ(barsOpened, 3);
}

TEST_F(FeatureBarLayoutTest, TheCompiledInSceneStandsAtTheBarsAddressWithEveryPartBound) {
    // The scene can be found because the fixture's constructor registered the feature bar's
    // content. Loading takes some turns of the loop, so the test waits for the scene for up to one
    // second of its clock.
    auto operation = loop.Scenes().LoadAdditive(
        content::RegistryAddress(core::scenes::SceneHelper::FeatureBarSceneAddress));
    ASSERT_TRUE(loop.RunUntil([&] { return operation->GetScene() != nullptr; }, 1.0));
    const auto bars = operation->GetScene()->FindComponents<FeatureBarScene>(true);
    ASSERT_EQ(bars.size(), 1u);
    const FeatureBarScene& bar = *bars.front();
    // The bar is built by the scene itself here and not by OpenBar(), so a part left unbound in
    // the scene shows up here.
    for (const auto* part :
         {bar.phoneBigTeaserList.Get(), bar.tabletBigTeaserList.Get(), bar.bigTeaser.Get(),
          bar.twoLineSeparator.Get(), bar.threeLineSeparator.Get(), bar.twoLineContainer.Get(),
          bar.threeLineContainer.Get(), bar.scrollContent.Get()}) {
        EXPECT_NE(part, nullptr);
    }
    ASSERT_NE(bar.teaserList.Get(), nullptr);
    EXPECT_EQ(bar.teaserList->type, TeaserType::Feature);
    EXPECT_NE(bar.teaserList->Grid(), nullptr);
    EXPECT_FALSE(bar.bigTeaser->ActiveSelf()) << "until the bar has counted the big teasers";
}

}  // namespace
}  // namespace featuretest
