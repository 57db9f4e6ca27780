/*
 * Drives a tween component through a whole object life: set up while its object is inactive, woken
 * by SetActive(true), then stepped frame by frame on the fixture's loop. Waking makes the tween
 * from the settings, and with auto-play it starts at once; the component then forwards calls such
 * as Play, Restart and PlayBackwards to that tween. Expected frame counts are seconds times 60.
 * Auto-kill drops the tween on completion, so tests that use it afterwards turn auto-kill off
 * before the object wakes.
 */
#include "TweenFixture.h"
#include "platform/tween/TweenAnimation.h"

namespace tweentest {
namespace {

class TweenAnimationTest : public TweenTest {
protected:
    // An inactive object, so the test sets up its animations before they wake.
    Object& Panel() {
        Object& panel = Object::Create("Panel");
        panel.SetActive(false);
        return panel;
    }

    // Linear ease keeps the position proportional to the time run, so expected values can be
    // worked out by hand.
    static TweenAnimationSettings MoveTo(Vector3 to, double duration) {
        TweenAnimationSettings s;
        s.kind = TweenAnimationKind::Move;
        s.to = to;
        s.duration = duration;
        s.ease = Ease::Linear;
        return s;
    }
};

TEST_F(TweenAnimationTest, AutoPlaysWhenEnabledAndAutoKills) {
    Object& panel = Panel();
    auto& anim = panel.AddComponent<TweenAnimation>("enter", MoveTo({100, 0, 0}, 1));
    loop.RunFrames(10);
    EXPECT_FALSE(anim.HasTween()) << "nothing before it wakes";
    panel.SetActive(true);
    ASSERT_TRUE(anim.HasTween());
    EXPECT_EQ(anim.Tween().Id(), "enter");
    EXPECT_TRUE(Tweens::IsTweening(panel.GetTransform()));
    // One second is 60 frames, counted from activation: the ten frames run while the panel was
    // inactive add nothing.
    EXPECT_EQ(FramesUntil([&] { return !anim.HasTween(); }), 60);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{100, 0, 0}));
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlay) {
    Object& panel = Panel();
    auto& anim = panel.AddComponent<TweenAnimation>("exit", MoveTo({0, 50, 0}, 0.5));
    anim.SetAutoPlay(false);
    panel.SetActive(true);
    loop.RunFrames(20);
    // The tween exists as soon as the object wakes, but paused, so 20 frames leave the position on
    // its start.
    EXPECT_TRUE(anim.HasTween());
    EXPECT_FALSE(anim.Tween().IsPlaying());
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
    anim.Play();
    EXPECT_EQ(FramesUntil([&] { return !anim.HasTween(); }), 30);
}

TEST_F(TweenAnimationTest, SettingsShapeTheTween) {
    Object& panel = Panel();
    auto s = MoveTo({10, 0, 0}, 0.25);
    s.loops = 2;
    s.loopType = LoopType::Yoyo;
    s.delay = 0.5;
    s.from = Vector3{-10, 0, 0};
    auto& anim = panel.AddComponent<TweenAnimation>("wave", s);
    anim.SetAutoKill(false);
    panel.SetActive(true);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{-10, 0, 0}))
        << "from is written at once";
    // 45 frames are 0.75 s: 0.5 s of delay plus the first 0.25 s loop, which ends on `to`. The
    // yoyo loop back takes the next 15 frames.
    loop.RunFrames(45);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(FramesUntil([&] { return anim.Tween().IsComplete(); }), 15);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{-10, 0, 0})) << "yoyo back";
    // Needs the tween kept after completion, hence SetAutoKill(false) above. The rerun takes 0.5 +
    // 2 * 0.25 = 1 s, or 60 frames.
    anim.Restart();
    EXPECT_EQ(FramesUntil([&] { return anim.Tween().IsComplete(); }), 60) << "delay included";
}

