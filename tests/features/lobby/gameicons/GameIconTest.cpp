// The game tile: the load rule (hidden, then visible twice, inactive), overlays spawned into
// their slots (unknown positions, a template without the component), the tap table of level
// and loyalty tier, an overlay that blocks the default behaviour, the category parameter, the
// simple icon's thumbnail, the rudevav label, and the registry the features fill (rank order,
// replacement by name, play rules).

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/feature/FeatureServices.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/GameIconRules.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/locks/LocksContent.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/AssetTestSupport.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/content/BuiltInContent.h"
#include "platform/content/Texture.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"

namespace gameicontest {
namespace {

using core::data::GamesManager;
using features::lobby::GameIcons::GameIcon;
using features::lobby::GameIcons::GameIconOverlay;
using features::lobby::GameIcons::GameIconOverlayBase;
using features::lobby::GameIcons::OverlayPosition;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Row by row from the top left, so the index is the overlay position: 2 is the top right and 4 the
// middle centre, where positions out of range also end.
const char* const Slots[] = {"TL", "TC", "TR", "ML", "MC", "MR", "BL", "BC", "BR"};

// An overlay that records the taps it receives; it may block the default behaviour.
class TappedOverlay : public GameIconOverlayBase {
public:
    // Overlays are spawned from templates, so a test has no chance to hand them the fixture; a
    // static pointer stands in for that. SetUp() sets it and TearDown() clears it, and since a tap
    // writes through it unchecked, tiles may be tapped only in between.
    static inline std::vector<std::string>* journal = nullptr;
    void Initialize(GameIcon&) override {}
    // The object's name carries the suffix given to a spawned template, so a tap on the lock reads
    // "tap lock(Clone)".
    void OnGameIconClicked() override { journal->push_back("tap " + GetObject().Name()); }
};

// A tile with the least a concrete icon needs: a picture address, a settable list of overlays and
// a record of its hooks in the order they fire.
class TestTile : public GameIcon {
public:
    // Has to be filled before the tile is set up, as the tile asks for the addresses when it loads
    // its content. The game plays no part in the answer.
    std::vector<std::string> overlayAddresses;
    std::vector<std::string> events;

protected:
    // Needs a game, so it may be asked only after Setup() has been given one.
    std::string IconUrl() const override { return Game()->RectThumbnailUrl(); }
    std::vector<std::string> GetOverlaysTemplateAddresses(const core::data::Data::Game&) override {
        return overlayAddresses;
    }
    void OnContentLoaded() override { events.push_back("loaded"); }
    void OnShow() override { events.push_back("show"); }
    void OnHide() override { events.push_back("hide"); }
};

// Puts together one game as JSON. Entry("gold", 10, 2) gives id "g-gold", slug and title "gold",
// unlockLevel 10 and unlockGroup 2. The slug goes in unescaped, so it must hold no quote or
// backslash.
std::string Entry(const std::string& slug, int unlockLevel, int unlockGroup) {
    return R"({"id": "g-)" + slug + R"(", "slug": ")" + slug + R"(", "title": ")" + slug +
           R"(", "unlockLevel": )" + std::to_string(unlockLevel) + R"(, "unlockGroup": )" +
           std::to_string(unlockGroup) + "}";
}

