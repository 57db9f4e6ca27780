// The start-up screen built from its compiled-in content on a manual clock: the wiring of the
// controller, start-up's reports through the installed hook, the staging warning, skinning by
// device language with the en_GB fallback, the partner skin's logo, the download display's
// threshold and text; and the settings asset's language mask and image choice.

#include "ui/loading/LoadingScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LoadingContent.h"
#include "core/CoreTestSupport.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"

namespace loadingscenetest {
namespace {

using core::scenes::LoadingProgress;
using platform::content::DownloadStatus;
using platform::engine::LogLevel;
using platform::engine::Object;
using platform::ui::Sprite;
using platform::ui::SpriteRef;
using ui::DeviceLanguage;
using ui::LoadingScene;
using ui::LoadingScreenAssets;
using ui::LocalizedSprite;
using Server = ui::LoadingSceneServices::Server;

// Scenes changed by a test are registered under this address, which leaves the content's own
// registration as it is. TearDown removes it again.
constexpr const char* kTestAddress = "tests/loading";

// The sprite's rectangle covers the whole texture, so the given size is also the native size that
// the skinning tests check.
SpriteRef MakeSprite(const std::string& name, int width = 100, int height = 50) {
    return Sprite::Make(name, "textures/" + name, width, height,
                        {0, 0, double(width), double(height)});
}

// A language's number is its bit in the mask: pt_BR is 15, so its mask is 1 << 15 = 32768.
std::int32_t Bit(DeviceLanguage language) {
    return std::int32_t{1} << static_cast<int>(language);
}

// Tests steer the screen through the fixture's members: the hooks read the server and the
// downloads whenever they are called, so a change to a member reaches a screen that is already
// loaded.
class LoadingSceneTest : public ::testing::Test {
protected:
    // The services have to be in place before any screen is loaded, since the controller gets its
    // progress, server and downloads through them.
    void SetUp() override {
        foundation::internal::ResetSkinManager();
        ui::LoadingSceneServices services;
        services.subscribeProgress = [this](ui::LoadingSceneServices::ProgressHandler handler) {
            // The subscription is handed over to the screen, so it ends when the screen lets go of
            // it. The unload test relies on that.
            return progress.SubscribeScoped(std::move(handler));
        };
        services.apiServer = [this] { return server; };
        services.downloads = [this] { return downloads; };
        LoadingScene::SetServices(std::move(services));
        content::RegisterLoadingContent();
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture, so they are taken out before it is destroyed.
        LoadingScene::SetServices({});
        platform::engine::SceneRegistry::Unregister(kTestAddress);
        foundation::internal::ResetSkinManager();
    }

    // Loads the content's screen; `customize` edits the controller before it wakes.
    LoadingScene& Load(std::function<void(LoadingScene&)> customize = {}) {
        // Without a customize function the content's own scene is loaded, otherwise a copy built
        // by the same content function and then edited.
        std::string address(content::LoadingSceneName);
        if (customize) {
            address = kTestAddress;
            // The edit is part of the builder because the controller reads its fields when it
            // wakes; edits made after loading would come too late. Tests that load in a loop
            // register this address again each time and rely on the newest builder being used.
            platform::engine::SceneRegistry::Register(
                address, [customize](platform::engine::Scene& built) {
                    content::BuildLoadingScene(built);
                    customize(*built.FindComponents<LoadingScene>(true).at(0));
                });
        }
        // Loading is additive, so screens from earlier rounds of a loop stay loaded. The scene
        // member moves on to the newest one, and Part looks only there.
        auto operation = loop.Scenes().LoadAdditive(address);
        // Loading finishes over frames, so the loop is run until the operation reports it is done,
        // with a limit so that a stuck load fails the test instead of hanging it.
        EXPECT_TRUE(loop.RunUntil([&] { return operation->IsDone(); }, 1));
        scene = operation->GetScene();
        EXPECT_NE(scene, nullptr);
        return *scene->FindComponents<LoadingScene>(true).at(0);
    }

