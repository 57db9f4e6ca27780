// The remote image on a manual clock with a loader whose answers the test gives in any order:
// results by size, failures, stale answers, localised fallback, the same URL, clearing,
// language changes and the localised address rule.

#include "ui/RemoteImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "platform/content/Texture.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace remoteimagetest {
namespace {

using coretest::LogCapture;
using platform::engine::LogLevel;
using platform::engine::Object;
using platform::engine::Task;
using ui::RemoteImage;
using ui::RemoteImageServices;

// Builds an opaque white picture. The buffer needs four bytes per pixel, so a 20 x 20 texture
// takes 1600.
RemoteImageServices::TexturePtr MakeTexture(int width, int height) {
    return std::make_shared<platform::content::Texture>(
        "picture", width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255),
        platform::content::ImageFormat::Png);
}

// Records every request; the test answers them when and in the order it likes.
struct FakeLoader {
    // One call of the load service: the address asked for and the callback that ends it. Until a
    // test calls the callback, that load stays in flight.
    struct Request {
        std::string address;
        std::function<void(RemoteImageServices::TexturePtr)> onFinished;
    };
    std::vector<Request> requests;

    std::vector<std::string> Addresses() const {
        std::vector<std::string> addresses;
        for (const auto& request : requests) {
            addresses.push_back(request.address);
        }
        return addresses;
    }
    void Answer(std::size_t index, RemoteImageServices::TexturePtr texture) {
        // The callback is moved out before it runs because it may ask for the English picture,
        // which appends to requests. That can reallocate the vector and destroy a function still
        // being executed. The entry itself stays, so indexes and Addresses() remain valid.
        auto onFinished = std::move(requests.at(index).onFinished);
        onFinished(std::move(texture));
    }
};

// Replaces the loader and the locale by members of the fixture, so a test decides when an answer
// comes and in which language. The services and the asset layer are global state, which is why
// both are put back after each test.
class RemoteImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset layer keeps its locale in static state. Resetting it before and after keeps a
        // language set by one test out of the next.
        foundation::internal::ResetAssetLayer();
        RemoteImageServices services;
        services.load = [this](std::string address, auto onFinished) {
            loader.requests.push_back({std::move(address), std::move(onFinished)});
        };
        // Reads the member on every call, so a test can change the language halfway through.
        services.locale = [this] { return locale; };
        RemoteImage::SetServices(std::move(services));
    }
    void TearDown() override {
        RemoteImage::SetServices({});
        foundation::internal::ResetAssetLayer();
    }

    // A remote image that does not load when it wakes, with its events counted.
    RemoteImage& MakeImage(bool localized = false) {
        Object& object = loop.Scenes().ActiveScene().CreateObject("Banner");
        auto& image = object.AddComponent<RemoteImage>();
        image.localized = localized;
        image.OnLoaded.Subscribe([this](bool ok) { loaded.push_back(ok); });
        image.OnFailed.Subscribe([this] { ++failed; });
        return image;
    }

    LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    FakeLoader loader;
    std::string locale = "de";
    std::vector<bool> loaded;
    int failed = 0;
};

