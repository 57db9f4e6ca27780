// The rating box: the rating page by platform and store, the feedback body with and without
// a rating, an empty text that sends nothing, and every button closing the box.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesFixture.h"
#include "platform/content/BuiltInContent.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/ui/InputField.h"
#include "screens/layers/LayersContent.h"
#include "screens/layers/RateBoxScene.h"
#include "screens/layers/StorePage.h"

namespace ratebox {
namespace {

using core::Configuration::CasinoPlatform;
using core::Configuration::VendorStore;
using core::network::ApiManager;
using core::network::RequestContext;
using screens::layers::RateBoxScene;
using screens::layers::StorePage;

// The page depends on both values. VendorStore::Google gives the market link on Android and on
// Huawei but an empty page on IOS, and Android gives that link for Google but an empty page for
// Amazon. An empty string stands for no rating page.
TEST(RatingPageTest, EachPlatformAndStoreHasItsRatingPage) {
    struct Case {
        CasinoPlatform platform;
        VendorStore store;
        std::string page;
    };
    const Case cases[] = {
        {CasinoPlatform::IOS, VendorStore::Apple, ""},
        {CasinoPlatform::IOS, VendorStore::Google, ""},
        {CasinoPlatform::Android, VendorStore::Google, "market://details?id=com.example.vantaro"},
        {CasinoPlatform::Huawei, VendorStore::Google, "market://details?id=com.example.vantaro"},
        {CasinoPlatform::Android, VendorStore::Amazon, ""},
        {CasinoPlatform::Windows, VendorStore::Windows, std::string(StorePage::WindowsReviewPage)},
        {CasinoPlatform::Amazon, VendorStore::Amazon, ""},
    };
    for (const auto& c : cases) {
        // Every row runs through this one line, so the two enum values are printed as numbers to
        // tell which row failed.
        EXPECT_EQ(StorePage::RatingFor(c.platform, c.store, "com.example.vantaro"), c.page)
            << static_cast<int>(c.platform) << "/" << static_cast<int>(c.store);
    }
}

// Runs the rating box against a real ApiManager whose transport only records requests. The
// response callback is dropped, so no request is ever answered, and a box that closes in these
// tests does so without waiting for the server.
class RateBoxTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>("device-1"); });
        RequestContext::SetSessionIdProvider([] { return std::optional<std::string>("s-1"); });
        ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        services.transport = [this](platform::net::HttpRequest request,
                                    std::function<void(platform::net::HttpResponse)>) {
            sent.push_back(request);
        };
        api = std::make_unique<ApiManager>(std::move(services));
        screens::layers::RegisterLayersContent({"skin"});
        UseContent({});
        Start();
        log.Take();
    }
    void TearDown() override {
        for (const char* address :
             {"feedback/scenes/feedback", "update-reminder/scenes/updatereminder"}) {
            platform::content::BuiltInContent::Remove(address,
                                                      platform::content::ResourceType::Scene);
        }
        // The transport lambda refers to sent. As api is declared before sent, it would otherwise
        // be destroyed after it, so it is released here while the whole fixture still exists.
        api.reset();
        // The providers are set through static calls and would stay in place for later tests if
        // they were not replaced with empty ones.
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        ScenesTest::TearDown();
    }
    // Shows the box and runs the loop until its scene is activated. The result of the wait is
    // ignored and the handle is looked up again, so a scene that never appeared, or one with
    // another controller type, comes back as null. Callers assert on that before using the box.
    RateBoxScene* Open() {
        const std::string address(RateBoxScene::Address);
        manager->ShowOverlayScene(address);
        Until([&] {
            const auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<RateBoxScene*>(handle->Controller()) : nullptr;
    }
    // Closing may take several frames, so this polls and returns false only when the scene is
    // still open once Until gives up.
    bool Closed() {
        return Until([&] { return !manager->IsSceneOpen(std::string(RateBoxScene::Address)); });
    }

    std::unique_ptr<ApiManager> api;
    std::vector<platform::net::HttpRequest> sent;
};

// Each row opens a new box, so a rating must not carry over: the first row sets "4", yet the
// second, which sets none, expects empty brackets. The third has a rating but no text and expects
// no request at all.
TEST_F(RateBoxTest, TheFeedbackCarriesTheRatingAndTheTextThenTheBoxCloses) {
    struct Case {
        // Null means SetRate is not called, which is the state of a box whose stars were never
        // touched.
        const char* rating;
        const char* text;
        std::optional<std::string> feedback;
    };
    for (const Case& c :
         {Case{"4", "Nice wheel", R"("feedback":"[4]: Nice wheel")"},
          Case{nullptr, "No stars", R"("feedback":"[]: No stars")"}, Case{"2", "", std::nullopt}}) {
        sent.clear();
        auto* box = Open();
        ASSERT_NE(box, nullptr);
        if (c.rating) {
            box->SetRate(c.rating);
        }
        box->input.Get()->SetText(c.text);
        box->OnSendFeedbackInput();
        // Gives the request time to reach the transport. For the empty text, it also gives an
        // unwanted request the chance to show up before sent is checked.
        loop.RunFrames(2);
        if (c.feedback) {
            // An assertion rather than an expectation, because the next lines index sent[0].
            ASSERT_EQ(sent.size(), 1U) << c.text;
            EXPECT_EQ(sent[0].url, "https://api.test.invalid/feedback");
            // The body is searched as raw text, so the test depends on the spacing of the
            // serialized JSON but not on the other fields or their order.
            EXPECT_NE(sent[0].body.find(*c.feedback), std::string::npos) << sent[0].body;
            EXPECT_NE(sent[0].body.find(R"("origin":"ratebox")"), std::string::npos);
        } else {
            EXPECT_TRUE(sent.empty()) << "an empty text sends nothing";
        }
        // The next row opens the same address, so the box has to be gone before the loop goes on.
        EXPECT_TRUE(Closed()) << c.text;
    }
}

TEST_F(RateBoxTest, RateNowClosesTheBoxWithoutAPage) {
    auto* box = Open();
    ASSERT_NE(box, nullptr);
    box->SetRate("5");
    box->OnRateNowButton();
    EXPECT_TRUE(Closed());
    // Checked after the wait for closing, so frames have already run: choosing a rating and
    // pressing this button sends no feedback through the API.
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace ratebox
