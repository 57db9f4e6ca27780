// The slot race's game teaser as a state table on the manual clock: the statuses and game
// messages the service reports, the view each one leaves shown, the player-view texts and the
// commands sent (UNKNOWN with and without a collectable level, a second OPTIN, MATCHING over
// qualify, PREPARING with 0 s, PENDING without a reward, a claim through the rewards view back
// to info), and a teaser destroyed while its ladder request is in flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"
#include "features/competitions/slotrace/CollectableReward.h"
#include "features/competitions/slotrace/CollectableView.h"
#include "features/competitions/slotrace/ConnectingView.h"
#include "features/competitions/slotrace/CountdownView.h"
#include "features/competitions/slotrace/FinishView.h"
#include "features/competitions/slotrace/GameTeaser.h"
#include "features/competitions/slotrace/OptInView.h"
#include "features/competitions/slotrace/QualifyView.h"
#include "features/competitions/slotrace/RaceTrack.h"
#include "features/competitions/slotrace/Racer.h"
#include "features/competitions/slotrace/RewardsView.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace slotracetest {
namespace {

using features::competitions::SlotRace::CollectableReward;
using features::competitions::SlotRace::CollectableView;
using features::competitions::SlotRace::ConnectingView;
using features::competitions::SlotRace::CountdownView;
using features::competitions::SlotRace::Event;
using features::competitions::SlotRace::FinishView;
using features::competitions::SlotRace::GameTeaser;
using features::competitions::SlotRace::OptInView;
using features::competitions::SlotRace::QualifyView;
using features::competitions::SlotRace::Racer;
using features::competitions::SlotRace::RaceTrack;
using features::competitions::SlotRace::RewardsView;
using platform::engine::Object;
namespace wire = competitiontest::wire;

// Drives a game teaser from the service's messages to the commands it sends back. The fixture
// feeds the event a heartbeat, answers the ladder request, builds the teaser with its track and
// seven views, and accepts the connection. From there a test passes status and game messages to
// Receive, answers requests with AnswerJson, and reads the outcome from Shown (active view),
// Commands (frames sent) and the shown list (texts the event raised). The three JSON answers hold
// the same single level and differ only in its state, which decides whether an UNKNOWN status
// leads to opt-in or to the rewards view.
const std::string Locked =
    R"({"status": 200, "Visible": true, "Config": {"Rewards": [{"Level": 1, "Flags": 5, )"
    R"("State": "reward-locked", "Reward": {"Type": "chips", "Amount": 5000}}]}})";
const std::string Collectable =
    R"({"status": 200, "Visible": true, "Config": {"Rewards": [{"Level": 1, "Flags": 5, )"
    R"("State": "reward-collectable", "Reward": {"Type": "chips", "Amount": 5000}}]}})";
const std::string Collected =
    R"({"status": 200, "Visible": true, "Config": {"Rewards": [{"Level": 1, "Flags": 5, )"
    R"("State": "reward-collected", "Reward": {"Type": "chips", "Amount": 5000}}]}})";

// Puts the view on its own child object below the views object, so that switching one view on or
// off leaves its siblings alone. The returned reference belongs to that object.
template <class View>
View& AddView(Object& views, const char* name) {
    return Object::Create(name, &views).AddComponent<View>();
}

class SlotRaceTeaserTest : public competitiontest::CompetitionFixture {
protected:
    // The order matters: the teaser manager exists before the event, the event runs one frame
    // before the heartbeat reaches it, and the ladder request is answered before the teaser is
    // built. A test therefore starts with a ladder of one locked level at 5 flags, which is where
    // the 5 in "opt-in 0/5 flags" comes from.
    SlotRaceTeaserTest() {
        auto& scene = loop.Scenes().ActiveScene();
        scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        event = &scene.CreateObject("SlotRace").AddComponent<Event>();
        event->featureName = "slot-race";
        // The subscription is stored because it is scoped to the object returned here. The
        // callback writes to this fixture, so it must not outlive it.
        subscriptions.push_back(event->ViewShown.SubscribeScoped(
            [this](const std::string& view) { shown.push_back(view); }));
        loop.RunFrame();
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = "slot-race-helmets";
        config.EventType = "competitions2";
        config.SubType = "SLOT-RACE";
        config.OutputDataAsJson =
            R"({"socket": "ws://127.0.0.1:1/competitions/slot-race/", )"
            R"("socket_dev": "ws://127.0.0.1:1/competitions/slot-race/", "theme": "helmets"})";
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
        // Answers the request that Refresh caused, so it has to follow that call.
        AnswerJson(Locked);
        BuildTeaser();
    }

