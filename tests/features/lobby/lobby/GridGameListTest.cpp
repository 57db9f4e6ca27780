// The lobby's grid on a manual clock with the compiled-in category template: the show-more
// table (four tiles a row), the blacklist and rebuilds, a collapse by the button that scrolls
// against a collapse-all that does not (also when a collapse fails), the tiles' visibility
// by frame parity, the feature button's slides and the big-teaser block.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GamesManager.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameCategory.h"
#include "features/lobby/lobby/GameListCategoryLabel.h"
#include "features/lobby/lobby/GridGameCategory.h"
#include "features/lobby/lobby/GridGameList.h"
#include "features/lobby/lobby/GridGameListContent.h"
#include "features/lobby/lobby/LobbyGames.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/Texture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"

namespace gridgamelisttest {
namespace {

using core::data::GamesCategory;
using core::data::GamesManager;
using core::feature::TeaserList;
using core::feature::TeaserManager;
using core::feature::TeaserType;
using features::lobby::GameCategory;
using features::lobby::GridGameCategory;
using features::lobby::GridGameList;
using features::lobby::GameIcons::GameIcon;
using platform::engine::Object;
using platform::engine::Vector2;
using platform::tween::Tweens;
using platform::ui::EnsureRect;

// SetUp registers the test's tile under this address and TearDown removes it again, so both have
// to use the same text.
constexpr const char* TileAddress = "lobby/prefabs/rectgameicon";

// A rectangular tile of the test: the artwork and nothing over it.
class TestTile : public GameIcon {
protected:
    std::string IconUrl() const override { return Game()->RectThumbnailUrl(); }
    std::vector<std::string> GetOverlaysTemplateAddresses(const core::data::Data::Game&) override {
        return {};
    }
};

// Builds the template the categories make their tiles from. The picture sits on the content
// object, apart from the loader, and the button is silent and still, so a tile adds no sound or
// tween of its own.
void BuildTestTile(Object& root) {
    EnsureRect(root);
    root.AddComponent<ui::RayCastTarget>();
    auto& button = root.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    button.animate = false;
    auto& tile = root.AddComponent<TestTile>();
    tile.loader = &Object::Create("Loader", &root);
    tile.content = &Object::Create("Content", &root);
    EnsureRect(*tile.content).StretchToParent();
    tile.remoteImage = &tile.content->AddComponent<ui::RemoteImage>();
}

// A feature that offers a big teaser and remembers the teasers it built.
class BigTeaserFeature : public core::feature::BaseFeature<BigTeaserFeature> {
public:
    // Weak pointers, so that remembering a teaser doesn't keep it alive and a test can see whether
    // the list let go of it.
    std::vector<std::weak_ptr<core::Teasers::Teaser>> built;
    // Makes a new teaser list on each call, so asking for it just to count leaves one more entry
    // in built.
    std::optional<TeaserList> GetBigTeaser() override {
        auto list = CreateTeaserList(TeaserType::Big, "tests/teasers/big");
        built.push_back(list.front());
        return list;
    }

protected:
    platform::engine::Task<void> InitializeAsync() override {
        // Finishes at once, so the feature is ready without running a frame.
        return platform::engine::Task<void>::Completed();
    }
};

// A feature with a lobby teaser only.
class LobbyTeaserFeature : public core::feature::BaseFeature<LobbyTeaserFeature> {
public:
    // Leaves the big teaser to the base class. It serves as the counter-example: a feature with a
    // teaser that must not open the big-teaser block.
    std::optional<TeaserList> GetLobbyTeaser() override {
        return CreateTeaserList(TeaserType::Lobby, "tests/teasers/lobby");
    }

protected:
    platform::engine::Task<void> InitializeAsync() override {
        return platform::engine::Task<void>::Completed();
    }
};

// Slugs("g", 3) gives g0, g1 and g2; a count of 0 gives an empty list, used for the category
// without games.
std::vector<std::string> Slugs(const std::string& prefix, int count) {
    std::vector<std::string> slugs;
    for (int i = 0; i < count; ++i) {
        slugs.push_back(prefix + std::to_string(i));
    }
    return slugs;
}

class GridGameListTest : public assettest::AssetLayerTest {
protected:
    // The order matters: the templates are registered before the content starts, and the games,
    // the services and the teaser manager exist before BuildScene switches the list on, because
    // the list asks for a big teaser as soon as it wakes.
    void SetUp() override {
        AssetLayerTest::SetUp();
        platform::ui::Screen::Reset();
        assettest::SetSkins("skin", "skin");
        features::lobby::RegisterGridGameListContent({"skin"});
        platform::content::BuiltInContent::RegisterTemplate(TileAddress, {"skin"}, &BuildTestTile);
        UseContent({});
        Start();

        ui::RemoteImageServices images;
        // Each picture finishes inside the call with an opaque white 16 x 16 texture of four bytes
        // a pixel (1024 bytes), so no network is needed.
        images.load = [](std::string, auto onFinished) {
            onFinished(std::make_shared<platform::content::Texture>(
                "picture", 16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255),
                platform::content::ImageFormat::Png));
        };
        ui::RemoteImage::SetServices(std::move(images));