TEST_F(RemoteImageTest, AnswersUpToNineByNineCountAsFailedLoads) {
    struct Case {
        int width;
        int height;
        bool usable;
    };
    // 9 x 9 is refused while 10 x 1 and 1 x 10 pass: a picture counts as soon as either side is
    // longer than nine.
    const Case cases[] = {{1, 1, false}, {9, 9, false}, {10, 1, true},
                          {1, 10, true}, {9, 10, true}, {64, 32, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        loaded.clear();
        RemoteImage& image = MakeImage();
        // An alpha of 0.8 shows that the image returns to its final colour and not simply to full
        // opacity.
        image.SetFinalColor({1, 0.5, 0.5, 0.8});
        auto task = image.LoadUrl("promo/banner.png");
        ASSERT_EQ(loader.requests.size(), 1u);
        EXPECT_EQ(image.Alpha(), 0);  // hidden until the answer
        loader.Answer(0, MakeTexture(c.width, c.height));
        // Emptied so that the next case's request is again number 0.
        loader.requests.clear();

        EXPECT_EQ(loaded, std::vector<bool>{c.usable});
        EXPECT_EQ(image.IsLoaded(), c.usable);
        EXPECT_EQ(image.GetSprite() != nullptr, c.usable);
        // The final colour comes back for refused pictures too, so the image does not stay hidden
        // after a bad answer.
        EXPECT_EQ(image.GetColor(), (platform::engine::Color{1, 0.5, 0.5, 0.8}));
        if (c.usable) {
            EXPECT_EQ(image.GetSprite()->name, "remoteimage@promo/banner.png");
            EXPECT_EQ(image.GetSprite()->pivot, (platform::ui::Vector2{0.5, 0.5}));
            EXPECT_EQ(image.GetSprite()->pixelsPerUnit, 100);
            ASSERT_NE(image.GetSprite()->pixels, nullptr);  // the sprite keeps its pixels
            EXPECT_EQ(image.GetSprite()->pixels->Width(), c.width);
            EXPECT_EQ(image.GetRectTransform().SizeDelta(),
                      (platform::ui::Vector2{double(c.width), double(c.height)}));
        }
        // The answer has been handled already; the frame lets the waiting task run to its end.
        loop.RunFrame();
        EXPECT_TRUE(task.IsCompleted());
        Object::Destroy(image.GetObject());
        loop.RunFrame();
    }
    // Too small a picture is still an answer, so it gives OnLoaded with false and never OnFailed.
    EXPECT_EQ(failed, 0);
}

TEST_F(RemoteImageTest, NothingFromTheLoaderRaisesOnFailedAndKeepsThePicture) {
    RemoteImage& image = MakeImage();
    image.SetApplyNativeSize(false);
    image.LoadUrl("a.png").Forget();
    loader.Answer(0, MakeTexture(20, 20));
    const auto picture = image.Texture();
    // SetUrl followed by Load is the two-step form of LoadUrl, and the request it makes is number
    // 1.
    image.SetUrl("b.png");
    auto task = image.Load();
    // A null texture stands for no answer at all. It raises OnFailed and no OnLoaded, and the
    // picture of a.png stays on display.
    loader.Answer(1, nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(loaded, std::vector<bool>{true});  // only the first answer
    EXPECT_EQ(image.Texture(), picture);
    loop.RunFrame();
    EXPECT_TRUE(task.IsCompleted());
}

// Two addresses in flight: whatever order the answers come in, only the answer for the
// current Url is shown; the other is dropped without events, and both loads complete.
TEST_F(RemoteImageTest, LateAnswerForAnEarlierUrlIsDroppedButItsLoadCompletes) {
    // Each pass uses a new image, because the old one already has b.png as its address and would
    // not request it again.
    for (bool earlierAnswersFirst : {false, true}) {
        SCOPED_TRACE(earlierAnswersFirst ? "earlier first" : "earlier last");
        loaded.clear();
        loader.requests.clear();
        RemoteImage& image = MakeImage();
        auto first = image.LoadUrl("games/a.png");
        auto second = image.LoadUrl("games/b.png");
        ASSERT_EQ(loader.Addresses(), (std::vector<std::string>{"games/a.png", "games/b.png"}));
        const auto a = MakeTexture(30, 30);
        const auto b = MakeTexture(40, 40);
        if (earlierAnswersFirst) {
            loader.Answer(0, a);
            loader.Answer(1, b);
        } else {
            loader.Answer(1, b);
            loader.Answer(0, a);
        }
        // The answer for a.png has to be ignored both before b.png has arrived and after it.
        EXPECT_EQ(image.Texture(), b);
        EXPECT_EQ(image.GetSprite()->name, "remoteimage@games/b.png");
        EXPECT_EQ(loaded, std::vector<bool>{true});
        loop.RunFrame();
        // The overtaken load must complete as well, or code waiting for it would never go on.
        EXPECT_TRUE(first.IsCompleted());
        EXPECT_TRUE(second.IsCompleted());
    }
}

TEST_F(RemoteImageTest, LateFailureForAnEarlierUrlRaisesNothing) {
    RemoteImage& image = MakeImage();
    image.LoadUrl("games/a.png").Forget();
    image.LoadUrl("games/b.png").Forget();
    loader.Answer(1, MakeTexture(40, 40));
    // The failure belongs to an address that is no longer current, so it must neither raise
    // OnFailed nor disturb the picture of b.png.
    loader.Answer(0, nullptr);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(loaded, std::vector<bool>{true});
}

TEST_F(RemoteImageTest, LocalisedImageFallsBackToEnglishOnce) {
    struct Case {
        const char* name;
        bool germanThere;
        bool englishThere;
        std::vector<std::string> addresses;
        std::vector<bool> loaded;
        int failed;
    };
    const Case cases[] = {
        {"german", true, false, {"promo/banner_de.png"}, {true}, 0},
        {"english", false, true, {"promo/banner_de.png", "promo/banner_en.png"}, {true}, 0},
        {"none", false, false, {"promo/banner_de.png", "promo/banner_en.png"}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loader.requests.clear();
        loaded.clear();
        failed = 0;
        RemoteImage& image = MakeImage(true);
        auto task = image.LoadUrl("promo/banner.png");
        // Without a German picture, this answer makes the image request the English one within the
        // same call, so request 1 exists right afterwards without running a frame.
        loader.Answer(0, c.germanThere ? MakeTexture(20, 20) : nullptr);
        if (!c.germanThere) {
            ASSERT_EQ(loader.requests.size(), 2u);
            loader.Answer(1, c.englishThere ? MakeTexture(20, 20) : nullptr);
        }
        // The exact list also shows that English is not requested when German arrives, and that
        // nothing more is tried after English.
        EXPECT_EQ(loader.Addresses(), c.addresses);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(failed, c.failed);
        // Url stays the address as given, not the language variant.
        EXPECT_EQ(image.Url(), "promo/banner.png");
        loop.RunFrame();
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(RemoteImageTest, SameUrlAnswersAtOnceWithoutARequest) {
    RemoteImage& image = MakeImage();
    image.LoadUrl("a.png").Forget();
    loader.Answer(0, MakeTexture(20, 20));
    image.Hide();
    // The picture is already there, so the load finishes inside the call: OnLoaded is raised again
    // and the hidden image becomes visible, with no second request.
    auto again = image.LoadUrl("a.png");
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loaded, (std::vector<bool>{true, true}));
    EXPECT_EQ(image.Alpha(), 1);

    // A null address does nothing at all.
    image.LoadUrl(std::nullopt).Forget();
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(RemoteImageTest, ClearForgetsTheUrlSoTheSameUrlLoadsAgain) {
    RemoteImage& image = MakeImage();
    image.LoadUrl("a.png").Forget();
    loader.Answer(0, MakeTexture(20, 20));
    // Empties the log, so the check below sees only what Clear writes.
    log.Take();
    image.Clear();
    EXPECT_EQ(log.Texts(LogLevel::Log), std::vector<std::string>{"Unloaded texture: a.png"});
    image.Clear();
    EXPECT_EQ(log.Texts(LogLevel::Log), std::vector<std::string>{"Unloaded texture: a.png"})
        << "an image without a picture unloads nothing";
    EXPECT_EQ(image.Url(), "");
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.Alpha(), 0);
    image.LoadUrl("a.png").Forget();
    // Clearing also removed the remembered address, so the shortcut for an unchanged address does
    // not apply and a second request goes out.
    EXPECT_EQ(loader.requests.size(), 2u);
}

TEST_F(RemoteImageTest, EmptyUrlClearsAndReportsWithoutRequest) {
    RemoteImage& image = MakeImage();
    image.LoadUrl("a.png").Forget();
    loader.Answer(0, MakeTexture(20, 20));
    image.SetUrl("");
    auto task = image.Load();
    EXPECT_TRUE(task.IsCompleted());
    // The empty address drops the old picture and reports false through OnLoaded, within the call
    // and without asking the loader.
    EXPECT_EQ(loaded, (std::vector<bool>{true, false}));
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(loader.requests.size(), 1u);
}

TEST_F(RemoteImageTest, AnswerAfterTheImageWasDestroyedIsDropped) {
    RemoteImage& image = MakeImage();
    auto task = image.LoadUrl("a.png");
    Object::Destroy(image.GetObject());
    // The destruction takes effect in this frame. From here on image must not be used, but the
    // loader still holds the callback.
    loop.RunFrame();
    // The late answer has to notice that its image is gone and touch nothing, and the load still
    // has to end so that nobody waits for it.
    loader.Answer(0, MakeTexture(20, 20));
    loop.RunFrame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(RemoteImageTest, LoaderThatDropsItsCallbackStillEndsTheLoad) {
    RemoteImage& image = MakeImage();
    auto task = image.LoadUrl("a.png");
    // Destroys the stored callback without calling it. The load has to take that as its end;
    // otherwise the task would stay open for good.
    loader.requests.clear();
    loop.RunFrame();
    EXPECT_TRUE(task.IsCompleted());
    // A dropped callback ends the load quietly: no error in the task and neither of the two
    // events.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(failed, 0);
}

TEST_F(RemoteImageTest, WakingHidesAndLoadsTheUrl) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Tile");
    // Switched off first, because the address must be set before the image wakes and starts to
    // load.
    object.SetActive(false);
    auto& image = object.AddComponent<RemoteImage>();
    image.urlPath = "games/tile.png";
    object.SetActive(true);
    // The image is hidden from waking until the answer comes, so no empty rectangle is seen.
    EXPECT_EQ(image.Alpha(), 0);
    ASSERT_EQ(loader.Addresses(), std::vector<std::string>{"games/tile.png"});
    loader.Answer(0, MakeTexture(20, 20));
    EXPECT_EQ(image.Alpha(), 1);
}

TEST_F(RemoteImageTest, LanguageChangeReloadsLocalisedImagesOnly) {
    RemoteImage& plain = MakeImage(false);
    plain.LoadUrl("a.png").Forget();
    RemoteImage& local = MakeImage(true);
    local.LoadUrl("b.png").Forget();
    // Drops the requests for a.png and b_de.png, so what is recorded next comes from the language
    // change alone.
    loader.requests.clear();
    // Two things have to change: this member supplies the language for the address, and SetLocale
    // below sends the notice that makes localised images reload.
    locale = "fr";
    foundation::AssetManager::SetLocale(platform::device::CultureInfo::Get("fr-FR"));
    // The new address is built from the original b.png and not from b_de.png, and the plain image
    // asks for nothing.
    EXPECT_EQ(loader.Addresses(), std::vector<std::string>{"b_fr.png"});
}

TEST_F(RemoteImageTest, LocalisedAddressRule) {
    struct Case {
        const char* address;
        const char* locale;
        const char* expected;
        bool warns;
    };
    // The part between the underscore and the extension is replaced whatever it says, so
    // big_banner becomes big_de. Without an underscore the language is appended, and without an
    // extension .png is added with a warning.
    const Case cases[] = {
        {"promo/banner_en.png", "de", "promo/banner_de.png", false},
        {"promo/banner.png", "de", "promo/banner_de.png", false},
        {"promo/big_banner.png", "de", "promo/big_de.png", false},
        {"promo/banner_de.png", "de", "promo/banner_de.png", false},
        {"promo/banner", "de", "promo/banner_de.png", true},
        {"promo/banner.jpg", "pt-br", "promo/banner_pt-br.jpg", false},
        {"https://cdn.example/x/teaser_en.png", "en", "https://cdn.example/x/teaser_en.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Clears the messages of the previous case, so a warning can belong only to the call that
        // follows.
        log.Take();
        EXPECT_EQ(RemoteImage::GetLocalizedAddress(c.address, c.locale), c.expected);
        const auto warnings = log.Texts(LogLevel::Warning);
        if (c.warns) {
            EXPECT_EQ(warnings,
                      std::vector<std::string>{"File extension in '" + std::string(c.address) +
                                               "' missing! Adding .png"});
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
    // Without a locale the current language is used.
    EXPECT_EQ(RemoteImage::GetLocalizedAddress("promo/banner.png"), "promo/banner_de.png");
}

}  // namespace
}  // namespace remoteimagetest