// Runs tiles against templates built in code, pictures that arrive at once and a play scene that
// is only written down. Level and loyalty tier are free to set, so a test can place the player on
// either side of a game's limits.
class GameIconTest : public assettest::AssetLayerTest {
protected:
    void SetUp() override {
        AssetLayerTest::SetUp();
        assettest::SetSkins("skin", "skin");
        TappedOverlay::journal = &journal;
        using platform::content::BuiltInContent;
        // Makes a template builder for one kind of overlay. The inner lambda captures by value
        // because it is stored and run long after these parameters are gone.
        auto overlay = [](OverlayPosition order, int position, bool blocks) {
            return [order, position, blocks](Object& root) {
                EnsureRect(root);
                auto& tapped = root.AddComponent<TappedOverlay>();
                tapped.order = order;
                tapped.position = position;
                tapped.blocksDefaultClickBehaviour = blocks;
            };
        };
        // An overlay in front at position 2, the top right, that lets the tap through.
        BuiltInContent::RegisterTemplate("tests/overlays/badge", {"skin"},
                                         overlay(OverlayPosition::Foreground, 2, false));
        // Position 12 lies outside the nine slots on purpose, to reach the fallback.
        BuiltInContent::RegisterTemplate("tests/overlays/frame", {"skin"},
                                         overlay(OverlayPosition::Background, 12, false));
        // The one overlay that keeps a tap from starting the game.
        BuiltInContent::RegisterTemplate("tests/overlays/lock", {"skin"},
                                         overlay(OverlayPosition::Foreground, 4, true));
        // A root without any overlay component, which the tile has to skip.
        BuiltInContent::RegisterTemplate("tests/overlays/bare", {"skin"},
                                         [](Object& root) { EnsureRect(root); });
        UseContent({});
        Start();

        ui::RemoteImageServices images;
        // The picture is delivered inside the call itself, so no load is ever left open. It is 16
        // by 16 with four bytes a pixel, which makes 1024 bytes.
        images.load = [this](std::string address, auto onFinished) {
            imageRequests.push_back(address);
            onFinished(std::make_shared<platform::content::Texture>(
                "picture", 16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255),
                platform::content::ImageFormat::Png));
        };
        ui::RemoteImage::SetServices(std::move(images));

        core::feature::FeatureServices features;
        // Reads the member at each call, so a test may change the level at any time and the next
        // tap goes by the new value.
        features.playerLevel = [this] { return level; };
        core::feature::SetServices(std::move(features));

        GamesManager::Services services;
        services.isGameInCluster = [](const std::string&, const std::string&) { return true; };
        services.goToPlayScene = [this](const auto& game, std::int64_t,
                                        std::optional<foundation::SceneParameter> parameters) {
            std::string line = "play " + game->Slug();
            // The category travels as an optional parameter of type std::any. The pointer form of
            // any_cast yields null for another type instead of throwing, so a category of the
            // wrong type shows up as a plain "play gold" without " in top".
            const std::any* category = parameters ? parameters->Find("category") : nullptr;
            if (const auto* found =
                    category ? std::any_cast<core::data::GamesCategory>(category) : nullptr) {
                line += " in " + found->Name();
            }
            journal.push_back(line);
        };
        games = std::make_unique<GamesManager>(GamesManager::Settings{}, std::move(services));
        games->SetGames(
            foundation::json::Parse<std::vector<core::network::GamesResponse::GameListGame>>(
                "[" + Entry("gold", 10, 2) + "," + Entry("free", 0, 0) + "]", "test"));

