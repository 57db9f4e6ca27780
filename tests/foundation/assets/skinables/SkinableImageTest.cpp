// Skinable images: sprite, colour and tint, language variants, failures and events, address
// changes during a load, and the handles given back.

#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/ui/RectTransform.h"

namespace skinabletest {
namespace {

using foundation::AssetManager;
using foundation::SkinableImage;
using platform::device::CultureInfo;
using platform::engine::Color;

class SkinableImageTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // tests/sprites/broken is a listed address whose sprite cannot be loaded, so it takes the
        // path with repeated attempts. The banner exists only in the _en and _pt-br variants,
        // which decides what the locale tests can find.
        UseContent({
            {"tests/sprites/coin", "Sprite", "coin.png"},
            {"tests/sprites/gem", "Sprite", "gem.png"},
            {"tests/sprites/broken", "Sprite", "missing.png"},
            {"lobby/banner_en", "Sprite", "banner_en.png"},
            {"lobby/banner_pt-br", "Sprite", "banner_pt.png"},
            {"colors/red", "Color", "red.json", ColorBody("#FF000080")},
        });
    }

    // An image whose first load has not started yet.
    SkinableImage& MakeImage(const std::string& address, Color color = {1, 1, 1, 1}) {
        Object& object = Object::Create("Image");
        auto& image = object.AddComponent<SkinableImage>();
        image.address = address;
        image.SetColor(color);
        images.push_back(&object);
        return image;
    }
    // This also works for reloads, because SetAddress puts the image back into loading before it
    // returns. A failed ASSERT leaves only this helper, so the calling test carries on after a
    // timeout.
    void Finish(SkinableImage& image) {
        ASSERT_TRUE(RunUntil([&] { return image.HasFinishedLoading(); }));
    }

    // Plain pointers to the objects made by MakeImage. A test that destroys such an object also
    // clears the list, so that no stale pointer stays in it.
    std::vector<Object*> images;
};

