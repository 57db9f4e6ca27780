// The lobby's teaser lists: the rotating banner's dots and page turns on the manual clock
// (three pages, a reported page, removals, a teaser that arrives while a later page shows,
// missing pieces) and the strip's layout refresh at the next fixed step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/feature/FeatureFixture.h"
#include "features/lobby/lobbyteasers/LobbyTeaserList.h"
#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/ResourceType.h"
#include "platform/engine/Time.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/SwapButton.h"
#include "ui/teasers/DefaultTeaser.h"

// Holders are named after the namespace of the feature's class.
namespace banner {

// A feature with one teaser of the kind the test gives, at the address and priority it sets.
template <int N>
class Feature : public core::feature::BaseFeature<Feature<N>> {
public:
    std::string address = "banner/" + std::to_string(N);
    int priority = N;

    std::optional<core::feature::TeaserList> GetRotationTeaser() override {
        return core::feature::TeaserList{
            this->CreateTeaser(core::feature::TeaserType::Rotation, address, priority)};
    }
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override {
        return core::feature::TeaserList{
            this->CreateTeaser(core::feature::TeaserType::Lobby, address, priority)};
    }

protected:
    platform::engine::Task<void> InitializeAsync() override {
        return platform::engine::Task<void>::Completed();
    }
};

}  // namespace banner

namespace featuretest {
namespace {

using core::Teasers::Teaser;
using features::lobby::LobbyTeaserList;
using features::lobby::RotationTeaserList;
using LogLevel = platform::engine::LogLevel;

// Counts how often the strip's layout group is switched back on.
class CountingRow : public platform::ui::HorizontalLayoutGroup {
public:
    int enables = 0;

protected:
    void OnEnable() override {
        ++enables;
        HorizontalLayoutGroup::OnEnable();
    }
};

// Counts fixed steps.
class FixedProbe : public engine::Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

class LobbyTeaserListsTest : public FeatureTest {
protected:
    LobbyTeaserListsTest() {
        features::lobby::RegisterLobbyTeaserListContent({"default"});
        Teaser::SetViewLoader([this](const std::string& address, auto done) {
            pending.emplace_back(address, std::move(done));
        });
        Teaser::SetViewInitializer(&ui::DefaultTeaser::InitializeView);
    }
    ~LobbyTeaserListsTest() override {
        Teaser::SetViewLoader({});
        Teaser::SetViewInitializer({});
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        BuiltInContent::Remove(features::lobby::PaginationDotAddress, ResourceType::ObjectTemplate);
        BuiltInContent::Remove(features::lobby::RotationTeaserLoaderAddress,
                               ResourceType::ObjectTemplate);
    }

    // The compiled-in banner with two design dots, started; `adjust` runs before it starts.
    RotationTeaserList& MakeBanner(const std::function<void(RotationTeaserList&)>& adjust = {}) {
        auto& holder = engine::Object::Create("Lobby", root);
        holder.SetActive(false);
        RotationTeaserList& list = features::lobby::BuildRotationTeaserStrip(holder);
        for (const char* name : {"Dot1", "Dot2"}) {
            engine::Object::Create(name, list.paginationContainer);
        }
        if (adjust) {
            adjust(list);
        }
        holder.SetActive(true);
        loop.RunFrames(1);
        return list;
    }
    platform::ui::ScrollSnap& Pager(RotationTeaserList& list) {
        return *list.GetObject().GetComponentInParent<platform::ui::ScrollSnap>();
    }

    // Completes the oldest pending view load.
    void Arrive() {
        auto [address, done] = std::move(pending.front());
        pending.erase(pending.begin());
        auto& view = engine::Object::Create(address, root);
        view.AddComponent<ui::DefaultTeaser>();
        done(&view, false);
        loop.RunFrames(1);
    }

