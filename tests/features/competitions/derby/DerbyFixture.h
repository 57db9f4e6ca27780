/*
 * Sets up the event first and the teaser on request: the fixture's constructor brings the derby
 * event to life, BuildTrack makes a track alone, and BuildTeaser makes the whole teaser around
 * such a track and connects it. From then on a test drives the derby from the server's side,
 * passing messages made by Game to Receive, which gives them to the event's service and runs a
 * frame. The outcome is read back through Shown for the view, Sent for the commands, DerbyLogged
 * for the log and the shown list for what the event reported. Shown needs BuildTeaser to have run,
 * since it reads the teaser's views.
 */
#pragma once
// What the derby tests share: the event activated from a heartbeat entry with a visible
// initial answer, a data manager for the wallet, and a game teaser built by hand: its views
// under one switch manager, the meta view and score, and a track whose path runs straight
// along x from 0 (start) to 1000 (finish) with two rest positions. Each horse template marks
// itself with a child named after it ("BlueActive", "Yellow" ...).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/competitions/derby/AdditionalReward.h"
#include "features/competitions/derby/CountdownView.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/FinishView.h"
#include "features/competitions/derby/GameTeaser.h"
#include "features/competitions/derby/LeaderBoardEntry.h"
#include "features/competitions/derby/LeaderBoardView.h"
#include "features/competitions/derby/OptInView.h"
#include "features/competitions/derby/PaidView.h"
#include "features/competitions/derby/Place.h"
#include "features/competitions/derby/RaceTrack.h"
#include "features/competitions/derby/Racer.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace derbytest {

namespace Derby = features::competitions::Derby;
namespace wire = competitiontest::wire;
using platform::engine::Object;

// Answers the event's initial request in the constructor. As an inline variable it is one object
// shared by each test file that includes this header.
inline const std::string Visible = R"({"status": 200, "Visible": true})";

// Takes the place of a horse prefab. The mark must stay the first child created: the track tests
// read the front child's name to learn which template a horse came from.
inline void BuildHorse(Object& root, const char* mark) {
    auto& racer = root.AddComponent<Derby::Racer>();
    Object::Create(mark, &root);
    racer.horseAnimationPivot = &Object::Create("Pivot", &root);
    for (int i = 0; i < 4; ++i) {
        racer.placeBadges.emplace_back(
            &Object::Create("Badge", &root).AddComponent<foundation::SkinableImage>());
    }
}

// The view type cannot be deduced from the arguments, so each call names it. The component is
// returned, not the object, so the caller can fill in the view's own fields and hand it to the
// teaser.
template <class View>
View& AddView(Object& views, const char* name) {
    return Object::Create(name, &views).AddComponent<View>();
}

class DerbyFixture : public competitiontest::CompetitionFixture {
protected:
    // The data and teaser managers are created before the event, and the event has its name and
    // its listener before the first frame runs. Only then does the heartbeat entry arrive, and the
    // visible answer comes last because it replies to what Refresh sets going.
    DerbyFixture() {
        auto& scene = loop.Scenes().ActiveScene();
        data = &scene.CreateObject("Data").AddComponent<core::data::DataManager>();
        scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        event = &scene.CreateObject("Derby").AddComponent<Derby::Event>();
        event->featureName = "derby";
        subscriptions.push_back(event->ViewShown.SubscribeScoped(
            [this](const std::string& view) { shown.push_back(view); }));
        loop.RunFrame();
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = "derby-classic";
        config.EventType = "competitions2";
        config.SubType = "DERBY";
        // Both keys hold the same loopback address, so it makes no difference to a test which of
        // the two is used.
        config.OutputDataAsJson = R"({"socket": "ws://127.0.0.1:1/competitions/derby/", )"
                                  R"("socket_dev": "ws://127.0.0.1:1/competitions/derby/"})";
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
        AnswerJson(Visible);
    }