TEST_F(SkinableImageTest, LoadedSpriteShowsAtItsNativeSizeInTheRememberedColour) {
    struct Case {
        const char* name;
        Color before;
        std::string colorAddress;
        Color after;
    };
    // The tint supplies red, green and blue, while alpha comes from the image. In the last row the
    // image's 0.5 is kept. In the third the hidden colour first becomes white, so alpha is 1,
    // although the colour asset itself has an alpha of 0x80.
    const Case cases[] = {
        {"kept colour", {0.2, 0.4, 0.6, 0.8}, "", {0.2, 0.4, 0.6, 0.8}},
        {"hidden colour becomes white", {0, 0, 0, 0}, "", {1, 1, 1, 1}},
        {"tint at full alpha", {0, 0, 0, 0}, "colors/red", {1, 0, 0, 1}},
        {"tint keeps alpha", {1, 1, 1, 0.5}, "colors/red", {1, 0, 0, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = MakeImage("tests/sprites/coin", c.before);
        image.colorAddress = c.colorAddress;
        // The first frame starts the load and hides the image, so the colour it had before must be
        // remembered by then. The checks after Finish compare against that remembered colour.
        loop.RunFrame();
        ASSERT_TRUE(image.IsLoading());
        EXPECT_EQ(image.GetColor(), (Color{0, 0, 0, 0})) << "no sprite yet: hidden while loading";
        Finish(image);
        ASSERT_NE(image.GetSprite(), nullptr);
        EXPECT_EQ(image.GetSprite()->rect.Size(), (platform::engine::Vector2{4, 3}));
        // The rect transform takes the size of the sprite's rect, 4 by 3, without the test setting
        // any size.
        EXPECT_EQ(image.GetRectTransform().SizeDelta(), (platform::engine::Vector2{4, 3}));
        EXPECT_EQ(image.GetColor(), c.after);
        EXPECT_FALSE(image.HasErrorLoading());
        EXPECT_TRUE(image.IsSkinned());
    }
}

TEST_F(SkinableImageTest, ReloadKeepsTheShownSpriteAndColourUntilTheNewOneArrives) {
    auto& image = MakeImage("tests/sprites/coin", {0.5, 0.5, 0.5, 1});
    Finish(image);
    const auto first = image.GetSprite();
    image.SetAddress("tests/sprites/gem");
    // A reload differs from the first load: a sprite is already shown, so neither it nor the
    // colour is hidden while the new one is on its way.
    EXPECT_TRUE(image.IsLoading());
    EXPECT_EQ(image.GetSprite(), first);
    EXPECT_EQ(image.GetColor(), (Color{0.5, 0.5, 0.5, 1}));
    Finish(image);
    EXPECT_NE(image.GetSprite(), first);
    EXPECT_EQ(image.GetSprite()->texture, "gem");
}

TEST_F(SkinableImageTest, SameAddressStartsNoLoadAndEmptyAddressShowsNothing) {
    auto& image = MakeImage("tests/sprites/coin");
    Finish(image);
    // A load records a handle, so an unchanged count shows that setting the same address asked for
    // nothing.
    const std::size_t handles = image.AddressableHandles().size();
    image.SetAddress("tests/sprites/coin");
    EXPECT_FALSE(image.IsLoading());
    EXPECT_EQ(image.AddressableHandles().size(), handles);

    // An empty address is a valid request and not a failure. It still runs through to finished,
    // clears the sprite and sets the handle index to -1, the value for no current sprite.
    image.SetAddress("");
    Finish(image);
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_FALSE(image.HasErrorLoading());
    EXPECT_EQ(image.CurrentSpriteHandleIndex(), -1);
    EXPECT_TRUE(image.AddressableHandles().empty()) << "the old sprite was given back";
}

TEST_F(SkinableImageTest, FailedLoadHidesTheImageRaisesFailedBeforeFinishedAndKeepsTheFlag) {
    auto& image = MakeImage("tests/sprites/broken");
    std::vector<std::string> events;
    image.LoadingFailed.Subscribe([&] { events.push_back("failed"); });
    image.LoadingFinished.Subscribe([&] { events.push_back("finished"); });
    // The waits between attempts add up to 6 seconds, so 8 seconds leave room for the last attempt
    // to end. A shorter run would find the image still loading.
    loop.RunFor(8);  // four attempts, 1 + 2 + 3 s apart
    ASSERT_TRUE(image.HasFinishedLoading());
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "finished"}));
    EXPECT_TRUE(image.HasErrorLoading());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 0, 0}));

    // The next load succeeds and raises only the finished event, yet HasErrorLoading stays true.
    // After a failure the flag therefore says nothing about the latest load; the events and the
    // sprite do.
    events.clear();
    image.SetAddress("tests/sprites/coin");
    Finish(image);
    EXPECT_EQ(events, std::vector<std::string>{"finished"});
    EXPECT_NE(image.GetSprite(), nullptr);
    EXPECT_TRUE(image.HasErrorLoading()) << "never cleared";
}

TEST_F(SkinableImageTest, AddressChangedDuringALoadIsLoadedWhenTheLoadEnds) {
    auto& image = MakeImage("tests/sprites/coin");
    int finished = 0;
    image.LoadingFinished.Subscribe([&] { ++finished; });
    loop.RunFrame();
    ASSERT_TRUE(image.IsLoading());
    // The new address is stored at once, but the load it asks for is refused with the usual
    // warning. When the coin's load ends, the changed address leads to a second load.
    image.SetAddress("tests/sprites/gem");
    EXPECT_EQ(image.Address(), "tests/sprites/gem");
    EXPECT_EQ(CountLogged(LogLevel::Warning,
                          "You are trying to set the skin of an already loading Skinable."),
              1);
    // The wait is on the event count and not on HasFinishedLoading, because the end of the coin's
    // load is not the end of the work. Both loads raise LoadingFinished, so 2 means the gem has
    // arrived.
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    EXPECT_FALSE(image.IsLoading());
    EXPECT_EQ(image.GetSprite()->texture, "gem");
    // The coin's handle stays recorded next to the gem's until Release.
    EXPECT_EQ(image.AddressableHandles().size(), 2u);
    // The index points into the list of recorded handles: the coin's is at 0 and the gem's at 1.
    EXPECT_EQ(image.CurrentSpriteHandleIndex(), 1);
}

