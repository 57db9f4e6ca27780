// The base-scene transition view on a manual clock, built as the base scenes build it, with a
// remote-image loader whose answers the test gives: Loaded after every background outcome,
// the background and icon tweens, the game sound, the home button's timer and the reset.

#include "ui/BaseSceneTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "foundation/assets/skinables/SkinablesTestSupport.h"
#include "platform/content/Texture.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioMixer.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Jukebox.h"
#include "ui/RemoteImage.h"

namespace transitiontest {
namespace {

using core::app::AudioManager;
using platform::device::AudioSource;
using platform::engine::Color;
using platform::engine::LogLevel;
using platform::engine::Object;
using ui::BaseSceneTransition;
using ui::RemoteImage;
using ui::RemoteImageServices;

// Puts a hand-wired transition view through loads, tweens and timers and checks the state left on
// its pictures, canvas group and home button. SetUp installs the mixer, one clip and the image
// loader, then Build makes the objects. A test calls the view, whose loads queue up in `requests`,
// and Answer finishes one of them by address, in whatever order the test needs. Fades and timers
// move on only while a test runs the loop. The loader and mixer are static, so TearDown has to put
// them back for the next test.
RemoteImageServices::TexturePtr MakeTexture(int side) {
    // Four bytes a pixel: a side of 64 needs 64 * 64 * 4 = 16384 bytes, a side of 4 only 64.
    return std::make_shared<platform::content::Texture>(
        "picture", side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4)),
        platform::content::ImageFormat::Png);
}

class BaseSceneTransitionTest : public skinabletest::SkinablesTest {
protected:
    // A load that was started and not yet answered. The address is the key Answer searches by; the
    // callback stays here until then.
    struct Request {
        std::string address;
        std::function<void(RemoteImageServices::TexturePtr)> onFinished;
    };

    void SetUp() override {
        SkinablesTest::SetUp();
        AudioManager::UseMasterMixer(std::make_unique<platform::device::AudioMixer>(
            "MasterMixer", std::vector<std::string>{"Master", "Master/SFX"},
            std::vector<std::string>{"Master", "SFX"}));
        UseContent({{"sounds/sfx/button_game", "AudioClip", "game.json", R"({"length": 1.5})"}});
        RemoteImageServices services;
        // The load is stored instead of answered, so a test can pick the order and the outcome.
        // The lambda holds `this`, which is why TearDown must replace the services before the
        // fixture goes.
        services.load = [this](std::string address, auto onFinished) {
            requests.push_back({std::move(address), std::move(onFinished)});
        };
        RemoteImage::SetServices(std::move(services));
        // Comes last, so that the mixer, the clip and the loader are in place before the view's
        // components exist.
        Build();
    }
    void TearDown() override {
        RemoteImage::SetServices({});
        AudioManager::UseMasterMixer(AudioManager::LoadBuiltInMasterMixer());
        SkinablesTest::TearDown();
    }

    // As the base scenes build it: inactive view, inactive home button.
    void Build() {
        Object& object = Object::Create("GameLoadingTransition");
        // Switched off before the component is added: the view wakes only when a test activates
        // it, and by then its fields are wired.
        object.SetActive(false);
        view = &object.AddComponent<BaseSceneTransition>();
        background = &Object::Create("Background", &object).AddComponent<RemoteImage>();
        view->backgroundImage = background;
        Object& loadingIcon = Object::Create("LoadingIcon", &object);
        // The group sits on the icon's parent, not on the picture. Alpha and scale are checked on
        // the parent, while the loaded state and address are checked on the child.
        group = &loadingIcon.AddComponent<platform::ui::CanvasGroup>();
        icon = &Object::Create("Icon", &loadingIcon).AddComponent<RemoteImage>();
        view->loadingIcon = &loadingIcon;
        home = &Object::Create("HomeButton", &object);
        button = &home->AddComponent<platform::ui::Button>();
        home->SetActive(false);
        view->homeButton = home;
        view->Loaded.Subscribe([this] { ++loaded; });
    }

    // The addresses still waiting, oldest first. Answered ones are gone, so a test that answers
    // everything sees just the next load's requests.
    std::vector<std::string> Addresses() const {
        std::vector<std::string> addresses;
        for (const auto& request : requests) {
            addresses.push_back(request.address);
        }
        return addresses;
    }
    void Answer(const std::string& address, RemoteImageServices::TexturePtr texture) {
        auto found = std::find_if(requests.begin(), requests.end(),
                                  [&](const Request& r) { return r.address == address; });
        // A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_NE(found, requests.end()) << address;
        // The callback is moved out and its entry erased before the call, since a callback that
        // starts another load would grow `requests` and invalidate `found`.
        auto onFinished = std::move(found->onFinished);
        requests.erase(found);
        onFinished(std::move(texture));
    }
    // Loads a game's pictures and answers both with good textures.
    void LoadSlot(const std::string& slug = "slot") {
        view->LoadRemoteAssets(slug);
        Answer("games-live/" + slug + "/thumbnail.png", MakeTexture(64));
        Answer("games-live/" + slug + "/bg.png", MakeTexture(64));
        loop.RunFrame();
    }