TEST_F(TweenAnimationTest, FromModeAndRelative) {
    Object& panel = Panel();
    panel.GetTransform().SetLocalScale({2, 2, 2});
    TweenAnimationSettings grow;
    grow.kind = TweenAnimationKind::Scale;
    grow.to = {0, 0, 0};
    // In from-mode `to` is where the tween begins and the object's present scale is where it ends,
    // so the scale jumps to 0 on waking and grows back to 2.
    grow.fromMode = true;
    grow.duration = 0.5;
    auto& fromZero = panel.AddComponent<TweenAnimation>("pop", grow);
    panel.SetActive(true);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (Vector3{0, 0, 0}));
    loop.RunFrames(30);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(fromZero.HasTween());

    TweenAnimationSettings spin;
    spin.kind = TweenAnimationKind::Rotate;
    spin.to = {0, 0, 720};
    spin.relative = true;
    spin.rotateMode = RotateMode::Beyond360;
    spin.duration = 0.5;
    spin.ease = Ease::Linear;
    panel.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The panel is already active here, so the tween starts without another SetActive call.
    // Halfway through, the angle is 45 + 720 / 2 = 405, and it ends on 45 + 720 = 765: the angles
    // are not wrapped into one turn.
    panel.AddComponent<TweenAnimation>("spin", spin);
    loop.RunFrames(15);
    EXPECT_NEAR(panel.GetTransform().LocalEulerAngles().z, 45 + 360, 1e-9);
    loop.RunFrames(15);
    EXPECT_EQ(panel.GetTransform().LocalEulerAngles().z, 765);
}

TEST_F(TweenAnimationTest, PlayByIdActsOnTheObjectsAnimationsWithThatId) {
    Object& panel = Panel();
    TweenAnimationSettings s = MoveTo({1, 0, 0}, 1);
    auto& first = panel.AddComponent<TweenAnimation>("show", s);
    auto& other = panel.AddComponent<TweenAnimation>("hide", s);
    auto& second = panel.AddComponent<TweenAnimation>("show", s);
    for (auto* a : {&first, &other, &second}) {
        a->SetAutoPlay(false);
    }
    panel.SetActive(true);
    // Called on one component, it reaches its siblings with the same id too and returns how many
    // it acted on: `first` and `second`, but not `other`.
    EXPECT_EQ(first.PlayById("show"), 2);
    EXPECT_TRUE(first.Tween().IsPlaying());
    EXPECT_TRUE(second.Tween().IsPlaying());
    EXPECT_FALSE(other.Tween().IsPlaying());
    EXPECT_EQ(other.RestartById("nothing"), 0);
    // The component's id is also its tween's id, so the global call finds the same two tweens.
    EXPECT_EQ(Tweens::Kill("show"), 2);
}

TEST_F(TweenAnimationTest, DisableWithAutoPlayPausesAndEnableRestarts) {
    Object& panel = Panel();
    auto& anim = panel.AddComponent<TweenAnimation>("idle", MoveTo({60, 0, 0}, 1));
    panel.SetActive(true);
    loop.RunFrames(30);
    panel.SetActive(false);
    loop.RunFrames(30);
    // 30 frames at 60 units per second give x = 30; the 30 frames spent inactive must not move it.
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 30, 1e-9) << "paused while hidden";
    panel.SetActive(true);
    EXPECT_EQ(panel.GetTransform().LocalPosition().x, 0) << "restarted from its start";
    EXPECT_EQ(FramesUntil([&] { return !anim.HasTween(); }), 60);
    // The tween was auto-killed on completion, so this second enable has nothing to restart and
    // has to build a new one.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_TRUE(anim.HasTween()) << "made again after auto-kill";
}