TEST_F(SkinableImageTest, ReleaseGivesBackEveryHandleOfEveryReloadOnce) {
    auto& image = MakeImage("tests/sprites/coin");
    image.colorAddress = "colors/red";
    Finish(image);
    // Setting the same colour address again does start a load, unlike SetAddress with an unchanged
    // address.
    image.SetColorAddress("colors/red");  // a full reload: sprite and tint again
    Finish(image);
    // Two loads with a sprite and a tint each record 2 x 2 = 4 handles, but they share the same
    // two assets. Release must give back all four, since one handle left over would keep its asset
    // loaded.
    EXPECT_EQ(image.AddressableHandles().size(), 4u);
    EXPECT_EQ(content->LoadedAssetCount(), 2u);
    image.Release();
    EXPECT_TRUE(image.AddressableHandles().empty());
    EXPECT_EQ(image.CurrentSpriteHandleIndex(), -1);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    EXPECT_NE(image.GetSprite(), nullptr) << "the sprite shown stays";
    EXPECT_TRUE(Texts(LogLevel::Warning).empty());

    // Destroying the image after Release must find no handles left to give back; the warning check
    // below relies on a second release being logged.
    Object::DestroyImmediate(image.GetObject());
    images.clear();
    EXPECT_TRUE(Texts(LogLevel::Warning).empty()) << "nothing released twice";
}

TEST_F(SkinableImageTest, LocalisedAddressPicksTheLocaleVariantOrEnglish) {
    // A load whose rule rewrote the address is followed by one more load of the new address.
    struct Case {
        const char* locale;
        std::string address;
        std::string loaded;
        std::size_t loads;
    };
    // The part from the "_" on is replaced by the locale in lower case: banner_en under pt-BR
    // becomes banner_pt-br. There is no German banner, so de-DE stays on banner_en and needs one
    // load, while banner_de under en-GB is rewritten to banner_en and needs two.
    const Case cases[] = {
        {"pt-BR", "lobby/banner_en", "lobby/banner_pt-br", 2},
        {"de-DE", "lobby/banner_en", "lobby/banner_en", 1},
        {"en-GB", "lobby/banner_de", "lobby/banner_en", 2},
        {"pt-BR", "lobby/banner", "lobby/banner_pt-br", 2},  // no "_": the address is the base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is set before the image exists, so the image meets it in its first load and
        // not as a change.
        AssetManager::SetLocale(CultureInfo::Get(c.locale));
        auto& image = MakeImage(c.address);
        image.localized = true;
        int finished = 0;
        image.LoadingFinished.Subscribe([&] { ++finished; });
        Finish(image);
        // Finish can return after the first of two loads, so a few more frames let the follow-up
        // load end before the events and handles are counted.
        loop.RunFrames(3);
        EXPECT_FALSE(image.IsLoading());
        EXPECT_EQ(image.Address(), c.loaded);
        EXPECT_NE(image.GetSprite(), nullptr);
        EXPECT_FALSE(image.HasErrorLoading());
        EXPECT_EQ(static_cast<std::size_t>(finished), c.loads);
        EXPECT_EQ(image.AddressableHandles().size(), c.loads);
        images.clear();
        Object::DestroyImmediate(image.GetObject());  // no reload at the next locale
    }
}

TEST_F(SkinableImageTest, LocalisedImageReloadsOnEveryLocaleChange) {
    AssetManager::SetLocale(CultureInfo::Get("de-DE"));
    auto& image = MakeImage("lobby/banner_en");
    image.localized = true;
    Finish(image);
    EXPECT_EQ(image.GetSprite()->texture, "banner_en");

    AssetManager::SetLocale(CultureInfo::Get("pt-BR"));
    // The locale change starts the reload inside SetLocale itself; no frame has run in between.
    EXPECT_TRUE(image.IsLoading());
    Finish(image);
    EXPECT_EQ(image.Address(), "lobby/banner_pt-br");
    // The texture is named after the last part of the address, not after its file, which is
    // banner_pt.png.
    EXPECT_EQ(image.GetSprite()->texture, "banner_pt-br");

    Object::DestroyImmediate(image.GetObject());
    images.clear();
    // Destroying the image must also end its subscription to the locale, or this change would call
    // into an object that is gone.
    AssetManager::SetLocale(CultureInfo::Get("de-DE"));  // no subscriber left
    loop.RunFrames(2);
    EXPECT_TRUE(Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace skinabletest
