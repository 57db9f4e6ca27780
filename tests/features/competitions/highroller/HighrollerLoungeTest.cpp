// The lounge and its parts: the icons made from the catalogue's lounge games and their enter
// delays, the gift button's countdown, an offer tile's "-disabled" preview, the offer
// selection by type, and the lounge button's visibility.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/Game.h"
#include "core/data/RewardHelper.h"
#include "core/feature/Teaser.h"
#include "features/competitions/highroller/EnterAnimation.h"
#include "features/competitions/highroller/FeatureTeaser.h"
#include "features/competitions/highroller/GameIcon.h"
#include "features/competitions/highroller/Gift.h"
#include "features/competitions/highroller/GiftSubFeature.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/HighrollerLounge.h"
#include "features/competitions/highroller/HighrollerLoungeButton.h"
#include "features/competitions/highroller/OfferSelectScene.h"
#include "features/competitions/highroller/OfferTile.h"
#include "features/competitions/highroller/SkinableAddressChanger.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/HeldExchanges.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardItem.h"

namespace highrollerloungetest {
namespace {

namespace Highroller = features::competitions::Highroller;
using platform::engine::Object;
using Game = core::data::Data::Game;
using Offer = Highroller::HighrollerNativeOfferResponse;

// Builds the views around the high-roller status by hand and checks them against a real Feature in
// a live scene. The fixture supplies the games, the server time and a popup recorder as services;
// a test then sets the feature's state through a heartbeat, SetGift or SetOffers, creates the view
// with its fields wired in code, and runs frames so that the view can start. Two clocks are at
// work: the member now is the server time and moves when a test sets it, while loop time moves
// through RunFrame and RunFor. The gift unwrapping needs no heartbeat, and the restyle test does
// without the fixture.
constexpr std::int64_t Now = 1700000000;

// A lounge game gets the two categories and a rudevav game one default entry in Rudevavs. Apart
// from slug and title nothing else differs, so these two lists decide which games the lounge takes
// and which template it uses.
std::shared_ptr<Game> MakeGame(const std::string& slug, bool lounge, bool rudevav) {
    Game::Entry entry;
    entry.Slug = slug;
    entry.Title = slug;
    if (lounge) {
        entry.Categories = {"top", "upper-floor"};
    }
    if (rudevav) {
        entry.Rudevavs.emplace_back();
    }
    return std::make_shared<Game>(entry, true, nullptr);
}

// Each test has its own loop and feature, but the services are static, so the constructor fills
// them before the component exists and the destructor empties them again.
class HighrollerLoungeTest : public ::testing::Test {
protected:
    HighrollerLoungeTest() {
        Highroller::Feature::Services services;
        services.showPopupScene = [this](const std::string& address, const auto&) {
            popups.push_back(address);
        };
        services.serverNow = [this] { return now; };
        // Hands out the list as it is at the time of the call, so a test has to fill games before
        // it makes the lounge.
        services.games = [this] { return games; };
        services.userId = [] { return std::string("u-1"); };
        Highroller::Feature::SetServices(std::move(services));
        feature = &loop.Scenes()
                       .ActiveScene()
                       .CreateObject("Highroller")
                       .AddComponent<Highroller::Feature>();
        loop.RunFrame();
    }
    // The service lambdas hold this fixture and must not stay in the static services once its
    // members are gone.
    ~HighrollerLoungeTest() override { Highroller::Feature::SetServices({}); }

    // The points are the same 5200 in each call, so repeated calls change the status without a
    // gain in points, which would need the settings store that this fixture does not set up.
    void Status(bool active) {
        feature->OnHeartbeatReceived(foundation::json::Value::Parse(
            std::string(R"({"highroller": {"active": )") + (active ? "true" : "false") +
            R"(, "points": 5200, "requiredPoints": 5000}})"));
    }