        // The locks register the loyalty tier's play rule, as at start-up.
        features::lobby::RegisterLocksContent({"skin"});
        loyalty = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("Loyalty")
                       .AddComponent<features::progression::Loyalty::Feature>();
        // One frame lets the loyalty feature start. Taking the log afterwards drops the lines of
        // the start-up, so the error checks in the tests see what the tests caused.
        loop.RunFrame();
        log.Take();
    }
    void TearDown() override {
        using platform::content::BuiltInContent;
        for (const char* address : {"tests/overlays/badge", "tests/overlays/frame",
                                    "tests/overlays/lock", "tests/overlays/bare"}) {
            BuiltInContent::Remove(address, platform::content::ResourceType::ObjectTemplate);
        }
        // The image and feature services hold lambdas that point at this fixture, so they are
        // emptied before it goes away.
        ui::RemoteImage::SetServices({});
        core::feature::SetServices({});
        TappedOverlay::journal = nullptr;
        // The games manager also holds such a lambda for the play scene and is released before the
        // base fixture is taken down.
        games.reset();
        AssetLayerTest::TearDown();
    }

    // A tile as a list would build it: button, touch area, content with the artwork, loader and
    // the eighteen slots, or only the two layers that make them on demand.
    TestTile& MakeTile(std::vector<std::string> overlays = {}, bool slotLayers = false) {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Tile");
        EnsureRect(object).SetSizeDelta({200, 100});
        object.AddComponent<ui::RayCastTarget>();
        auto& button = object.AddComponent<ui::DefaultButton>();
        button.clickSound = false;
        button.animate = false;
        auto& tile = object.AddComponent<TestTile>();
        tile.overlayAddresses = std::move(overlays);
        // The fields are filled after the component is added but before the first frame runs, and
        // Setup() comes only after that frame.
        tile.loader = &Object::Create("Loader", &object);
        tile.content = &Object::Create("Content", &object);
        // Content of 400 by 100 in a tile of 200 by 100 does not fit as it stands. At this size
        // the width decides: a scale of 0.5 brings 400 down to 200, and the height becomes 50.
        EnsureRect(*tile.content).SetSizeDelta({400, 100});
        tile.remoteImage = &tile.content->AddComponent<ui::RemoteImage>();
        tile.scaleToSpace = true;
        if (slotLayers) {
            tile.backgroundLayer = &Object::Create("Background", &object);
            tile.foregroundLayer = &Object::Create("Foreground", &object);
        } else {
            // The names tell the layers apart, "fTR" in front and "rTR" behind, and both arrays
            // use the same index for the same place.
            for (std::size_t i = 0; i < 9; ++i) {
                tile.foregroundSlots[i] = &Object::Create(std::string("f") + Slots[i], &object);
                tile.backgroundSlots[i] = &Object::Create(std::string("r") + Slots[i], &object);
            }
        }
        loop.RunFrame();
        return tile;
    }
    // Gives false when the five seconds run out, so tests assert on it before they touch the
    // loaded content.
    bool UntilLoaded(const TestTile& tile) {
        return loop.RunUntil([&] { return tile.IsContentLoaded(); }, 5);
    }
    // The click goes to the button beside the tile, as a real touch would, so the way from the
    // button to the tile is tested too.
    static void Tap(TestTile& tile) {
        platform::ui::PointerEventData data;
        tile.GetObject().GetComponent<ui::DefaultButton>()->OnPointerClick(data);
    }

    std::vector<std::string> journal;
    // Repeated addresses are kept, so the length of the list tells how often a picture was asked
    // for.
    std::vector<std::string> imageRequests;
    // Well above the level 10 of "gold", so the level stands in the way only where a test lowers
    // it.
    int level = 50;
    features::progression::Loyalty::Feature* loyalty = nullptr;
    std::unique_ptr<GamesManager> games;
};

TEST_F(GameIconTest, ATileLoadsOnlyOnceItIsVisibleAndActive) {
    auto& tile = MakeTile({"tests/overlays/badge"});
    // Set up as hidden: the tile takes the game and its name at once but leaves the picture alone.
    // This is also where the "hide" at the head of the event list comes from.
    tile.Setup(games->GetGame("gold"), false);
    EXPECT_EQ(tile.GetObject().Name(), "gold");
    loop.RunFrames(5);
    EXPECT_FALSE(tile.ContentStartedLoading());
    EXPECT_TRUE(imageRequests.empty());
    EXPECT_FALSE(tile.content->ActiveSelf());
    EXPECT_FALSE(tile.GetObject().GetComponent<ui::RayCastTarget>()->RaycastTarget())
        << "a hidden tile catches no touches";

    // Visible and active are two conditions, and here they are met one after the other. Visibility
    // alone starts nothing while the object is off; switching it on must then start the load
    // without another SetVisible().
    tile.GetObject().SetActive(false);
    tile.SetVisible(true);
    loop.RunFrames(5);
    EXPECT_FALSE(tile.ContentStartedLoading()) << "an inactive tile loads nothing";
    tile.GetObject().SetActive(true);
    ASSERT_TRUE(UntilLoaded(tile));
    tile.SetVisible(true);
    loop.RunFrames(5);
    EXPECT_EQ(imageRequests, std::vector<std::string>{"games-live/gold/artwork-256x140.jpg"});
    EXPECT_EQ(tile.events, (std::vector<std::string>{"hide", "show", "loaded"}))
        << "visible twice in a row does nothing the second time";
    EXPECT_FALSE(tile.loader->ActiveSelf());
    EXPECT_TRUE(tile.content->ActiveSelf());
    // Fitted to the 200 x 100 tile as the artwork stands once loaded.
    const auto inner = EnsureRect(*tile.content).GetRect();
    const double scale = tile.content->GetTransform().LocalScale().x;
    // The larger of the two ratios must be exactly 1: one side fills the tile and the other does
    // not run over. A larger value would mean that the content sticks out, a smaller one that
    // space is left on both sides.
    EXPECT_DOUBLE_EQ(std::max(inner.width * scale / 200, inner.height * scale / 100), 1.0)
        << inner.width << " x " << inner.height << " at " << scale;

    // A tile keeps its first game for life. The second Setup() is refused with an error, and the
    // game and its name stay.
    tile.Setup(games->GetGame("free"), true);
    EXPECT_EQ(tile.Game()->Slug(), "gold");
    const auto errors = Texts(platform::engine::LogLevel::Error);
    // The channel mark depends on the log settings an earlier test left.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.ends_with(
                                   "Replacing a Game on an GameIcon, is not supported!");
                           }),
              errors.end())
        << ::testing::PrintToString(errors);
}

