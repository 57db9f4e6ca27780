// The web layer: the page's address from "url", the alert script installed, a message logged
// and ignored unless it is "close", which closes the layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "platform/content/BuiltInContent.h"
#include "screens/layers/LayersContent.h"
#include "screens/layers/WebLayerScene.h"
#include "screens/layers/WebLayerWebView.h"

namespace weblayer {
namespace {

using screens::layers::WebLayerScene;
using screens::layers::WebLayerWebView;

// Opens the web layer and drives it by raising the view's message event directly, so no page has
// to load or run script for the close logic to be tested.
class WebLayerTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        screens::layers::RegisterLayersContent({"skin"});
        UseContent({});
        Start();
        log.Take();
    }
    void TearDown() override {
        for (const char* address :
             {"feedback/scenes/feedback", "update-reminder/scenes/updatereminder",
              "weblayer/weblayerscene"}) {
            platform::content::BuiltInContent::Remove(address,
                                                      platform::content::ResourceType::Scene);
        }
        ScenesTest::TearDown();
    }
    // Without a url the scene gets no parameter at all, rather than one holding an empty address.
    // The controller comes back as null if the scene did not open.
    WebLayerScene* Open(std::optional<std::string> url) {
        std::optional<foundation::SceneParameter> parameter;
        if (url) {
            parameter = foundation::SceneParameter("url", *url);
        }
        const std::string address(WebLayerScene::Address);
        manager->ShowOverlayScene(address, parameter);
        Until([&] {
            const auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<WebLayerScene*>(handle->Controller()) : nullptr;
    }
    // Reads the state at this moment and does not wait. Callers run the loop first when they
    // expect a change.
    bool IsOpen() const { return manager->IsSceneOpen(std::string(WebLayerScene::Address)); }
};

TEST_F(WebLayerTest, OnlyTheCloseMessageClosesTheLayer) {
    auto* layer = Open("http://127.0.0.1/static/weblayer/offer.html");
    ASSERT_NE(layer, nullptr);
    auto& view = *layer->webView.Get();
    const auto& scripts = view.PageLoadScripts();
    // Only the presence of the script is required, so other page-load scripts may be added without
    // breaking this.
    EXPECT_NE(std::find(scripts.begin(), scripts.end(), std::string(WebLayerWebView::AlertScript)),
              scripts.end());
    // Near misses as well as an unrelated message: a different case and a trailing space must both
    // be ignored, so the match is exact, without trimming or folding case.
    for (const char* message : {"upselling:chips", "CLOSE", "close "}) {
        view.MessageEmitted.Raise(message);
        // Half a second lets a wrongly started close finish. Checked at once, the layer would
        // still count as open.
        loop.RunFor(0.5);
        EXPECT_TRUE(IsOpen()) << message;
        EXPECT_TRUE(HasLine(platform::engine::LogLevel::Log, message)) << message;
    }
    view.MessageEmitted.Raise("close");
    // The view belongs to the layer, so the reference taken above must not be used after this
    // point.
    EXPECT_TRUE(Until([&] { return !IsOpen(); }));
}

TEST_F(WebLayerTest, WithoutAUrlTheViewHasNoPage) {
    auto* layer = Open(std::nullopt);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->webView.Get()->initialUrl, "");
}

}  // namespace
}  // namespace weblayer