        std::string entries;
        // Games g0 to g29 get a title equal to their slug, so the shown titles can be compared
        // with Slugs directly. A test category can hold up to 30 different games.
        for (const auto& slug : Slugs("g", 30)) {
            entries += std::string(entries.empty() ? "" : ",") + R"({"id": "id-)" + slug +
                       R"(", "slug": ")" + slug + R"(", "title": ")" + slug + R"("})";
        }
        games = std::make_unique<GamesManager>(GamesManager::Settings{}, GamesManager::Services{});
        games->SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                "[" + entries + "]", "test"));
        features::lobby::LobbyGames::SetSource([this] { return games.get(); });

        core::feature::FeatureServices services;
        // Hands out the address of the fixture's own config, so a later SetRemote takes effect
        // without setting the services again.
        services.remoteConfig = [this] { return &remote; };
        core::feature::SetServices(std::move(services));
        SetRemote("{}");

        auto& scene = loop.Scenes().ActiveScene();
        teasers = &scene.CreateObject("App").AddComponent<TeaserManager>();
        BuildScene(scene);
        loop.RunFrame();
        // Throws away what the setup logged, so a test starts with an empty log.
        log.Take();
    }
    // Takes back what SetUp put into static places. The services and the games source capture this
    // fixture and would point to a destroyed one in the next test. The base class is torn down
    // last, as it was set up first.
    void TearDown() override {
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        BuiltInContent::Remove(std::string(features::lobby::GridGameCategoryAddress),
                               ResourceType::ObjectTemplate);
        BuiltInContent::Remove(TileAddress, ResourceType::ObjectTemplate);
        ui::RemoteImage::SetServices({});
        core::feature::SetServices({});
        features::lobby::LobbyGames::SetSource({});
        platform::ui::Screen::Reset();
        AssetLayerTest::TearDown();
    }

    // Call it before Build, which reads the blacklist to know how many categories to wait for. The
    // text becomes the "lobby" member, so "{}" means no blacklist.
    void SetRemote(const std::string& lobby) {
        remote.SetRemoteConfig(1, foundation::json::Value::Parse(R"({"lobby": )" + lobby + "}"));
    }

    static Object& MakeRect(const char* name, Object& parent, Vector2 size, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pivot) {
        Object& o = Object::Create(name, &parent);
        auto& rt = EnsureRect(o);
        rt.SetPivot(pivot);
        rt.SetPlacement(anchorMin, anchorMax, {}, size);
        return o;
    }
    static platform::ui::VerticalLayoutGroup& StackChildren(Object& object) {
        auto& stack = object.AddComponent<platform::ui::VerticalLayoutGroup>();
        // The children keep their preferred heights instead of sharing spare room, on which the
        // row positions given in the tests depend.
        stack.SetChildForceExpandHeight(false);
        return stack;
    }

    // A 1100 x 800 view (four tiles a row) at the screen centre; its content stacks a 200
    // high feature row and the list. The view is the occlusion area.
    void BuildScene(platform::engine::Scene& scene) {
        Object& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<platform::ui::Canvas>();
        Object& view = MakeRect("View", canvas, {1100, 800}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5});
        scroll = &view.AddComponent<platform::ui::ScrollRect>();
        Object& content = MakeRect("Content", view, {0, 0}, {0, 1}, {1, 1}, {0.5, 1});
        StackChildren(content);
        // The content grows with its stacked children, so expanding a category makes the
        // scrollable height larger by a row.
        content.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
            platform::ui::FitMode::PreferredSize);
        scroll->SetContent(&EnsureRect(content));
        scroll->SetHorizontal(false);
        scroll->SetMovementType(platform::ui::MovementType::Clamped);

        // The height sits on this row and not on the Features object inside it. The list switches
        // Features off when it is scrolled away; the row keeps its 200, so the categories below
        // don't jump.
        Object& featureRow = MakeRect("FeatureRow", content, {0, 0}, {0, 1}, {0, 1}, {0.5, 0.5});
        featureRow.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(200);
        Object& features = MakeRect("Features", featureRow, {0, 0}, {0, 0}, {1, 1}, {0.5, 0.5});

        Object& button = MakeRect("FeatureButton", canvas, {100, 100}, {0, 0}, {0, 0}, {0, 0});
        // With its pivot in the lower left corner and a size of 100, the button ends at -50 and so
        // starts wholly outside the canvas. Its shown position is (20, 20).
        EnsureRect(button).SetAnchoredPosition({-150, -150});
        block = &Object::Create("BigTeaser", &canvas);

        Object& games = MakeRect("Games", content, {0, 0}, {0, 1}, {0, 1}, {0.5, 1});
        StackChildren(games);
        // Kept inactive while the list's fields are filled, so the list wakes with its scroll
        // view, area and buttons already in place.
        games.SetActive(false);
        list = &games.AddComponent<GridGameList>();
        list->scrollRect = scroll;
        list->occlusionArea = &EnsureRect(view);
        list->bigTeaser = block;
        list->featureList = &EnsureRect(features);
        list->featureButton = &EnsureRect(button);
        list->categoryPrefab = std::string(features::lobby::GridGameCategoryAddress);
        games.SetActive(true);
    }

    // Builds and waits for the first build's template loads, then one frame for the layout.
    void Build(std::vector<GamesCategory> categories) {
        std::size_t expected = 0;
        const auto blacklist = remote.LobbyCategoryBlacklist();
        for (const auto& c : categories) {
            // Adds 1 for a category that isn't on the blacklist. With "favorite" blocked, the
            // names top, favorite, Favorite and new give 3.
            expected += std::find(blacklist.begin(), blacklist.end(), c.Name()) == blacklist.end();
        }
        list->CreateGameList(std::move(categories));
        // The count alone isn't enough: each instance must also exist and have its category. A
        // failed ASSERT here leaves just this helper, and the test itself goes on.
        ASSERT_TRUE(loop.RunUntil(
            [&] {
                const auto& instances = list->CategoryInstances();
                return instances.size() == expected &&
                       std::all_of(instances.begin(), instances.end(),
                                   [](const auto& i) { return i && i->Category(); });
            },
            5));
        // The tiles are checked on alternate frames by the parity of their index, so two frames
        // bring the visibility of both halves up to date.
        loop.RunFrames(2);
    }

    // Fails with the missing name instead of returning null. The reference is good until the next
    // build, which destroys the earlier categories.
    GridGameCategory& Category(const std::string& name) {
        for (const auto& instance : list->CategoryInstances()) {
            if (instance && instance->Category()->Name() == name) {
                return dynamic_cast<GridGameCategory&>(*instance);
            }
        }
        throw std::logic_error("no category " + name);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& instance : list->CategoryInstances()) {
            // The name is that of the scene object, which is the category's name in brackets, such
            // as "[nine]", in the list's order.
            names.push_back(instance->GetObject().Name());
        }
        return names;
    }
    static std::vector<GameIcon*> Tiles(GridGameCategory& category) {
        // The true includes inactive tiles, so a tile that is collapsed away keeps its place:
        // index 8 is the ninth game whether it shows or not.
        return category.gridLayout->GetObject().GetComponentsInChildren<GameIcon>(true);
    }
    static int ActiveTiles(GridGameCategory& category) {
        int active = 0;
        for (auto* tile : Tiles(category)) {
            active += tile->GetObject().ActiveSelf();
        }
        return active;
    }
    // Presses the show-more button through its pointer handler. This is the path that scrolls on a
    // collapse, unlike SetExpanded or a collapse-all, so the tests choose between them on purpose.
    static void Click(GridGameCategory& category) {
        platform::ui::PointerEventData data;
        category.showMoreSection->GetComponentInChildren<ui::DefaultButton>()->OnPointerClick(data);
    }

    // 0 at the top of the list, and larger the further it is scrolled down.
    double ContentY() const { return scroll->Content()->AnchoredPosition().y; }
    // How far the category's top edge lies below the view's top edge.
    double BelowTop(GridGameCategory& category) const {
        // Corner 1 is the upper left one, and y grows upwards. The result is 0 when the two edges
        // meet, positive when the category lies lower and negative when its top has left the view.
        const double viewTop = EnsureRect(scroll->GetObject()).GetWorldCorners()[1].y;
        return viewTop - EnsureRect(category.GetObject()).GetWorldCorners()[1].y;
    }
    std::vector<double> ContentYOver(double seconds) {
        std::vector<double> ys;
        // One sample a frame at 60 frames a second, so 1.1 seconds give 66 values and index 29
        // holds the position after half a second.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            loop.RunFrame();
            ys.push_back(ContentY());
        }
        return ys;
    }

    std::unique_ptr<GamesManager> games;
    core::data::RemoteConfig remote;
    // The scene owns the objects behind these pointers; the fixture owns just the games and the
    // config.
    TeaserManager* teasers = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
    Object* block = nullptr;
    GridGameList* list = nullptr;
};