    // A track under parent (the scene's root without one), not yet initialised.
    Derby::RaceTrack& BuildTrack(Object* parent = nullptr) {
        Object& object = parent ? Object::Create("Track", parent)
                                : loop.Scenes().ActiveScene().CreateObject("Track");
        auto& track = object.AddComponent<Derby::RaceTrack>();
        // With these ends a progress turns into x by a factor of 1000: a step reward at 25 percent
        // lies at x 250, one at 50 percent at x 500. The track tests compare against such
        // positions.
        track.pathPoints = {{0, 0, 0}, {1000, 0, 0}};
        track.lane = &Object::Create("Lane", &object);
        // Two are fewer than the three rewards one track test reports, so its third reached reward
        // finds no rest position and has to stay on the path.
        for (int i = 0; i < 2; ++i) {
            track.collectTransforms.emplace_back(&Object::Create("Rest", &object));
        }
        Object& place = Object::Create("Place", &object);
        place.AddComponent<foundation::SkinableImage>();
        track.placeDisplay = &place.AddComponent<Derby::Place>();
        // The templates are functions that fill an object handed to them, so no asset is loaded.
        // For competitors b1, me, b2, b3 and b4 in that order the marks come out as Yellow,
        // BlueActive, Purple, Pink and BlueDefault.
        track.racerBlueActivePrefab = [](Object& root) { BuildHorse(root, "BlueActive"); };
        track.racerBlueDefaultPrefab = [](Object& root) { BuildHorse(root, "BlueDefault"); };
        track.racerYellowDefaultPrefab = [](Object& root) { BuildHorse(root, "Yellow"); };
        track.racerPurpleDefaultPrefab = [](Object& root) { BuildHorse(root, "Purple"); };
        track.racerPinkDefaultPrefab = [](Object& root) { BuildHorse(root, "Pink"); };
        track.additionalRewardPrefab = [](Object& root) {
            root.AddComponent<Derby::AdditionalReward>();
        };
        return track;
    }