    // Paths start below the root object, so they begin with the canvas and not with the root's own
    // name.
    Object& Part(const char* path) const {
        Object* found = scene->RootObjects().at(0)->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // The level has to match exactly but the text only in part, so a test can look for the telling
    // words of a longer message.
    bool Logged(LogLevel level, const std::string& text) const {
        for (const auto& line : log.lines) {
            if (line.level == level && line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared first, the capture is in place before the loop exists and is destroyed after it.
    coretest::LogCapture log;
    coretest::DeviceOverride device;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::engine::Event<const LoadingProgress&> progress;
    // Live is the default, so the staging warning stays hidden unless a test picks another server.
    std::optional<Server> server = Server::LIVE;
    std::vector<DownloadStatus> downloads;
    platform::engine::Scene* scene = nullptr;
};

TEST_F(LoadingSceneTest, ContentWiresTheControllerToTheScreensParts) {
    LoadingScene& controller = Load();
    EXPECT_EQ(&controller.GetObject(), scene->RootObjects().at(0));
    EXPECT_EQ(controller.GetObject().Name(), "Loading");
    ASSERT_NE(controller.progressBar.Get(), nullptr);
    // Addresses are compared, not names, which proves that the controller refers to the parts of
    // this very scene.
    EXPECT_EQ(&controller.progressBar->GetObject(), &Part("Canvas/ProgressBar"));
    EXPECT_EQ(controller.progressBar->filler.Get(), &Part("Canvas/ProgressBar/Mask/Filler"));
    EXPECT_FLOAT_EQ(controller.progressBar->MoveSpeed(), 0.5f);
    ASSERT_NE(controller.downloadProgressBar.Get(), nullptr);
    EXPECT_EQ(controller.downloadProgressBar->filler.Get(),
              &Part("Canvas/DownloadProgressBar/Mask/Filler"));
    EXPECT_EQ(controller.statusText.Get(),
              Part("Canvas/StatusText").GetComponent<platform::ui::Text>());
    EXPECT_EQ(controller.downloadText.Get(),
              Part("Canvas/DownloadText").GetComponent<platform::ui::Text>());
    EXPECT_EQ(controller.logo.Get(), Part("Canvas/Logo").GetComponent<platform::ui::Image>());
    EXPECT_EQ(controller.progressBarMask.Get(),
              Part("Canvas/ProgressBar/Mask").GetComponent<platform::ui::Image>());
    ASSERT_EQ(controller.loadingScreenAssets.size(), 1u);
    // The mask -1 has every bit set, so the one built-in entry serves all languages.
    EXPECT_EQ(controller.loadingScreenAssets[0].languages, -1);

    // The built-in artwork: backdrop, logo and bar shown at their shapes' sizes; no splash.
    for (auto* image : {controller.backgroundImage.Get(), controller.logo.Get(),
                        controller.progressBarBackground.Get(), controller.progressBarFiller.Get(),
                        controller.progressBarMask.Get()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->Enabled()) << image->GetObject().Name();
    }
    // The built-in content has no splash image, and an image without a sprite is switched off
    // instead of drawn empty.
    EXPECT_FALSE(controller.splashImage->Enabled());
    EXPECT_EQ(platform::ui::EnsureRect(controller.logo->GetObject()).SizeDelta().x, 480);
    EXPECT_TRUE(Part("Canvas/ExternalLogo").ActiveSelf());
    EXPECT_FALSE(Part("Canvas/StagingWarnColor").ActiveSelf());
    EXPECT_FALSE(Part("Canvas/DownloadProgressBar").ActiveSelf());
}

TEST_F(LoadingSceneTest, StartUpReportsMoveTheBarAndSetTheStatus) {
    LoadingScene& controller = Load();
    ui::ProgressBar& bar = *controller.progressBar;
    progress.Raise(LoadingProgress(0.3f, "Loading Config"));
    EXPECT_FLOAT_EQ(bar.Progress(), 0.3f);  // the first report shows at once
    EXPECT_EQ(controller.statusText->GetText(), "Loading Config");
    const double fillerWidth = 640;
    // The filler slides in from the left behind its mask: at 0.3 its x is 0.3 * 640 - 640 = -448,
    // and at full progress it would be 0.
    EXPECT_NEAR(platform::ui::EnsureRect(*bar.filler).AnchoredPosition().x,
                0.3 * fillerWidth - fillerWidth, 1e-3);

    progress.Raise(LoadingProgress(0.9f, "Downloading Assets"));
    EXPECT_EQ(controller.statusText->GetText(), "Downloading Assets");
    // Later reports glide, unlike the first. A quarter of a second in, the bar is still between
    // the two values, and after 0.55 in all it has arrived. The bar's 0.5 is therefore no rate of
    // progress per second, which would only have reached 0.3 + 0.275 = 0.575.
    loop.RunFor(0.25);
    EXPECT_GT(bar.Progress(), 0.3f);
    EXPECT_LT(bar.Progress(), 0.9f);
    loop.RunFor(0.3);
    EXPECT_FLOAT_EQ(bar.Progress(), 0.9f);

    loop.Scenes().Unload(*scene);
    // The frames let the unloading finish, so that the controller and its subscription are gone
    // before the count is read.
    loop.RunFrames(2);
    EXPECT_EQ(progress.Count(), 0u);  // the subscription ended with the screen
}

TEST_F(LoadingSceneTest, StagingWarningShowsForEveryServerButLive) {
    struct Case {
        std::optional<Server> server;
        bool shown;
    };
    // An unknown server shows no warning either, so the warning needs a server that is known and
    // not live.
    for (const Case& c : {Case{Server::LIVE, false}, Case{Server::Staging3, true},
                          Case{Server::Staging18, true}, Case{std::nullopt, false}}) {
        // The server is set before loading, so that the new screen finds it when it starts.
        server = c.server;
        Load();
        EXPECT_EQ(Part("Canvas/StagingWarnColor").ActiveSelf(), c.shown);
    }
}

TEST_F(LoadingSceneTest, ChoosesTheAssetsServingTheDeviceLanguage) {
    struct Case {
        const char* locale;
        const char* logo;
    };
    // Its mask of 0 serves no language. Standing first in the list, it would be picked by a search
    // that ignored the masks.
    const LoadingScreenAssets none{0,  {}, {}, {{DeviceLanguage::en_GB, MakeSprite("none")}},
                                   {}, {}, {}};
    const LoadingScreenAssets german{Bit(DeviceLanguage::de_DE),
                                     {},
                                     {},
                                     {{DeviceLanguage::en_GB, MakeSprite("german")}},
                                     {},
                                     {},
                                     {}};
    const LoadingScreenAssets american{Bit(DeviceLanguage::en_US),
                                       {},
                                       {},
                                       {{DeviceLanguage::en_GB, MakeSprite("american")}},
                                       {},
                                       {},
                                       {}};
    const LoadingScreenAssets all{-1, {}, {}, {{DeviceLanguage::en_GB, MakeSprite("all")}},
                                  {}, {}, {}};
    // The first entry whose mask has the language wins: en_US takes the American one although the
    // last entry serves it too, while da_DK and en_GB match only the last. Each logo is listed
    // under en_GB, so its name tells which entry was chosen, whatever the device language.
    for (const Case& c : {Case{"de_DE", "german"}, Case{"da_DK", "all"}, Case{"en_US", "american"},
                          Case{"en_GB", "all"}}) {
        device.SetLocale(c.locale);
        // The entries are captured by reference, which works because Load runs the builder before
        // it returns. The builder stays registered until TearDown, so it must not run again once
        // these locals are gone.
        LoadingScene& controller = Load([&](LoadingScene& scene) {
            scene.loadingScreenAssets = {none, german, american, all};
        });
        EXPECT_EQ(std::string(ui::DeviceLanguageName(controller.Language())), c.locale);
        ASSERT_NE(controller.logo->GetSprite(), nullptr) << c.locale;
        EXPECT_EQ(controller.logo->GetSprite()->name, c.logo) << c.locale;
    }
    EXPECT_FALSE(Logged(LogLevel::Error, "No LoadingScreenAssets"));
}

TEST_F(LoadingSceneTest, NoAssetsForTheLanguageUsesTheFirstWithAnError) {
    device.SetLocale("da_DK");
    LoadingScene& controller = Load([](LoadingScene& scene) {
        // Neither mask includes Danish: one has only German and the other is 0. The order in the
        // list alone decides, so the first is used even though it does not serve the language.
        scene.loadingScreenAssets = {
            {Bit(DeviceLanguage::de_DE),
             {},
             {},
             {{DeviceLanguage::en_GB, MakeSprite("first")}},
             {},
             {},
             {}},
            {0, {}, {}, {{DeviceLanguage::en_GB, MakeSprite("second")}}, {}, {}, {}}};
    });
    EXPECT_TRUE(
        Logged(LogLevel::Error, "No LoadingScreenAssets found for 'da_DK'! Using first instead."));
    EXPECT_EQ(controller.logo->GetSprite()->name, "first");
}

TEST_F(LoadingSceneTest, SkinsEachImageForTheLanguageWithTheEnglishFallback) {
    device.SetLocale("da_DK");
    LoadingScene& controller = Load([](LoadingScene& scene) {
        // The mask keeps its default of -1, so this single entry serves Danish and only the choice
        // of each image is tested.
        LoadingScreenAssets assets;
        assets.backgroundImage = {{DeviceLanguage::en_GB, MakeSprite("bg", 1600, 900)}};
        assets.splashImage = {{DeviceLanguage::en_GB, MakeSprite("splash_en", 300, 200)},
                              {DeviceLanguage::de_DE, MakeSprite("splash_de", 310, 210)}};
        assets.logo = {{DeviceLanguage::de_DE, MakeSprite("logo_de")},
                       {DeviceLanguage::da_DK, MakeSprite("logo_da", 120, 60)},
                       {DeviceLanguage::en_GB, MakeSprite("logo_en")}};
        assets.progressBarFiller = {{DeviceLanguage::en_GB, MakeSprite("filler", 640, 32)}};
        scene.loadingScreenAssets = {assets};
    });
    // There is no Danish splash, so the English one is used and not the German one, which is just
    // as present. The logo has a Danish version, and it wins although others stand before and
    // after it.
    EXPECT_EQ(controller.splashImage->GetSprite()->name, "splash_en");
    EXPECT_EQ(controller.logo->GetSprite()->name, "logo_da");
    EXPECT_EQ(controller.backgroundImage->GetSprite()->name, "bg");

    // Native sizes for all but the background, whose fitter takes the image's ratio.
    EXPECT_EQ(platform::ui::EnsureRect(controller.splashImage->GetObject()).SizeDelta().x, 300);
    EXPECT_EQ(platform::ui::EnsureRect(controller.logo->GetObject()).SizeDelta().y, 60);
    auto* fitter =
        controller.backgroundImage->GetObject().GetComponent<platform::ui::AspectRatioFitter>();
    // The background has to cover the screen at any shape, so it is checked by its ratio, about
    // 1.78, and not by its size.
    EXPECT_DOUBLE_EQ(fitter->AspectRatio(), 1600.0 / 900.0);

    // Enabled exactly when an image arrived.
    EXPECT_TRUE(controller.backgroundImage->Enabled());
    EXPECT_TRUE(controller.splashImage->Enabled());
    EXPECT_TRUE(controller.logo->Enabled());
    EXPECT_TRUE(controller.progressBarFiller->Enabled());
    // Nothing was given for these two, so there is no fallback to find and they are switched off.
    EXPECT_FALSE(controller.progressBarBackground->Enabled());
    EXPECT_FALSE(controller.progressBarMask->Enabled());
}

TEST_F(LoadingSceneTest, ExternalLogoHidesOnlyUnderThePartnerSkin) {
    struct Case {
        const char* activeSkin;
        const char* partnerSkin;
        bool shown;
    };
    // The first two rows differ only in the case of their letters and still hide the logo, so the
    // skin names are compared without regard to case.
    for (const Case& c : {Case{"PartnerPublisher", "partnerpublisher", false},
                          Case{"partnerpublisher", "PartnerPublisher", false},
                          Case{"Vantaro", "partnerpublisher", true}, Case{"Vantaro", "", true}}) {
        foundation::SkinManager settings;
        settings.activeSkin = c.activeSkin;
        // Enabling the settings makes their skin the active one. It has to happen before loading,
        // and the settings live until the end of the round so that they outlast the check.
        settings.OnEnable();
        // The name is copied into a string that the builder keeps, since the builder stays
        // registered after this round ends.
        const std::string partner = c.partnerSkin;
        Load([partner](LoadingScene& scene) { scene.partnerPublisherSkin = partner; });
        EXPECT_EQ(Part("Canvas/ExternalLogo").ActiveSelf(), c.shown) << c.activeSkin;
    }
}

TEST_F(LoadingSceneTest, DownloadBarShowsAboveHalfAMegabyteWithItsText) {
    LoadingScene& controller = Load();
    Object& barObject = Part("Canvas/DownloadProgressBar");
    Object& textObject = Part("Canvas/DownloadText");

    // Exactly 500000 bytes still shows nothing, so the comparison has to be strict.
    for (std::uint64_t downloaded : {400000u, 500000u}) {  // only above the threshold
        downloads = {{3000000, downloaded, false}};
        loop.RunFrames(2);
        EXPECT_FALSE(barObject.ActiveSelf()) << downloaded;
        EXPECT_FALSE(textObject.ActiveSelf()) << downloaded;
    }

    // Neither download passes the threshold alone, only their sum, so the merging must come before
    // the check. The first value shown does not glide: 600000 / 3000000 = 0.2 is there after one
    // frame.
    downloads = {{1000000, 250000, false}, {2000000, 350000, true}};  // merged: 600000 of 3 MB
    loop.RunFrames(1);
    EXPECT_TRUE(barObject.ActiveSelf());
    EXPECT_TRUE(textObject.ActiveSelf());
    EXPECT_FLOAT_EQ(controller.downloadProgressBar->Progress(), 0.2f);
    EXPECT_EQ(controller.downloadText->GetText(), "0.60 / 3.00 MB");

    downloads = {{3000000, 1500000, false}};
    loop.RunFrames(1);
    // The text follows within one frame, while the bar glides from 0.2 to 0.5 and needs the time
    // that is run below.
    EXPECT_EQ(controller.downloadText->GetText(), "1.50 / 3.00 MB");
    loop.RunFor(1.1);
    EXPECT_FLOAT_EQ(controller.downloadProgressBar->Progress(), 0.5f);

    // With no downloads left, the bar and the text hide again, so their state is decided anew
    // while the screen runs and not just once at loading.
    downloads.clear();
    loop.RunFrames(1);
    EXPECT_FALSE(barObject.ActiveSelf());
    EXPECT_FALSE(textObject.ActiveSelf());
}

TEST(LoadingDownloadsTest, MergedDownloadAndItsText) {
    // Bytes are summed, 100 + 50 and 60 + 10, but the merged download is done only if every part
    // is. The flags are taken as given: the first part says done at 60 of 100 bytes.
    const auto merged = LoadingScene::MergeDownloads({{100, 60, true}, {50, 10, false}});
    EXPECT_EQ(merged.totalBytes, 150u);
    EXPECT_EQ(merged.downloadedBytes, 70u);
    EXPECT_FALSE(merged.isDone);
    EXPECT_TRUE(LoadingScene::MergeDownloads({{100, 100, true}, {0, 0, true}}).isDone);
    // No downloads at all count as done, as there is nothing left to wait for.
    EXPECT_TRUE(LoadingScene::MergeDownloads({}).isDone);

    struct Case {
        std::uint64_t downloaded;
        std::uint64_t total;
        const char* text;
    };
    // A megabyte is 1000000 bytes here, and a total of 0 still has to give a text. The last total
    // is an exact half, 1.005, which must round up to 1.01. The nearest double lies just below it,
    // so printing that double with two digits would give 1.00.
    for (const Case& c :
         {Case{600000, 3000000, "0.60 / 3.00 MB"}, Case{0, 0, "0.00 / 0.00 MB"},
          Case{1234567, 10000000, "1.23 / 10.00 MB"}, Case{604999, 1005000, "0.60 / 1.01 MB"}}) {
        EXPECT_EQ(LoadingScene::FormatDownloadText(c.downloaded, c.total), c.text);
    }
}

TEST_F(LoadingSceneTest, DownloadWithoutTotalIsFullOnlyWhenDone) {
    struct Case {
        bool done;
        float shown;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        // The total is 0, so no ratio can be worked out and the done flag alone decides between
        // full and empty. The 600000 bytes are there to pass the threshold, without which the bar
        // would stay hidden.
        downloads = {{0, 600000, c.done}};
        LoadingScene& controller = Load();
        loop.RunFrames(1);
        EXPECT_FLOAT_EQ(controller.downloadProgressBar->Progress(), c.shown) << c.done;
    }
}

TEST(LoadingScreenAssetsTest, LanguageMaskAndImageChoice) {
    LoadingScreenAssets assets;
    EXPECT_EQ(assets.TargetLanguages().size(), 17u);  // -1 by default: every language
    assets.languages = 0;
    EXPECT_TRUE(assets.TargetLanguages().empty());
    // The languages come back as a list whose order is checked as well, with German before Danish.
    assets.languages = Bit(DeviceLanguage::de_DE) | Bit(DeviceLanguage::da_DK);
    EXPECT_EQ(assets.TargetLanguages(),
              (std::vector<DeviceLanguage>{DeviceLanguage::de_DE, DeviceLanguage::da_DK}));

    coretest::LogCapture log;
    const auto en = MakeSprite("en");
    const auto de = MakeSprite("de");
    const std::vector<LocalizedSprite> list = {{DeviceLanguage::en_GB, en},
                                               {DeviceLanguage::de_DE, de}};
    // An empty list means there is no such image and is not an error; the check of the log further
    // down covers this call too.
    EXPECT_EQ(LoadingScreenAssets::GetImage({}, DeviceLanguage::de_DE), nullptr);
    EXPECT_EQ(LoadingScreenAssets::GetImage(list, DeviceLanguage::de_DE), de);
    EXPECT_EQ(LoadingScreenAssets::GetImage(list, DeviceLanguage::da_DK), en);
    EXPECT_TRUE(log.lines.empty());
    // A list that has images but neither the language nor en_GB also gives null, but this time
    // with an error, since the artwork is there and cannot be used.
    EXPECT_EQ(LoadingScreenAssets::GetImage({{DeviceLanguage::de_DE, de}}, DeviceLanguage::da_DK),
              nullptr);
    // This check stops the test on failure, because the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
}

TEST(DeviceLanguageTest, NamesReadExactly) {
    EXPECT_EQ(ui::ParseDeviceLanguage("da_DK"), DeviceLanguage::da_DK);
    EXPECT_EQ(ui::ParseDeviceLanguage("en_US"), DeviceLanguage::en_US);
    // A wrong letter case is refused just like an unknown language, and the caller gets no value
    // instead of a default.
    EXPECT_EQ(ui::ParseDeviceLanguage("da_dk"), std::nullopt);
    EXPECT_EQ(ui::ParseDeviceLanguage("ja_JP"), std::nullopt);
    // Reading back each name keeps the two directions in step, so a language added to only one of
    // them is noticed.
    for (DeviceLanguage language : ui::AllDeviceLanguages()) {
        EXPECT_EQ(ui::ParseDeviceLanguage(ui::DeviceLanguageName(language)), language);
    }
    // The number is also the bit position in the language masks, so moving a language within the
    // enum would silently change what an existing mask means.
    EXPECT_EQ(static_cast<int>(DeviceLanguage::pt_BR), 15);
}

}  // namespace
}  // namespace loadingscenetest
