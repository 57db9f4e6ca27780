/*
 * Checks the wheel's behaviour without its scene: how a drag becomes a speed, how the release
 * speed picks the outcome, how prizes are laid out on the reel, and what the arrows, the hand and
 * the skin do. The tests build a bare wheel by hand, call Setup with a pool and a winning prize,
 * let the entry turn pass and then feed pointer positions frame by frame on the manual clock.
 * Start and finish events are counted through subscriptions that the fixture holds. Speeds are
 * given in the wheel's own sample units, so the results do not depend on the frame time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "WheelFixture.h"
#include "core/data/RewardHelper.h"
#include "features/collection/vovedarowheel/Prize.h"
#include "features/collection/vovedarowheel/Reel.h"
#include "features/collection/vovedarowheel/Wheel.h"
#include "features/collection/vovedarowheel/WiggleArrow.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Material.h"

namespace wheeltest {
namespace {

using core::data::RewardHelper::Reward;
using VovedaroWheel::Reel;
using VovedaroWheel::Wheel;
using VovedaroWheel::WiggleArrow;

// Goes through the serialized form and ToReward, so the tests compare rewards made from the same
// JSON shape as the answers.
Reward ChipsReward(long long amount) {
    return core::data::RewardHelper::ToReward(
        foundation::json::Parse<core::data::SerializedReward>(Chips(amount)));
}

// Keeps the order and the duplicates of the amounts, so a test can name its winning prize by
// index, as in pool[3].
std::vector<Reward> Pool(const std::vector<long long>& amounts) {
    std::vector<Reward> pool;
    for (const auto amount : amounts) {
        pool.push_back(ChipsReward(amount));
    }
    return pool;
}

class WheelControllerTest : public WheelTest {
protected:
    // Builds the wheel with both reels, each holding its own row of `fields` prizes, and runs one
    // frame so that the components have started before Setup is called. It may be called again
    // within a test: `wheel` and the two subscriptions then follow the new wheel, while the
    // counters keep their values.
    Wheel& MakeWheel(int fields) {
        Object& host = Object::Create("WheelDragArea", root);
        auto& made = host.AddComponent<Wheel>();
        // Iterating over the addresses of the two references lets the end of the loop body store
        // each finished reel in its own slot.
        for (auto* slot : {&made.tokenWheel, &made.ticketWheel}) {
            Object& barrel = Object::Create("Reel", &host);
            auto& reel = barrel.AddComponent<Reel>();
            for (int i = 0; i < fields; ++i) {
                reel.prizes.emplace_back(
                    Object::Create("Field", &barrel).AddComponent<VovedaroWheel::Prize>());
            }
            *slot = platform::engine::Ref<Reel>(reel);
        }
        wheel = &made;
        started = made.onWheelStarted.SubscribeScoped([this] { ++starts; });
        finished = made.onWheelFinished.SubscribeScoped([this] { ++finishes; });
        loop.RunFrame();
        return made;
    }
    // Set up with ten prizes and the entry turn over, input open.
    void Ready() {
        // Ten different amounts for ten fields, so none is dropped as a duplicate and each field
        // covers 36 degrees. The winning prize is pool[3], 3 chips.
        MakeWheel(10);
        const auto pool = Pool({9, 1, 2, 3, 4, 5, 6, 7, 8, 10});
        wheel->Setup(CreditType::Token, Rarity::R1, pool[3], pool);
        // The wheel blocks input during its entry turn; 1.7 seconds carry it past that, and the
        // assertion below proves it before a test starts dragging.
        loop.RunFor(1.7);
        ASSERT_FALSE(wheel->InputBlocked());
    }
    // Drags at viewport x 0.5 so that each held step adds `speed` to the sampler.
    void Drag(float speed, int steps) {
        // The wheel multiplies the distance by frame time and DragSpeed, so dividing by both makes
        // each step worth exactly `speed`; a negative speed drags the other way. The frame runs
        // before the division so that both sides use the same delta time. The pointer stays down,
        // leaving the release to the caller.
        double y = 0.5;
        wheel->PointerDown({0.5, y});
        for (int i = 0; i < steps; ++i) {
            loop.RunFrame();
            y += speed / (platform::engine::Time::DeltaTime() * Wheel::DragSpeed);
            wheel->PointerHeld({0.5, y});
        }
    }
    void RunOut() {
        // The cap of 2000 frames turns a reel that never stops into failed checks instead of an
        // endless loop. The two extra frames let whatever follows the end of the tween run.
        for (int i = 0; i < 2000 && wheel->GetReel()->IsTweening(); ++i) {
            loop.RunFrame();
        }
        loop.RunFrames(2);
    }

    Wheel* wheel = nullptr;
    int starts = 0;
    int finishes = 0;
    // Kept as members because a scoped subscription lasts only as long as its holder; as locals
    // they would end with MakeWheel and nothing would be counted.
    platform::engine::Subscription started;
    platform::engine::Subscription finished;
};

TEST(VelocitySampler, AveragesTheNonZeroSamplesAndResetsOnADirectionChange) {
    Wheel::VelocitySampler sampler;
    // With no samples the average is 0, so a release without movement has a defined speed.
    EXPECT_EQ(sampler.GetAverage(), 0);
    sampler.AddSample(3);
    sampler.AddSample(5);
    // (3 + 5) / 2 = 4.
    EXPECT_FLOAT_EQ(sampler.GetAverage(), 4);
    sampler.AddSample(-2);
    EXPECT_FLOAT_EQ(sampler.GetAverage(), -2) << "the upward samples are gone at once";
    // Six samples are enough to push the -2 out of the window. If it still counted, the average
    // would be (-2 - 6) / 7, about -1.14, instead of -1.
    for (float v : {-1.f, -1.f, -1.f, -1.f, -1.f, -1.f}) {
        sampler.AddSample(v);
    }
    EXPECT_FLOAT_EQ(sampler.GetAverage(), -1) << "five samples at most";
    sampler.Reset();
    EXPECT_EQ(sampler.GetAverage(), 0);
}

// Walks the release speeds through the three outcomes: 0.01 leaves the reel still, 3 either way
// gives a turn without a result, and 5 or more commits the spin and raises each event once. Both
// signs are tried because direction must not change the outcome.
TEST_F(WheelControllerTest, ReleaseSpeedsChooseNothingAFreeSpinOrTheCommittedSpin) {
    struct Case {
        float speed;
        bool turns;
        bool committed;
    };
    const std::vector<Case> cases = {
        {0.01f, false, false}, {3, true, false}, {-3, true, false},
        {5, true, true},       {40, true, true}, {-40, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // The counters outlive a wheel, so they start from zero for each case.
        starts = finishes = 0;
        Ready();
        Drag(c.speed, 3);
        EXPECT_NEAR(wheel->Sampler().GetAverage(), c.speed, 1e-3);
        // Read after the drag and before the release, so that the difference below measures the
        // spin alone.
        const double before = wheel->GetReel()->GetObject().GetTransform().LocalEulerAngles().x;
        wheel->PointerUp({0.5, 0.5});
        EXPECT_EQ(wheel->GetReel()->IsTweening(), c.turns);
        RunOut();
        const double after = wheel->GetReel()->GetObject().GetTransform().LocalEulerAngles().x;
        EXPECT_EQ(wheel->WheelSpun(), c.committed);
        EXPECT_EQ(starts, c.committed ? 1 : 0);
        EXPECT_EQ(finishes, c.committed ? 1 : 0);
        if (c.committed) {
            // From speed 30 up the reel makes six whole turns, below that one. Up to one further
            // turn brings it to the winning field, and 0.45 of a 36 degree field, 16.2 degrees, is
            // allowed on both sides. At speed 5 the travel thus lies between 343.8 and 736.2
            // degrees, at 40 between 2143.8 and 2536.2.
            const double wholeTurns = std::abs(c.speed) >= 30 ? 6 * 360 : 360;
            EXPECT_GE(std::abs(after - before), wholeTurns - 0.45 * 36);
            EXPECT_LT(std::abs(after - before), wholeTurns + 360 + 0.45 * 36);
            // Speed and direction shape only the way there; the field it stops on is the one given
            // to Setup.
            EXPECT_EQ(wheel->GetReel()->CurrentField(), wheel->WinningIndex());
        } else if (!c.turns) {
            EXPECT_DOUBLE_EQ(after, before);
        }
        // The next case builds another wheel under the same root, so this one is switched off
        // first.
        wheel->GetObject().SetActive(false);
    }
}

TEST_F(WheelControllerTest, OnlyTheMiddleHalfOfTheScreenIsRead) {
    Ready();
    auto& transform = wheel->GetReel()->GetObject().GetTransform();
    wheel->PointerDown({0.5, 0.5});
    loop.RunFrame();
    // No further frame runs in this test, so this delta time also holds for the last held step.
    const double dt = platform::engine::Time::DeltaTime();
    const double start = transform.LocalEulerAngles().x;
    wheel->PointerHeld({0.8, 0.6});
    EXPECT_DOUBLE_EQ(transform.LocalEulerAngles().x, start) << "x 0.8 turns nothing";
    wheel->PointerUp({0.8, 0.6});
    EXPECT_FALSE(wheel->GetReel()->IsTweening()) << "a release outside is not read either";
    // The position read last is still y 0.5, because neither the step nor the release at x 0.8 was
    // taken over. The distance is therefore 0.02; had 0.6 been stored it would be -0.08. The
    // ignored release also means that the drag is still going on.
    wheel->PointerHeld({0.7, 0.52});
    EXPECT_NEAR(transform.LocalEulerAngles().x - start, dt * 0.02 * Wheel::DragSpeed, 1e-6)
        << "back inside: the whole distance since the last position read";
}

TEST_F(WheelControllerTest, ThePrizeOrderPutsTheTopPrizeFirstAndDropsItsDuplicates) {
    MakeWheel(8);
    // The prizes are placed with the help of random numbers; the seed makes the order the same in
    // each run.
    platform::engine::Random::Seed(3);
    const auto pool = Pool({100, 1, 100, 3, 4, 5, 6, 7});
    wheel->Setup(CreditType::Token, Rarity::R1, pool[4], pool);
    const auto& order = wheel->PrizeOrder();
    // Eight rewards with 100 in them twice leave seven: the second 100 is dropped and the first
    // goes to index 0.
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[0].Amount(), 100);
    int tops = 0;
    for (const auto& prize : order) {
        tops += prize.Amount() == 100 ? 1 : 0;
    }
    EXPECT_EQ(tops, 1);
    // Stops the test before a -1 is cast to an unsigned index. Index 0 belongs to the 100, so the
    // winning 4 has to be at 1 or later.
    ASSERT_GE(wheel->WinningIndex(), 1);
    EXPECT_EQ(order[static_cast<std::size_t>(wheel->WinningIndex())].Amount(), 4);
    // Checked before the second Setup, which may log the same line again.
    EXPECT_EQ(Lines("Prizes: 8 | Rewards: 7"), 1u);

    // A prize that is not in the pool gives the index -1 instead of a field.
    wheel->Setup(CreditType::Token, Rarity::R1, ChipsReward(999), pool);
    EXPECT_EQ(wheel->WinningIndex(), -1);
}

TEST_F(WheelControllerTest, TheTicketWheelUsesItsOwnReel) {
    MakeWheel(4);
    const auto pool = Pool({4, 1, 2, 3});
    wheel->Setup(CreditType::Ticket, Rarity::R2, pool[1], pool);
    EXPECT_EQ(wheel->GetReel(), wheel->ticketWheel.Get());
    EXPECT_TRUE(wheel->ticketWheel->GetObject().ActiveSelf());
    // The reel that is not in use gets no rewards at all, so its fields stay empty.
    EXPECT_FALSE(wheel->tokenWheel->prizes[0]->Reward());
}

// The force is power times speed, kept between 0.2 and 30 in size with the sign of the speed, and
// 0 below a speed of 0.002. So 500 x 0.002 gives 1, 500 x 1 is cut to 30, and 50 x 0.003 = 0.15 is
// raised to 0.2. The threshold looks at speed, not at the product: 500 x 0.0019 = 0.95 still gives
// 0.
TEST_F(WheelControllerTest, ArrowKicksScaleWithSpeedWithinTheLimits) {
    struct Case {
        float power;
        float speed;
        float force;
    };
    const std::vector<Case> cases = {
        {500, 0.001f, 0},   {500, 0.002f, 1},     {500, 1, 30},       {500, -1, -30},
        {50, 0.003f, 0.2f}, {50, -0.003f, -0.2f}, {500, -0.0019f, 0},
    };
    for (const auto& c : cases) {
        auto& arrow = Object::Create("Arrow", root).AddComponent<WiggleArrow>();
        arrow.power = c.power;
        EXPECT_NEAR(arrow.GetForce(c.speed), c.force, 1e-5) << c.power << " " << c.speed;
    }
}

TEST_F(WheelControllerTest, TheHandShowsTheGestureAgainAndAgainUntilTheCommittedSpin) {
    Object& hand = Object::Create("TutorialHand", root);
    auto& gesture = hand.AddComponent<platform::tween::TweenAnimation>("tutorial");
    gesture.Settings().kind = platform::tween::TweenAnimationKind::Move;
    gesture.Settings().to = {0, 100, 0};
    gesture.Settings().relative = true;
    gesture.Settings().duration = 0.5;
    // The wheel decides when the gesture runs, so it must not start by itself, and it has to
    // survive its end to be played again.
    gesture.SetAutoPlay(false);
    gesture.SetAutoKill(false);
    hand.SetActive(false);
    MakeWheel(10);
    // Assigned after MakeWheel's single frame, long before the hand is due at about 3 seconds.
    wheel->tutoHand = platform::engine::Ref<platform::tween::TweenAnimation>(gesture);
    const auto y = [&] { return hand.GetTransform().LocalPosition().y; };
    // Seconds since the wheel started, and whether the hand is moving then (mid-gesture).
    struct Step {
        double at;
        bool shown;
        bool moving;
    };
    const std::vector<Step> steps = {
        {2.9, false, false}, {3.2, true, true},   {4.2, true, false},
        {4.7, true, true},   {14.2, true, false}, {14.7, true, true},
    };
    double now = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        // Step times are absolute, so only the difference to the previous step is run.
        loop.RunFor(step.at - now);
        now = step.at;
        EXPECT_EQ(hand.ActiveSelf(), step.shown);
        if (step.shown) {
            // The gesture moves the hand from 0 to 100 in half a second. A value strictly between
            // the two means it is under way, while either end means it is resting between two
            // passes.
            EXPECT_EQ(y() > 0 && y() < 100, step.moving) << y();
        }
    }
    // Ready would build a second wheel without the hand, so its setup and wait are repeated here
    // for the wheel already running.
    const auto pool = Pool({9, 1, 2, 3, 4, 5, 6, 7, 8, 10});
    wheel->Setup(CreditType::Token, Rarity::R1, pool[3], pool);
    loop.RunFor(1.7);
    // A speed of 10 is above the 5 that commits, and it is the commit that hides the hand.
    Drag(10, 3);
    wheel->PointerUp({0.5, 0.5});
    EXPECT_FALSE(hand.ActiveSelf()) << "the committed spin hides the hand";
    // Longer than the whole stretch of repeated gestures checked above, so another pass would have
    // shown by now.
    loop.RunFor(25);
    EXPECT_FALSE(hand.ActiveSelf()) << "and it does not come back";
}

TEST_F(WheelControllerTest, SkinningShowsTheKindsPicturesAndColoursTheReelInUse) {
    // token r3 has a gradient colour, ticket r2 a plain one, token r1 none.
    UseContent(
        {{"vovedarowheel/graphics/wheel/token/r3/reelColor", "Color", "token-r3.json", {"default"}},
         {"vovedarowheel/graphics/wheel/ticket/r2/reelColor",
          "Color",
          "ticket-r2.json",
          {"default"}}});
    // The files are written before Start, which brings the asset layer up with the entries named
    // above. The gradient has four different corners, so the checks can tell which of them are
    // used.
    std::ofstream(folder.Path() / "content" / "token-r3.json")
        << R"({"color": "#FFFFFFFF", "colorGradient": true, "topLeft": "#FF0000FF",
               "topRight": "#00FF00FF", "bottomLeft": "#0000FFFF", "bottomRight": "#FFFF00FF"})";
    std::ofstream(folder.Path() / "content" / "ticket-r2.json") << R"({"color": "#00FF00FF"})";
    Start();
    const platform::engine::Color grey{0.5, 0.5, 0.5, 1};
    const platform::engine::Color red{1, 0, 0, 1};
    const platform::engine::Color green{0, 1, 0, 1};
    const platform::engine::Color blue{0, 0, 1, 1};
    struct Case {
        CreditType type;
        Rarity rarity;
        std::string base;
        platform::engine::Color top;
        platform::engine::Color bottom;
    };
    // The gradient gives its left corners, red on top and blue at the bottom; the plain colour
    // goes to both ends; without colour content the material keeps its grey.
    const std::vector<Case> cases = {
        {CreditType::Token, Rarity::R3, "vovedarowheel/graphics/wheel/token/r3", red, blue},
        {CreditType::Ticket, Rarity::R2, "vovedarowheel/graphics/wheel/ticket/r2", green, green},
        {CreditType::Token, Rarity::R1, "vovedarowheel/graphics/wheel/token/r1", grey, grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        MakeWheel(4);
        // The pictures and materials are put in before Setup, which is what skins them.
        for (auto* picture : {&wheel->body, &wheel->arrowL, &wheel->arrowR}) {
            *picture = platform::engine::Ref<foundation::SkinableImage>(
                Object::Create("Picture", &wheel->GetObject())
                    .AddComponent<foundation::SkinableImage>());
        }
        for (auto* reel : {wheel->tokenWheel.Get(), wheel->ticketWheel.Get()}) {
            // Each reel gets a material of its own, since a shared one would show the colours of
            // the reel in use on the other as well.
            reel->reelMaterial = std::make_shared<platform::ui::Material>("Reel");
            reel->reelMaterial->SetColor("_ColorTop", grey);
            reel->reelMaterial->SetColor("_ColorBot", grey);
        }
        const auto pool = Pool({4, 1, 2, 3});
        wheel->Setup(c.type, c.rarity, pool[1], pool);
        // Leaves time for the colour content to load before the material is read.
        loop.RunFor(0.5);
        EXPECT_EQ(wheel->body->Address(), c.base + "/wheel");
        EXPECT_EQ(wheel->arrowL->Address(), c.base + "/marker");
        EXPECT_EQ(wheel->arrowR->Address(), c.base + "/marker");
        const auto& used = *wheel->GetReel()->reelMaterial;
        EXPECT_EQ(used.GetColor("_ColorTop"), c.top);
        EXPECT_EQ(used.GetColor("_ColorBot"), c.bottom);
        auto* other =
            c.type == CreditType::Ticket ? wheel->tokenWheel.Get() : wheel->ticketWheel.Get();
        EXPECT_EQ(other->reelMaterial->GetColor("_ColorTop"), grey) << "the other reel is left";
        Object::Destroy(wheel->GetObject());
    }
}

}  // namespace
}  // namespace wheeltest
