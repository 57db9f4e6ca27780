// The quick-win popup on the manual clock: the reel filled from the init answer (or left empty
// when it fails or has no options), a pending collectable quick win spun without a draw, a draw
// whose spin takes 8.5 s, a failed draw, no spins left, and a collect that refills the reel.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/collection/symbols/QuickWinScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"

namespace quickwintest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using platform::engine::Object;
using Symbols::QuickWinScene;

// Publishes Initialize so that Open can start the popup once its fields are set.
class TestQuickWin : public QuickWinScene {
public:
    using QuickWinScene::Initialize;
};

// Has fewer options than the reel has places, so a reel of four must repeat some of them.
constexpr const char* Init = R"({"status": 200, "data": {"RewardOptions": [
    {"type": "chips", "amount": "5000"}, {"type": "chips", "amount": "10000"}]}})";

class QuickWinSceneTest : public apitest::ApiTest {
protected:
    QuickWinSceneTest() {
        album =
            &loop.Scenes().ActiveScene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        Symbols::Feature::Services services;
        // Keeps the address of each popup asked for instead of opening it.
        services.showPopup = [this](const std::string& address,
                                    std::optional<foundation::SceneParameter>) {
            popups.push_back(address);
        };
        Symbols::Feature::SetServices(std::move(services));
        loop.RunFrame();
    }
    // Empties the static services, whose callback captures this fixture.
    ~QuickWinSceneTest() override { Symbols::Feature::SetServices({}); }

    // The status goes to the album first because the scene takes its spins and pending wins from
    // there. A symbolCount of 4 fixes the reel length that the tests compare with, and the frame
    // in between lets the new components start before Initialize.
    TestQuickWin& Open(const std::string& status) {
        album->SetStatus(json::Parse<Symbols::StatusRoot>(status));
        Object& root = loop.Scenes().ActiveScene().CreateObject("QuickWinSlot");
        auto& scene = root.AddComponent<TestQuickWin>();
        scene.spinButton = &Object::Create("SpinButton", &root).AddComponent<ui::DefaultButton>();
        scene.collectButton = &Object::Create("CollectButton", &root);
        scene.symbolCount = 4;
        loop.RunFrame();
        scene.Initialize({});
        return scene;
    }
    // Answers the init one second after the popup opened.
    void AnswerInit(const std::string& body = Init) {
        // Slightly more than the one-second wait, so the init request is already out. The frames
        // after the answer let the scene take it in.
        loop.RunFor(1.05);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().url, "https://api.test.invalid/symbols/quick-win/init");
        AnswerJson(body);
        loop.RunFrames(5);
    }
    // Cuts the host off by length, so a test can compare the whole sequence of requests and notice
    // an extra one.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : sent) {
            paths.push_back(request.url.substr(std::string("https://api.test.invalid/").size()));
        }
        return paths;
    }

    Symbols::Feature* album = nullptr;
    std::vector<std::string> popups;
};

// Four picks from two options fill the reel, while an empty option list and a failed request both
// leave it at 0. Which option lands where is random, so only membership is checked.
TEST_F(QuickWinSceneTest, TheReelTakesSymbolCountPicksOfTheOptionsOrStaysEmpty) {
    const struct {
        const char* name;
        const char* body;
        std::size_t reel;
    } cases[] = {
        {"options", Init, 4},
        {"no options", R"({"status": 200, "data": {"RewardOptions": []}})", 0},
        {"failed", R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case opens another scene in the same fixture. Without clearing, the init request
        // of the case before could pass for the new one.
        sent.clear();
        auto& scene = Open(R"({"quickWinAmount": 1})");
        AnswerInit(c.body);
        EXPECT_EQ(scene.Reel().size(), c.reel);
        for (const auto& reward : scene.Reel()) {
            EXPECT_TRUE(reward.Amount == "5000" || reward.Amount == "10000") << reward.Amount;
        }
    }
}

// There are no spins left, but win 2 is already collectable, so Draw spins straight to its 25000.
// Win 1 is merely open and is passed over. The request list still holds just the init, which
// proves that nothing was drawn.
TEST_F(QuickWinSceneTest, APendingCollectableQuickWinSpinsWithoutADraw) {
    auto& scene = Open(R"({"quickWinAmount": 0, "collectableQuickWins": [
        {"id": 1, "status": "Open"},
        {"id": 2, "status": "Collectable", "reward": {"type": "chips", "amount": "25000"}}]})");
    AnswerInit();
    scene.Draw();
    loop.RunFrames(5);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"symbols/quick-win/init"}));
    ASSERT_TRUE(scene.Prize());
    EXPECT_EQ(scene.Prize()->Amount, "25000");
    EXPECT_TRUE(scene.spinButton->Disabled());
    // Stops at 8.4 s, just short of the 8.5 s spin, with the button still locked. The further 0.2
    // s pass the end, and the button comes back.
    loop.RunFor(6 + 2 + 0.4);
    EXPECT_TRUE(scene.spinButton->Disabled());
    loop.RunFor(0.2);
    EXPECT_FALSE(scene.spinButton->Disabled());
    // The amount is grouped with a space, and the count shows the 0 spins of the status.
    EXPECT_EQ(scene.WonText(), "Quick win: won 25 000 chips | 0x left");
}