TEST_F(GridGameListTest, TwoRowsShowAndTheRestWaitsBehindShowMore) {
    struct Case {
        const char* name;
        int games;
        bool showMore;
        int activeTiles;
        bool expanded;
        const char* buttonSlug;  // the template's until a collapse changes it
    };
    // The limit is two rows of four, so 8 games fit and the ninth calls for the button. The
    // category "all" is the exception: it shows its 9 games expanded and without a button.
    const Case cases[] = {
        {"eight", 8, false, 8, false, "div.button_showmore"},
        {"nine", 9, true, 8, false, "div.button_showmore"},
        {"all", 9, false, 9, true, "div.button_showless"},
        {"empty", 0, false, 0, false, "div.button_showmore"},
    };
    std::vector<GamesCategory> categories;
    for (const auto& c : cases) {
        categories.emplace_back(c.name, Slugs("g", c.games));
    }
    int changes = 0;
    // Subscribed before the build, so the collapses made while the categories are set up would be
    // counted too if they were passed on.
    auto changed = list->Changed.SubscribeScoped([&] { ++changes; });
    Build(categories);
    EXPECT_EQ(changes, 1) << "once per build, not per set-up collapse";
    ASSERT_EQ(Names(), (std::vector<std::string>{"[eight]", "[nine]", "[all]", "[empty]"}));
    const auto shown = list->ShownCategories();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].name, "nine");
    EXPECT_EQ(shown[1].titles, Slugs("g", 8)) << "the titles of the shown tiles";
    EXPECT_EQ(shown[2].titles, Slugs("g", 9));
    EXPECT_TRUE(shown[3].titles.empty());
    // Hidden tiles count as well: "nine" adds 9 although 8 show, and "empty" adds none, which
    // makes 26.
    EXPECT_EQ(list->GameIconInstances().size(), 8u + 9u + 9u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& category = Category(c.name);
        EXPECT_EQ(category.GamesPerRow(), 4);
        EXPECT_EQ(category.label->label->TranslationSlug(),
                  std::string("lobby.category_") + c.name);
        EXPECT_EQ(category.showMoreSection->ActiveSelf(), c.showMore);
        EXPECT_EQ(category.Expandable(), c.showMore);
        EXPECT_EQ(category.Expanded(), c.expanded);
        EXPECT_EQ(ActiveTiles(category), c.activeTiles);
        EXPECT_EQ(category.expandButtonTxt->TranslationSlug(), c.buttonSlug);
        const auto tiles = Tiles(category);
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.games));
        for (int i = 0; i < c.games; ++i) {
            EXPECT_EQ(tiles[i]->Game()->Slug(), "g" + std::to_string(i));
            EXPECT_EQ(tiles[i]->Category()->Name(), c.name);
        }
        EXPECT_EQ(category.Games().size(), static_cast<std::size_t>(c.games));
    }
    EXPECT_FALSE(Tiles(Category("nine"))[8]->GetObject().ActiveSelf()) << "the ninth waits";

    auto& nine = Category("nine");
    Click(nine);
    EXPECT_EQ(changes, 2);
    // The shown titles follow the button: the ninth joins them on expanding, and each click raises
    // one change.
    EXPECT_EQ(list->ShownCategories()[1].titles, Slugs("g", 9));
    EXPECT_TRUE(nine.Expanded());
    EXPECT_EQ(ActiveTiles(nine), 9);
    EXPECT_EQ(nine.expandButtonTxt->TranslationSlug(), "div.button_showless");
    Click(nine);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ActiveTiles(nine), 8);
    EXPECT_EQ(nine.expandButtonTxt->TranslationSlug(), "div.button_showmore");
}

