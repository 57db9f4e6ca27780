// The map selection overlay, the compiled-in scene opened by a real scene manager with map
// packs made in memory: which maps get buttons and whether the scroll arrows show, the
// current map first, the joker map's two presses, and a start while another journey runs.

#include "features/leagues/rudevavjourney/MapSelectScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/scenes/ScenesFixture.h"
#include "features/leagues/rudevavjourney/JourneyFixture.h"
#include "features/leagues/rudevavjourney/MapBundle.h"
#include "features/leagues/rudevavjourney/MapPreview.h"
#include "features/leagues/rudevavjourney/MapSelectButton.h"
#include "features/leagues/rudevavjourney/RudevavJourneyContent.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace journeytest {
namespace {

using RudevavJourney::GetMapsResponse;
using RudevavJourney::MapBundle;
using RudevavJourney::MapPreview;
using RudevavJourney::MapSelectScene;
using PackRef = MapBundle::PackRef;
// One day, 86400 seconds, past the fixture's Epoch; the test with a running map puts it into its
// status.
constexpr std::int64_t MapSelectSceneTestFuture = Epoch + 86400;
const std::string Selection(Feature::MapSelectionAddress);

// Runs the real selection scene and feature against recording hooks. SetUp installs the hooks in
// static services of MapBundle and Feature, and a test then sets a status, opens the scene through
// Open and checks the buttons, the preview and the recorded calls. The hooks capture this fixture,
// so they may not outlive it, and TearDown closes the scene before it clears them.
class MapSelectSceneTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        platform::engine::SceneRegistry::Register("tests/journey/selection",
                                                  &RudevavJourney::BuildMapSelection);
        // The scene address resolves to the builder registered just above under the same key, so
        // the two strings must stay equal.
        UseContent({{Selection, "Scene", "tests/journey/selection", {"skin"}}});
        Start();
        MapBundle::Services packs;
        // An address listed in broken yields an empty reference, which plays the part of a pack
        // that cannot be loaded. Any other address yields a new pack named after the address, so a
        // release can later be told by name.
        packs.loadBundle = [this](std::string address) -> platform::engine::Task<PackRef> {
            if (broken.count(address)) {
                co_return PackRef();
            }
            // The vector owns the packs and the reference handed out only wraps the raw pointer.
            // Holding them by unique_ptr keeps those pointers valid when the vector grows.
            made.push_back(std::make_unique<platform::content::ContentPack>(
                address, "mem:" + address, 1, nullptr,
                std::vector<platform::content::LocationPtr>{}));
            co_return PackRef(made.back().get());
        };
        // Only notes the name; the pack itself lives on in made until the fixture goes.
        packs.releaseBundle = [this](const platform::content::ContentPack* pack) {
            released.push_back(pack->Name());
        };
        packs.loadSprite = [](const platform::content::ContentPack&,
                              std::string) -> platform::engine::Task<platform::ui::SpriteRef> {
            co_return nullptr;
        };
        MapBundle::SetServices(std::move(packs));
        Feature::Services services;
        // Records the request instead of opening the popup, so a test can look at both the address
        // and the parameter. The parameter of the latest request replaces the one before.
        services.showPopupScene = [this](const std::string& a,
                                         std::optional<foundation::SceneParameter> p) {
            popups.push_back(a);
            popupParameter = std::move(p);
        };
        // True means the player has too few jokers and the purchase stops: a price of 50 against
        // 15 jokers gives true, against 60 false.
        services.tryJokerBailout = [this](std::int32_t needed) { return needed > jokers; };
        services.playGame = [](const std::string&) {};
        Feature::SetServices(std::move(services));
        feature =
            &loop.Scenes().ActiveScene().CreateObject("RudevavJourney").AddComponent<Feature>();
        loop.RunFrame();
    }
    void TearDown() override {
        // The scene releases its packs as it goes, while the recording hooks still stand.
        if (manager->IsSceneOpen(Selection)) {
            manager->CloseScene(Selection, false);
        }
        // Closing takes frames, so the wait and the ten frames after it let the scene finish while
        // the hooks and the members they write to still exist.
        Until([&] { return !manager->IsSceneOpen(Selection); });
        loop.RunFrames(10);
        // The services are static and would otherwise carry lambdas with a dangling fixture
        // pointer into the next test.
        MapBundle::SetServices({});
        Feature::SetServices({});
        platform::engine::SceneRegistry::Unregister("tests/journey/selection");
        ScenesTest::TearDown();
    }

    // Wraps the data in the envelope the backend uses and hands it straight to the feature, so no
    // status request is needed to reach a state.
    void SetStatus(const std::string& data) {
        feature->SetStatusData(
            json::Read<StatusResponse>(json::Value::Parse(R"({"Data": )" + data + "}")));
    }
    // Passes the maps as the parsed response under the key the scene reads, then polls until the
    // scene's controller exists and reports that it is built. Waiting for the controller alone
    // would be too early, as the buttons depend on packs that load asynchronously. Callers check
    // the result for null before they use it.
    MapSelectScene* Open(const std::vector<std::string>& maps) {
        manager->ShowOverlayScene(Selection, foundation::SceneParameter(
                                                 std::string(Feature::MapsListKey),
                                                 json::Parse<GetMapsResponse>(Maps(maps), "test")));
        MapSelectScene* scene = nullptr;
        Until([&] {
            auto* handle = manager->FindSceneHandle(Selection);
            scene = handle ? dynamic_cast<MapSelectScene*>(handle->Controller()) : nullptr;
            return scene && scene->IsBuilt();
        });
        return scene;
    }
    // Keeps the order of the buttons, so comparing the result checks the sorting as well as the
    // selection of maps.
    static std::vector<std::string> Slugs(const MapSelectScene& scene) {
        std::vector<std::string> slugs;
        for (const auto& button : scene.Buttons()) {
            slugs.push_back(button->Map()->Slug);
        }
        return slugs;
    }
    // Reads the first arrow as the sign for the arrows: 1 is shown, 0 is hidden.
    static double Arrows(const MapSelectScene& scene) {
        return scene.scrollArrows.front()->Alpha();
    }

    // Built with the fixture, before SetUp runs, so it is in place before the feature exists.
    std::optional<testsupport::HeldExchanges> backend{std::in_place, loop, ApiUrl};
    Feature* feature = nullptr;
    std::set<std::string> broken;
    std::vector<std::unique_ptr<platform::content::ContentPack>> made;
    std::vector<std::string> released;
    std::vector<std::string> popups;
    std::optional<foundation::SceneParameter> popupParameter;
    // The hook reads this at each call, so a test can change the balance between two presses.
    int jokers = 15;
};