    // Returns the lounge after one frame, with its icons made. The lounge belongs to the scene, so
    // the reference holds while the object lives there.
    Highroller::HighrollerLounge& MakeLounge() {
        Object& object = platform::engine::Instantiate(
            [](Object& root) {
                // The content and both templates are set inside the builder, so they are in place
                // before the frame below in which the lounge uses them.
                auto& lounge = root.AddComponent<Highroller::HighrollerLounge>();
                lounge.gamesContent = &Object::Create("Content", &root);
                // Makes a builder for one kind of icon. The child named after the kind is there
                // for the test, which finds it to tell the two templates apart. The builder runs
                // after this lambda has returned, so kind is captured by value; it points to a
                // string literal and stays valid.
                const auto icon = [](const char* kind) {
                    return [kind](Object& r) {
                        r.AddComponent<platform::ui::CanvasGroup>();
                        r.AddComponent<Highroller::EnterAnimation>();
                        r.AddComponent<Highroller::GameIcon>();
                        Object::Create(kind, &r);
                    };
                };
                lounge.highrollerGame = icon("plain");
                lounge.highrollerRudevav = icon("rudevav");
            },
            "Lounge");
        loop.RunFrame();
        return *object.GetComponent<Highroller::HighrollerLounge>();
    }

    coretest::LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    testsupport::HeldExchanges backend{loop, "https://api.test.invalid/"};
    Highroller::Feature* feature = nullptr;
    std::vector<std::shared_ptr<Game>> games;
    std::int64_t now = Now;
    std::vector<std::string> popups;
};

TEST_F(HighrollerLoungeTest, OneIconPerLoungeGameFromTheTemplateOfItsKind) {
    games = {MakeGame("a", true, false), MakeGame("other", false, false), MakeGame("b", true, true),
             MakeGame("c", true, false), MakeGame("d", true, false),      MakeGame("e", true, true),
             MakeGame("f", true, false)};
    auto& lounge = MakeLounge();
    // Seven games go in and the one without the categories is left out; the others keep the order
    // of the catalogue.
    ASSERT_EQ(lounge.Icons().size(), 6u);
    std::vector<std::string> made;
    for (const auto* icon : lounge.Icons()) {
        // The star marks an icon that came from the rudevav template.
        made.push_back(icon->Game()->Slug() + (icon->GetObject().Find("rudevav") ? "*" : ""));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"a", "b*", "c", "d", "e*", "f"}));
    ASSERT_EQ(lounge.items.size(), 6u);
    EXPECT_DOUBLE_EQ(lounge.items[0]->StartDelay(0.1), 0);
    // The delay is the item's place times the step: place 5 with a step of 0.1 gives 0.5, and a
    // step of 0 starts them all together.
    EXPECT_DOUBLE_EQ(lounge.items[5]->StartDelay(0.1), 0.5);
    EXPECT_DOUBLE_EQ(lounge.items[5]->StartDelay(0), 0);
}

TEST_F(HighrollerLoungeTest, TheGiftButtonCountsDownAndThenOffersTheCollect) {
    Status(true);
    // The due time is a 32-bit count of seconds, hence the cast; 1700000075 is still below the
    // limit of 2147483647. The 75 s to go appear as 01:15.
    feature->SetGift({3, static_cast<std::int32_t>(Now + 75)});
    Object& object = platform::engine::Instantiate(
        [](Object& root) {
            root.AddComponent<platform::ui::Image>();
            auto& button = root.AddComponent<Highroller::GiftSubFeature>();
            Object& text = Object::Create("Text", &root);
            button.textField = &text.AddComponent<foundation::SkinableText>();
            text.AddComponent<ui::LocalizedText>();
        },
        "Gift");
    loop.RunFrame();
    auto& button = *object.GetComponent<Highroller::GiftSubFeature>();
    EXPECT_EQ(button.textField->PlainText(), "###highroller.available_in### 01:15");
    EXPECT_FALSE(button.Interactable());
    now = Now + 75;
    // Moving now does not run the view. The loop has to go on for a little over a second until the
    // button has looked at the server time again.
    loop.RunFor(1.1);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(button.textField->GetObject().GetComponent<ui::LocalizedText>()->TranslationSlug(),
              "highroller.gift_collect");
    // No more counting: the text stays even when the clock says otherwise.
    const std::string shown = button.textField->PlainText();
    now = Now;
    loop.RunFor(2.1);
    EXPECT_EQ(button.textField->PlainText(), shown);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(HighrollerLoungeTest, AnOfferTileMarksADisabledOfferOnItsPreview) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Tile");
    object.AddComponent<platform::ui::Image>();
    auto& tile = object.AddComponent<Highroller::OfferTile>();
    Object& preview = Object::Create("Preview", &object);
    preview.AddComponent<platform::ui::Image>();
    auto& image = preview.AddComponent<foundation::SkinableImage>();
    // This plain address is the one that the tile has to return to when an offer is enabled again.
    image.SetAddress("highroller/offers/chips");
    tile.offerPreview = &image;
    loop.RunFrame();
    // Each state is applied twice in a row: the second disabled offer must not add another suffix,
    // and the second enabled one must not cut anything off the plain address.
    const struct {
        bool enabled;
        const char* address;
    } steps[] = {{false, "highroller/offers/chips-disabled"},
                 {false, "highroller/offers/chips-disabled"},
                 {true, "highroller/offers/chips"},
                 {true, "highroller/offers/chips"}};
    for (const auto& step : steps) {
        Offer offer;
        offer.Type = Offer::OfferType::Chips;
        offer.Enabled = step.enabled;
        tile.SetOffer(offer);
        EXPECT_EQ(image.Address(), step.address) << step.enabled;
        EXPECT_EQ(tile.Interactable(), step.enabled);
    }
}

