/*
 * Drives sequences through a simulated frame loop and compares a journal of callbacks, whose
 * entries begin with the frame number. A frame advances time by 1/60 s, so 0.25 s is frame 15 and
 * 0.5 s is frame 30, and the expected journals follow from that. Part() builds the usual child,
 * which reports to the journal and writes its current value into the shared map. Timelines have to
 * be built before the first frame, as a started sequence takes no more additions. Taking the
 * journal also empties it, so later checks see new entries alone.
 */
#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"

namespace tweentest {
namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public TweenTest {
protected:
    // A linear float tween 0 -> 10 writing into values[name], noting its start and completion.
    TweenHandle Part(const std::string& name, double duration) {
        return Tweens::Float(0, 10, duration, [this, name](double v) { values[name] = v; })
            .SetEase(Ease::Linear)
            .OnStart(Note(name + ".start"))
            .OnComplete(Note(name + ".complete"));
    }

    std::map<std::string, double> values;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunAtTheirTimes) {
    auto seq = Tweens::Sequence();
    Record(seq, "s");
    seq.Append(Part("a", 0.5))              // 0 .. 0.5
        .Join(Part("b", 0.25))              // 0 .. 0.25
        .Append(Part("c", 0.5))             // 0.5 .. 1
        .Insert(0.25, Part("d", 0.5))       // 0.25 .. 0.75
        .AppendInterval(0.25)               // to 1.25
        .AppendCallback(Note("callback"));  // at 1.25
    EXPECT_DOUBLE_EQ(seq.Duration(), 1.25);
    // Frame 30 is 0.5 s, and d began at 0.25 s, so it is halfway to 10. In the journal, an end
    // comes before a start that falls on the same frame, and the sequence's own step, complete and
    // kill follow its last callback.
    loop.RunFrames(30);
    EXPECT_NEAR(values["d"], 5, 1e-9);
    loop.RunFrames(60);
    EXPECT_EQ(TakeJournal(),
              (Strings{"1 s.start", "1 a.start", "1 b.start", "15 b.complete", "15 d.start",
                       "30 a.complete", "30 c.start", "45 d.complete", "60 c.complete",
                       "75 callback", "75 s.step", "75 s.complete", "75 s.kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Prepending shifts what is already there: a goes from 0 to 0.25 with b, then to 0.5 with the
// interval. A callback has no length, so it moves nothing. InsertCallback comes after the shifts
// and counts from the final start, hence frame 45.
TEST_F(SequenceTest, PrependMovesEverythingLater) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5))     // ends up 0.5 .. 1
        .Prepend(Part("b", 0.25))  // ends up 0.25 .. 0.5
        .PrependInterval(0.25)     // 0 .. 0.25
        .PrependCallback(Note("first"))
        .InsertCallback(0.75, Note("inserted"));
    EXPECT_DOUBLE_EQ(seq.Duration(), 1);
    loop.RunFrames(70);
    EXPECT_EQ(TakeJournal(), (Strings{"1 first", "15 b.start", "30 b.complete", "30 a.start",
                                      "45 inserted", "60 a.complete"}));
}

TEST_F(SequenceTest, NestedTweensTakeTheirStartWhenReached) {
    Object& box = Object::Create("Box");
    Transform& t = box.GetTransform();
    auto seq = Tweens::Sequence();
    seq.Append(Move(t, {100, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(Move(t, {100, 100, 0}, 1).SetEase(Ease::Linear));
    // Frame 90 is halfway through the second move. Had its start been read when it was appended, x
    // would run from 0 again and be 50 here, not 100.
    loop.RunFrames(90);
    EXPECT_NEAR(t.LocalPosition().x, 100, 1e-9);
    EXPECT_NEAR(t.LocalPosition().y, 50, 1e-9) << "the second move starts where the first ended";
    loop.RunFrames(30);
    EXPECT_EQ(t.LocalPosition(), (Vector3{100, 100, 0}));
}

TEST_F(SequenceTest, NestedDelayAndLoopsMakeUpTheSpan) {
    auto seq = Tweens::Sequence();
    int steps = 0;
    seq.Append(Part("a", 0.25).SetDelay(0.25).SetLoops(2).OnStepComplete([&] { ++steps; }))
        .AppendCallback(Note("after"));
    // The delay counts once and the loop twice: 0.25 + 2 * 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.75);
    loop.RunFrames(50);
    EXPECT_EQ(TakeJournal(), (Strings{"15 a.start", "45 a.complete", "45 after"}));
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildren) {
    auto seq = Tweens::Sequence();
    int steps = 0;
    seq.Append(Part("a", 0.5)).AppendCallback(Note("cb")).SetLoops(2).OnStepComplete([&] {
        ++steps;
    });
    loop.RunFrames(45);
    EXPECT_NEAR(values["a"], 5, 1e-9) << "second loop starts over";
    loop.RunFrames(20);
    // The start callback is not repeated in the second loop, while the completion and the timeline
    // callback are.
    EXPECT_EQ(TakeJournal(),
              (Strings{"1 a.start", "30 a.complete", "30 cb", "60 a.complete", "60 cb"}));
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackAndPassesCallbacksBothWays) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5)).InsertCallback(0.25, Note("middle")).SetLoops(2, LoopType::Yoyo);
    loop.RunFrames(40);
    // Ten frames into the way back, 20 of 30 frames remain to the start, which gives 6.67. The
    // callback at 0.25 s is crossed at frame 15 and again at 45.
    EXPECT_NEAR(values["a"], 10 * (20.0 / 30), 1e-9);
    loop.RunFrames(25);
    EXPECT_DOUBLE_EQ(values["a"], 0) << "an even yoyo ends on the start";
    EXPECT_EQ(TakeJournal(), (Strings{"1 a.start", "15 middle", "30 a.complete", "45 middle"}));
}

TEST_F(SequenceTest, PlayBackwardsRewindsTheChildren) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5)).Append(Part("b", 0.5)).InsertCallback(0.75, Note("cb"));
    // Without this the sequence would be killed on completion and could not be played back.
    seq.SetAutoKill(false);
    loop.RunFrames(60);
    ASSERT_TRUE(seq.IsComplete());
    TakeJournal();
    seq.PlayBackwards();
    loop.RunFrames(30);
    EXPECT_DOUBLE_EQ(values["a"], 10);
    EXPECT_DOUBLE_EQ(values["b"], 0);
    EXPECT_EQ(FramesUntil([&] { return !seq.IsPlaying(); }), 30);
    EXPECT_DOUBLE_EQ(values["a"], 0);
    // Going back from frame 60, the 0.75 s mark is 15 frames away. The children log no start or
    // completion in this direction.
    EXPECT_EQ(TakeJournal(), (Strings{"75 cb"}));
}