    // "x" for the marked dot, "o" for the others, in the order of the dots.
    static std::string Marks(const RotationTeaserList& list) {
        std::string marks;
        for (const auto& page : list.Pagination()) {
            const auto* button = page.dot ? page.dot->GetComponent<ui::SwapButton>() : nullptr;
            marks += button && button->Active() ? "x" : "o";
        }
        return marks;
    }
    static std::vector<std::string> DotTeasers(const RotationTeaserList& list) {
        std::vector<std::string> addresses;
        for (const auto& page : list.Pagination()) {
            addresses.push_back(page.teaser->AssetAddress());
        }
        return addresses;
    }

    // Three features with one loaded teaser each, banner/1 to banner/3 in page order.
    std::vector<core::feature::BaseTeaserable*> AddThree() {
        std::vector<core::feature::BaseTeaserable*> three{&AddFeature<banner::Feature<1>>("one"),
                                                          &AddFeature<banner::Feature<2>>("two"),
                                                          &AddFeature<banner::Feature<3>>("three")};
        for (auto* feature : three) {
            teasers->Add(*feature);
        }
        while (!pending.empty()) {
            Arrive();
        }
        return three;
    }

    // Ends a case of a table: the features leave the teaser manager and every object goes.
    void Reset(const std::vector<core::feature::BaseTeaserable*>& features) {
        for (auto* feature : features) {
            teasers->Remove(*feature);
        }
        for (auto* child : root->Children()) {
            engine::Object::Destroy(*child);
        }
        loop.RunFrames(1);
        pending.clear();
    }

