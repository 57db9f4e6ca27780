// The gift box without a backend: which rewarded videos open it (placements, a reload, the ad
// stand-in's told outcomes), one pick per popup, the prize on every box and the confirmation
// 2.5 s after the answer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/shop/giftbox/GiftBox.h"
#include "features/shop/giftbox/GiftBoxFeature.h"
#include "features/shop/giftbox/GiftBoxScene.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/TelmoraAds.h"
#include "ui/RewardItem.h"

namespace giftboxtest {
namespace {

namespace GiftBox = features::shop::GiftBox;
using GiftBox::Feature;
using platform::device::RewardedOutcome;
using platform::engine::Object;
using Placement = services::ads::RewardedVideoAd::PlacementType;

constexpr const char* Bookable = R"({"status": 200, "video": {"video": true, "nextVideo": 0}})";

// Makes Initialize public, so that MakeScene can call it by hand once the boxes, the
// congratulation and the confirm button are wired.
class TestGiftBoxScene : public GiftBox::GiftBoxScene {
public:
    using GiftBoxScene::Initialize;
};

class GiftBoxTest : public apitest::ApiTest {
protected:
    // Each hook is in place before the object that needs it: the ad services before the
    // VideoAdManager is built, the feature's services before the component is added. The lambdas
    // capture this fixture, which is why the destructor has to take them out again.
    GiftBoxTest() {
        services::ads::VideoAdServices ads;
        ads.telmoraAds = [this] { return &telmoraAds; };
        services::ads::VideoAdManager::SetServices(std::move(ads));
        videoAds = std::make_unique<services::ads::VideoAdManager>();
        videoAds->Initialize(true);
        Feature::Services services;
        services.videoAds = [this] { return videoAds.get(); };
        // Read at the time of the call, so a test can flip `reloading` long after the feature was
        // set up.
        services.isReloading = [this] { return reloading; };
        // The scoped subscription is passed on to the feature, so how long the reload is followed
        // is up to the feature and not to the fixture.
        services.subscribeAppReload = [this](std::function<void()> handler) {
            return appReload.SubscribeScoped(std::move(handler));
        };
        // Records the address and opens nothing, so the number of entries in `opened` is the
        // number of popups asked for.
        services.showPopupScene = [this](std::string_view address) {
            opened.emplace_back(address);
        };
        Feature::SetServices(std::move(services));
        feature = &Scene().CreateObject("GiftBox").AddComponent<Feature>();
        feature->featureName = "giftbox";
        // The start-up task is not awaited here; the two frames that follow give it time to run
        // before a test raises its first event.
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(2);
    }
    // The feature's services go first because one of them hands out `videoAds`. The manager is
    // destroyed next, and its own services, which point at `telmoraAds`, are emptied last. After
    // that no service set here still refers to a member that is about to die.
    ~GiftBoxTest() override {
        Feature::SetServices({});
        videoAds.reset();
        services::ads::VideoAdManager::SetServices({});
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // The popup with three boxes whose "near" and "down" tweens last 0.4 s.
    TestGiftBoxScene& MakeScene() {
        Object& root = Scene().CreateObject("GiftBoxScene");
        auto& scene = root.AddComponent<TestGiftBoxScene>();
        for (int i = 1; i <= 3; ++i) {
            // The names count from 1 while `boxes` counts from 0: boxes[1] is "GiftBox2", which
            // fits the PickedNumber() of 2 expected after picking it.
            Object& boxObject = Object::Create("GiftBox" + std::to_string(i), &root);
            platform::ui::EnsureRect(boxObject);
            auto& box = boxObject.AddComponent<GiftBox::GiftBox>();
            box.bg = &boxObject.AddComponent<foundation::SkinableImage>();
            Object& gift = Object::Create("Gift", &boxObject);
            // Both tweens sit on the same gift object and are told apart by their id. Auto play is
            // off so that they wait until they are played, and auto kill is off so that finishing
            // does not remove them.
            for (const auto id : {GiftBox::GiftBox::NearId, GiftBox::GiftBox::DownId}) {
                auto& tween = gift.AddComponent<platform::tween::TweenAnimation>(std::string(id));
                tween.Settings().kind = platform::tween::TweenAnimationKind::Move;
                tween.Settings().duration = 0.4;
                tween.SetAutoPlay(false);
                tween.SetAutoKill(false);
            }
            box.gift = &gift;
            box.lid = &Object::Create("Lid", &gift);
            box.glow = &Object::Create("Glow", &boxObject);
            box.particles = &Object::Create("Particles", &boxObject);
            Object& prize = Object::Create("Prize", &boxObject);
            auto& item = prize.AddComponent<ui::RewardItem>();
            item.amount =
                &Object::Create("Amount", &prize).AddComponent<foundation::SkinableText>();
            box.rewardItem = &item;
            // Hidden from the start, so that a later ActiveSelf() of true proves that the scene
            // switched the object on.
            for (auto* hidden : {box.glow.Get(), box.particles.Get(), &prize}) {
                hidden->SetActive(false);
            }
            scene.boxes.emplace_back(box);
        }
        Object& congratulation = Object::Create("Congratulation", &root);
        scene.congratulation = &congratulation.AddComponent<platform::ui::CanvasGroup>();
        // Transparent and inactive at first: the alpha of 1 expected at the end of the pick test
        // can then only come from the scene.
        scene.congratulation->SetAlpha(0);
        congratulation.SetActive(false);
        Object& confirm = Object::Create("Confirm", &root);
        confirm.SetActive(false);
        scene.confirmButton = &confirm;
        // Comes last, when the members set above are filled; the empty parameter stands for a
        // popup opened without data.
        scene.Initialize({});
        return scene;
    }
    // Counts over the whole list of sent requests and compares the full URL, so other requests of
    // the fixture do not disturb the number.
    std::size_t DrawRequests() const {
        std::size_t count = 0;
        for (const auto& request : sent) {
            count += request.url == "https://api.test.invalid/video/bookRandom" ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: `telmoraAds` takes the address of `mediation`, so
    // `mediation` is built before it and destroyed after it.
    platform::device::AdMediationStandIn mediation{loop};
    services::frameworks::TelmoraAds telmoraAds{true, &mediation, {}};
    std::unique_ptr<services::ads::VideoAdManager> videoAds;
    platform::engine::Event<> appReload;
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    bool reloading = false;
};

TEST_F(GiftBoxTest, OnlyAWatchedDefaultVideoOutsideAReloadOpensTheGiftBox) {
    struct Case {
        const char* what;
        Placement placement;
        bool reloading;
        std::size_t opened;
    };
    const std::vector<Case> cases = {
        {"Default", Placement::Default, false, 1},
        {"Double", Placement::Double, false, 0},
        {"Reduction", Placement::Reduction, false, 0},
        {"Default during a reload", Placement::Default, true, 0},
    };
    for (const auto& c : cases) {
        opened.clear();
        reloading = c.reloading;
        // Raised on the manager's event directly, so neither an ad nor a backend answer takes
        // part; the placement and the reload flag alone decide.
        videoAds->RewardedVideoSuccess.Raise(c.placement);
        EXPECT_EQ(opened.size(), c.opened) << c.what;
    }
    // The last case left the flag set. Without this reset the final check would pass because of
    // the running reload and not because the subscription has ended.
    reloading = false;
    opened.clear();
    appReload.Raise();
    EXPECT_FALSE(feature->IsFollowingVideos());
    videoAds->RewardedVideoSuccess.Raise(Placement::Default);
    EXPECT_TRUE(opened.empty()) << "the app's reload ends the subscription";
}

TEST_F(GiftBoxTest, TheAdStandInEndsEveryRewardedVideoAsTold) {
    struct Case {
        RewardedOutcome outcome;
        std::size_t opened;
    };
    int started = 0;
    for (const auto& c : {Case{RewardedOutcome::Watched, 1}, Case{RewardedOutcome::Closed, 0},
                          Case{RewardedOutcome::Failed, 0}}) {
        ++started;
        opened.clear();
        mediation.SetRewardedOutcome(c.outcome);
        videoAds->StartRewardedVideo(Placement::Default, true);
        // The request has to be out before it can be answered, hence the frames before AnswerJson;
        // the ten after it let the ad end and its outcome reach the feature.
        loop.RunFrames(3);
        AnswerJson(Bookable);
        loop.RunFrames(10);
        // The vector is built from a count and a value: 1 gives a list with the one address, 0
        // gives an empty list.
        EXPECT_EQ(opened, std::vector<std::string>(c.opened, "adgift/scenes/GiftBox"))
            << static_cast<int>(c.outcome);
        EXPECT_EQ(mediation.RewardedAdsCreated(), started);
    }
}

TEST_F(GiftBoxTest, OnePickDrawsOnceAndEveryBoxOpensOnThePrize) {
    auto& scene = MakeScene();
    auto& picked = *scene.boxes[1];
    scene.PickBox(picked);
    // Picked in the same frame and before an answer has come, so it is the first pick itself that
    // must lock the other boxes.
    scene.PickBox(*scene.boxes[0]);
    loop.RunFrames(3);
    EXPECT_EQ(DrawRequests(), 1U) << "a second pick sends nothing";
    EXPECT_EQ(foundation::json::Value::Parse(sent.back().body).Find("provider")->AsString(),
              "rewarded-video");
    for (const auto& box : scene.boxes) {
        EXPECT_FALSE(box->Interactable());
    }
    // The amount arrives as the text "5000" and is compared as the number 5000 below. The joker in
    // otherRewards is there to show that the boxes not picked do not display it.
    AnswerJson(R"({"status": 200, "video": {"reward": {"type": "chips", "amount": "5000"},
                   "otherRewards": [{"type": "rudevav-joker", "amount": "2"}]}})");
    // Long enough for the 0.4 s tweens, yet short of the 2.5 s after which the confirmation
    // appears.
    loop.RunFor(1.5);
    EXPECT_EQ(scene.PickedNumber(), 2);
    for (const auto& box : scene.boxes) {
        const bool isPicked = box.Get() == &picked;
        ASSERT_NE(box->rewardItem->Reward(), nullptr);
        EXPECT_EQ(box->rewardItem->Reward()->Amount(), 5000) << "every box shows the prize";
        EXPECT_TRUE(box->rewardItem->GetObject().ActiveSelf());
        EXPECT_EQ(box->particles->ActiveSelf(), isPicked);
        EXPECT_TRUE(box->glow->ActiveSelf());
        // The picked box stays at full size while the others shrink to 0.9 and their prizes to
        // 0.8; glow and prize appear on all three, the particles on the picked one alone.
        EXPECT_DOUBLE_EQ(box->GetObject().GetTransform().LocalScale().x, isPicked ? 1 : 0.9);
        EXPECT_DOUBLE_EQ(box->rewardItem->GetObject().GetTransform().LocalScale().x,
                         isPicked ? 1 : 0.8);
    }
    EXPECT_FALSE(scene.confirmButton->ActiveSelf()) << "not before 2.5 s";
    // 1.5 s and 1.1 s make 2.6 s since the answer, just past the 2.5 s.
    loop.RunFor(1.1);
    EXPECT_TRUE(scene.confirmButton->ActiveSelf());
    loop.RunFor(1);
    EXPECT_DOUBLE_EQ(scene.congratulation->Alpha(), 1);
    EXPECT_NEAR(scene.congratulation->GetObject().GetTransform().LocalScale().x, 1.1, 1e-6);
}

TEST_F(GiftBoxTest, AnAnswerWithoutAPrizeOpensNoBox) {
    auto& scene = MakeScene();
    scene.PickBox(*scene.boxes[0]);
    loop.RunFrames(3);
    // Forgets what was logged while the scene was set up, so the checks below see the lines that
    // follow the answer.
    lines.clear();
    // The member "reward" is missing while otherRewards is filled: the other rewards must not step
    // in as the prize.
    AnswerJson(R"({"status": 200, "video": {"otherRewards": [{"type": "chips", "amount": "1"}]}})");
    // Runs past the 2.5 s on purpose; a shorter wait would find the confirm button hidden even if
    // a prize had been drawn.
    loop.RunFor(3);
    EXPECT_TRUE(Logged("GiftBoxScene opened but the VideoBookRandomResponse has no rewards!"));
    EXPECT_FALSE(Logged("debug mode"));
    EXPECT_FALSE(scene.Prize().has_value());
    for (const auto& box : scene.boxes) {
        EXPECT_EQ(box->rewardItem->Reward(), nullptr);
        EXPECT_FALSE(box->glow->ActiveSelf());
    }
    EXPECT_FALSE(scene.confirmButton->ActiveSelf());
}

}  // namespace
}  // namespace giftboxtest
