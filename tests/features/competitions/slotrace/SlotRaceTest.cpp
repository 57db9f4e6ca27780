// The slot race on the manual clock at 60 frames a second: a racer's motion (acceleration, top
// speed, braking, stop, never backwards), the lap of a progress and the lower-lane windows,
// the track's ranking by drawn progress and the user's displays, the countdown lights, the
// flag ladder's reached levels and next level, and the event's ladder answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/competitions/shared/Competition2Player.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/slotrace/CountdownView.h"
#include "features/competitions/slotrace/LeaderBoardEntry.h"
#include "features/competitions/slotrace/LeaderBoardView.h"
#include "features/competitions/slotrace/Place.h"
#include "features/competitions/slotrace/RaceTrack.h"
#include "features/competitions/slotrace/Racer.h"
#include "features/competitions/slotrace/RewardBar.h"
#include "features/competitions/slotrace/RewardsView.h"
#include "features/competitions/slotrace/Round.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace slotracetest {
namespace {

using features::competitions::Competition2Shared::Player;
using features::competitions::Competition2Shared::PlayerPtr;
using features::competitions::Endpoints::InitDataResponse;
using features::competitions::SlotRace::CountdownView;
using features::competitions::SlotRace::Event;
using features::competitions::SlotRace::LeaderBoardEntry;
using features::competitions::SlotRace::LeaderBoardView;
using features::competitions::SlotRace::Place;
using features::competitions::SlotRace::Racer;
using features::competitions::SlotRace::RaceTrack;
using features::competitions::SlotRace::RewardBar;
using features::competitions::SlotRace::RewardsView;
using features::competitions::SlotRace::Round;
using platform::engine::Object;

// Steps racers, track displays, countdown and ladder through exact frame counts and compares them
// with values worked out by hand. A racer's target is its player's progress, a fraction from 0 to
// 1 over five laps, and the racer moves its own drawn progress towards it frame by frame. The
// track ranks by that drawn value and passes the user's lap and place to the displays. The ladder
// tests need no scene, while the event tests feed answers in directly or through a request and
// watch what the event raises.
constexpr double Frame = 1.0 / 60;

// Builds one ladder level. The amount is text derived from the level, so level 2 is worth "2000"
// chips, and the state decides whether the level can be collected.
Event::LevelReward SlotRaceTestLevel(int level, int flags, const char* state) {
    Event::LevelReward reward;
    reward.Level = level;
    reward.Flags = flags;
    reward.State = state;
    reward.Reward.Type = "chips";
    reward.Reward.Amount = std::to_string(level * 1000);
    return reward;
}

// Serves as the prefab for the user and for the other racers. The badge gets a recognizable
// address, so a test can tell whether the racer replaced it or left it alone.
void BuildRacer(Object& root) {
    auto& racer = root.AddComponent<Racer>();
    auto& lap = Object::Create("Lap", &root).AddComponent<foundation::SkinableImage>();
    lap.SetAddress("template-lap");
    racer.round = &lap;
}

class SlotRaceTest : public competitiontest::CompetitionFixture {
protected:
    SlotRaceTest() {
        auto& scene = loop.Scenes().ActiveScene();
        Object& root = scene.CreateObject("Track");
        track = &root.AddComponent<RaceTrack>();
        track->lowerLane = &Object::Create("Lower", &root);
        track->upperLane = &Object::Create("Upper", &root);
        // A square with a side of 100 that starts at the origin. One lap goes around it once, so a
        // racer at a whole number of laps stands at (0, 0) again.
        track->pathPoints = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        track->racerDefaultPrefab = &BuildRacer;
        track->racerActivePrefab = &BuildRacer;
        Object& lap = Object::Create("LapDisplay", &root);
        lapDisplay = &lap.AddComponent<Round>();
        lapDisplay->number = &lap.AddComponent<foundation::SkinableImage>();
        Object& place = Object::Create("PlaceDisplay", &root);
        place.AddComponent<foundation::SkinableImage>();
        placeDisplay = &place.AddComponent<Place>();
        track->lapDisplay = lapDisplay;
        track->placeDisplay = placeDisplay;
        // Runs one frame with the references set, before the first racer is spawned.
        loop.RunFrame();
    }

    // A racer of a new competitor at that progress (the user for "me").
    Racer& Spawn(const std::string& id, float progress) {
        auto player = std::make_shared<Player>(id);
        player->ProgressPercent = progress;
        track->OnSpawnPlayer(player);
        return *track->Racers().back();
    }