TEST_F(GridGameListTest, TheBlacklistDropsExactNamesAndARebuildReplacesEverything) {
    SetRemote(R"({"categoryBlacklist": ["favorite"]})");
    // The name is compared exactly, so "Favorite" stays although "favorite" is blocked. The empty
    // slug in "new" finds no game: the category has three tiles but two games.
    Build({GamesCategory("top", Slugs("g", 3)), GamesCategory("favorite", Slugs("g", 5)),
           GamesCategory("Favorite", Slugs("g", 2)), GamesCategory("new", {"g1", "", "g2"})});
    EXPECT_EQ(Names(), (std::vector<std::string>{"[top]", "[Favorite]", "[new]"}));
    EXPECT_EQ(list->GameIconInstances().size(), 3u + 2u + 3u);
    EXPECT_EQ(Category("new").Games().size(), 2u) << "the empty slug makes a tile without game";

    // A Ref turns false when its object is destroyed, so it can be asked after the rebuild, when a
    // plain pointer could not.
    const platform::engine::Ref<GameCategory> old = list->CategoryInstances().front();
    // The template is loaded by now, so the names can be checked without a frame. The frame
    // further down is there for the old objects, which are gone only after it.
    list->CreateGameList({GamesCategory("favorite", Slugs("g", 1)), GamesCategory("all", {"g9"})});
    EXPECT_EQ(Names(), std::vector<std::string>{"[all]"}) << "a later build runs at once";
    EXPECT_EQ(list->GameIconInstances().size(), 1u);
    loop.RunFrame();
    EXPECT_FALSE(old) << "the earlier categories are destroyed";
    EXPECT_EQ(list->GetObject().ChildCount(), 1u);
}