    std::vector<std::pair<std::string, std::function<void(engine::Object*, bool)>>> pending;
};

TEST_F(LobbyTeaserListsTest, TheBannerTurnsEveryRotationTimeAndWrapsAfterTheLastDot) {
    RotationTeaserList& list = MakeBanner();
    AddThree();
    auto& pager = Pager(list);
    ASSERT_EQ(pager.PageCount(), 3);
    EXPECT_EQ(list.paginationContainer->Children().size(), 3u) << "the design dots are gone";
    EXPECT_EQ(DotTeasers(list), (std::vector<std::string>{"banner/1", "banner/2", "banner/3"}));
    EXPECT_EQ(Marks(list), "xoo");

    loop.RunFor(4.9);
    EXPECT_EQ(pager.CurrentPage(), 0);
    loop.RunFor(0.2);
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(Marks(list), "oxo");

    // The player swipes to the last page: the view reports it, the countdown starts again.
    loop.RunFor(2);
    pager.GoToPage(2);
    EXPECT_EQ(Marks(list), "oox");
    loop.RunFor(4.9);
    EXPECT_EQ(pager.CurrentPage(), 2);
    loop.RunFor(0.2);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_EQ(Marks(list), "xoo");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(LobbyTeaserListsTest, ARemovalMarksThePageBeforeTheLastOrTheTeaserThatTookItsPlace) {
    // Dots are positional: a removal marks the removed dot's position (the last one when it was
    // the last), whatever page the view shows; the next turn counts the dots left.
    struct Case {
        const char* name;
        int shown;
        int removed;  // feature 1..3
        std::string marks;
        std::vector<std::string> dots;
        int pageAfterTurn;
        std::string marksAfterTurn;
    };
    const Case cases[] = {
        {"last page while shown", 2, 3, "ox", {"banner/1", "banner/2"}, 0, "xo"},
        {"middle page while shown", 1, 2, "ox", {"banner/1", "banner/3"}, 0, "xo"},
        {"first page while the last shows", 2, 1, "xo", {"banner/2", "banner/3"}, 1, "ox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RotationTeaserList& list = MakeBanner();
        const auto three = AddThree();
        Pager(list).GoToPage(c.shown, false);
        teasers->Remove(*three[c.removed - 1]);
        EXPECT_EQ(Marks(list), c.marks);
        EXPECT_EQ(DotTeasers(list), c.dots);
        loop.RunFrames(1);
        EXPECT_EQ(list.paginationContainer->Children().size(), 2u);

        loop.RunFor(5.1);
        EXPECT_EQ(Pager(list).CurrentPage(), c.pageAfterTurn);
        EXPECT_EQ(Marks(list), c.marksAfterTurn);
        Reset(three);
    }
}

TEST_F(LobbyTeaserListsTest, ATeaserArrivingWhileALaterPageShowsKeepsTheBannerTurning) {
    RotationTeaserList& list = MakeBanner();
    teasers->Add(AddFeature<banner::Feature<1>>("one"));
    teasers->Add(AddFeature<banner::Feature<2>>("two"));
    Arrive();
    Arrive();
    auto& pager = Pager(list);
    loop.RunFor(5.1);
    ASSERT_EQ(pager.CurrentPage(), 1);

    // The new teaser marks page 0, so the next turn goes to the page already shown.
    teasers->Add(AddFeature<banner::Feature<3>>("three"));
    Arrive();
    EXPECT_EQ(Marks(list), "xoo");
    loop.RunFor(5.1);
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(Marks(list), "oxo");
    loop.RunFor(5.1);
    EXPECT_EQ(pager.CurrentPage(), 2) << "the turn after that still comes";
}

TEST_F(LobbyTeaserListsTest, WithoutDotsOrAPagerTheBannerStaysOnItsPage) {
    struct Case {
        const char* name;
        std::function<void(RotationTeaserList&)> adjust;
        std::size_t dots;
        bool error;
    };
    const Case cases[] = {
        {"no dot template", [](RotationTeaserList& l) { l.paginationPrefab.clear(); }, 0, false},
        {"no dot container", [](RotationTeaserList& l) { l.paginationContainer = nullptr; }, 0,
         false},
        {"rotation off", [](RotationTeaserList& l) { l.rotationTime = 0; }, 3, false},
        {"no pager above",
         [](RotationTeaserList& l) {
             engine::Component::Destroy(
                 *l.GetObject().GetComponentInParent<platform::ui::ScrollSnap>());
         },
         3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RotationTeaserList& list = MakeBanner(c.adjust);
        const auto three = AddThree();
        EXPECT_EQ(list.Pagination().size(), c.dots);
        auto* scroll = list.GetObject().GetComponentInParent<platform::ui::ScrollRect>();
        const auto start = scroll->Content()->AnchoredPosition();
        loop.RunFor(11);
        EXPECT_EQ(scroll->Content()->AnchoredPosition(), start);
        const auto errors = log.Texts(LogLevel::Error);
        EXPECT_EQ(!errors.empty(), c.error);
        if (c.error) {
            EXPECT_EQ(errors.back(),
                      "RotationTeaserList 'Content' is missing a ScrollSnap on its "
                      "parent");
        }
        log.Take();
        Reset(three);
    }
}

TEST_F(LobbyTeaserListsTest, TheStripIsLaidOutAnewAtTheNextFixedStepAfterAChange) {
    engine::Time::SetFixedDeltaTime(0.1);
    auto& probe = root->AddComponent<FixedProbe>();
    auto& view = engine::Object::Create("LobbyTeasers", root);
    view.SetActive(false);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    auto& content = engine::Object::Create("Content", &view);
    scroll.SetContent(&platform::ui::EnsureRect(content));
    auto& row = content.AddComponent<CountingRow>();
    auto& list = content.AddComponent<LobbyTeaserList>();
    list.scrollRect = &scroll;
    view.SetActive(true);
    loop.RunFrames(1);
    const int enabledOnce = row.enables;

    // Right after a fixed step, so the next one is frames away.
    const auto stepAfter = [&](auto change) {
        const int steps = probe.steps;
        ASSERT_TRUE(loop.RunUntil([&] { return probe.steps > steps; }, 1.0));
        const int before = row.enables;
        change();
        loop.RunFrames(1);
        EXPECT_EQ(row.enables, before) << "not in the frame of the change";
        const int now = probe.steps;
        while (probe.steps == now) {
            EXPECT_EQ(row.enables, before);
            loop.RunFrames(1);
        }
        EXPECT_EQ(row.enables, before + 1);
        EXPECT_TRUE(row.Enabled());
    };
    auto& one = AddFeature<banner::Feature<1>>("one");
    stepAfter([&] { teasers->Add(one); });
    stepAfter([&] { teasers->Remove(one); });
    EXPECT_EQ(row.enables, enabledOnce + 2);
}

}  // namespace
}  // namespace featuretest