    // Finds the playing one-shot sound among the scene's root objects, or null when there is none.
    // An object already being destroyed is skipped, so a finished sound does not count as playing.
    AudioSource* OneShotSource() {
        for (Object* root : loop.Scenes().ActiveScene().RootObjects()) {
            if (root->Name() == ui::Jukebox::OneShotObjectName && !root->IsDestroying()) {
                return root->GetComponent<AudioSource>();
            }
        }
        return nullptr;
    }
    double IconScale() const { return view->loadingIcon->GetTransform().LocalScale().x; }

    std::vector<Request> requests;
    BaseSceneTransition* view = nullptr;
    RemoteImage* background = nullptr;
    RemoteImage* icon = nullptr;
    platform::ui::CanvasGroup* group = nullptr;
    Object* home = nullptr;
    platform::ui::Button* button = nullptr;
    int loaded = 0;
};

TEST_F(BaseSceneTransitionTest, LoadedFollowsEveryOutcomeOfTheBackground) {
    struct Case {
        const char* name;
        RemoteImageServices::TexturePtr answer;
    };
    // The 64-pixel picture is a success, the 4-pixel one is refused as too small and null is a
    // failed download. Loaded has to come exactly once after each, or a scene waiting for it would
    // hang.
    const Case cases[] = {
        {"picture", MakeTexture(64)}, {"too small", MakeTexture(4)}, {"nothing", nullptr}};
    view->GetObject().SetActive(true);
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded = 0;
        // The same view serves all rounds, so each gets its own slug: game0, game1, game2.
        const std::string slug = "game" + std::to_string(round++);
        view->LoadRemoteAssets(slug);
        // The exact comparison holds because the previous round answered and so removed both of
        // its requests.
        EXPECT_EQ(Addresses(), (std::vector<std::string>{"games-live/" + slug + "/thumbnail.png",
                                                         "games-live/" + slug + "/bg.png"}));
        Answer("games-live/" + slug + "/thumbnail.png", MakeTexture(64));
        loop.RunFrames(2);
        EXPECT_EQ(loaded, 0);  // the icon does not count

        Answer("games-live/" + slug + "/bg.png", c.answer);
        loop.RunFrames(2);
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(icon->IsLoaded());
    }
}

TEST_F(BaseSceneTransitionTest, ALoadOvertakenByANewerOneStillRaisesLoaded) {
    view->GetObject().SetActive(true);
    // Both loads ask for their own background, and b is answered before a. Each answer raises
    // Loaded, which makes 2, but the address stays at b's.
    view->LoadRemoteAssets("a");
    view->LoadRemoteAssets("b");
    Answer("games-live/b/bg.png", MakeTexture(64));
    Answer("games-live/a/bg.png", MakeTexture(64));  // stale: dropped by the image
    loop.RunFrames(2);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(background->Url(), "games-live/b/bg.png");
}

TEST_F(BaseSceneTransitionTest, BackgroundFadesToItsFinalColourAndOut) {
    view->GetObject().SetActive(true);
    LoadSlot();
    // Final and current colour differ in alpha only, so the fade in must run from 0 to 1 while
    // red, green and blue stay put.
    background->SetFinalColor({1, 0.5, 0.25, 1});
    background->SetColor({1, 0.5, 0.25, 0});
    view->ShowBackground();
    loop.RunFor(0.5);
    // The wide band shows that the fade is under way at 0.5 s without fixing its easing curve.
    EXPECT_GT(background->Alpha(), 0.1);
    EXPECT_LT(background->Alpha(), 0.9);
    // 0.5 + 0.6 = 1.1 s, by which time the fade must have ended on the exact colour. The fade out
    // below is timed the same way.
    loop.RunFor(0.6);
    EXPECT_EQ(background->GetColor(), (Color{1, 0.5, 0.25, 1}));

    view->HideBackground();
    loop.RunFor(0.5);
    EXPECT_GT(background->Alpha(), 0.1);
    loop.RunFor(0.6);
    EXPECT_EQ(background->GetColor(), (Color{1, 0.5, 0.25, 0}));
}