TEST_F(GridGameListTest, ANewerBuildOvertakesOneStillLoadingItsTemplates) {
    // Deliberately not waited for: the second build begins while this one is still loading its
    // template.
    list->CreateGameList({GamesCategory("old", Slugs("g", 3))});
    Build({GamesCategory("top", Slugs("g", 2)), GamesCategory("new", Slugs("g", 1))});
    // Gives the first build time to finish its loads. If it still added its category there would
    // be three children and six tiles, instead of two and 2 + 1 = 3.
    loop.RunFrames(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"[top]", "[new]"}));
    EXPECT_EQ(list->GetObject().ChildCount(), 2u) << "nothing of the first build is left";
    EXPECT_EQ(list->GameIconInstances().size(), 3u);
}

TEST_F(GridGameListTest, TheButtonsCollapseScrollsToItsCategoryTheHomeButtonsDoesNot) {
    std::vector<GamesCategory> categories;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // Nine games make each category expandable by exactly one row, and five categories leave
        // enough content below "c" for its top to reach the top of the view.
        categories.emplace_back(name, Slugs("g", 9));
    }
    Build(categories);
    auto& c = Category("c");
    ASSERT_GT(BelowTop(c), 500) << "c starts out of the top";

    Click(c);
    loop.RunFor(0.6);
    EXPECT_EQ(ContentY(), 0) << "expanding scrolls nowhere";
    Click(c);
    // Halfway through the scroll of 0.5 s the list has moved but "c" hasn't arrived, which shows a
    // slide and not a jump. The next 0.3 s take it past the end.
    loop.RunFor(0.25);
    EXPECT_GT(ContentY(), 0);
    EXPECT_GT(BelowTop(c), 1);
    loop.RunFor(0.3);
    EXPECT_NEAR(BelowTop(c), 0, 1e-6) << "c's top reached the top of the view in 0.5 s";

    // An unknown name must start no tween. The earlier scroll has ended by now, so a running one
    // could come only from this call.
    list->ScrollToCategory("nothing", 0.5);
    EXPECT_FALSE(Tweens::IsTweening(*scroll));

    auto& b = Category("b");
    auto& d = Category("d");
    // Expanded without the button, so the collapse-all has two categories to close, either of
    // which would start its own scroll if the list didn't hold it back.
    b.SetExpanded(true);
    d.SetExpanded(true);
    const double from = ContentY();
    list->CollapseAllCategories();
    list->ScrollToBeginning();
    EXPECT_FALSE(b.Expanded());
    EXPECT_FALSE(d.Expanded());
    EXPECT_EQ(ActiveTiles(d), 8);
    const auto ys = ContentYOver(1.1);
    // Index 29 is the 30th frame, half of the one-second scroll, so about half of the starting
    // distance is left, give or take 5 percent of it.
    EXPECT_NEAR(ys[29], from / 2, from * 0.05) << "half-way after half the second";
    // A scroll towards "b" or "d" would fight the one to the top and push the position up again in
    // some frame. That it never rises shows that one scroll runs alone.
    for (std::size_t i = 1; i < ys.size(); ++i) {
        ASSERT_LE(ys[i], ys[i - 1]) << "frame " << i << ": only the scroll to the top runs";
    }
    EXPECT_EQ(ys.back(), 0);

    // The first click expands, the second collapses. Just the second scrolls, which shows that the
    // hold of the collapse-all has been lifted.
    Click(d);
    Click(d);
    loop.RunFor(0.6);
    EXPECT_NEAR(BelowTop(d), 0, 1e-6) << "the buttons scroll again after a collapse-all";

    list->InstantlyJumpToBeginning();
    EXPECT_EQ(ContentY(), 0);
}