// Both cases start from four maps and end with the same three buttons, yet only the first shows
// the arrows. The blocked map x still counts towards them, while the map whose pack fails to load
// does not.
TEST_F(MapSelectSceneTest, CountedMapsDecideTheArrowsAndBlockedOrUnloadableMapsGetNoButton) {
    struct Case {
        const char* name;
        std::vector<std::string> maps;
        std::vector<std::string> buttons;
        double arrows;
    };
    const Case cases[] = {
        {"one blocked and three playable",
         {Map("a", 0), Map("x", 3), Map("b", 0), Map("c", 0)},
         {"a", "b", "c"},
         1},
        {"three loadable, one without a pack",
         {Map("a", 0), Map("gone", 0), Map("b", 0), Map("c", 0)},
         {"a", "b", "c"},
         0},
    };
    // The pack address is the map's slug behind the feature's prefix, so this entry makes only the
    // map "gone" fail.
    broken = {"rudevavjourney/gone"};
    SetStatus(StatusData(4, "", 0, 0, 0, 0));
    for (const auto& c : cases) {
        auto* scene = Open(c.maps);
        ASSERT_NE(scene, nullptr) << c.name;
        EXPECT_EQ(Slugs(*scene), c.buttons) << c.name;
        EXPECT_EQ(Arrows(*scene), c.arrows) << c.name;
        // Drops the releases of the case before, so the count below belongs to this close alone.
        released.clear();
        manager->CloseScene(Selection, false);
        ASSERT_TRUE(Until([&] { return !released.empty(); }));
        // Each loaded pack is given back once. The first case expects 4, as the blocked map's pack
        // was loaded too; the second expects 4 - 1 = 3, as the failed load left nothing to
        // release.
        EXPECT_EQ(released.size(), c.maps.size() - (c.arrows == 0 ? 1 : 0)) << c.name;
    }
}

