// The dice throw on the manual clock: the parts a shake plays by its entries' indexes, a second
// Play while shaking, the thrown faces shown by the result step (reward face, a face without a
// picture), the frame clips' completion, the Bézier of a die's flight, and the game teaser's cup
// that starts shaking once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/treasurequest/Dice.h"
#include "features/minigames/treasurequest/DiceCup.h"
#include "features/minigames/treasurequest/FallingDicesAnimation.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/ShakeCupAnimation.h"
#include "features/minigames/treasurequest/ThrowMath.h"
#include "features/minigames/treasurequest/ThrowResultAnimation.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/animation/FrameAnimator.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace throwanimationtest {
namespace {

namespace TreasureQuest = features::minigames::TreasureQuest;
using platform::engine::Object;
using TreasureQuest::TweenType;

// Builds each component and its child objects by hand instead of loading a scene. The tests keep
// to one order: create the objects, set the fields, run a frame, then call Initialize and Play.
class ThrowAnimationTest : public eventworldtest::EventWorldTest {
protected:
    // The last roll is static on GameScene and would outlive the test, so it is emptied here
    // before the base class takes the world down.
    void TearDown() override {
        TreasureQuest::GameScene::SetLastRollDice(std::nullopt);
        EventWorldTest::TearDown();
    }
    // Without a parent the object hangs under root. Every object gets a rect, because the steps
    // move and place objects through it.
    Object& Child(const std::string& name, Object* parent = nullptr) {
        auto& object = Object::Create(name, parent ? parent : root);
        platform::ui::EnsureRect(object);
        return object;
    }
    // Returns a new step with its own cup on each call, so no counts carry over between cases. The
    // entries keep the order of the given indexes, and each turns about z by ten times its index:
    // index 2 gives 20.
    TreasureQuest::ShakeCupAnimation& Shake(const std::vector<int>& indexes) {
        Object& step = Child("ShakeCup");
        Object& cupObject = Child("Cup");
        auto& cup = cupObject.AddComponent<TreasureQuest::Cup>();
        cup.clear = &Child("Clear", &cupObject).AddComponent<platform::ui::CanvasGroup>();
        cup.blurred = &Child("Blurred", &cupObject).AddComponent<platform::ui::CanvasGroup>();
        auto& shake = step.AddComponent<TreasureQuest::ShakeCupAnimation>();
        shake.cup = &cup;
        for (int index : indexes) {
            shake.sequenceData.push_back({index,
                                          TreasureQuest::SfxNames::None,
                                          TweenType::Rotation,
                                          {0, 0, 10.0 * index},
                                          0.1});
        }
        // The frame runs after the fields are set and before Initialize, as in the other tests
        // here.
        loop.RunFrame();
        shake.Initialize();
        return shake;
    }
    // Faces count from 1 while the list counts from 0, so face 3 is entry 2. Only face 2 has its
    // flag set, which is what the result test sees as a mirrored picture.
    TreasureQuest::Dice& Die(Object& parent, const char* name, int faces) {
        Object& object = Child(name, &parent);
        auto& die = object.AddComponent<TreasureQuest::Dice>();
        for (int face = 1; face <= faces; ++face) {
            die.diceAddresses.push_back({"dice/face_" + std::to_string(face), face == 2});
        }
        die.xDice = &Child("Number", &object).AddComponent<foundation::SkinableImage>();
        die.rewardDice = &Child("Reward", &object).AddComponent<foundation::SkinableImage>();
        return die;
    }
};

// Each case throws twice: the first throw is disturbed by another Play, the second shows that the
// step can be used again.
TEST_F(ThrowAnimationTest, AShakePlaysItsPartsUpToTheFirstMissingIndexAndCompletesOnce) {
    // Parts are looked up by index, not by list position. With {0, 2} index 1 is missing, so only
    // 0 plays although the last index is still 2. With {2, 1, 0, 1} the order becomes 0, 1, 2 and
    // the repeated 1 plays once. An empty list gives a last index of 0.
    const struct {
        std::vector<int> indexes;
        std::vector<int> played;
        int lastIndex;
        int secondDone;  // without parts the shake is over at once, so the second Play runs
    } cases[] = {
        {{0, 1, 2}, {0, 1, 2}, 2, 0},
        {{0, 2}, {0}, 2, 0},
        {{2, 1, 0, 1}, {0, 1, 2}, 2, 0},
        {{}, {}, 0, 1},
    };
    for (const auto& c : cases) {
        auto& shake = Shake(c.indexes);
        int done = 0;
        int second = 0;
        shake.Play([&] { ++done; });
        // No frame runs between the two calls, so a shake with parts is still going and this
        // callback is dropped. With an empty list the first Play has already finished and this one
        // completes as well.
        shake.Play([&] { ++second; });
        EXPECT_TRUE(loop.RunUntil([&] { return !shake.IsPlaying(); }, 5));
        EXPECT_EQ(shake.PlayedParts(), c.played);
        EXPECT_EQ(shake.LastIndex(), c.lastIndex);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(second, c.secondDone) << "a Play while shaking keeps no completion";
        // PlayedParts starts again with each accepted Play; otherwise {0, 1, 2} would read 0, 1,
        // 2, 0, 1, 2 here.
        shake.Play([&] { ++done; });
        EXPECT_TRUE(loop.RunUntil([&] { return !shake.IsPlaying(); }, 5));
        EXPECT_EQ(shake.PlayedParts(), c.played) << "a second throw plays the same parts";
        EXPECT_EQ(done, 2);
    }
}

// One result step serves all cases, so their order matters: a case may rely on the face the one
// before it left showing.
TEST_F(ThrowAnimationTest, TheResultShowsTheThrownFacesAndKeepsAFaceWithoutAPicture) {
    Object& step = Child("ThrowResult");
    auto& result = step.AddComponent<TreasureQuest::ThrowResultAnimation>();
    Object& holder = Child("Holder", &step);
    result.holder = &holder;
    // Both dice have six faces, which makes 9 a number without a picture.
    result.leftDice.dice = &Die(holder, "Left", 6);
    result.rightDice.dice = &Die(holder, "Right", 6);
    // Only the left die gets an end position, and only its landing is checked below.
    result.leftDice.endPosition = {-60, -40};
    loop.RunFrame();
    result.Initialize();
    // The left die first shows 3. Then 9 has no picture, so 3 stays. Then -1, like the right die's
    // 0 in the first case, turns to the reward face.
    const struct {
        int left;
        int right;
        int leftFace;  // 0: the reward face
        int rightFace;
        bool rightMirrored;
    } cases[] = {
        {3, 0, 3, 0, false},
        {9, 2, 3, 2, true},
        {-1, 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        TreasureQuest::RollDiceData dice;
        dice.dice1 = TreasureQuest::DiceData{c.left, std::nullopt};
        dice.dice2 = TreasureQuest::DiceData{c.right, std::nullopt};
        // The step is given no dice directly: it reads the throw from GameScene, so the roll must
        // be set before Play.
        TreasureQuest::GameScene::SetLastRollDice(dice);
        int done = 0;
        result.Play([&] { ++done; });
        EXPECT_TRUE(loop.RunUntil([&] { return done > 0; }, 10));
        auto* left = result.leftDice.dice.Get();
        auto* right = result.rightDice.dice.Get();
        EXPECT_EQ(left->Face(), c.leftFace) << c.left;
        EXPECT_EQ(right->Face(), c.rightFace) << c.right;
        EXPECT_EQ(left->IsReward(), c.leftFace == 0) << c.left;
        // Mirroring is an x scale of -1 on the number picture. The last case goes from face 2 to
        // face 1 and so also shows that the scale returns to 1.
        EXPECT_EQ(right->xDice->GetTransform().LocalScale().x, c.rightMirrored ? -1 : 1) << c.right;
        const auto landed = platform::ui::EnsureRect(left->GetObject()).AnchoredPosition();
        // The last frame's pose, within a frame of the end.
        EXPECT_NEAR(landed.x, -60, 6);
        EXPECT_NEAR(landed.y, -40, 6);
        EXPECT_EQ(done, 1);
    }
}

// Both passes use the same settings and differ only in the animator, so the clip alone decides
// when the step completes.
TEST_F(ThrowAnimationTest, AFrameClipCompletesAtItsEndAndAStepWithoutItsClipAtOnce) {
    for (const bool withClip : {true, false}) {
        Object& step = Child("FallingDices");
        if (withClip) {
            // The state's name must match stateName below. Its event sits at 0.5 of a clip that is
            // 0.5 long, so completion can't come before the clip's end.
            step.AddComponent<platform::device::FrameAnimator>().AddState(
                {"fall", 0.5, {{0.5, "FireAnimCompletedEvent"}}});
        }
        auto& fall = step.AddComponent<TreasureQuest::FallingDicesAnimation>();
        fall.stateName = "fall";
        fall.cup = &Child("Cup");
        fall.targetPosition = {30, 40};
        fall.speed = 0.2;
        loop.RunFrame();
        fall.Initialize();
        int done = 0;
        fall.Play([&] { ++done; });
        if (withClip) {
            // Stops at 0.4, short of the event at 0.5, to show that Play doesn't complete early.
            loop.RunFor(0.4);
            EXPECT_EQ(done, 0);
        }
        EXPECT_TRUE(loop.RunUntil([&] { return done == 1; }, 3)) << withClip;
        // A few more frames give a second completion the chance to show; the count must stay at 1.
        // By then the step has switched its own object off.
        loop.RunFrames(3);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(step.ActiveSelf());
    }
}

// Checks the plain math functions directly, without objects or frames.
TEST_F(ThrowAnimationTest, ADiesFlightFollowsItsBezierWithinTheCurve) {
    const platform::engine::Vector2 start{0, 0};
    const platform::engine::Vector2 mid{100, 200};
    const platform::engine::Vector2 end{200, 0};
    // At u = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 100 + 0.25 * 200 = 100 and y =
    // 0.5 * 200 = 100. The curve passes below the middle point, not through it. Values of u
    // outside 0 to 1 give the end points.
    const struct {
        double u;
        double x;
        double y;
    } cases[] = {{0, 0, 0}, {0.5, 100, 100}, {1, 200, 0}, {2, 200, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        const auto point = TreasureQuest::Bezier(start, mid, end, c.u);
        EXPECT_DOUBLE_EQ(point.x, c.x) << c.u;
        EXPECT_DOUBLE_EQ(point.y, c.y) << c.u;
    }
    // Halfway from 0.2 to 1 is 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_DOUBLE_EQ(TreasureQuest::GrowScale({0.5, 0.2, 1}, 0.5).y, 0.6);
    // A quarter of the turn is undone: 180 * 0.75 = 135.
    EXPECT_DOUBLE_EQ(TreasureQuest::Untwist({0, 0, 180}, 0.25).z, 135);
    EXPECT_DOUBLE_EQ(TreasureQuest::FloatScaleAt({1, 1, 1}, {2, 2, 1}, 0.5, 2, 1).x, 2);
}

// Takes the cup from no throws to some and back to none.
TEST_F(ThrowAnimationTest, TheTeaserCupShakesOnceWithThrowsAndStopsWithout) {
    auto& event = StartFeature<TreasureQuest::Event>("board-game");
    Object& cupObject = Child("DiceCup");
    auto& cup = cupObject.AddComponent<TreasureQuest::DiceCup>();
    cup.holder = &Child("Holder", &cupObject);
    cup.dices = &Child("Dices", &cupObject).AddComponent<platform::ui::CanvasGroup>();
    cup.playTxt = &Child("Play", &cupObject);
    cup.delay = 2;
    loop.RunFrame();
    // Sets the event's data first, since the cup is told nothing itself and reads the throws when
    // initialized. The answer is new each time, so its other members keep their defaults.
    const auto apply = [&](int throws) {
        TreasureQuest::DataResponse data;
        data.AmountThrows = throws;
        event.UpdateEventData(data, TreasureQuest::ModifiedBy::GetInfo);
        cup.Initialize();
    };
    apply(0);
    EXPECT_FALSE(cup.IsShaking());
    EXPECT_EQ(cup.dices->Alpha(), 0);
    EXPECT_FALSE(cup.playTxt->ActiveSelf());
    apply(2);
    // The same count again, with no frame between, must leave the running shake alone.
    apply(2);
    EXPECT_TRUE(cup.IsShaking());
    EXPECT_EQ(cup.ShakesStarted(), 1) << "one repeating shake, not one per update";
    // With a delay of 2 the shakes start at 0, 2 and 4. The extra 0.1 carries the clock past the
    // third start.
    loop.RunFor(4.1);
    EXPECT_EQ(cup.ShakesStarted(), 3) << "again every delay";
    apply(0);
    EXPECT_FALSE(cup.IsShaking());
    // Stopping also sets the holder upright, so a shake cut off midway leaves no tilt behind.
    EXPECT_EQ(cup.holder->GetTransform().LocalEulerAngles().z, 0);
}

}  // namespace
}  // namespace throwanimationtest