    // Wires every view and label the teaser refers to before it calls Initialize, then runs a
    // frame, activates the teaser and accepts its connection. It ends with the connecting view
    // shown and one info command sent, the state from which the teaser tests start. It needs the
    // event the constructor made.
    void BuildTeaser() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("GameViewTeaser");
        teaser = &root.AddComponent<Derby::GameTeaser>();
        teaser->raceTrack = &BuildTrack(&root);
        Object& meta = Object::Create("Meta", &root);
        teaser->metaView = &meta;
        teaser->scoreLabel =
            &Object::Create("Score", &meta).AddComponent<foundation::SkinableText>();
        Object& views = Object::Create("Views", &root);
        auto& manager = views.AddComponent<ui::SwitchViewManager>();
        auto& connecting = AddView<ui::SwitchViewController>(views, "Connecting");
        // Picks the view that is up until the first status arrives.
        manager.SetInitialActiveView(&connecting);
        teaser->connectingView = &connecting;
        auto& optIn = AddView<Derby::OptInView>(views, "OptIn");
        optIn.wagerGreyOutButton = &Object::Create("GreyOut", &optIn.GetObject());
        optIn.wagerAmountLabel =
            &Object::Create("Wager", &optIn.GetObject()).AddComponent<foundation::SkinableText>();
        teaser->optInView = &optIn;
        auto& paid = AddView<Derby::PaidView>(views, "Paid");
        paid.getWagerBack = &Object::Create("WagerBack", &paid.GetObject());
        teaser->paidView = &paid;
        teaser->matchingView = &AddView<ui::SwitchViewController>(views, "Matching");
        auto& countdown = AddView<Derby::CountdownView>(views, "Countdown");
        countdown.readyLabel = &Object::Create("Ready", &countdown.GetObject());
        countdown.goLabel = &Object::Create("Go", &countdown.GetObject());
        teaser->countdownView = &countdown;
        auto& finish = AddView<Derby::FinishView>(views, "Finish");
        finish.placeIcon = &Object::Create("PlaceIcon", &finish.GetObject())
                                .AddComponent<foundation::SkinableImage>();
        teaser->finishView = &finish;
        teaser->leaderBoardView = &AddView<Derby::LeaderBoardView>(views, "LeaderBoard");
        gameTeaser = event->CreateTeaser(core::feature::TeaserType::Game,
                                         std::string(Derby::Event::GameTeaserAddress));
        teaser->Initialize(*gameTeaser);
        loop.RunFrame();
        teaser->Activate();
        // Accepting comes after Activate, when there is a connection to accept. The frame after it
        // lets the teaser react, so the info command is out before the test body begins.
        server.Last().Accept();
        loop.RunFrame();
    }

    // Skips the socket and gives the payload to the service as the only attachment of a
    // "competition" message. The frame it runs lets views and horses catch up before the next
    // check, and it also moves the clock on, so tests that time a step leave a margin for it.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        event->Service()->ReceiveMessage("competition", attachments);
        loop.RunFrame();
    }

    // A game message of the user and the bots "b1" ... with those progress percents.
    static std::string Game(wire::GameStatus status, const std::vector<std::string>& progress,
                            std::vector<std::string> stepProgress = {}) {
        competitiontest::Game game;
        game.status = status;
        game.end = InMs(60);
        for (std::size_t i = 0; i < progress.size(); ++i) {
            // The first percent belongs to the user and the others to bots, each in a team of one:
            // {"90", "80"} gives "me" at 90 and "b1" at 80. An empty list gives a game without
            // teams, which leaves the track without horses.
            game.teams.push_back(
                {{.id = i == 0 ? "me" : "b" + std::to_string(i), .progress = progress[i]}});
        }
        game.stepProgress = std::move(stepProgress);
        return competitiontest::GameMessage(game);
    }

    // The one view of the group shown now ("" for none).
    std::string Shown() const {
        const std::vector<std::pair<const char*, ui::SwitchViewController*>> views = {
            {"connecting", teaser->connectingView.Get()},
            {"opt-in", teaser->optInView.Get()},
            {"paid", teaser->paidView.Get()},
            {"matching", teaser->matchingView.Get()},
            {"countdown", teaser->countdownView.Get()},
            {"finish", teaser->finishView.Get()},
            {"leaderboard", teaser->leaderBoardView.Get()}};
        std::string result;
        for (const auto& [name, view] : views) {
            if (view->IsActive()) {
                // Views active together are joined, for example "paid+matching", so a comparison
                // with a single name fails and the failure message tells which ones overlapped.
                result += result.empty() ? name : std::string("+") + name;
            }
        }
        return result;
    }

    // Looks for a part of a line among those recorded since the test began, so a match may stem
    // from an earlier step than the one just taken.
    bool DerbyLogged(const std::string& fragment) const {
        return std::any_of(derbyLog.lines.begin(), derbyLog.lines.end(), [&](const auto& line) {
            return line.find(fragment) != std::string::npos;
        });
    }

    // The commands of that frame the server received.
    std::size_t Sent(const std::string& frame) {
        // Compares whole frames, which keeps the wager bet and the free bet apart. The count
        // covers the connection's life so far, so a test that wants the commands of one step takes
        // the difference of two counts.
        const auto& all = server.Last().sent;
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), frame));
    }

    // Built before the constructor's body runs, so it also records what is logged while the event
    // is activated.
    sockettest::LogRecorder derbyLog{{"event_derby", "mapi"}};
    core::data::DataManager* data = nullptr;
    Derby::Event* event = nullptr;
    // Null until BuildTeaser has run, and not owned: it dangles once a test destroys the teaser's
    // object.
    Derby::GameTeaser* teaser = nullptr;
    // Initialize takes this teaser by reference, so the fixture holds a share of it for the length
    // of the test.
    std::shared_ptr<core::Teasers::Teaser> gameTeaser;
    std::vector<std::string> shown;
    // Holds the handles that keep the listeners subscribed. Being declared after shown, it is
    // destroyed before it, so the listener is gone by the time the list it writes to goes.
    std::vector<platform::engine::Subscription> subscriptions;
};

}  // namespace derbytest
