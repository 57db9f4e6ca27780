// The monthly gift's box on the manual clock with real physics steps: the lid opens the box
// only beyond 100 units and only once, the box is grounded after more than ten steps of
// unbroken contact (leaving a contact starts again), the teasers show the gift's rewards (one
// reward: only the first), and the tier-up popup's name slugs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/progression/loyalty/BenefitShowcased.h"
#include "features/progression/loyalty/Gift.h"
#include "features/progression/loyalty/Grabbable.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyLevelUpScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace loyaltygifttest {
namespace {

namespace Loyalty = features::progression::Loyalty;
using platform::device::BodyType;
using platform::device::PhysicsBody;
using platform::device::PhysicsWorld;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Drives the gift box and the tier-up scene through the engine loop on a manual clock, so time
// passes only when a test runs frames. The fixture's constructor installs the services and creates
// the Feature; MakeBox then gives that Feature a heartbeat and builds the ground, box, lid and
// teasers around a Gift, and MoveLid takes the place of the player's drag. A test calls MakeBox
// before it uses world or ground, which are null until then. The lid tests switch the automatic
// physics steps off to leave the box still, while the contact test needs them on.
constexpr const char* TwoRewards =
    R"({"loyaltyLayers": [{"type": "monthly-surprise", "data": {"details": {"items": [
        {"type": "chips", "amount": "100"}, {"type": "loyaltypoints", "amount": "5"}]}}}]})";
constexpr const char* OneReward =
    R"({"loyaltyLayers": [{"type": "monthly-surprise", "data": {"details": {"items": [
        {"type": "chips", "amount": "100"}]}}}]})";