TEST_F(GameIconTest, AShownTileWhoseArtworkWasReleasedLoadsItAgain) {
    auto& tile = MakeTile();
    tile.Setup(games->GetGame("gold"), true);
    ASSERT_TRUE(UntilLoaded(tile));
    // The tile still counts as visible here. Setting it visible again normally does nothing, but
    // with its picture released it has to ask once more, hence the same address twice.
    tile.Clear();
    tile.SetVisible(true);
    loop.RunFrames(5);
    EXPECT_EQ(imageRequests, (std::vector<std::string>{"games-live/gold/artwork-256x140.jpg",
                                                       "games-live/gold/artwork-256x140.jpg"}));
    tile.SetVisible(true);
    loop.RunFrames(5);
    EXPECT_EQ(imageRequests.size(), 2u) << "a picture in place is not asked for again";

    // Released and inactive at the same time: the missing picture alone must not start a load.
    tile.Clear();
    tile.GetObject().SetActive(false);
    tile.SetVisible(true);
    loop.RunFrames(5);
    EXPECT_EQ(imageRequests.size(), 2u) << "an inactive tile loads nothing";
}

// A list that parks a tile off screen only marks it hidden; back in view it shows again.
TEST_F(GameIconTest, ALoadedTileShownAgainKeepsItsLoaderOff) {
    auto& tile = MakeTile();
    tile.Setup(games->GetGame("gold"), true);
    ASSERT_TRUE(UntilLoaded(tile));
    // The two ways of hiding differ in reach: the first changes the state and nothing else, the
    // second hides the tile in full. After either, the loaded content has to come back without the
    // loader. The second pass begins with the tile shown, as the first one leaves it.
    for (const bool parkedOnly : {true, false}) {
        SCOPED_TRACE(parkedOnly ? "state only" : "hidden");
        if (parkedOnly) {
            tile.SetVisibleState(false);
        } else {
            tile.SetVisible(false);
        }
        tile.SetVisible(true);
        EXPECT_TRUE(tile.content->ActiveSelf());
        EXPECT_FALSE(tile.loader->ActiveSelf());
    }
}

TEST_F(GameIconTest, OverlaysLandInTheSlotOfTheirLayerAndPosition) {
    // The template without the component stands in the middle, so the test also shows that
    // skipping it does not stop the ones after it.
    auto& tile = MakeTile({"tests/overlays/badge", "tests/overlays/bare", "tests/overlays/frame"});
    tile.Setup(games->GetGame("gold"), true);
    ASSERT_TRUE(UntilLoaded(tile));
    // Three addresses give two overlays, and the list has no gap: index 1 is the frame, although
    // its address came third.
    ASSERT_EQ(tile.Overlays().size(), 2u);
    EXPECT_EQ(tile.Overlays()[0]->GetObject().Parent(), tile.foregroundSlots[2]);
    EXPECT_EQ(tile.Overlays()[1]->GetObject().Parent(), tile.backgroundSlots[4])
        << "a position out of range lands in the middle centre";
    // The overlay knows the tile it was spawned for.
    EXPECT_EQ(tile.Overlays()[0]->OwningGameIcon(), &tile);
    const auto errors = Texts(platform::engine::LogLevel::Error);
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) {
                               return e.ends_with(
                                   "Your GameIconOverlay 'tests/overlays/bare' "
                                   "doesn't have a GameIconOverlay on its root "
                                   "GameObject, skipping!");
                           }),
              errors.end())
        << ::testing::PrintToString(errors);
}