    RaceTrack* track = nullptr;
    Round* lapDisplay = nullptr;
    Place* placeDisplay = nullptr;
};

TEST_F(SlotRaceTest, ARacerAcceleratesToTopSpeedBrakesAndStopsShortOfItsTarget) {
    Racer& racer = Spawn("a", 0.0F);
    // Raising the target after the spawn is what makes the racer drive; a racer spawned at its
    // target has no way to go.
    racer.Player()->ProgressPercent = 0.5F;
    loop.RunFrame();
    // Acceleration is added once a frame and not scaled by the frame time. Only the step taken is
    // scaled: speed 0.0001 moves the racer by 0.0001 / 60 in the first frame.
    EXPECT_DOUBLE_EQ(racer.Speed(), Racer::Acceleration);
    EXPECT_NEAR(racer.Progress(), Racer::Acceleration * Frame, 1e-12);
    // With the frame above this makes 699 increments, still short of top speed, and the next one
    // reaches it. At 0.0001 a frame that puts top speed at about 0.07.
    loop.RunFrames(698);
    EXPECT_LT(racer.Speed(), Racer::MaxSpeed);
    loop.RunFrame();
    EXPECT_NEAR(racer.Speed(), Racer::MaxSpeed, 1e-9);
    // Top speed is a cap, so fifty more frames add nothing to it. Even with unbraked steps the
    // racer is then at about 0.47, still before its target of 0.5.
    loop.RunFrames(50);
    EXPECT_NEAR(racer.Speed(), Racer::MaxSpeed, 1e-9);

    // Braking slows the step, not the stored speed; the racer rests within 0.001 and never
    // passes the target.
    double last = racer.Progress();
    int frames = 0;
    // The limit of 36000 frames is ten minutes of race time. A racer that never comes to rest ends
    // the loop there and fails on the speed check below, instead of hanging the test.
    while (racer.Speed() > 0 && frames++ < 60 * 600) {
        loop.RunFrame();
        ASSERT_GE(racer.Progress(), last);
        last = racer.Progress();
        if (racer.Speed() > 0) {
            EXPECT_NEAR(racer.Speed(), Racer::MaxSpeed, 1e-9);
        }
    }
    EXPECT_EQ(racer.Speed(), 0);
    // Stopping is decided by the remaining distance, so a small gap to the target is expected. The
    // extra 1e-9 only absorbs rounding.
    EXPECT_LE(0.5 - racer.Progress(), Racer::StopDistance + 1e-9);
    EXPECT_LT(racer.Progress(), 0.5);
}

TEST_F(SlotRaceTest, TheFirstStepIsNotBrakedAndALowerTargetOnlyStopsTheRacer) {
    struct Case {
        const char* name;
        float target;
        double expectedStep;
    };
    // All cases start at 0.2. The targets leave 0.02, which is enough to drive, then 0.0005, which
    // is below the stop distance of 0.001, and finally -0.1, which must not pull the racer back.
    const std::vector<Case> cases = {
        // Inside the braking zone the first speed (0.0001) is not reduced.
        {"within the zone", 0.22F, Racer::Acceleration * Frame},
        {"at the stop distance", 0.2005F, 0},
        {"behind the racer", 0.1F, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one track, so the racer of the case before has to go first. The
        // reference to it is dead after this call.
        track->ClearRace();
        Racer& racer = Spawn("a", 0.2F);
        // Read back from the racer and not written as 0.2: the float 0.2F is off by about 3e-9,
        // far more than the 1e-12 allowed below.
        const double start = racer.Progress();
        racer.Player()->ProgressPercent = c.target;
        loop.RunFrame();
        EXPECT_NEAR(racer.Progress() - start, c.expectedStep, 1e-12);
        EXPECT_EQ(racer.Speed() > 0, c.expectedStep > 0);
    }
}

TEST(SlotRaceGeometry, LapsAndLowerLaneWindows) {
    struct Case {
        double progress;
        int lap;
        bool lower;
    };
    // A lap is 0.2 of the race, so the lap index is the whole part of progress times 5. The lower
    // lane covers the same stretch of each lap: 0.134 * 5 = 0.67 and 0.162 * 5 = 0.81 are inside,
    // 0.133 (0.665) and 0.163 (0.815) are outside. In the last lap 0.934 gives 4.67, the same
    // place in lap index 4.
    const std::vector<Case> cases = {
        {0, 0, false},     {0.133, 0, false}, {0.134, 0, true}, {0.162, 0, true},
        {0.163, 0, false}, {0.2, 1, false},   {0.55, 2, true},  {0.934, 4, true},
        {0.962, 4, true},  {0.99, 4, false},  {1.0, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(Racer::CalculateRound(c.progress), c.lap);
        EXPECT_EQ(RaceTrack::InLowerLane(c.progress), c.lower);
    }
}

TEST_F(SlotRaceTest, AFinishedRacerStandsAtTheStartWithLapIndexFiveAndKeepsItsBadge) {
    Racer& racer = Spawn("me", 1.0F);
    EXPECT_EQ(racer.RoundIndex(), 5);
    // The address from BuildRacer is still there, so index 5 has not replaced the badge. Laps 0 to
    // 4 are the ones driven.
    EXPECT_EQ(racer.round->Address(), "template-lap");
    const auto at = racer.GetObject().GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-6);
    EXPECT_NEAR(at.y, 0, 1e-6);
    loop.RunFrame();
    // The lap display ignores lap 6.
    EXPECT_EQ(lapDisplay->CurrentRound(), 0);
}

TEST_F(SlotRaceTest, PlacesFollowTheDrawnProgressAndTheUserPlaceShowsOnceItMoved) {
    Racer& user = Spawn("me", 0.0F);
    Racer& other = Spawn("a", 0.1F);
    ASSERT_TRUE(user.Player()->IsUser());
    EXPECT_EQ(track->UserRacer(), &user);
    loop.RunFrame();
    EXPECT_EQ(other.Place(), 1);
    EXPECT_EQ(user.Place(), 2);
    // The user has a place already but has not moved, so the display stays at 0, its empty value.
    // The lap display does not wait: it counts from 1 and shows lap index 0 as 1.
    EXPECT_EQ(placeDisplay->CurrentPlace(), 0);
    EXPECT_EQ(lapDisplay->CurrentRound(), 1);
    EXPECT_EQ(&user.GetObject().GetTransform().Parent()->GetObject(), track->upperLane.Get());

    // The user drives past the other racer's drawn progress: places swap on the next frame.
    user.Player()->ProgressPercent = 0.5F;
    // The other racer's target is still 0.1, so it stands while the user accelerates. The user
    // needs roughly 350 frames, about 6 s, to cover 0.1, and 25 s leaves ample room.
    loop.RunFor(25);
    EXPECT_GT(user.Progress(), other.Progress());
    EXPECT_EQ(user.Place(), 1);
    EXPECT_EQ(other.Place(), 2);
    EXPECT_EQ(placeDisplay->CurrentPlace(), 1);

    // Clearing also resets both displays and the user's racer, so nothing of the old race can show
    // in the next one.
    track->ClearRace();
    EXPECT_TRUE(track->Racers().empty());
    EXPECT_EQ(track->UserRacer(), nullptr);
    EXPECT_EQ(placeDisplay->CurrentPlace(), 0);
    EXPECT_EQ(lapDisplay->CurrentRound(), 0);
}

TEST_F(SlotRaceTest, TheLeaderboardIsRebuiltOnlyWhenTheRacerCountChanges) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("LeaderBoard");
    // Inactive while it is wired, so that the view comes up through Activate with its container
    // and entry prefabs set.
    object.SetActive(false);
    auto& board = object.AddComponent<LeaderBoardView>();
    board.container = &Object::Create("Container", &object);
    // The two heights differ so that the layout check can tell the order: below a default entry
    // the user stands at -40, whereas the other racer below the user would stand at -50.
    board.listEntryUser = [](Object& root) { root.AddComponent<LeaderBoardEntry>().height = 50; };
    board.listEntryDefault = [](Object& root) {
        root.AddComponent<LeaderBoardEntry>().height = 40;
    };
    Racer& user = Spawn("me", 0.1F);
    Spawn("a", 0.2F);
    // Places are given out during a frame, and the board orders its entries by them.
    loop.RunFrame();
    board.Activate(*track);
    loop.RunFrame();
    ASSERT_EQ(board.Entries().size(), 2u);
    EXPECT_EQ(board.Rebuilds(), 1);
    // Laid out in place order at once: the user (place 2) below the leader's 40.
    EXPECT_EQ(board.Entries()[1]->GetRacer(), &user);
    EXPECT_DOUBLE_EQ(board.Entries()[1]->GetObject().GetTransform().LocalPosition().y, -40);

    // The same wait is used twice. Without a new racer it leaves the count at 1, and after the
    // third one is spawned it raises the count to 2, so time alone does not cause a rebuild.
    loop.RunFor(5.1);
    EXPECT_EQ(board.Rebuilds(), 1);
    Spawn("b", 0.3F);
    loop.RunFor(5.1);
    EXPECT_EQ(board.Rebuilds(), 2);
    EXPECT_EQ(board.Entries().size(), 3u);

    board.Deactivate(true);
    // The container's children are counted after a further frame, once the removal of the entries
    // is through.
    loop.RunFrame();
    EXPECT_TRUE(board.Entries().empty());
    EXPECT_EQ(board.container->ChildCount(), 0u);
}

TEST_F(SlotRaceTest, TheCountdownLightsOneLightPerFifthAndGoesAtTheEnd) {
    Object& object = loop.Scenes().ActiveScene().CreateObject("Countdown");
    object.SetActive(false);
    auto& view = object.AddComponent<CountdownView>();
    for (int i = 0; i < 4; ++i) {
        auto& light = Object::Create("Light" + std::to_string(i), &object)
                          .AddComponent<foundation::SkinableImage>();
        view.lights.emplace_back(&light);
    }
    view.readyLabel = &Object::Create("Ready", &object);
    view.goLabel = &Object::Create("Go", &object);
    // Five seconds over five steps make one step a second: lights at 1, 2, 3 and 4 s, go at 5 s.
    // The duration is set before Activate, which starts the countdown.
    view.SetMaxDuration(5);
    view.Activate(true);
    loop.RunFrame();
    auto lit = [&view] {
        int count = 0;
        for (const auto& light : view.lights) {
            count += light->GetObject().ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(view.lights[0]->Address(), CountdownView::RedLight);
    // One step a second from the activation; a timer's next wait starts when its call returned.
    double elapsed = Frame;
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        // Stops 0.05 s before the step is due and looks again 0.05 s after it. For step 2 that is
        // 2 - 0.05 - 1.05 = 0.9 s, then 0.1 s more, which checks at 1.95 s and 2.05 s.
        loop.RunFor(step - 0.05 - elapsed);
        EXPECT_EQ(lit(), step - 1);
        loop.RunFor(0.1);
        elapsed = step + 0.05;
        EXPECT_EQ(lit(), step);
        EXPECT_TRUE(view.readyLabel->ActiveSelf());
    }
    // From 4.05 s to 5.05 s, just past the fifth step. That step lights no further lamp but swaps
    // the labels and turns the lights green.
    loop.RunFor(1.0);
    EXPECT_TRUE(view.goLabel->ActiveSelf());
    EXPECT_FALSE(view.readyLabel->ActiveSelf());
    EXPECT_EQ(view.lights[3]->Address(), CountdownView::GreenLight);
    // The view hides itself after go and sets its light index back to 0, ready for the next
    // countdown.
    loop.RunFor(1.5);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(view.CurrentLight(), 0);
}

TEST(SlotRaceLadder, ReachedLevelsAreOrderedByFlagsAndTheBarAimsAtTheFirstLevelAbove) {
    // Deliberately out of order, with levels 2 and 4 sharing 10 flags. Collected level 1 and
    // locked level 5 must both drop out of the reached levels, which leaves 2, 4 and 3.
    const Event::Ladder ladder = {
        SlotRaceTestLevel(3, 20, "reward-collectable"), SlotRaceTestLevel(1, 5, "reward-collected"),
        SlotRaceTestLevel(2, 10, "reward-collectable"),
        SlotRaceTestLevel(4, 10, "reward-collectable"), SlotRaceTestLevel(5, 40, "reward-locked")};
    const auto reached = RewardsView::Reached(ladder);
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[0].Level, 2);
    EXPECT_EQ(reached[1].Level, 4);  // equal flags keep the ladder's order
    EXPECT_EQ(reached[2].Level, 3);

    struct Case {
        std::int64_t flags;
        int nextLevel;
        const char* label;
    };
    // The next level is the first entry whose flags are strictly above the count: at 20 flags the
    // level with 20 no longer qualifies and 40 is next. At 0 it is level 3, so being collectable
    // does not exclude a level here. With nothing above, there is no level and the label is empty.
    const std::vector<Case> cases = {
        {0, 3, "0/20"},  // the ladder's order, not the flags' order
        {20, 5, "20/40"},
        {39, 5, "39/40"},
        {40, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const auto next = RewardBar::NextLevel(ladder, c.flags);
        EXPECT_EQ(next ? next->Level : 0, c.nextLevel);
        EXPECT_EQ(RewardBar::Label(ladder, c.flags), c.label);
    }
    EXPECT_TRUE(RewardsView::Reached({SlotRaceTestLevel(1, 5, "reward-locked")}).empty());
}

class SlotRaceEventTest : public competitiontest::CompetitionFixture {
protected:
    // Records just the size of the ladder for each update, which is enough to see whether one was
    // raised and with which ladder.
    SlotRaceEventTest() {
        event = &loop.Scenes().ActiveScene().CreateObject("SlotRace").AddComponent<Event>();
        subscription = event->RewardsUpdated.SubscribeScoped(
            [this](const Event::Ladder& ladder, std::int64_t) {
                updates.push_back(ladder.size());
            });
        loop.RunFrame();
    }

    Event* event = nullptr;
    // Has to stay above the subscription, whose callback appends to it, so that the subscription
    // is destroyed first.
    std::vector<std::size_t> updates;
    platform::engine::Subscription subscription;
};

TEST_F(SlotRaceEventTest, AnAnswerWithoutLadderKeepsTheLadderWithOneWarning) {
    InitDataResponse answer;
    answer.Config = InitDataResponse::Configuration{};
    answer.Config->Rewards = {SlotRaceTestLevel(1, 5, "reward-collectable"),
                              SlotRaceTestLevel(2, 10, "reward-locked")};
    event->TakeLadder(answer);
    EXPECT_EQ(updates, (std::vector<std::size_t>{2}));

    // Two shapes of an incomplete answer: no configuration at all, and a configuration without a
    // reward list. Both leave the ladder in place, raise no update and log the warning once each.
    InitDataResponse withoutConfig;
    InitDataResponse withoutRewards;
    withoutRewards.Config = InitDataResponse::Configuration{};
    event->TakeLadder(withoutConfig);
    event->TakeLadder(withoutRewards);
    EXPECT_EQ(updates, (std::vector<std::size_t>{2}));
    ASSERT_EQ(event->Rewards().size(), 2u);
    EXPECT_EQ(event->Rewards()[0].Level, 1);
    EXPECT_EQ(log.Count("Slot race answer without a ladder, the ladder stays"), 2u);

    // A flag item raises the ladder again; other items do not.
    event->OnItemAdded("free-spins");
    event->OnItemAdded(Event::FlagItem);
    EXPECT_EQ(updates, (std::vector<std::size_t>{2, 2}));
}

TEST_F(SlotRaceEventTest, ALadderRequestCompletesWithTheLadderHeldAndNotAfterTheEventWent) {
    InitDataResponse answer;
    answer.Config = InitDataResponse::Configuration{};
    answer.Config->Rewards = {SlotRaceTestLevel(1, 5, "reward-collectable")};
    // Gives the event a ladder without a request, so the request below is the first one sent.
    event->TakeLadder(answer);
    std::vector<std::size_t> completed;
    event->RequestLevelRewards(
        [&](const Event::Ladder& ladder) { completed.push_back(ladder.size()); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].url.find("competitions2/initial"), std::string::npos);
    // This answer has no configuration. The callback still runs, with the one level held from
    // before, so a caller waiting for the ladder is not left hanging.
    AnswerJson(R"({"status": 200, "Visible": false})");
    EXPECT_EQ(completed, (std::vector<std::size_t>{1}));

    event->RequestLevelRewards(
        [&](const Event::Ladder& ladder) { completed.push_back(ladder.size()); });
    // The request is still open when the event goes. Its callback must then not run at all, so the
    // list keeps its single entry, and the event pointer may not be used any more.
    Object::DestroyImmediate(event->GetObject());
    AnswerJson(R"({"status": 200, "Visible": true, "Config": {"Rewards": []}})");
    EXPECT_EQ(completed, (std::vector<std::size_t>{1}));
}

}  // namespace
}  // namespace slotracetest