TEST_F(HighrollerLoungeTest, TheOfferSelectionFillsTheTileOfEachTypeAndSkipsUnknownOnes) {
    const auto offer = [](Offer::OfferType type, const std::string& name) {
        Offer o;
        o.Type = type;
        o.Enabled = true;
        o.Data.OfferName = name;
        return o;
    };
    // One offer with a tile of its own, one of unknown type and two of the same type, to show what
    // the selection does with each.
    feature->SetOffers({offer(Offer::OfferType::LoyaltyPoints, "points"),
                        offer(Offer::OfferType::Unknown, "strange"),
                        offer(Offer::OfferType::LimitedOffer, "first"),
                        offer(Offer::OfferType::LimitedOffer, "second")});
    // Filled inside the builder, where the component is created; the scene keeps the object, so
    // the pointer is good after Instantiate returns.
    Highroller::OfferSelectScene* scene = nullptr;
    platform::engine::Instantiate(
        [&](Object& root) {
            scene = &root.AddComponent<Highroller::OfferSelectScene>();
            const auto add = [&root](const char* name) {
                Object& o = Object::Create(name, &root);
                o.AddComponent<platform::ui::Image>();
                return &o.AddComponent<Highroller::OfferTile>();
            };
            scene->chips = add("Chips");
            scene->joker = add("Joker");
            scene->loyaltyPoints = add("LoyaltyPoints");
            scene->freeSpins = add("FreeSpins");
            scene->booster = add("Booster");
            scene->limited = add("Limited");
        },
        "OfferSelect");
    loop.RunFrame();
    // Drops what was logged so far, so the one error counted below comes from ShowOffers and the
    // unknown offer.
    log.Take();
    scene->ShowOffers(*feature->HighrollerOffers());
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error).size(), 1u);
    EXPECT_EQ(scene->loyaltyPoints->Offer()->Data.OfferName, "points");
    // Two offers of one type share a tile, and the later one replaces the earlier.
    EXPECT_EQ(scene->limited->Offer()->Data.OfferName, "second");
    for (auto* untouched : {scene->chips, scene->joker, scene->freeSpins, scene->booster}) {
        EXPECT_FALSE(untouched->Offer());
    }
}

TEST_F(HighrollerLoungeTest, TheLoungeButtonShowsOnlyToAHighroller) {
    for (const bool active : {false, true}) {
        Status(active);
        // A new button is made for each status, so this checks what a button finds when it starts
        // and not how it reacts to a later change.
        Object& object = platform::engine::Instantiate(
            [](Object& root) {
                root.AddComponent<platform::ui::Image>();
                root.AddComponent<Highroller::HighrollerLoungeButton>();
            },
            "HighrollerButton");
        loop.RunFrame();
        EXPECT_EQ(object.ActiveSelf(), active);
    }
}

}  // namespace
}  // namespace highrollerloungetest