// A tile with slot layers only: an overlay's slot is made in its layer at its anchor, once,
// and the made slots stand in position order whatever order they are made in.
TEST_F(GameIconTest, SlotsLeftToTheLayersAreMadeWhenAnOverlayNeedsThem) {
    auto& tile = MakeTile({"tests/overlays/badge", "tests/overlays/frame"}, true);
    // Nothing is made ahead of time; the layers stay empty until an overlay asks for its place.
    EXPECT_EQ(tile.foregroundLayer->ChildCount(), 0u);
    EXPECT_EQ(tile.backgroundLayer->ChildCount(), 0u);
    tile.Setup(games->GetGame("gold"), true);
    ASSERT_TRUE(UntilLoaded(tile));
    ASSERT_EQ(tile.Overlays().size(), 2u);
    Object* badgeSlot = tile.Overlays()[0]->GetObject().Parent();
    ASSERT_NE(badgeSlot, nullptr);
    // A slot made on demand is also entered in the tile's array, which is how a later request for
    // the same position finds it.
    EXPECT_EQ(badgeSlot, tile.foregroundSlots[2]);
    EXPECT_EQ(badgeSlot->Name(), "Slot2");
    EXPECT_EQ(badgeSlot->Parent(), tile.foregroundLayer);
    const auto& rect = EnsureRect(*badgeSlot);
    // Both anchors at (1, 1) pin the slot to the top right corner of its layer, the place that
    // position 2 stands for.
    EXPECT_EQ(rect.AnchorMin(), (platform::engine::Vector2{1, 1}));
    EXPECT_EQ(rect.AnchorMax(), (platform::engine::Vector2{1, 1}));
    EXPECT_EQ(tile.Overlays()[1]->GetObject().Parent(), tile.backgroundSlots[4]);
    EXPECT_EQ(tile.foregroundLayer->ChildCount(), 1u) << "only the slots overlays use";
    EXPECT_EQ(tile.backgroundLayer->ChildCount(), 1u);

    struct Case {
        int position;
        std::vector<std::string> children;
    };
    // The rows build on one another and on the Slot2 made for the badge. Slot7 goes behind it,
    // Slot0 in front and Slot5 in between; asking for 2 adds nothing, and -1 is out of range and
    // so makes Slot4.
    const Case cases[] = {{7, {"Slot2", "Slot7"}},
                          {0, {"Slot0", "Slot2", "Slot7"}},
                          {5, {"Slot0", "Slot2", "Slot5", "Slot7"}},
                          {2, {"Slot0", "Slot2", "Slot5", "Slot7"}},
                          {-1, {"Slot0", "Slot2", "Slot4", "Slot5", "Slot7"}}};
    for (const auto& c : cases) {
        Object* slot = tile.SlotFor(OverlayPosition::Foreground, c.position);
        ASSERT_NE(slot, nullptr) << c.position;
        // Asking a second time must return the same object and not add a twin.
        EXPECT_EQ(slot, tile.SlotFor(OverlayPosition::Foreground, c.position)) << "made once";
        std::vector<std::string> children;
        for (std::size_t i = 0; i < tile.foregroundLayer->ChildCount(); ++i) {
            children.push_back(tile.foregroundLayer->Child(i).Name());
        }
        EXPECT_EQ(children, c.children) << c.position;
    }
    // The slots put in around it have neither replaced nor moved away the badge's slot.
    EXPECT_EQ(tile.SlotFor(OverlayPosition::Foreground, 2), badgeSlot);
}

TEST_F(GameIconTest, ATileWithoutSlotsOrLayersHasNoSlot) {
    auto& tile = MakeTile();
    // The tile was made without layers, so with its front slots emptied there is no place left to
    // look in and none to make one in. The back slots are untouched and still answer.
    tile.foregroundSlots = {};
    EXPECT_EQ(tile.SlotFor(OverlayPosition::Foreground, 3), nullptr);
    EXPECT_NE(tile.SlotFor(OverlayPosition::Background, 3), nullptr);
}