    // Wires by hand the references the teaser and its views work with, and only then initializes
    // and activates the teaser. A new view needs its object here, its field on the teaser and an
    // entry in Shown.
    void BuildTeaser() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("GameViewTeaser");
        teaser = &root.AddComponent<GameTeaser>();
        Object& trackObject = Object::Create("Track", &root);
        auto& track = trackObject.AddComponent<RaceTrack>();
        track.upperLane = &Object::Create("Upper", &trackObject);
        track.lowerLane = &Object::Create("Lower", &trackObject);
        track.racerDefaultPrefab = [](Object& racer) { racer.AddComponent<Racer>(); };
        // Both prefabs build the same bare racer, since these tests look only at how many racers
        // the track holds.
        track.racerActivePrefab = track.racerDefaultPrefab;
        teaser->raceTrack = &track;
        Object& views = Object::Create("Views", &root);
        auto& manager = views.AddComponent<ui::SwitchViewManager>();
        auto& connecting = AddView<ConnectingView>(views, "Connecting");
        // Connecting is the view that is up before a status arrives. It leaves no text in the
        // shown list, which is still empty when the first status comes in.
        manager.SetInitialActiveView(&connecting);
        teaser->connectingView = &connecting;
        teaser->optInView = &AddView<OptInView>(views, "OptIn");
        auto& qualify = AddView<QualifyView>(views, "Qualify");
        qualify.cancelButton = &Object::Create("Cancel", &qualify.GetObject());
        teaser->qualifyView = &qualify;
        auto& countdown = AddView<CountdownView>(views, "Countdown");
        // Four lights go with five steps of the countdown: one step for each light and the last
        // one for the go label.
        for (int i = 0; i < 4; ++i) {
            countdown.lights.emplace_back(&Object::Create("Light", &countdown.GetObject())
                                               .AddComponent<foundation::SkinableImage>());
        }
        countdown.readyLabel = &Object::Create("Ready", &countdown.GetObject());
        countdown.goLabel = &Object::Create("Go", &countdown.GetObject());
        teaser->countdownView = &countdown;
        teaser->finishView = &AddView<FinishView>(views, "Finish");
        teaser->collectableView = &AddView<CollectableView>(views, "Collectable");
        auto& rewards = AddView<RewardsView>(views, "Rewards");
        rewards.lower =
            &Object::Create("Lower", &rewards.GetObject()).AddComponent<CollectableReward>();
        rewards.upper =
            &Object::Create("Upper", &rewards.GetObject()).AddComponent<CollectableReward>();
        teaser->rewardsView = &rewards;
        // Initialize takes the teaser data by reference, so the fixture keeps its own share of it
        // in a member for the length of the test.
        gameTeaser = event->CreateTeaser(core::feature::TeaserType::Game,
                                         std::string(Event::GameTeaserAddress));
        teaser->Initialize(*gameTeaser);
        loop.RunFrame();
        teaser->Activate();
        // The connection is accepted only after Activate. Once the frame below has run, exactly
        // one info command has been sent, and the later counts of 2 build on that one.
        server.Last().Accept();
        loop.RunFrame();
    }