TEST_F(QuickWinSceneTest, ADrawSpinsToItsPrizeAndTheCollectRefillsTheReel) {
    auto& scene = Open(R"({"quickWinAmount": 1})");
    AnswerInit();
    scene.Draw();
    loop.RunFrames(5);
    ASSERT_EQ(Paths().back(), "symbols/quick-win/draw");
    AnswerJson(R"({"status": 200, "data": {"QuickWins": {"Wins": [{"id": 3, "status": "Collectable",
        "reward": {"type": "chips", "amount": "5000"}}]}}})");
    loop.RunFrames(5);
    EXPECT_TRUE(scene.IsSpinning());
    // The four picks have grown by one entry now that the draw has brought a prize.
    EXPECT_EQ(scene.Reel().size(), 5u);
    // Just past the 8.5 s spin; the collect button shows only after it.
    loop.RunFor(8.6);
    EXPECT_FALSE(scene.IsSpinning());
    EXPECT_TRUE(scene.collectButton->ActiveSelf());
    scene.Collect();
    loop.RunFrames(5);
    // The answer lists no more wins, after which the album counts no quick wins and the collect
    // button hides.
    AnswerJson(R"({"status": 200, "data": {"QuickWins": {"Wins": []},
        "CollectedWin": {"id": 3, "status": "Collected"}}})");
    loop.RunFrames(5);
    EXPECT_EQ(album->QuickWinAmount(), 0);
    EXPECT_FALSE(scene.collectButton->ActiveSelf());
    // The refill asks for the options again within a few frames, without the one-second wait of a
    // newly opened popup. That is why AnswerInit is not used here.
    ASSERT_EQ(Paths().back(), "symbols/quick-win/init");
    AnswerJson(Init);
    loop.RunFrames(5);
    EXPECT_EQ(scene.Reel().size(), 4u);
    // The collected prize has to be gone, or the next Draw could take it for a pending one.
    EXPECT_FALSE(scene.Prize());
}

// An error and a successful answer whose only win is still "Open" are treated alike: nothing
// spins, the same message is logged and the player can press again.
TEST_F(QuickWinSceneTest, AFailedOrEmptyDrawEnablesTheButtonAgain) {
    for (const char* body :
         {R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})",
          R"({"status": 200, "data": {"QuickWins": {"Wins": [{"id": 1, "status": "Open"}]}}})"}) {
        SCOPED_TRACE(body);
        sent.clear();
        auto& scene = Open(R"({"quickWinAmount": 1})");
        AnswerInit();
        scene.Draw();
        loop.RunFrames(5);
        AnswerJson(body);
        loop.RunFrames(5);
        EXPECT_FALSE(scene.IsSpinning());
        EXPECT_FALSE(scene.spinButton->Disabled());
        EXPECT_TRUE(Logged("Symbols quick win: the draw brought no collectable quick win"));
    }
}

// With no spins and nothing collectable, Draw is refused before any request goes out. Unlike after
// a failed draw, the button stays disabled, as another press could not succeed either.
TEST_F(QuickWinSceneTest, WithoutSpinsTheErrorPopupOpensAndTheButtonStaysDisabled) {
    auto& scene = Open(R"({"quickWinAmount": 0})");
    AnswerInit();
    scene.Draw();
    loop.RunFrames(5);
    EXPECT_EQ(popups, (std::vector<std::string>{"symbols/scenes/Error"}));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"symbols/quick-win/init"}));
    EXPECT_TRUE(scene.spinButton->Disabled());
}

}  // namespace
}  // namespace quickwintest