TEST_F(MapSelectSceneTest, TheRunningMapComesFirstSelectedAndOffersContinue) {
    SetStatus(StatusData(2, "c", 12, 0, 0, MapSelectSceneTestFuture, {Node(1, 2, "task-game")}));
    auto* scene = Open({Map("a", 0), Map("b", 1, 50), Map("c", 2)});
    ASSERT_NE(scene, nullptr);
    // The running map moves to the front and the others keep their given order, so a, b, c becomes
    // c, a, b.
    EXPECT_EQ(Slugs(*scene), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(scene->Buttons()[0]->Selected());
    EXPECT_FALSE(scene->Buttons()[1]->Selected());
    EXPECT_EQ(scene->SelectedMap()->Slug, "c");
    // The running map shows neither lock nor price, while b, which costs 50 jokers, sits at index
    // 2 after the reordering and keeps its lock.
    EXPECT_FALSE(scene->Buttons()[0]->lockedIcon->ActiveSelf());
    EXPECT_FALSE(scene->Buttons()[0]->priceText->GetObject().ActiveSelf());
    EXPECT_TRUE(scene->Buttons()[2]->lockedIcon->ActiveSelf()) << "the joker map";
    EXPECT_EQ(scene->mapPreview->buttonText->TranslationSlug(), MapPreview::ContinueSlug);

    // Raises the button's own event in place of a tap. Selecting a must also deselect c and turn
    // the preview's button from continue to play.
    scene->Buttons()[1]->Clicked.Raise();
    EXPECT_EQ(scene->SelectedMap()->Slug, "a");
    EXPECT_FALSE(scene->Buttons()[0]->Selected());
    EXPECT_EQ(scene->mapPreview->buttonText->TranslationSlug(), MapPreview::PlayNowSlug);
    scene->StartMap();
    EXPECT_EQ(popups, std::vector<std::string>{std::string(Feature::NewStartAddress)})
        << "a free map while another runs asks first";
    // The popup receives the chosen map under DataKey, so it can tell which map the player was
    // asked about.
    GetMapsResponse::SelectableMap asked;
    ASSERT_TRUE(foundation::ExtensionMethods::TryGetValueAs(*popupParameter,
                                                            std::string(Feature::DataKey), asked));
    EXPECT_EQ(asked.Slug, "a");
    // Asking comes before the request: nothing may reach the backend while the question is open.
    EXPECT_EQ(backend->Sent(SelectPath), 0u);
}

TEST_F(MapSelectSceneTest, AJokerMapShowsItsPriceFirstAndStartsOnTheSecondPress) {
    SetStatus(StatusData(4, "", 0, 0, 0, 0));
    auto* scene = Open({Map("b", 1, 50)});
    ASSERT_NE(scene, nullptr);
    // On a joker map the first press only switches the preview to its buy mode; the purchase goes
    // through BuyByJokerMap.
    scene->StartMap();
    EXPECT_EQ(scene->mapPreview->DisplayMode(), MapPreview::Mode::JokerBuyMode);
    EXPECT_TRUE(scene->mapPreview->buyMode->ActiveSelf());
    EXPECT_EQ(backend->Sent(SelectPath), 0u) << "the first press only shows the price";

    // With 15 jokers the bailout hook answers true for the price of 50, so the purchase ends
    // before any request and the button stays usable for another try.
    scene->BuyByJokerMap();
    EXPECT_EQ(backend->Sent(SelectPath), 0u) << "15 jokers are too few";
    EXPECT_TRUE(scene->buyButton->Interactable());

    // With 60 jokers the hook lets the purchase through and the selection is sent. The backend
    // then refuses it, and the status answered next still names no running map, so the scene has
    // to stay open.
    jokers = 60;
    scene->BuyByJokerMap();
    backend->Answer(SelectPath, R"({"status": 500})", 500);
    backend->Answer(StatusPath, Envelope(StatusData(4, "", 0, 0, 0, 0)));
    EXPECT_TRUE(manager->IsSceneOpen(Selection)) << "a failed selection keeps the scene";
}

}  // namespace
}  // namespace journeytest
