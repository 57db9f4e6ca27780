// The album overlay: a failed overview logs and closes it; an answered one keeps the books and
// opens the pending popups in order (completed chapter and book queued, then the found cards
// and the booster pack at once), again on every update while it is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace symbolsscenetest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using platform::engine::Object;

// The using-declaration makes Initialize callable from the test bodies, so each test decides when
// the scene starts, after the album has its status.
class TestAlbum : public Symbols::SymbolsScene {
public:
    using SymbolsScene::Initialize;
};

// No popup is really shown here. The two popup services write into one list, each with its own
// verb, so a single comparison checks the kind of call, the address and the order across both
// services.
class SymbolsSceneTest : public apitest::ApiTest {
protected:
    SymbolsSceneTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "symbols"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"symbols"}});
        album =
            &loop.Scenes().ActiveScene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        Symbols::Feature::Services services;
        services.showPopup = [this](const std::string& address,
                                    std::optional<foundation::SceneParameter>) {
            opened.push_back("show " + address);
        };
        services.queuePopup = [this](const std::string& address, foundation::SceneParameter) {
            opened.push_back("queue " + address);
        };
        Symbols::Feature::SetServices(std::move(services));
        loop.RunFrame();
        Object& root = loop.Scenes().ActiveScene().CreateObject("Album");
        scene = &root.AddComponent<TestAlbum>();
        loop.RunFrame();
    }
    // SetServices is static and the callbacks capture this, so empty services must replace them
    // before the fixture goes; otherwise a later call would reach a destroyed object.
    ~SymbolsSceneTest() override { Symbols::Feature::SetServices({}); }

    Symbols::Feature* album = nullptr;
    TestAlbum* scene = nullptr;
    std::vector<std::string> opened;
};

TEST_F(SymbolsSceneTest, AFailedOverviewIsLoggedAndOpensNothing) {
    // The card matters: the next test shows that a card opens CardsFound, so an empty list here
    // comes from the failed overview and not from an album with nothing to show.
    album->SetStatus(json::Parse<Symbols::StatusRoot>(R"({"collectableCards": [{"slug": "a"}]})"));
    scene->Initialize({});
    loop.RunFrames(3);
    AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500);
    loop.RunFrames(5);
    EXPECT_TRUE(Logged("BookOverviewRequest failed."));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(scene->Books().empty());
}

TEST_F(SymbolsSceneTest, TheCheckOpensChaptersBooksCardsThenTheBoosterPack) {
    // Two chapters are completed, yet ChapterComplete is expected once: the popup is queued for
    // the whole list and not for each chapter.
    album->SetStatus(json::Parse<Symbols::StatusRoot>(R"({"collectableCards": [{"slug": "a"}],
        "completedChapters": [{"slug": "c1"}, {"slug": "c2"}], "completedBooks": [{"slug": "b1"}],
        "boosterPackCurrent": {"id": 4}})"));
    scene->Initialize({});
    loop.RunFrames(3);
    AnswerJson(R"({"status": 200, "data": {"books": [{"slug": "b1", "title": "One"},
        {"slug": "b2", "title": "Two"}]}})");
    loop.RunFrames(5);
    EXPECT_EQ(scene->Books().size(), 2u);
    EXPECT_EQ(opened,
              (std::vector<std::string>{
                  "queue symbols/scenes/ChapterComplete", "queue symbols/scenes/BookComplete",
                  "show symbols/scenes/CardsFound", "show symbols/scenes/BoosterOpen"}));
    opened.clear();
    // There is no second Initialize and no new answer, so this popup can come only from the open
    // scene reacting to the status. The members the new status leaves out add nothing, which is
    // why one entry is the whole list.
    album->SetStatus(json::Parse<Symbols::StatusRoot>(R"({"collectableCards": [{"slug": "x"}]})"));
    loop.RunFrames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"show symbols/scenes/CardsFound"}));
}

}  // namespace
}  // namespace symbolsscenetest