TEST_F(SequenceTest, RestartWithDelayRunsEverythingAgain) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5)).SetDelay(0.25).SetAutoKill(false);
    EXPECT_EQ(FramesUntil([&] { return seq.IsComplete(); }), 45);
    TakeJournal();
    seq.Restart();
    EXPECT_DOUBLE_EQ(values["a"], 0) << "children are back on their start at once";
    // The delay applies again: 15 frames of waiting and 30 of playing.
    EXPECT_EQ(FramesUntil([&] { return seq.IsComplete(); }), 45);
    EXPECT_EQ(TakeJournal(), (Strings{"90 a.complete"}));
}

TEST_F(SequenceTest, SequencesNest) {
    auto inner = Tweens::Sequence();
    inner.Append(Part("x", 0.25)).Append(Part("y", 0.25));
    auto outer = Tweens::Sequence();
    outer.Append(Part("a", 0.5)).Append(inner).SetLoops(2);
    // Duration covers both loops: (0.5 + 2 * 0.25) * 2.
    EXPECT_DOUBLE_EQ(outer.Duration(), 2);
    loop.RunFrames(130);
    EXPECT_EQ(TakeJournal(),
              (Strings{"1 a.start", "30 a.complete", "30 x.start", "45 x.complete", "45 y.start",
                       "60 y.complete", "90 a.complete", "105 x.complete", "120 y.complete"}));
}

