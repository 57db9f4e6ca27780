/*
 * Exercises the calls that act on many tweens at once, by id, by target or on all of them, and
 * what becomes of tweens whose target disappears. The calls return how many tweens they acted on,
 * and ActiveCount shows what is left. A target may be an object, its transform or a component, and
 * each is matched separately. Tweens of a vanished target are dropped without callbacks, which the
 * journal from Record makes visible.
 */
#include "TweenFixture.h"
#include "platform/engine/Component.h"
#include "platform/tween/TransformTweens.h"
#include "support/CasePrinter.h"

namespace tweentest {
namespace {

using Strings = std::vector<std::string>;

// A minimal component to serve as a tween target, with a field that a setter can write through a
// pointer.
class Marker : public Component {
public:
    double value = 0;
};

class TweenBatchTest : public TweenTest {
protected:
    // Ten seconds is far longer than these tests run, so such a tween ends only when something
    // kills or completes it.
    TweenHandle Slow(const std::string& id = {}) {
        auto t = Tweens::Float(0, 1, 10, [](double) {});
        if (!id.empty()) {
            t.SetId(id);
        }
        return t;
    }
};

TEST_F(TweenBatchTest, ByIdKillsCompletesAndQueries) {
    auto a1 = Slow("a");
    auto a2 = Slow("a");
    auto b = Slow("b");
    auto none = Slow();
    Record(a1, "a1");
    Record(a2, "a2");
    EXPECT_TRUE(Tweens::IsTweening("a"));
    EXPECT_EQ(Tweens::Find("a"), (std::vector<TweenHandle>{a1, a2}));
    EXPECT_EQ(Tweens::Kill("a"), 2);
    // Kill callbacks run inside the Kill call itself, in creation order; the prefix is 0 because
    // no frame has run yet.
    EXPECT_EQ(TakeJournal(), (Strings{"0 a1.kill", "0 a2.kill"}));
    EXPECT_FALSE(Tweens::IsTweening("a"));
    EXPECT_EQ(Tweens::Kill(""), 0) << "an empty id names no tween";
    EXPECT_TRUE(none.IsActive());
    EXPECT_EQ(Tweens::Complete(std::string("b")), 1);
    EXPECT_FALSE(b.IsActive()) << "completed, then auto-killed";
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenBatchTest, ByTargetTellsObjectsTransformsAndComponentsApart) {
    Object& box = Object::Create("Box");
    auto& marker = box.AddComponent<Marker>();
    auto onObject = Slow().SetTarget(box);
    auto onTransform = Move(box.GetTransform(), {1, 0, 0}, 10);
    auto onComponent = Slow().SetTarget(marker);
    // Killing by object takes only the tween aimed at the object itself. Those on its transform
    // and on its component go on, although both belong to the same box.
    EXPECT_EQ(Tweens::Kill(box), 1);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_TRUE(onTransform.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(box.GetTransform()));
    // Completing writes the end position straight away, with no frame run.
    EXPECT_EQ(Tweens::Complete(box.GetTransform()), 1);
    EXPECT_EQ(box.GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(Tweens::IsTweening(marker));
    EXPECT_EQ(Tweens::Kill(marker, true), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenBatchTest, PauseAndPlayAndRestartById) {
    auto t = Slow("x");
    loop.RunFrames(10);
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    EXPECT_EQ(Tweens::Pause("x"), 1);
    EXPECT_TRUE(Tweens::IsTweening("x"));
    // The second argument narrows the query to playing tweens, so the paused one no longer counts.
    EXPECT_FALSE(Tweens::IsTweening("x", true));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    EXPECT_EQ(Tweens::Play("x"), 1);
    EXPECT_EQ(Tweens::Restart("x"), 1);
    EXPECT_EQ(t.Elapsed(), 0);
    EXPECT_EQ(Tweens::PlayingCount(), 1);
}

TEST_F(TweenBatchTest, KillAllOptionallyCompletes) {
    auto a = Slow();
    auto seq = Tweens::Sequence();
    seq.Append(Slow());
    Record(a, "a");
    EXPECT_EQ(Tweens::ActiveCount(), 2) << "a sequence counts once";
    EXPECT_EQ(Tweens::KillAll(true), 2);
    // Completing a tween that never ran still starts it first, so the callbacks keep their usual
    // order: start, step, complete, kill.
    EXPECT_EQ(TakeJournal(), (Strings{"0 a.start", "0 a.step", "0 a.complete", "0 a.kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::KillAll(), 0);
}

// Ways a target goes away between or during frames.
struct GoneCase {
    const char* name;
    std::function<void(Object& box)> remove;
    int framesAfter;  // frames run after `remove` before the target is certainly gone
};

using testsupport::PrintTo;

class DestroyedTargets : public TweenBatchTest, public ::testing::WithParamInterface<GoneCase> {};

// Three tweens share one doomed box: one playing on its transform, one paused on it, and one on
// its component. After the removal a single further update has to clear all three.
TEST_P(DestroyedTargets, AreKilledQuietlyAtTheNextUpdate) {
    Object& parent = Object::Create("Parent");
    Object& box = Object::Create("Box", &parent);
    auto& marker = box.AddComponent<Marker>();
    int touched = 0;
    auto move = Move(box.GetTransform(), {100, 0, 0}, 1).OnUpdate([&] { ++touched; });
    auto paused = Scale(box.GetTransform(), 2, 1);
    paused.Pause();
    // The setter writes through a bare pointer, so it must not run after the marker is destroyed.
    // SetTarget ties the tween to the marker and lets the manager drop it in time.
    Marker* raw = &marker;
    auto value = Tweens::Float(0, 1, 1, [raw](double v) { raw->value = v; }).SetTarget(marker);
    Record(move, "move");
    Record(value, "value");
    loop.RunFrames(5);
    EXPECT_EQ(TakeJournal(), (Strings{"1 move.start", "1 value.start"}));
    GetParam().remove(box);
    loop.RunFrames(GetParam().framesAfter);
    // With a deferred destroy the move may still update during the extra frame. The count is
    // therefore taken after it, and must not change from here on.
    const int touchedWhenGone = touched;
    loop.RunFrame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive()) << "paused tweens of a gone target go too";
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(touched, touchedWhenGone);
    EXPECT_TRUE(TakeJournal().empty()) << "no callback once the target is gone";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Object::Destroy waits for the end of the frame and needs one frame to take effect; the immediate
// variants need none. Destroying the parent takes the child box with it.
INSTANTIATE_TEST_SUITE_P(
    Tween, DestroyedTargets,
    ::testing::Values(GoneCase{"DestroyAtEndOfFrame", [](Object& box) { Object::Destroy(box); }, 1},
                      GoneCase{"DestroyImmediate",
                               [](Object& box) { Object::DestroyImmediate(box); }, 0},
                      GoneCase{"ParentDestroyed",
                               [](Object& box) { Object::DestroyImmediate(*box.Parent()); }, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenBatchTest, ReplacedTransformCountsAsGone) {
    // A distinct transform type, so UseTransform has to replace the object the tween was aimed at.
    class Wide : public Transform {
    public:
        using Transform::Transform;
    };
    Object& box = Object::Create("Box");
    auto move = Move(box.GetTransform(), {100, 0, 0}, 1);
    loop.RunFrames(3);
    box.UseTransform<Wide>();
    loop.RunFrame();
    EXPECT_FALSE(move.IsActive());
    // The default ease is OutQuad, 1 - (1 - t)^2. Three of 60 frames give t = 0.05 and x = 9.75,
    // the last value written before the swap.
    EXPECT_NEAR(box.GetTransform().LocalPosition().x, 100 * (1 - std::pow(1 - 3 * kFrame, 2)), 1e-9)
        << "the new transform keeps the placement and is not animated";
}

TEST_F(TweenBatchTest, CallsOnATweenWhoseTargetIsGoneKillIt) {
    Object& box = Object::Create("Box");
    // With auto-kill off, Complete alone would leave the tween active, so its being inactive
    // afterwards can only come from the missing target.
    auto move = Move(box.GetTransform(), {100, 0, 0}, 1).SetAutoKill(false);
    Record(move, "move");
    loop.RunFrames(2);
    TakeJournal();
    Object::DestroyImmediate(box);
    move.Complete();
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TweenBatchTest, GoneTargetInsideASequenceStopsOnlyItsTween) {
    Object& box = Object::Create("Box");
    double other = 0;
    auto move = Move(box.GetTransform(), {100, 0, 0}, 1);
    auto seq = Tweens::Sequence();
    seq.Append(move).Join(
        Tweens::Float(0, 1, 1, [&](double v) { other = v; }).SetEase(Ease::Linear));
    loop.RunFrames(30);
    Object::DestroyImmediate(box);
    // The other 30 frames bring the sequence to its full second. The joined float reaches 1 on
    // time, so losing one child neither ends the sequence early nor holds it up.
    loop.RunFrames(30);
    EXPECT_FALSE(move.IsActive());
    EXPECT_DOUBLE_EQ(other, 1);
    EXPECT_FALSE(seq.IsActive()) << "the sequence ran to its end";
}

TEST_F(TweenBatchTest, ReloadKillsEveryTweenAndNewOnesRun) {
    for (int i = 0; i < 5; ++i) {
        // The handles are dropped at once; the manager keeps the tweens alive until KillAll.
        Slow();
    }
    Tweens::KillAll();
    double v = 0;
    Tweens::Float(0, 1, 0.5, [&](double x) { v = x; });
    loop.RunFrames(30);
    EXPECT_DOUBLE_EQ(v, 1);
}

}  // namespace
}  // namespace tweentest