    // Hands the bytes to the service as the single attachment of a "competition" message, past the
    // socket, and runs one frame before the test looks at the result.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        event->Service()->ReceiveMessage("competition", attachments);
        loop.RunFrame();
    }

    // The one view of the group shown now ("" for none).
    std::string Shown() const {
        // Reads the views through the teaser, so it must not be called once the teaser is
        // destroyed.
        std::vector<std::pair<const char*, ui::SwitchViewController*>> views = {
            {"connecting", teaser->connectingView.Get()},
            {"opt-in", teaser->optInView.Get()},
            {"qualify", teaser->qualifyView.Get()},
            {"countdown", teaser->countdownView.Get()},
            {"finish", teaser->finishView.Get()},
            {"collectable", teaser->collectableView.Get()},
            {"rewards", teaser->rewardsView.Get()}};
        std::string result;
        for (const auto& [name, view] : views) {
            if (view->IsActive()) {
                // Joins the names of several active views with a plus, for example
                // "qualify+countdown". A switch that leaves the old view up then fails the
                // comparison instead of passing on the first match.
                result += result.empty() ? name : std::string("+") + name;
            }
        }
        return result;
    }

    // The commands of that type the server received.
    std::size_t Commands(const std::string& type) {
        // The whole frame is compared, so a command of the same type that carries further fields
        // is not counted.
        const std::string frame = R"(42["command",{"type":")" + type + R"("}])";
        const auto& sent = server.Last().sent;
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), frame));
    }

    Event* event = nullptr;
    GameTeaser* teaser = nullptr;
    std::shared_ptr<core::Teasers::Teaser> gameTeaser;
    // Declared before the subscriptions on purpose: members are destroyed in reverse order, so the
    // callback that appends here is gone before the list is.
    std::vector<std::string> shown;
    std::vector<platform::engine::Subscription> subscriptions;
};