TEST_F(SequenceTest, CompleteAndKillReachTheChildren) {
    auto first = Tweens::Sequence();
    auto a = Part("a", 0.5).OnKill(Note("a.kill"));
    first.Append(a).AppendCallback(Note("cb"));
    loop.RunFrames(10);
    first.Complete();
    EXPECT_EQ(TakeJournal(), (Strings{"1 a.start", "10 a.complete", "10 cb", "10 a.kill"}));
    EXPECT_FALSE(a.IsActive());

    auto second = Tweens::Sequence();
    auto b = Part("b", 0.5).OnKill(Note("b.kill"));
    second.Append(b);
    loop.RunFrames(10);
    second.Kill();
    // Kill stops the child where it is, so there is no b.complete, unlike Complete() above, which
    // finishes the child and the callback before the kill.
    EXPECT_EQ(TakeJournal(), (Strings{"11 b.start", "20 b.kill"}));
    EXPECT_FALSE(b.IsActive());
}

TEST_F(SequenceTest, GotoSetsChildrenWithoutCallbacks) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5)).AppendCallback(Note("cb")).Append(Part("b", 0.5));
    seq.Goto(0.75);
    EXPECT_DOUBLE_EQ(values["a"], 10);
    EXPECT_DOUBLE_EQ(values["b"], 5);
    EXPECT_FALSE(seq.IsPlaying());
    // The jump passes over the sequence's own callback, but the children's start and completion
    // are still reported, on frame 0 because the loop has not run.
    EXPECT_EQ(TakeJournal(), (Strings{"0 a.start", "0 a.complete", "0 b.start"}));
}

TEST_F(SequenceTest, NestedTweensAreControlledByTheirSequence) {
    auto seq = Tweens::Sequence();
    auto a = Part("a", 1);
    seq.Append(a);
    EXPECT_TRUE(a.IsNested());
    a.Pause();
    a.Kill();
    a.SetDelay(1);
    // Pause, Kill and SetDelay on a nested handle are each refused with a warning; the value 5 at
    // frame 30 shows that none took effect.
    EXPECT_EQ(warnings.size(), 3u);
    loop.RunFrames(30);
    EXPECT_NEAR(values["a"], 5, 1e-9);
    EXPECT_TRUE(a.IsPlaying()) << "plays while its sequence plays";
    seq.Pause();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the sequence only";
}

TEST_F(SequenceTest, RefusedAdditionsWarn) {
    auto seq = Tweens::Sequence();
    auto other = Tweens::Sequence();
    auto a = Part("a", 0.5);
    seq.Append(a);
    other.Append(a);  // already nested
    seq.Append(seq);  // itself
    auto started = Part("s", 0.5);
    loop.RunFrame();
    seq.Append(Part("late", 0.5));       // sequence started
    // A fresh sequence, so that the started tween is the one reason to refuse.
    Tweens::Sequence().Append(started);  // tween started
    EXPECT_EQ(warnings, (Strings{"Sequence: cannot add a tween that already belongs to a sequence",
                                 "Sequence: cannot add a sequence to itself",
                                 "Sequence: Append ignored, the sequence has already started",
                                 "Sequence: cannot add a tween that has already started"}));
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
}

TEST_F(SequenceTest, EndlessNestedLoopsPlayOnce) {
    auto seq = Tweens::Sequence();
    seq.Append(Part("a", 0.5).SetLoops(-1));
    // An endless child would leave the sequence without an end, so it counts as one loop of 0.5 s,
    // with one warning.
    EXPECT_DOUBLE_EQ(seq.Duration(), 0.5);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(FramesUntil([&] { return !seq.IsActive(); }), 30);
}

}  // namespace
}  // namespace tweentest