namespace highrollerloungetest {
namespace {

// The view's fields are wired first, then it is initialized with the teaser that the feature
// creates. From there on each heartbeat should reach it through the feature, and a frame is run
// before the texts are read.
TEST_F(HighrollerLoungeTest, TheFeatureTeaserShowsClampedPointsAndLeadsByStatus) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("FeatureTeaser");
    auto& view = root.AddComponent<Highroller::FeatureTeaser>();
    view.unlockedContent = &Object::Create("Unlocked", &root);
    view.lockedContent = &Object::Create("Locked", &root);
    view.progressBar = &Object::Create("Bar", &root).AddComponent<ui::ProgressBar>();
    view.lockedProgressBar = &Object::Create("LockedBar", &root).AddComponent<ui::ProgressBar>();
    auto teaser = feature->CreateTeaser(core::feature::TeaserType::Feature,
                                        std::string(Highroller::Feature::FeatureTeaserAddress));
    view.Initialize(*teaser);
    // With the percentage display off, the bars have room for the points text that is compared
    // below.
    EXPECT_FALSE(view.progressBar->ShowPercent());
    EXPECT_FALSE(view.lockedProgressBar->ShowPercent());

    // shown is the text after clamping to the range from 0 to the required points: 5200 becomes
    // 5000 and -20 becomes 0. The percentage sent stays at 84 throughout, so the text must come
    // from the points.
    struct Case {
        bool active;
        int points;
        const char* shown;
    };
    // Falling points only: a rise would count into the settings store.
    for (const Case& c : {Case{true, 5200, "5000 / 5000"}, Case{false, 4200, "4200 / 5000"},
                          Case{false, -20, "0 / 5000"}}) {
        feature->OnHeartbeatReceived(foundation::json::Value::Parse(
            std::string(R"({"highroller": {"active": )") + (c.active ? "true" : "false") +
            R"(, "points": )" + std::to_string(c.points) +
            R"(, "requiredPoints": 5000, "percentage": 84}})"));
        loop.RunFrame();
        EXPECT_EQ(view.PointsText(), c.shown) << c.points;
        EXPECT_EQ(view.unlockedContent->ActiveSelf(), c.active) << c.points;
        EXPECT_EQ(view.lockedContent->ActiveSelf(), !c.active) << c.points;
        // Just the bar of the visible half is checked, the unlocked one for a high roller and the
        // locked one otherwise.
        auto* bar = c.active ? view.progressBar.Get() : view.lockedProgressBar.Get();
        EXPECT_EQ(bar->ProgressText(), c.shown) << c.points;
    }
    // The heartbeats above may have opened popups of their own, so the list is emptied before Open
    // is tried.
    popups.clear();
    // The last case left the player without the status, and in that state the teaser leads to the
    // info popup.
    view.Open();
    EXPECT_EQ(popups, (std::vector<std::string>{std::string(Highroller::Feature::InfoAddress)}));
}

}  // namespace
}  // namespace highrollerloungetest

