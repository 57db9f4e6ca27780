// The magic bonus wheel's scene and button: the wheel geometry (setup angle, the spin's end at
// both bounds of the drawn offset, the focus at field edges), the single claim of a visit in
// any order of close taps and video callbacks, the closing offer trigger, and the button's
// countdown that forces one heartbeat at zero, once for each instant the answers set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "features/bonuses/magicbonuswheel/DuplicateReward.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelScene.h"
#include "features/bonuses/magicbonuswheel/MagicWheelButton.h"
#include "features/bonuses/magicbonuswheel/MagicWheelFixture.h"
#include "features/bonuses/magicbonuswheel/Wheel.h"
#include "features/bonuses/magicbonuswheel/WheelField.h"
#include "platform/engine/Random.h"
#include "ui/DefaultButton.h"

namespace magicwheeltest {
namespace {

using MagicBonusWheel::MagicBonusWheelScene;
using MagicBonusWheel::MagicWheelButton;
using MagicBonusWheel::Wheel;
using Placement = Feature::Placement;

// The shorter way round between two angles, from 0 to 180, however many full turns lie between
// them. For 350 and 10 the difference is 340, which gives 360 - 340 = 20. A plain difference would
// call a spin of several turns far off its field.
double Distance(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Each of the twenty fields is 18 degrees wide and field n faces the pointer at -18 * n. The setup
// angle adds half a turn: field 19 gives 180 - 342 = -162.
TEST(MagicWheelGeometry, TheWinningFieldStartsOppositeThePointerAndTheFocusFollowsTheEdges) {
    EXPECT_DOUBLE_EQ(Wheel::SetupTurn(0), 180);
    EXPECT_DOUBLE_EQ(Wheel::SetupTurn(10), 0);
    EXPECT_DOUBLE_EQ(Wheel::SetupTurn(19), -162);
    const struct {
        double angle;
        int field;
    } focus[] = {{9, 19}, {8.9, 0}, {351, 0}, {350.9, 1}, {-18, 1}, {-36, 2}, {0, 0}, {-180, 10}};
    // A field owns its lower edge but not its upper one. Field 0 reaches from -9 up to just below
    // 9, so 351 (the same as -9) is still field 0, 350.9 is field 1, and 9 already belongs to
    // field 19.
    for (const auto& c : focus) {
        EXPECT_EQ(Wheel::FieldAt(c.angle), c.field) << c.angle;
    }
}

// The smallest and the largest number the source can give drive the offset to both ends of its
// range, which excludes the upper bound. Even there the spin has to stop within half a field, 9
// degrees, of the winner's centre.
TEST(MagicWheelGeometry, TheSpinEndsInsideTheWinningFieldAtBothBoundsOfTheOffset) {
    const std::uint64_t sources[] = {0, std::numeric_limits<std::uint64_t>::max()};
    for (const auto source : sources) {
        platform::engine::Random::SetSource([source] { return source; });
        const double offset = Wheel::DrawOffset();
        EXPECT_GE(offset, Wheel::MinOffset);
        EXPECT_LT(offset, Wheel::MaxOffset);
        for (int field : {0, 7, 10, 19}) {
            const double end = Wheel::SetupTurn(field) + Wheel::SpinTurn(3, offset);
            EXPECT_LE(Distance(end, Wheel::FieldAngle(field)), Wheel::FieldDegrees / 2)
                << field << " offset " << offset;
        }
    }
    // The source is shared by the whole process; left in place, it would feed the same constant to
    // tests that run later.
    platform::engine::Random::SetSource({});
}

class MagicWheelSceneTest : public MagicWheelTest {
protected:
    // Starts a feature of its own, gives it a block and opens the wheel. The second that passes
    // makes the default `nextBook` of 0 collectable, while a larger value leaves the wheel
    // waiting. Null means that the scene did not come up in time.
    MagicBonusWheelScene* OpenWheel(int nextBook = 0) {
        StartFeature();
        WheelBlock block;
        block.nextBook = nextBook;
        Heartbeat(block.Heartbeat());
        Pass(1);
        feature->OpenMainLayer();
        // Looked up anew on each call, because the handle can exist before its scene is activated
        // and the controller is of use only after that.
        const auto find = [&]() -> MagicBonusWheelScene* {
            const auto* handle = scenes->FindSceneHandle(Feature::MainLayerAddress);
            return handle && handle->IsActivated()
                       ? dynamic_cast<MagicBonusWheelScene*>(handle->Controller())
                       : nullptr;
        };
        loop.RunUntil([&] { return find() != nullptr; }, 5);
        return find();
    }
    // Runs the loop until the scene is gone; false means that it was still open at the limit.
    bool Closed() {
        return loop.RunUntil([&] { return !scenes->IsSceneOpen(Feature::MainLayerAddress); }, 5);
    }
};

// Winner 7 is index 6. Its field shows 700 from the block's field list, while the amount won is
// sent separately as 1500. The wheel spins without a tap as soon as it is open.
TEST_F(MagicWheelSceneTest, TheSpinLandsOnTheFieldAndTheFieldsShowTheAmounts) {
    auto* scene = OpenWheel();
    ASSERT_NE(scene, nullptr);
    auto* wheel = scene->magicBonusWheel;
    ASSERT_EQ(wheel->Fields().size(), 20u);
    EXPECT_EQ(wheel->Fields()[6]->PrizeAmount(), 700);
    EXPECT_TRUE(wheel->IsSpinning());
    loop.RunFor(wheel->rotationTime + 1);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Wheel::FieldAt(wheel->SpinnerAngle()), 6);
    // Stricter than the check above: the wheel has to rest on the centre of the field, not merely
    // somewhere inside it.
    EXPECT_NEAR(Distance(wheel->SpinnerAngle(), Wheel::FieldAngle(6)), 0, 1e-6);
}

// Plays each order of taps and callbacks against a fresh feature and expects exactly one claim.
// The first outcome of the video decides: after a cancel, a late success neither doubles the claim
// nor sends a second one.
TEST_F(MagicWheelSceneTest, OneVisitClaimsAtMostOnceInAnyOrderOfTapsAndVideoCallbacks) {
    enum Step { Close, Accept, Refuse, DoubleSuccess, DoubleCanceled, Failed };
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool doubled;
    } cases[] = {
        {"close twice", {Close, Close, Close}, false},
        {"close, refuse, close", {Close, Refuse, Close}, false},
        {"close, accept, video, close", {Close, Accept, DoubleSuccess, Close}, true},
        {"close, accept, canceled, success", {Close, Accept, DoubleCanceled, DoubleSuccess}, false},
        {"close, accept, failed, failed", {Close, Accept, Failed, Failed, Close}, false},
    };
    for (const auto& c : cases) {
        auto* scene = OpenWheel();
        ASSERT_NE(scene, nullptr) << c.name;
        // Requests pile up over the cases. The count before the visit is also the zero-based index
        // of the visit's own request, which is how Body finds it below.
        const auto before = Sent("bonus");
        auto* panel = scene->duplicateReward;
        for (const auto step : c.steps) {
            // Taps need the scene and its panel, which are gone once the popup has closed, so they
            // are skipped then. Video events are raised on the manager and may still arrive late,
            // so those steps run in either case.
            if (!scenes->IsSceneOpen(Feature::MainLayerAddress) && step != DoubleSuccess &&
                step != DoubleCanceled && step != Failed) {
                continue;
            }
            switch (step) {
                case Close:
                    scene->OnTapCloseScene();
                    break;
                case Accept:
                    panel->OnAccept();
                    break;
                case Refuse:
                    panel->OnRefuse();
                    break;
                case DoubleSuccess:
                    videoAds.RewardedVideoSuccess.Raise(Placement::Double);
                    break;
                case DoubleCanceled:
                    videoAds.RewardedVideoCanceled.Raise(Placement::Double);
                    break;
                case Failed:
                    videoAds.RewardedVideoFailed.Raise();
                    break;
            }
            // Gives the scene time to react, and perhaps to close, before the next step.
            loop.RunFor(1.2);
        }
        EXPECT_TRUE(Closed()) << c.name;
        EXPECT_EQ(Sent("bonus") - before, 1u) << c.name;
        EXPECT_EQ(Body("bonus", before)["doubleReward"].AsBool(), c.doubled) << c.name;
        backend->Answer("bonus", ClaimAnswer(1875, 1200, 5000));
        EXPECT_EQ(offers.back(), "magic-wheel/close forced") << c.name;
        // OpenWheel starts another feature in the next round. If this one stayed, both would hear
        // the same heartbeats and video events, and the count of claims would no longer belong to
        // one visit.
        Object::Destroy(feature->GetObject());
        loop.RunFrames(2);
    }
}

// Of the 600 seconds 599 are left when the scene opens. Collecting then only closes it: no request
// goes out, but the closing offer is triggered as after a claim.
TEST_F(MagicWheelSceneTest, TheSceneClosesWithoutAClaimWhileTheWheelWaits) {
    auto* scene = OpenWheel(600);
    ASSERT_NE(scene, nullptr);
    scene->CollectBonus(false);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Sent("bonus"), 0u);
    EXPECT_EQ(offers, std::vector<std::string>{"magic-wheel/close forced"});
}