TEST_F(GameIconTest, ATapPlaysOnlyWhenLevelAndTierReachTheGames) {
    struct Case {
        const char* name;
        int level;
        int tier;
        bool plays;
    };
    // "gold" needs level 10 and tier 2, and reaching both exactly is enough. The other two rows
    // miss one limit by one while the other is met, so each limit is shown to stop the play by
    // itself.
    const Case cases[] = {
        {"level and tier equal", 10, 2, true},
        {"one level below", 9, 2, false},
        {"one tier below", 10, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        level = c.level;
        loyalty->SetLevel(c.tier);
        auto& tile = MakeTile();
        // The tile is given the address of this local, so the category has to live for as long as
        // the tile may be tapped. The tile is destroyed at the end of the same pass, before the
        // category goes out of scope.
        const core::data::GamesCategory top("top", {"gold"});
        tile.Setup(games->GetGame("gold"), &top, true);
        ASSERT_TRUE(UntilLoaded(tile));
        Tap(tile);
        // The line names the category, so it also proves that the category given at set-up reaches
        // the play scene.
        EXPECT_EQ(journal, c.plays ? std::vector<std::string>{"play gold in top"}
                                   : std::vector<std::string>{});
        Object::Destroy(tile.GetObject());
        loop.RunFrames(3);
    }
}

TEST_F(GameIconTest, ABlockingOverlayStillPassesTheTapToTheOthers) {
    auto& tile = MakeTile({"tests/overlays/lock", "tests/overlays/badge"});
    // "free" has no level or tier to miss, so the lock overlay is the one thing that can hold the
    // play back.
    tile.Setup(games->GetGame("free"), true);
    ASSERT_TRUE(UntilLoaded(tile));
    Tap(tile);
    EXPECT_EQ(journal, (std::vector<std::string>{"tap lock(Clone)", "tap badge(Clone)"}));

    journal.clear();
    auto& plain = MakeTile({"tests/overlays/badge"});
    plain.Setup(games->GetGame("free"), true);
    ASSERT_TRUE(UntilLoaded(plain));
    Tap(plain);
    // The order counts too: the overlays hear of the tap before the game starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"tap badge(Clone)", "play free"}))
        << "without a category the game plays plainly";
}

TEST_F(GameIconTest, TheSimpleIconLoadsItsShapeOnceAndPlaysWithoutCategory) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Simple");
    EnsureRect(object);
    auto& image = object.AddComponent<ui::RemoteImage>();
    auto& icon = object.AddComponent<features::lobby::GameIcons::SimpleGameIcon>();
    icon.remoteImage = &image;
    icon.clickSound = false;
    // The type picks the picture; this one asks for the game's "bg_tower.png" and not for the
    // artwork a tile shows.
    icon.thumbnailType = features::lobby::GameIcons::SimpleGameIcon::Type::BackgroundTower;
    loop.RunFrame();
    icon.SetGame(games->GetGame("free"));
    // Setting the same game again must not ask for the picture a second time.
    icon.SetGame(games->GetGame("free"));
    loop.RunFrames(3);
    EXPECT_EQ(imageRequests, std::vector<std::string>{"games-live/free/bg_tower.png"});
    platform::ui::PointerEventData data;
    // The simple icon takes the click itself, without a button beside it.
    icon.OnPointerClick(data);
    EXPECT_EQ(journal, std::vector<std::string>{"play free"});
}

TEST_F(GameIconTest, ARudevavLabelAlternatesAmountAndMinimumBet) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Label");
    auto& text = object.AddComponent<foundation::SkinableText>();
    auto& label = object.AddComponent<features::lobby::GameIcons::RudevavLabel>();
    loop.RunFrame();
    struct Case {
        const char* name;
        std::string config;
        std::vector<bool> showsBet;
    };
    const Case cases[] = {
        {"with a minimum bet",
         R"({"active": true, "amount": 5000, "minBetAmount": 200})",
         {false, true, false}},
        {"without one",
         R"({"active": true, "amount": 5000, "minBetAmount": 0})",
         {false, false, false}},
        {"inactive",
         R"({"active": false, "amount": 5000, "minBetAmount": 200})",
         {false, false, false}},
    };
    // One label serves all the rows, so Init() has to begin the cycle anew whatever the row before
    // left showing. The first sample of a row must show the amount.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rudevav = std::make_shared<core::data::Data::Rudevav>(
            foundation::json::Parse<core::network::RudevavConfig>(c.config, "test"));
        label.Init(rudevav);
        std::vector<bool> showsBet;
        for (int step = 0; step < 3; ++step) {
            // The placeholder is looked for in the text and not the number, so the check does not
            // depend on how amounts are formatted.
            showsBet.push_back(text.GetText().find("###rudevav.minbet###") != std::string::npos);
            if (std::string(c.name) == "inactive") {
                EXPECT_EQ(text.GetText(), "- - - - - - - - -");
            }
            // Samples fall at 0, 5.05 and 10.1 s, each just after a change of text. That gives
            // amount, minimum bet, amount for the first row; a minimum bet of 0 leaves the amount
            // standing throughout.
            loop.RunFor(5.05);
        }
        EXPECT_EQ(showsBet, c.showsBet);
    }
}