TEST_F(SlotRaceTeaserTest, AWholeRoundFromOptInToTheNextInfo) {
    EXPECT_EQ(Shown(), "connecting");
    EXPECT_EQ(Commands("info"), 1u);

    // UNKNOWN without a collectable level: the ladder reloads, then the opt-in view.
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    // The status alone does not switch the view. Opt-in waits for the ladder answer, because a
    // collectable level in it would lead to the rewards view instead.
    EXPECT_EQ(Shown(), "connecting");
    AnswerJson(Locked);
    EXPECT_EQ(Shown(), "opt-in");

    Receive(competitiontest::StatusMessage(wire::UserStatus::OPTIN));
    EXPECT_EQ(Shown(), "qualify");
    EXPECT_TRUE(teaser->qualifyView->cancelButton->ActiveSelf());
    // A second OPTIN changes nothing; MATCHING only hides the cancel button.
    Receive(competitiontest::StatusMessage(wire::UserStatus::OPTIN));
    Receive(competitiontest::StatusMessage(wire::UserStatus::MATCHING));
    EXPECT_EQ(Shown(), "qualify");
    EXPECT_FALSE(teaser->qualifyView->cancelButton->ActiveSelf());

    // A game three seconds ahead: the countdown over 3 s with the game's competitors.
    competitiontest::Game game;
    game.status = wire::GameStatus::PREPARING;
    // The start lies three seconds ahead on the manual clock, and MaxDuration below has to come
    // out as the same 3.
    game.start = InMs(3);
    game.teams = {{{.id = "me"}}, {{.id = "bot"}}};
    Receive(competitiontest::GameMessage(game));
    EXPECT_EQ(Shown(), "countdown");
    EXPECT_EQ(teaser->countdownView->MaxDuration(), 3);
    EXPECT_EQ(teaser->raceTrack->Racers().size(), 2u);
    Receive(competitiontest::StatusMessage(wire::UserStatus::RUNNING));
    EXPECT_EQ(Shown(), "countdown");
    // Three seconds of countdown plus 1.5 s for the go label to disappear. The racers stay on the
    // track afterwards, since the race itself is drawn without one of these views.
    loop.RunFor(4.5);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(teaser->raceTrack->Racers().size(), 2u);

    // With 0 s the steps run one frame after another: go after the fifth frame.
    teaser->OnGamePreparing(0);
    EXPECT_TRUE(teaser->raceTrack->Racers().empty());
    loop.RunFrames(4);
    EXPECT_FALSE(teaser->countdownView->goLabel->ActiveSelf());
    // Two frames rather than one: the label is still off after four frames and has to be on after
    // six, which leaves one frame of slack around the fifth.
    loop.RunFrames(2);
    EXPECT_TRUE(teaser->countdownView->goLabel->ActiveSelf());
    loop.RunFor(1.5);
    EXPECT_EQ(Shown(), "");

    // PENDING without a reward: the finish view; continue clears the race and collects.
    Receive(competitiontest::StatusMessage(wire::UserStatus::PENDING));
    EXPECT_EQ(Shown(), "finish");
    // The tap is the only trigger here. Up to this point the racers of a finished race would stay,
    // and no collect command has been sent.
    teaser->finishView->OnTapContinue();
    EXPECT_TRUE(teaser->raceTrack->Racers().empty());
    EXPECT_EQ(Commands("collect"), 1u);

    // A claim: collectable, then the rewards view of the ladder held; with nothing reached it
    // hands back to info at once.
    Receive(competitiontest::ClaimMessage());
    EXPECT_EQ(Shown(), "collectable");
    // The ladder held has its one level still locked, so the rewards view has nothing to present
    // and the second info command goes out without a further tap.
    teaser->collectableView->OnTapContinue();
    EXPECT_EQ(Shown(), "rewards");
    EXPECT_EQ(Commands("info"), 2u);

    // Three messages (OPTIN, OPTIN, MATCHING) leave two qualify entries. "race" stands there once
    // although two countdowns ran out, as RUNNING was received once. The rewards view with nothing
    // reached adds no text.
    EXPECT_EQ(shown, (std::vector<std::string>{"opt-in 0/5 flags", "qualify", "qualify",
                                               "countdown 3 s", "race", "countdown 0 s",
                                               "finish | 0 flags", "collectable"}));
}

TEST_F(SlotRaceTeaserTest, UnknownWithACollectableLevelShowsTheRewardsViewUntilItIsBooked) {
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    AnswerJson(Collectable);
    EXPECT_EQ(Shown(), "rewards");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "rewards level 1");
    // A single reached level leaves the upper slot unused, so that slot's object is switched off.
    EXPECT_FALSE(teaser->rewardsView->upper->GetObject().ActiveSelf());
    // Still the command from connecting: while a reward waits to be booked, the teaser does not
    // ask for info again.
    EXPECT_EQ(Commands("info"), 1u);

    // The booking's answer ladder has nothing left: the finish action sends info.
    event->CollectLevelReward(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().url.find("competitions2/bookSingleSlotRaceReward"), std::string::npos);
    EXPECT_NE(sent.back().body.find(R"("level":1)"), std::string::npos);
    // Answers the booking, not a new ladder request. The level comes back as collected, which no
    // longer counts as reached, and that ends the rewards view.
    AnswerJson(Collected);
    EXPECT_EQ(Commands("info"), 2u);
}

TEST_F(SlotRaceTeaserTest, ATeaserDestroyedWhileItsLadderRequestIsInFlightIgnoresTheAnswer) {
    Receive(competitiontest::StatusMessage(wire::UserStatus::UNKNOWN));
    // Destroys the teaser between request and answer. The teaser pointer is invalid from here on,
    // so the checks use the shown list and the event, which lives on another object and keeps its
    // ladder.
    Object::DestroyImmediate(teaser->GetObject());
    AnswerJson(Locked);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(event->Rewards().size(), 1u);
}

}  // namespace
}  // namespace slotracetest