TEST_F(TweenAnimationTest, CompletedTwoWayAnimationPlaysBackwards) {
    Object& panel = Panel();
    auto& anim = panel.AddComponent<TweenAnimation>("slide", MoveTo({0, 200, 0}, 0.5));
    anim.SetAutoKill(false);
    panel.SetActive(true);
    loop.RunFrames(30);
    ASSERT_TRUE(anim.Tween().IsComplete());
    anim.PlayBackwards();
    // Waits on IsPlaying rather than IsComplete, because reaching the start backwards stops the
    // tween without completing it.
    EXPECT_EQ(FramesUntil([&] { return !anim.Tween().IsPlaying(); }), 30);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
    anim.PlayForward();
    EXPECT_EQ(FramesUntil([&] { return anim.Tween().IsComplete(); }), 30);
    anim.Rewind();
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
    // Complete jumps to the end value at once, even from the rewound state and without a frame in
    // between.
    anim.Complete();
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{0, 200, 0}));
}

TEST_F(TweenAnimationTest, PunchAndShakeKindsEndOnTheStart) {
    Object& panel = Panel();
    TweenAnimationSettings punch;
    punch.kind = TweenAnimationKind::PunchScale;
    // For punch and shake kinds `to` is a strength, not a destination: the scale swings around 1
    // and ends there again.
    punch.to = {0.2, 0.2, 0.2};
    punch.duration = 0.5;
    punch.vibrato = 4;
    panel.AddComponent<TweenAnimation>("punch", punch);
    TweenAnimationSettings shake;
    shake.kind = TweenAnimationKind::ShakePosition;
    shake.to = {5, 5, 0};
    shake.duration = 0.5;
    panel.AddComponent<TweenAnimation>("shake", shake);
    panel.SetActive(true);
    // Ten of the 30 frames are mid-punch, where the scale must differ from its start; the 20 after
    // them finish both tweens.
    loop.RunFrames(10);
    EXPECT_NE(panel.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    loop.RunFrames(20);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(panel.GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(TweenAnimationTest, CustomKindsComeFromABuilder) {
    Object& panel = Panel();
    double alpha = 1;
    TweenAnimationSettings fade;
    fade.kind = TweenAnimationKind::Custom;
    fade.duration = 0.5;
    fade.ease = Ease::Linear;
    fade.loops = 2;
    // The builder supplies just the getter, setter, end value and duration. Id, ease and loops
    // come from the component's settings afterwards: with the linear ease, 15 of 30 frames take
    // alpha from 1 to 0.5, whereas the default OutQuad would give 0.25.
    fade.build = [&alpha](TweenAnimation& a) {
        return Tweens::To<double>([&alpha] { return alpha; }, [&alpha](double v) { alpha = v; }, 0,
                                  a.Settings().duration)
            .SetTarget(a);
    };
    auto& anim = panel.AddComponent<TweenAnimation>("fade", fade);
    // Custom kind with no builder: waking logs a warning naming the id and the object, and the
    // other animation on the panel still runs.
    TweenAnimationSettings broken;
    broken.kind = TweenAnimationKind::Custom;
    panel.AddComponent<TweenAnimation>("broken", broken);
    panel.SetActive(true);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "TweenAnimation: the custom animation 'broken' on 'Panel' has no builder"}));
    loop.RunFrames(15);
    EXPECT_NEAR(alpha, 0.5, 1e-9);
    EXPECT_EQ(anim.Tween().Id(), "fade");
    // Two loops of 30 frames make 60, of which 15 have already run.
    EXPECT_EQ(FramesUntil([&] { return !anim.HasTween(); }), 45) << "two loops";
}

TEST_F(TweenAnimationTest, DestroyingTheComponentKillsItsTween) {
    Object& panel = Panel();
    auto& anim = panel.AddComponent<TweenAnimation>("enter", MoveTo({100, 0, 0}, 1));
    panel.SetActive(true);
    // The handle is copied first because `anim` must not be touched once its component is
    // destroyed; the handle can still be asked whether the tween is active.
    TweenHandle tween = anim.Tween();
    loop.RunFrames(5);
    Component::Destroy(anim);
    loop.RunFrame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("enter"));
}

}  // namespace
}  // namespace tweentest