TEST_F(GridGameListTest, ACollapseAllThatFailsLetsTheButtonsScrollAgain) {
    Build({GamesCategory("a", Slugs("g", 9)), GamesCategory("b", Slugs("g", 9)),
           GamesCategory("c", Slugs("g", 9))});
    auto& a = Category("a");
    auto& b = Category("b");
    a.SetExpanded(true);
    // Throws from the event that "a" raises when it closes, so the exception leaves the
    // collapse-all in the middle of its work.
    auto failing = a.CategoryRetracted.SubscribeScoped(
        [](GameCategory&) { throw std::runtime_error("header gone"); });
    EXPECT_THROW(list->CollapseAllCategories(), std::runtime_error);
    // Ends the throwing subscription, so that the clicks below run undisturbed.
    failing = {};

    // Expands and collapses "b" by its button. The scroll that follows proves that the hold was
    // lifted even though the collapse-all ended by an exception.
    Click(b);
    Click(b);
    loop.RunFor(0.6);
    EXPECT_GT(ContentY(), 0);
    EXPECT_NEAR(BelowTop(b), 0, 1e-6);
}

TEST_F(GridGameListTest, TilesInTheAreaShowOnTheFramesOfTheirParityHiddenOnesStayOff) {
    // Rows of "all" (from the content's top): centres at 340, 500, 660, 820, 980; "nine"
    // follows with its ninth tile collapsed away.
    Build({GamesCategory("all", Slugs("g", 20)), GamesCategory("nine", Slugs("g", 9))});
    const auto& tiles = list->GameIconInstances();
    ASSERT_EQ(tiles.size(), 29u);
    for (std::size_t i = 0; i < 20; ++i) {
        // The view covers 0 to 800 of the content, so the rows centred at 340, 500 and 660 are
        // inside and the one at 820 is not: three rows of four, tiles 0 to 11.
        EXPECT_EQ(tiles[i]->Visible(), i < 12) << "tile " << i;
    }

    // 400 down: the first row leaves, rows four and five come in.
    scroll->Content()->SetAnchoredPosition({0, 400});
    // A single frame, to catch the list when it has checked just one half of the tiles.
    loop.RunFrame();
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < 20; ++i) {
        // Compares with the state before the move. The view now covers 400 to 1200, so tiles 0 to
        // 3 leave and 12 to 19 come in, 12 changes in all, of which one frame makes the 6 of its
        // parity.
        if (tiles[i]->Visible() != (i < 12)) {
            changed.push_back(i);
        }
    }
    ASSERT_FALSE(changed.empty());
    for (auto i : changed) {
        EXPECT_EQ(i % 2, changed.front() % 2) << "one frame checks one parity";
    }
    EXPECT_EQ(changed.size(), 6u) << "half of the four leaving and eight coming";
    loop.RunFrame();
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(tiles[i]->Visible(), i >= 4) << "tile " << i;
    }

    auto& nine = Category("nine");
    // 0 is the lower end, which brings "nine" into the view. Two frames then reach the tiles of
    // both parities.
    scroll->SetVerticalNormalizedPosition(0);
    loop.RunFrames(2);
    const auto nineTiles = Tiles(nine);
    EXPECT_TRUE(nineTiles[0]->Visible());
    EXPECT_FALSE(nineTiles[8]->Visible()) << "a collapsed tile is skipped";

    // The content of a visible tile loads over some frames, so its picture has to be there first
    // for the release to have something to drop.
    ASSERT_TRUE(loop.RunUntil([&] { return nineTiles[0]->IsContentLoaded(); }, 2));
    ASSERT_TRUE(nineTiles[0]->remoteImage->IsLoaded());
    list->ReleaseAssets();
    EXPECT_FALSE(nineTiles[0]->remoteImage->IsLoaded());
}