namespace highrollerloungetest {
namespace {

// Adds a tween that neither starts by itself nor goes away when it ends, so Gift decides when it
// plays and the duration sets the times in the test. What it scales to is not checked.
platform::tween::TweenAnimation& Timed(Object& object, const char* id, double seconds) {
    platform::tween::TweenAnimationSettings settings;
    settings.kind = platform::tween::TweenAnimationKind::Scale;
    settings.to = {2, 2, 2};
    settings.duration = seconds;
    auto& animation = object.AddComponent<platform::tween::TweenAnimation>(id, settings);
    animation.SetAutoPlay(false);
    animation.SetAutoKill(false);
    return animation;
}

// Counted from Unwrap, the near tween of the box ends at 0.5 s, the glow follows at 0.6 s, the lid
// is open at 0.9 s and the reward's own tween ends at about 1.2 s. The checks are made at 0.45,
// 0.65, 1.05 and 1.45 s, between these steps, so that the length of a frame does not decide the
// outcome.
TEST_F(HighrollerLoungeTest, TheGiftUnwrapsStepByStepAndLiftsTheRewardOutOfTheBox) {
    Object& holder = loop.Scenes().ActiveScene().CreateObject("Holder");
    auto& gift = holder.AddComponent<Highroller::Gift>();
    Object& box = Object::Create("Box", &holder);
    Timed(box, "near", 0.5);
    // This tween has another id and runs far longer than the whole test; if the unwrapping waited
    // for it, the glow would not be on at 0.65 s.
    Timed(box, "other", 5);
    gift.gift = &box;
    Object& lid = Object::Create("Lid", &box);
    Timed(lid, "", 0.4);
    gift.lid = &lid;
    gift.glow = &Object::Create("Glow", &holder);
    gift.particles = &Object::Create("Particles", &holder);
    Object& reward = Object::Create("Reward", &box);
    gift.rewardItem = &reward.AddComponent<ui::RewardItem>();
    Timed(reward, "", 0.3);
    // These three start hidden, so becoming active shows which step the unwrapping has reached.
    for (Object* hidden : {gift.glow.Get(), gift.particles.Get(), &reward}) {
        hidden->SetActive(false);
    }
    loop.RunFrame();

    gift.Unwrap(core::data::RewardHelper::Reward("chips", 25000, "", std::nullopt, 0, nullptr));
    loop.RunFor(0.45);
    EXPECT_FALSE(gift.glow->ActiveSelf()) << "the box's near tweens still run";
    loop.RunFor(0.2);
    EXPECT_TRUE(gift.glow->ActiveSelf()) << "0.1 s after the lid began";
    EXPECT_TRUE(gift.particles->ActiveSelf());
    EXPECT_FALSE(reward.ActiveSelf()) << "the lid still opens";
    loop.RunFor(0.4);
    EXPECT_TRUE(reward.ActiveSelf());
    // The reward appears while it still belongs to the box and moves to the holder after its own
    // tween.
    EXPECT_EQ(reward.Parent(), &box);
    loop.RunFor(0.4);
    EXPECT_TRUE(gift.IsUnwrapped());
    EXPECT_EQ(reward.Parent(), &holder) << "out of the box";
}

}  // namespace
}  // namespace highrollerloungetest

namespace highrollerloungetest {
namespace {

TEST(HighrollerRestyle, OnlyAHighrollerGetsTheAddressesAndTheColour) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    for (const bool highroller : {true, false}) {
        // The check is static and outlives this pass of the loop, so it holds its own copy of the
        // flag.
        Highroller::SkinableAddressChanger::SetHighrollerCheck([highroller] { return highroller; });
        Object& root = loop.Scenes().ActiveScene().CreateObject("Styled");
        // The object stays inactive while its parts and addresses are set. The changer is thus
        // complete when SetActive(true) wakes it, and the results are read right after that,
        // without a frame.
        root.SetActive(false);
        auto& text = root.AddComponent<foundation::SkinableText>();
        text.SetColorAddress("common/colors/white");
        auto& image = root.AddComponent<foundation::SkinableImage>();
        image.SetAddress("common/frame");
        auto& changer = root.AddComponent<Highroller::SkinableAddressChanger>();
        changer.colorTintAddress = "highroller/colors/gold";
        changer.imageAddress = "highroller/frame";
        changer.rawTextColor = {1, 0.8, 0.2, 1};
        root.SetActive(true);
        EXPECT_EQ(text.ColorAddress(),
                  highroller ? "highroller/colors/gold" : "common/colors/white");
        EXPECT_EQ(image.Address(), highroller ? "highroller/frame" : "common/frame");
        // Without the status the green part keeps its initial 1; the 0.8 comes from rawTextColor.
        EXPECT_EQ(text.GetColor().g, highroller ? 0.8 : 1) << highroller;
    }
    // Removes the last check, so that it does not carry over into other tests.
    Highroller::SkinableAddressChanger::SetHighrollerCheck({});
}

}  // namespace
}  // namespace highrollerloungetest