TEST_F(GameIconTest, RegisteredOverlaysComeByRankThenByNameAndANameIsReplaced) {
    using features::lobby::GameIcons::GameIconRegistry;
    using features::lobby::GameIcons::IconShape;
    using Strings = std::vector<std::string>;
    const auto game = games->GetGame("free");
    auto always = [](const core::data::Data::Game&, IconShape) { return true; };
    // Registered as b before a with the same rank 5, so the expected order of a before b can come
    // only from the name.
    GameIconRegistry::RegisterOverlay("tests/b", 5, "b", always);
    GameIconRegistry::RegisterOverlay("tests/a", 5, "a", always);
    GameIconRegistry::RegisterOverlay("tests/moved", 1, "first", always);
    GameIconRegistry::RegisterOverlay(
        "tests/round", 3, "round",
        [](const core::data::Data::Game&, IconShape shape) { return shape == IconShape::Round; });
    // Rank 1 leads, the round overlay follows with 3 and the two with rank 5 close the list. For
    // Rect its condition fails and it simply drops out, leaving the others in the same order.
    EXPECT_EQ(GameIconRegistry::Overlays(*game, IconShape::Round),
              (Strings{"first", "round", "a", "b"}));
    EXPECT_EQ(GameIconRegistry::Overlays(*game, IconShape::Rect), (Strings{"first", "a", "b"}));

    // The name is the key. Rank and address both change with it, so the entry moves from the front
    // with rank 1 to the end with rank 9.
    GameIconRegistry::RegisterOverlay("tests/moved", 9, "last", always);
    EXPECT_EQ(GameIconRegistry::Overlays(*game, IconShape::Rect), (Strings{"a", "b", "last"}))
        << "registered again under its name: replaced, not added";

    // The registry is reached through static calls and belongs to no fixture, so what is left in
    // it would turn up in later tests.
    for (const char* name : {"tests/a", "tests/b", "tests/moved", "tests/round"}) {
        GameIconRegistry::Remove(name);
    }
    EXPECT_EQ(GameIconRegistry::Overlays(*game, IconShape::Round), Strings{});
}

TEST_F(GameIconTest, EveryRegisteredPlayRuleMustAllowThePlay) {
    using features::lobby::GameIcons::GameIconRegistry;
    using features::lobby::GameIcons::MayPlay;
    const auto game = games->GetGame("free");
    bool first = true;
    bool second = true;
    // The rules refer to the two local flags, so changing a flag changes the answer without
    // registering again. For the same reason both must be removed before this function returns, or
    // the registry would keep references to variables that are gone.
    GameIconRegistry::RegisterPlayRule("tests/first",
                                       [&first](const core::data::Data::Game&) { return first; });
    GameIconRegistry::RegisterPlayRule("tests/second",
                                       [&second](const core::data::Data::Game&) { return second; });
    struct Case {
        bool first;
        bool second;
        bool plays;
    };
    // The rules are joined by "and", and one refusal is enough whichever of the two it comes from.
    // The loyalty rule from the set-up does not get in the way, as "free" asks for tier 0.
    for (const Case& c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        first = c.first;
        second = c.second;
        EXPECT_EQ(MayPlay(*game), c.plays) << c.first << c.second;
    }
    GameIconRegistry::Remove("tests/first");
    GameIconRegistry::Remove("tests/second");
    EXPECT_TRUE(MayPlay(*game)) << "a removed rule no longer counts";
}

}  // namespace
}  // namespace gameicontest