TEST_F(GridGameListTest, TheFeatureButtonSlidesInOnceAndOutOnce) {
    std::vector<GamesCategory> categories;
    for (const char* name : {"a", "b", "c"}) {
        categories.emplace_back(name, Slugs("g", 9));
    }
    Build(categories);
    auto& button = *list->featureButton;
    // With the feature list in view the button must stay where it is, so this also rules out a
    // slide at the start.
    loop.RunFor(0.5);
    EXPECT_TRUE(list->featureList->GetObject().ActiveSelf());
    EXPECT_EQ(button.AnchoredPosition(), (Vector2{-150, -150}));
    EXPECT_FALSE(Tweens::IsTweening(button));

    struct Leg {
        const char* name;
        double contentY;
        bool listActive;
        Vector2 rest;
    };
    // The second leg begins where the first one ends, so the order counts. The feature row is 200
    // high, so 600 takes it fully out of the view.
    const Leg legs[] = {{"the feature list scrolls away", 600, false, {20, 20}},
                        {"it comes back", 0, true, {-150, -150}}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.name);
        scroll->Content()->SetAnchoredPosition({0, leg.contentY});
        // The furthest x during the slide. Both curves pass the shown place at 20: coming in, the
        // button runs over it and settles back; going out, it first moves a little further in. A
        // plain slide would never exceed 20.
        double highest = -1e9;
        for (int frame = 0; frame < 24; ++frame) {
            loop.RunFrame();
            highest = std::max(highest, button.AnchoredPosition().x);
        }
        EXPECT_EQ(list->featureList->GetObject().ActiveSelf(), leg.listActive);
        EXPECT_NEAR(button.AnchoredPosition().x, leg.rest.x, 1e-9);
        EXPECT_NEAR(button.AnchoredPosition().y, leg.rest.y, 1e-9);
        EXPECT_GT(highest, 20) << "out-back overshoots, in-back swings back first";
        // The content stays where it is for ten more frames, so a list that started its slide
        // again on each check would be caught here.
        for (int frame = 0; frame < 10; ++frame) {
            loop.RunFrame();
            ASSERT_FALSE(Tweens::IsTweening(button)) << "no second slide";
        }
    }
}

