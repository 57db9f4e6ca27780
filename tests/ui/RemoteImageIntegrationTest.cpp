// The remote image on the real remote-asset loader against the emulator's CDN (pictures in
// tools/backend-sim/static/cdn/remote-image-test): two addresses in flight with the earlier
// answer arriving last, sizes, the English fallback and missing pictures.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config/RemoteAssetsFixture.h"
#include "platform/ui/RectTransform.h"
#include "support/BackendSim.h"
#include "ui/RemoteImage.h"

namespace remoteimagetest {
namespace {

using platform::engine::Task;
using ui::RemoteImage;

// Runs on a steady clock because the answers come over real HTTP and take real time. The fixture
// connects RemoteImage's static services to a RemoteAssets loader aimed at the simulator, counts
// the images' events and reads the simulator's log to see what was requested.
class RemoteImageCdnTest
    : public remoteassetstest::RemoteAssetsFixture<platform::engine::SteadyClock> {
protected:
    void SetUp() override {
        RemoteAssetsFixture::SetUp();
        assets = Make(sim.BaseUrl() + "/cdn");
        ui::RemoteImageServices services;
        // The load service captures this fixture and is shared by all remote images, so TearDown
        // has to take it out again.
        services.load = [this](std::string address, auto onFinished) {
            assets->Load(std::move(address), std::move(onFinished));
        };
        services.locale = [] { return std::string("de"); };
        RemoteImage::SetServices(std::move(services));
    }
    void TearDown() override {
        // The services go first, since they call into assets; after that the loader can be
        // released.
        RemoteImage::SetServices({});
        assets.reset();
    }

    std::string Picture(const std::string& name) const {
        return sim.BaseUrl() + "/cdn/remote-image-test/" + name;
    }
    RemoteImage& MakeImage(bool localized = false) {
        auto& image =
            loop.Scenes().ActiveScene().CreateObject("Picture").AddComponent<RemoteImage>();
        image.localized = localized;
        // Events of all images made in a test land in the same list and counter, so a test with
        // several images clears the list in between.
        image.OnLoaded.Subscribe([this](bool ok) { loaded.push_back(ok); });
        image.OnFailed.Subscribe([this] { ++failed; });
        return image;
    }
    bool Finish(const std::vector<Task<void>>& tasks) {
        // Turns the loop until every load has completed or the limit of 15 is reached. The tests
        // assert the result, so a load that hangs ends as a failure and not as an endless run.
        return loop.RunUntil(
            [&] {
                return std::all_of(tasks.begin(), tasks.end(),
                                   [](const Task<void>& t) { return t.IsCompleted(); });
            },
            15);
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        // The paths come in the order in which the simulator logged the requests, so the tests can
        // check sequence as well as number.
        for (const auto& entry : nlohmann::json::parse(sim.Log())) {
            paths.push_back(entry.at("path"));
        }
        return paths;
    }

    testsupport::BackendSim sim;
    std::unique_ptr<core::Configuration::RemoteAssets> assets;
    std::vector<bool> loaded;
    int failed = 0;
};

TEST_F(RemoteImageCdnTest, EarlierUrlAnsweringLastIsDropped) {
    // The earlier picture answers after a delay, by way of a redirect to the real file.
    sim.Script(R"({"/cdn/remote-image-test/late.png": [{"httpStatus": 302, "delayMs": 700,
        "headers": {"Location": )" +
               testsupport::JsonQuote(Picture("wide.png")) + R"(}}]})");
    RemoteImage& image = MakeImage();
    // The first answer waits 700 ms and then needs a second request for the redirect, while
    // tall.png is requested right behind it. The later address is therefore answered first.
    auto earlier = image.LoadUrl(Picture("late.png"));
    auto later = image.LoadUrl(Picture("tall.png"));
    ASSERT_TRUE(Finish({earlier, later}));

    ASSERT_TRUE(image.IsLoaded());
    // 12 x 24 is the size of tall.png, while wide.png is 32 x 16, so the size alone tells which
    // picture is shown.
    EXPECT_EQ(image.Texture()->Width(), 12);
    EXPECT_EQ(image.Texture()->Height(), 24);
    EXPECT_EQ(image.GetSprite()->name, "remoteimage@" + Picture("tall.png"));
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(failed, 0);
    // The late picture did arrive: it was dropped, not lost.
    const auto paths = Paths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), "/cdn/remote-image-test/wide.png");
}

TEST_F(RemoteImageCdnTest, SizesDecideWhetherAPictureIsUsable) {
    struct Case {
        const char* name;
        bool usable;
        platform::ui::Vector2 size;
    };
    const Case cases[] = {
        {"tiny.png", false, {0, 0}}, {"strip.png", true, {10, 1}}, {"wide.png", true, {32, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        RemoteImage& image = MakeImage();
        ASSERT_TRUE(Finish({image.LoadUrl(Picture(c.name))}));
        // A picture that arrives but is too small is reported through OnLoaded with false;
        // OnFailed is for pictures that do not arrive.
        EXPECT_EQ(loaded, std::vector<bool>{c.usable});
        EXPECT_EQ(image.IsLoaded(), c.usable);
        if (c.usable) {
            // strip.png is usable although it is one pixel high: one side above nine is enough,
            // and the rect takes the picture's size.
            EXPECT_EQ(image.GetRectTransform().SizeDelta(), c.size);
        }
        // The image becomes visible again even when the picture was unusable.
        EXPECT_EQ(image.Alpha(), 1);
    }
}

TEST_F(RemoteImageCdnTest, LocalisedPictureFallsBackToEnglish) {
    RemoteImage& image = MakeImage(true);
    ASSERT_TRUE(Finish({image.LoadUrl(Picture("banner.png"))}));
    EXPECT_EQ(loaded, std::vector<bool>{true});
    ASSERT_TRUE(image.IsLoaded());
    // The width of 20 belongs to the English picture; the German address has none to offer.
    EXPECT_EQ(image.Texture()->Width(), 20);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/cdn/remote-image-test/banner_de.png",
                                                 "/cdn/remote-image-test/banner_en.png"}));
}

TEST_F(RemoteImageCdnTest, MissingPictureFailsOnce) {
    RemoteImage& image = MakeImage(true);
    ASSERT_TRUE(Finish({image.LoadUrl(Picture("gone.png"))}));
    // Both the German and the English address come back empty, yet the failure is raised once,
    // after the last attempt.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(image.IsLoaded());
}

}  // namespace
}  // namespace remoteimagetest