TEST_F(BaseSceneTransitionTest, ShowGameIconPlaysTheSoundAndShowsTheHomeButtonAfterFiveSeconds) {
    view->GetObject().SetActive(true);
    LoadSlot();
    // Switched on first, so that the check after ShowGameIcon proves the call hides it.
    home->SetActive(true);
    view->ShowGameIcon();
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(IconScale(), 0);

    // The source may take some frames to appear, so the test runs the loop until it does.
    ASSERT_TRUE(RunUntil([&] { return OneShotSource() != nullptr; }));
    AudioSource* sound = OneShotSource();
    EXPECT_EQ(sound->Clip()->Name(), "sounds/sfx/button_game");
    EXPECT_EQ(sound->OutputAudioMixerGroup(),
              AudioManager::GetMixerGroup(AudioManager::Channel::Master));
    EXPECT_EQ(sound->Volume(), 1);
    EXPECT_EQ(sound->Pitch(), 1);

    double largest = 0;
    for (int i = 0; i < 30; ++i) {  // half a second
        loop.RunFrame();
        largest = std::max(largest, IconScale());
    }
    EXPECT_GT(largest, 1.0);  // out-back overshoots
    loop.RunFrames(2);
    EXPECT_DOUBLE_EQ(IconScale(), 1);
    EXPECT_DOUBLE_EQ(group->Alpha(), 1);

    loop.RunFor(4.3);  // 4.8 s in
    EXPECT_FALSE(home->ActiveSelf());
    // About 5.1 s in, just past the five-second timer; the check before it was just short of it.
    loop.RunFor(0.3);
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_GT(home->GetTransform().LocalScale().x, 1.0);  // the punch
    loop.RunFor(0.6);
    EXPECT_EQ(home->GetTransform().LocalScale(), (platform::engine::Vector3{1, 1, 1}));
}

TEST_F(BaseSceneTransitionTest, OnAnInactiveViewTheHomeButtonShowsAtOnce) {
    // No frame runs here, so the button must be on by the time the call returns. Its parent is
    // still inactive, hence ActiveSelf and not the state in the hierarchy.
    view->ShowGameIcon();
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_FALSE(view->GetObject().ActiveSelf());
}

TEST_F(BaseSceneTransitionTest, HideGameIconWithinFiveSecondsKeepsTheHomeButtonHidden) {
    view->GetObject().SetActive(true);
    LoadSlot();
    view->ShowGameIcon();
    loop.RunFor(2);
    view->HideGameIcon();
    // 0.6 s into the hide the icon is nearly transparent but keeps its picture; at 0.8 s the
    // picture and its address are gone.
    loop.RunFor(0.6);
    EXPECT_TRUE(icon->IsLoaded());  // cleared only once it has shrunk
    EXPECT_LT(group->Alpha(), 0.3);
    loop.RunFor(0.2);
    EXPECT_FALSE(icon->IsLoaded());
    EXPECT_EQ(icon->Url(), "");
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_NEAR(IconScale(), 0, 1e-9);
    // 2 + 0.8 + 4 = 6.8 s after the icon was shown: a timer that survived the hide would have
    // switched the button on at 5 s.
    loop.RunFor(4);
    EXPECT_FALSE(home->ActiveSelf());
}

TEST_F(BaseSceneTransitionTest, AnIconShownAgainKeepsItsPicture) {
    view->GetObject().SetActive(true);
    LoadSlot();
    view->ShowGameIcon();
    view->HideGameIcon();
    // The old icon is still shrinking at 0.3 s, so the clearing of its picture is still to come
    // when the next game loads.
    loop.RunFor(0.3);
    LoadSlot("next");  // the next game before the old icon was cleared
    view->ShowGameIcon();
    // Runs past the moment at which the interrupted hide would have cleared the picture. If
    // showing the icon did not cancel that, the new thumbnail would be lost here.
    loop.RunFor(1);
    EXPECT_TRUE(icon->IsLoaded());
    EXPECT_EQ(icon->Url(), "games-live/next/thumbnail.png");
    EXPECT_DOUBLE_EQ(IconScale(), 1);
}

TEST_F(BaseSceneTransitionTest, ResetClearsBothPicturesAndDeactivatesTheView) {
    view->GetObject().SetActive(true);
    LoadSlot();
    ASSERT_TRUE(background->IsLoaded() && icon->IsLoaded());
    // The checks follow without a frame in between: the reset takes effect at once, with no fade.
    view->Reset();
    EXPECT_FALSE(background->IsLoaded());
    EXPECT_FALSE(icon->IsLoaded());
    EXPECT_FALSE(view->GetObject().ActiveSelf());
    EXPECT_EQ(&view->ViewObject(), &view->GetObject());
}

TEST_F(BaseSceneTransitionTest, TheHomeButtonGoesBackToTheLobby) {
    view->GetObject().SetActive(true);
    log.Take();
    // The event is raised directly, without a pointer. The warning is the proof that the button is
    // wired to the view's handler.
    button->OnClick.Raise();  // no scene manager runs here
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Home button tapped without a scene manager"), 1)
        << ::testing::PrintToString(Texts(LogLevel::Warning));
}

}  // namespace
}  // namespace transitiontest