// Nobody taps here. The panel must not show as soon as the wheel stops, only some time later, and
// no claim is sent while the player has yet to choose.
TEST_F(MagicWheelSceneTest, TheFullVisitCountsTheExtrasAndOffersTheDoubling) {
    auto* scene = OpenWheel();
    ASSERT_NE(scene, nullptr);
    loop.RunFor(scene->magicBonusWheel->rotationTime + 1);
    EXPECT_FALSE(scene->duplicateReward->IsShown());
    loop.RunFor(3);
    EXPECT_TRUE(scene->duplicateReward->IsShown()) << "after the loyalty extra";
    EXPECT_EQ(Sent("bonus"), 0u);
}

// The reload hook only records the call and no heartbeat comes back, so the button stays without
// an answer after its forced request. It must not ask again in that time.
TEST_F(MagicWheelSceneTest, TheButtonCountsDownAndForcesOneHeartbeatAtZero) {
    StartFeature();
    WheelBlock block;
    block.nextBook = 3;
    Heartbeat(block.Heartbeat());
    Object& object = Object::Create("Button", root);
    object.SetActive(false);
    auto& button = object.AddComponent<MagicWheelButton>();
    object.SetActive(true);
    loop.RunFrames(2);
    EXPECT_EQ(button.State(), MagicWheelButton::WheelState::Waiting);
    EXPECT_TRUE(button.TimerActive());
    // Six seconds for a wait of three: the rest shows that no second heartbeat is forced after
    // zero. Pass moves the Unix clock that the wait is measured by, RunFor gives the button's
    // timer its frames.
    for (int i = 0; i < 6; ++i) {
        Pass(1);
        loop.RunFor(1);
    }
    EXPECT_EQ(reloads, std::vector<bool>{true});
    EXPECT_FALSE(button.TimerActive());

    // The instant has passed by now, but the button reads the state again only after it is told
    // that something changed.
    feature->SetDirty();
    loop.RunFrames(2);
    EXPECT_EQ(button.State(), MagicWheelButton::WheelState::Collectable);
    EXPECT_DOUBLE_EQ(button.TurnTimeScale(), MagicWheelButton::CollectableTimeScale);
    button.ClickWheel();
    EXPECT_TRUE(loop.RunUntil([&] { return scenes->IsSceneOpen(Feature::MainLayerAddress); }, 5));
}