class LoyaltyGiftTest : public ::testing::Test {
protected:
    // The services go in before the Feature exists. showPopupScene is a stub that does nothing, so
    // a popup asked for because of the heartbeat's data opens no scene here.
    LoyaltyGiftTest() {
        Loyalty::Feature::Services services;
        services.showPopupScene = [](const std::string&, const auto&) {};
        Loyalty::Feature::SetServices(std::move(services));
        feature = &Scene().CreateObject("Loyalty").AddComponent<Loyalty::Feature>();
        loop.RunFrame();
    }
    // The services are static and would otherwise pass into the next test. This body runs before
    // the members are destroyed, so the loop and its Feature still exist when the services are
    // cleared.
    ~LoyaltyGiftTest() override { Loyalty::Feature::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // A world with a ground and, `drop` units above it, the box with its lid.
    Loyalty::Gift& MakeBox(double drop, const char* heartbeat = TwoRewards) {
        // The rewards are in the Feature before the Gift is created.
        feature->SetLoyaltyData(foundation::json::Value::Parse(heartbeat));
        Object& area = Scene().CreateObject("Area");
        EnsureRect(area).SetSizeDelta({600, 400});
        world = &area.AddComponent<PhysicsWorld>();
        world->SetGravity({0, -800});
        ground = &Object::Create("Ground", &area);
        ground->GetTransform().SetLocalPosition({0, -100, 0});
        ground->AddComponent<PhysicsBody>(BodyType::Static).AddBox(300, 10);
        Object& box = Object::Create("Box", &area);
        EnsureRect(box).SetSizeDelta({160, 120});
        // Both boxes are given by half their size. The ground's centre is at -100 and its half
        // height 10, so its top is at -90; adding the box's half height of 60 puts its centre at
        // -30 when it just touches. A drop of 0.5 starts it at -29.5.
        box.GetTransform().SetLocalPosition({0, -90 + 60 + drop, 0});
        box.AddComponent<PhysicsBody>(BodyType::Dynamic).AddBox(80, 60);
        auto& gift = box.AddComponent<Loyalty::Gift>();
        // Zero takes the random turn out, so each run moves the box in the same way.
        gift.maxRandomRotation = 0;
        Object& lid = Object::Create("Lid", &box);
        EnsureRect(lid).SetSizeDelta({180, 30});
        lid.AddComponent<Loyalty::Grabbable>();
        gift.lid = &EnsureRect(lid);
        Object& teaser1 = Object::Create("Teaser1", &box);
        // Both teasers start inactive, so one that is active later was switched on by the gift.
        teaser1.SetActive(false);
        gift.rewardTeaser1 = &teaser1.AddComponent<foundation::SkinableImage>();
        Object& teaser2 = Object::Create("Teaser2", &box);
        teaser2.SetActive(false);
        gift.rewardTeaser2 = &teaser2.AddComponent<foundation::SkinableImage>();
        gift.opened.Subscribe([this] { ++openings; });
        // This frame lets the gift start with its parts wired and the lid at rest, the position
        // from which the opening distance counts.
        loop.RunFrame();
        return gift;
    }
    void MoveLid(Loyalty::Gift& gift, double dy) {
        // The offset is absolute and not added to the last one: after 99, a move of -101 puts the
        // lid at -101 and not at -2.
        gift.lid->SetAnchoredPosition({0, dy});
        loop.RunFrame();
    }

    platform::engine::ManualClock clock;
    // The loop keeps using the clock, so the clock is declared first and destroyed last. The
    // pointers below own nothing; they point to objects of the loop's scene.
    platform::engine::Loop loop{clock};
    Loyalty::Feature* feature = nullptr;
    PhysicsWorld* world = nullptr;
    Object* ground = nullptr;
    int openings = 0;
};

TEST_F(LoyaltyGiftTest, TheLidOpensTheBoxOnlyBeyondAHundredUnitsAndOnlyOnce) {
    auto& gift = MakeBox(0);
    world->SetAutoStep(false);
    MoveLid(gift, 99);
    EXPECT_FALSE(gift.IsOpened());
    EXPECT_FALSE(gift.rewardTeaser1->GetObject().ActiveSelf());
    // Downwards counts like upwards: the distance is 101, just beyond the limit, while 99 left the
    // box closed.
    MoveLid(gift, -101);
    EXPECT_TRUE(gift.IsOpened());
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(gift.rewardTeaser1->GetObject().ActiveSelf());
    EXPECT_FALSE(gift.rewardTeaser2->GetObject().ActiveSelf());
    loop.RunFor(0.9);
    EXPECT_TRUE(gift.rewardTeaser2->GetObject().ActiveSelf()) << "0.8 s after the first";
    MoveLid(gift, 300);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(gift.rewardTeaser1->Address(), "rewards/chips");
    EXPECT_EQ(gift.rewardTeaser2->Address(), "rewards/loyaltypoints");
}

TEST_F(LoyaltyGiftTest, AOneRewardGiftShowsOnlyItsOneTeaser) {
    auto& gift = MakeBox(0, OneReward);
    world->SetAutoStep(false);
    MoveLid(gift, 150);
    // Two seconds are well past the 0.8 s after which a second teaser would appear.
    loop.RunFor(2);
    EXPECT_TRUE(gift.rewardTeaser1->GetObject().ActiveSelf());
    EXPECT_FALSE(gift.rewardTeaser2->GetObject().ActiveSelf());
    EXPECT_EQ(gift.rewardTeaser2->Address(), "");
}

TEST_F(LoyaltyGiftTest, TheBoxIsGroundedAfterMoreThanTenStepsOfUnbrokenContact) {
    // The small drop makes the first contact happen during the run and not at the start.
    auto& gift = MakeBox(0.5);
    const double step = platform::engine::Time::FixedDeltaTime();
    ASSERT_TRUE(loop.RunUntil([&] { return gift.GroundContacts() > 0; }, 2.0));
    EXPECT_FALSE(gift.IsGrounded());
    // Counting from the first contact, eight more steps stay below the eleven that grounding
    // takes.
    loop.RunFor(step * 8);
    EXPECT_FALSE(gift.IsGrounded()) << gift.GroundContacts();
    // An inactive ground no longer touches the box, which ends the contact without moving either
    // object.
    ground->SetActive(false);
    loop.RunFor(step * 2);
    EXPECT_EQ(gift.GroundContacts(), 0) << "leaving the contact starts the count again";
    ground->SetActive(true);
    ASSERT_TRUE(loop.RunUntil([&] { return gift.GroundContacts() > 0; }, 2.0));
    ASSERT_TRUE(loop.RunUntil([&] { return gift.IsGrounded(); }, 2.0));
    // RunUntil stops as soon as the box is grounded, so the count is exactly one above the
    // threshold; a higher one would mean grounding came late.
    EXPECT_EQ(gift.GroundContacts(), Loyalty::Gift::GroundedContacts + 1);
}

TEST_F(LoyaltyGiftTest, TheLidHopsEveryFiveSecondsUntilTheBoxOpens) {
    auto& gift = MakeBox(0);
    world->SetAutoStep(false);
    // Just past the five-second interval the lid is in mid-hop; a second later it must be back at
    // exactly 0.
    loop.RunFor(5.1);
    EXPECT_GT(gift.lid->AnchoredPosition().y, 0) << "the hop is under way";
    loop.RunFor(1);
    EXPECT_DOUBLE_EQ(gift.lid->AnchoredPosition().y, 0) << "and back";
    MoveLid(gift, 120);
    // Six seconds would contain another hop if opening had not ended them.
    loop.RunFor(6);
    EXPECT_DOUBLE_EQ(gift.lid->AnchoredPosition().y, 120) << "no more hops once open";
}

// The using-declaration makes the inherited Initialize public, so a test can start the popup on a
// plain object without opening its scene.
class TestLevelUpScene : public Loyalty::LoyaltyLevelUpScene {
public:
    using LoyaltyLevelUpScene::Initialize;
};

TEST_F(LoyaltyGiftTest, TheTierUpShowcaseSkipsBenefitsAtZeroThatAreNotUnlocked) {
    feature->SetLoyaltyData(foundation::json::Value::Parse(
        R"({"loyalty": {"level": 3, "bonus_purchase": 0.05, "bonus_level_hourly_dlb": 0,
                        "monthly_surprise": true, "phone_service": false}})"));
    Object& root = Scene().CreateObject("LevelUp");
    auto& popup = root.AddComponent<TestLevelUpScene>();
    const Loyalty::Benefit::BenefitType types[] = {
        Loyalty::Benefit::BenefitType::extrachips, Loyalty::Benefit::BenefitType::shopbonus,
        Loyalty::Benefit::BenefitType::vipsupport, Loyalty::Benefit::BenefitType::monthlygift};
    for (const auto type : types) {
        Object& tile = Object::Create(std::string(Loyalty::Benefit::TypeName(type)), &root);
        // The tile is inactive while its type is set, so it never becomes active with the wrong
        // type.
        tile.SetActive(false);
        auto& benefit = tile.AddComponent<Loyalty::BenefitShowcased>();
        benefit.benefitType = type;
        tile.SetActive(true);
        popup.benefits.push_back(&benefit);
    }
    popup.highlightPosition = {0, 200, 0};
    popup.Initialize({});
    popup.DisplayBenefits();
    // The benefits are taken in list order. Index 0, extrachips, is 0 and takes no turn, so the
    // first one showcased is index 1 with 0.05.
    loop.RunFor(0.7);
    ASSERT_EQ(popup.Showcased().size(), 1U);
    EXPECT_EQ(popup.Showcased()[0], popup.benefits[1]) << "5 % is showcased, 0 % skipped";
    loop.RunFor(0.6);
    EXPECT_GT(popup.benefits[1]->GetTransform().LocalScale().x, 2.0) << "enlarged";
    EXPECT_EQ(popup.benefits[1]->RenderOrder(), 1) << "above its neighbours";
    // 1.8 s after the start the next turn has begun. Index 2, vipsupport, is false and skipped,
    // which leaves index 3.
    loop.RunFor(0.5);
    ASSERT_EQ(popup.Showcased().size(), 2U);
    EXPECT_EQ(popup.Showcased()[1], popup.benefits[3]) << "the unlocked gift, after the vip skip";
    loop.RunFor(3);
    EXPECT_DOUBLE_EQ(popup.benefits[1]->GetTransform().LocalScale().x, 1.0);
    EXPECT_EQ(popup.benefits[1]->RenderOrder(), 0) << "lowered again once back";
}

TEST(LoyaltyLevelUpSceneTest, TheNameOfTierZeroIsNoStatus) {
    EXPECT_EQ(Loyalty::LoyaltyLevelUpScene::NameSlug(0), "loyalty.nostatus");
    EXPECT_EQ(Loyalty::LoyaltyLevelUpScene::NameSlug(4), "loyalty.jade");
    EXPECT_EQ(Loyalty::Feature::GetLoyaltyLevelIconAddress(0), "profile/loyalty/ico_none");
}

}  // namespace
}  // namespace loyaltygifttest