TEST_F(GridGameListTest, TheBigTeaserBlockFollowsTheTeaserManager) {
    // Removes the list from the setup, so that just the new one below can switch the block.
    Object::DestroyImmediate(list->GetObject());
    auto& lobbyOnly =
        Object::Create("Lobby", &teasers->GetObject()).AddComponent<LobbyTeaserFeature>();
    teasers->Add(lobbyOnly);
    // Switched on by hand, so that finding it off shows that the waking list did it.
    block->SetActive(true);

    Object& games = Object::Create("Games");
    games.SetActive(false);
    auto& fresh = games.AddComponent<GridGameList>();
    // The new list gets no scroll view or buttons, and the test runs no frame, so just waking and
    // the teaser events are used.
    fresh.bigTeaser = block;
    games.SetActive(true);
    EXPECT_FALSE(block->ActiveSelf()) << "no big teaser when the list wakes";

    auto& big = Object::Create("Big", &teasers->GetObject()).AddComponent<BigTeaserFeature>();
    teasers->Add(big);
    EXPECT_TRUE(block->ActiveSelf()) << "at once";
    ASSERT_FALSE(big.built.empty());
    // Asking for the teasers builds new ones. The list needs to know only whether there are some,
    // so none may live on after the question.
    for (const auto& teaser : big.built) {
        EXPECT_TRUE(teaser.expired()) << "the counted teasers are not kept";
    }
    // The feature with just a lobby teaser is still registered, so the block closes because no big
    // teaser is left and not because the manager is empty.
    teasers->Remove(big);
    EXPECT_FALSE(block->ActiveSelf());

    Object::DestroyImmediate(games);
    // Removing the last big teaser would make a listening list switch the block off, so a block
    // that stays on shows that the destroyed list has ended its subscription.
    block->SetActive(true);
    teasers->Add(big);
    teasers->Remove(big);
    EXPECT_TRUE(block->ActiveSelf()) << "a destroyed list listens no more";
}

}  // namespace
}  // namespace gridgamelisttest