// A claim due this very second reads as waiting at zero (IsCollectAble compares strictly) and
// the forced heartbeat's answer sets that instant again: only an answer that moves the instant
// may force another.
TEST_F(MagicWheelSceneTest, TheButtonForcesOneHeartbeatForEachInstantTheAnswersSet) {
    StartFeature();
    WheelBlock block;
    Heartbeat(block.Heartbeat());
    Object& object = Object::Create("Button", root);
    object.SetActive(false);
    auto& button = object.AddComponent<MagicWheelButton>();
    object.SetActive(true);
    loop.RunFrames(2);
    ASSERT_EQ(button.State(), MagicWheelButton::WheelState::Waiting);
    ASSERT_EQ(reloads.size(), 1u);

    // Zero is a real answer (due at once), so a step without an answer needs a value outside that
    // range.
    constexpr int NoAnswer = -1;
    struct Step {
        const char* what;
        int seconds;   // passed before the answer, one at a time
        int nextBook;  // of the answer
        // The total since the start of the test, not the number this step adds.
        std::size_t reloads;
        bool counting;  // the timer still runs
    };
    // Traced through the instants: two answers in the same second set the same instant, so the
    // count stays at 1. A second later the same 0 is a new instant and gives 2. The wait of five
    // seconds forces nothing until it has run down, which gives 3, and the last answer names the
    // instant already asked for.
    const Step steps[] = {
        {"the forced heartbeat's answer in the same second", 0, 0, 1, false},
        {"a further answer in that second", 0, 0, 1, false},
        {"an answer a second later, due at once", 1, 0, 2, false},
        {"an answer with a wait of five seconds", 0, 5, 2, true},
        {"the wait run down", 5, NoAnswer, 3, false},
        {"the forced answer, due at that instant", 0, 0, 3, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        for (int i = 0; i < step.seconds; ++i) {
            Pass(1);
            loop.RunFor(1);
        }
        if (step.nextBook != NoAnswer) {
            block.nextBook = step.nextBook;
            Heartbeat(block.Heartbeat());
            // Moves the loop on but not `now`, so the next step's answer still falls in the same
            // second of the server clock.
            loop.RunFor(1);
        }
        EXPECT_EQ(reloads.size(), step.reloads);
        // Waiting holds after each step, even where time has passed: the clock then stands exactly
        // at the instant and not past it.
        EXPECT_EQ(button.State(), MagicWheelButton::WheelState::Waiting);
        EXPECT_EQ(button.TimerActive(), step.counting);
    }
    EXPECT_EQ(reloads, std::vector<bool>(3, true));
}

}  // namespace
}  // namespace magicwheeltest
