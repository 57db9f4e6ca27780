/*
 * Sets up a running duel event without a real backend and gives tests the means to steer it. The
 * constructor installs the clock, the services and the avatars before it creates the event, then
 * feeds it a heartbeat with the all-day configuration. A test usually calls OpenTeaser, sends
 * server messages made by DuelStatus or Game through Receive, and moves time with Advance. Results
 * can be read from the recorded overlays and views, from the frames sent to the fake server and
 * from the view pointers that BuildTeaser fills.
 */
#pragma once
// What the duel's race and teaser tests share: the event activated for a high roller all day,
// known avatars for "me" and "rival", the wallet and the overlays it opens kept by the test,
// and a game teaser built by hand: the three bet buttons, the paid view with its cancel, the
// preparing view, a race of two stacks (chips 10 units apart, falling for 0.4 s), two
// avatars, three lights, the round timer and the result plate, the intro (1 s on screen) and
// the header. The clock moves with Advance; the server's clock with it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/competitions/highrollerduel/BetView.h"
#include "features/competitions/highrollerduel/ChipsStack.h"
#include "features/competitions/highrollerduel/DuelLight.h"
#include "features/competitions/highrollerduel/DuelMessages_generated.h"
#include "features/competitions/highrollerduel/GameIntro.h"
#include "features/competitions/highrollerduel/GameResult.h"
#include "features/competitions/highrollerduel/GameTeaser.h"
#include "features/competitions/highrollerduel/GameTimer.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "features/competitions/highrollerduel/LightsController.h"
#include "features/competitions/highrollerduel/PaidView.h"
#include "features/competitions/highrollerduel/PlayerAvatar.h"
#include "features/competitions/highrollerduel/RaceTrack.h"
#include "features/competitions/highrollerduel/TeaserHeader.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace dueltest {

namespace HighrollerDuel = features::competitions::HighrollerDuel;
namespace duel = HighrollerDuel::Competitions2;
namespace wire = competitiontest::wire;
using platform::engine::Object;

// AllDay is put together from this text, so Socket has to stay above it to be initialized first.
inline const std::string Socket = "ws://127.0.0.1:1/competitions/duel/";
// Equal start and end times stand for the whole day, so tests do not depend on the hour that the
// clock shows. Both socket fields carry the same address, so it makes no difference which one is
// used.
inline const std::string AllDay = R"({"start_interval": "00:00", "end_interval": "00:00", )"
                                  R"("socket": ")" +
                                  Socket + R"(", "socket_dev": ")" + Socket + R"("})";

// Builds the bytes of a STATUS message. FlatBuffers cannot nest one object in another while it is
// being written, so the reward, the texts and their vector are finished before the status table
// that refers to them, and the status before the message.
inline std::string DuelStatus(duel::UserStatus status, const std::vector<std::string>& amounts = {},
                              std::optional<competitiontest::RoundResult> result = std::nullopt) {
    flatbuffers::FlatBufferBuilder fbb;
    // Stays a null offset when there is no result, and the reward field is then left out of the
    // message.
    flatbuffers::Offset<duel::ClientReward> reward;
    if (result) {
        reward = duel::CreateClientRewardDirect(fbb, result->reward.c_str(), result->place.c_str(),
                                                "100", result->coins.c_str(), "0");
    }
    // The texts are written first and just their offsets are collected, because a string cannot be
    // created while the vector is open.
    std::vector<flatbuffers::Offset<flatbuffers::String>> texts;
    for (const auto& a : amounts) {
        texts.push_back(fbb.CreateString(a));
    }
    const auto payload = duel::CreateClientStatus(fbb, status, reward, fbb.CreateString("0"),
                                                  fbb.CreateVector(texts));
    fbb.Finish(duel::CreateClientMessage(fbb, duel::ClientType::STATUS,
                                         duel::ClientPayload::ClientStatus, payload.Union()));
    return competitiontest::Bytes(fbb);
}

// Creates a child that has a rect transform from the start, for the parts that are laid out or
// moved as UI.
inline Object& Rect(const std::string& name, Object* parent) {
    Object& object = Object::Create(name, parent);
    platform::ui::EnsureRect(object);
    return object;
}

class DuelFixture : public competitiontest::CompetitionFixture {
protected:
    DuelFixture() {
        // The clock reads offsetMs at each call, so Advance moves the time for all code that asks
        // UnixTime.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Now)) +
                   std::chrono::milliseconds(offsetMs);
        });
        HighrollerDuel::Event::Services services;
        services.isHighroller = [] { return true; };
        // Reads the member at the time of the call, so a test can change wallet in the middle of a
        // duel.
        services.walletChips = [this] { return wallet; };
        services.showOverlayScene = [this](const std::string& address,
                                           const std::optional<foundation::SceneParameter>& p) {
            opened.push_back(address + Parameters(p));
        };
        // The services are set before the event is created further down, and the avatars are put
        // into the cache for the same reason.
        HighrollerDuel::Event::SetServices(std::move(services));
        core::data::AvatarDataCache::ResetForTesting();
        for (const char* id : {"me", "rival"}) {
            auto data = std::make_shared<core::data::Avatar::AvatarData>();
            data->Name = id;
            core::data::AvatarDataCache::AddOrReplace(id, data);
        }
        auto& scene = loop.Scenes().ActiveScene();
        scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        // The teaser manager above is created first, so it is already in the scene when the event
        // starts.
        event = &scene.CreateObject("Duel").AddComponent<HighrollerDuel::Event>();
        event->featureName = "highrollerduel";
        // The subscription is kept in a member, because a scoped one ends together with its
        // handle.
        subscriptions.push_back(event->ViewShown.SubscribeScoped(
            [this](const std::string& view) { shown.push_back(view); }));
        loop.RunFrame();
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config("highroller-duel-1", "highrollerduell");
        config.OutputDataAsJson = AllDay;
        heartbeat.Events.push_back(config);
        // The frame above has started the event by now, so this heartbeat reaches a running
        // component and every test begins with the duel configured.
        event->Refresh(&heartbeat);
    }
    // Services and avatar cache are static: the service lambdas hold this fixture, and cached
    // avatars would carry over into the next test.
    ~DuelFixture() override {
        HighrollerDuel::Event::SetServices({});
        core::data::AvatarDataCache::ResetForTesting();
    }

    // Writes each parameter as a space, the key, an equals sign and the value, so an overlay with
    // one parameter k of 5 is recorded as its address followed by " k=5". Without parameters the
    // address stands alone, and a value that has no text leaves the part after the sign empty.
    static std::string Parameters(const std::optional<foundation::SceneParameter>& p) {
        std::string text;
        for (const auto& [key, value] : p.value_or(foundation::SceneParameter())) {
            text += " " + key + "=" + foundation::SceneParameter::ValueText(value).value_or("");
        }
        return text;
    }

    // Builds a stack with fixed positions and times, so that tests can calculate where a chip is.
    // The template gives a chip no more than a rect and a canvas group.
    static HighrollerDuel::ChipsStack& AddStack(Object& parent, const char* name) {
        auto& stack = Rect(name, &parent).AddComponent<HighrollerDuel::ChipsStack>();
        stack.startPos = {0, -100};
        stack.offsetX = {0, 0};
        stack.offsetY = {10, 10};
        stack.fallingPos = {0, 200};
        stack.fallingDuration = 0.4;
        stack.chipTemplate = [](Object& chip) {
            platform::ui::EnsureRect(chip);
            chip.AddComponent<platform::ui::CanvasGroup>();
        };
        Object& particles = Rect("Particles", &stack.GetObject());
        stack.particles = &particles;
        return stack;
    }

    static HighrollerDuel::PlayerAvatar& AddAvatar(Object& parent, const char* name) {
        Object& object = Rect(name, &parent);
        auto& avatar = object.AddComponent<HighrollerDuel::PlayerAvatar>();
        avatar.avatar = &Rect("Avatar", &object).AddComponent<ui::Avatar>();
        avatar.avatar->userAvatar = false;
        avatar.userName = &Object::Create("Name", &object).AddComponent<foundation::SkinableText>();
        avatar.background =
            &Object::Create("Background", &object).AddComponent<foundation::SkinableImage>();
        avatar.rankImage =
            &Object::Create("Rank", &object).AddComponent<foundation::SkinableImage>();
        return avatar;
    }

    // The label is created before the button component is added, and its text is the object's
    // name, so a button can be told by either.
    ui::DefaultButton& AddButton(Object& parent, const char* name) {
        Object& button = Rect(name, &parent);
        Object::Create("Label", &button).AddComponent<foundation::SkinableText>().SetText(name);
        return button.AddComponent<ui::DefaultButton>();
    }

    // Wires the whole view tree and then initializes it with a teaser created by the event. Call
    // it once per test: a second call would build another tree and turn the member pointers to
    // that one.
    void BuildTeaser() {
        Object& root = Rect("GameViewTeaser", &loop.Scenes().ActiveScene().CreateObject("Play"));
        teaser = &root.AddComponent<HighrollerDuel::GameTeaser>();
        Object& race = Rect("Race", &root);
        track = &race.AddComponent<HighrollerDuel::RaceTrack>();
        Object& content = Rect("Content", &race);
        track->content = &content.AddComponent<platform::ui::CanvasGroup>();
        track->playerStack = &AddStack(content, "PlayerStack");
        track->opponentStack = &AddStack(content, "OpponentStack");
        track->playerAvatar = &AddAvatar(content, "PlayerAvatar");
        track->opponentAvatar = &AddAvatar(content, "OpponentAvatar");
        Object& lightsObject = Rect("Lights", &content);
        lights = &lightsObject.AddComponent<HighrollerDuel::LightsController>();
        // The first pair states its type and the braces after it take the same one. slot is the
        // address of a field in the lights controller, so each pass creates a light and stores it
        // in its place.
        for (auto [slot, name] : {std::pair{&lights->left, "Left"},
                                  {&lights->middle, "Middle"},
                                  {&lights->right, "Right"}}) {
            auto& light = Rect(name, &lightsObject).AddComponent<HighrollerDuel::DuelLight>();
            light.swingForce = 20;
            *slot = &light;
        }
        track->lightsController = lights;
        Object& timerObject = Rect("Timer", &content);
        timer = &timerObject.AddComponent<HighrollerDuel::GameTimer>();
        timer->icon = &Object::Create("Icon", &timerObject);
        timer->remainingTime =
            &Object::Create("Time", &timerObject).AddComponent<foundation::SkinableText>();
        track->gameTimer = timer;
        Object& resultObject = Rect("Result", &content);
        result = &resultObject.AddComponent<HighrollerDuel::GameResult>();
        result->rankImage =
            &Object::Create("Rank", &resultObject).AddComponent<foundation::SkinableImage>();
        track->gameResult = result;
        teaser->raceTrack = track;

        Object& introObject = Rect("Intro", &root);
        intro = &introObject.AddComponent<HighrollerDuel::GameIntro>();
        intro->group = &introObject.AddComponent<platform::ui::CanvasGroup>();
        intro->inScreenDuration = 1;
        teaser->gameIntro = intro;
        Object& headerObject = Rect("Header", &root);
        header = &headerObject.AddComponent<HighrollerDuel::TeaserHeader>();
        header->bonusHolder = &Object::Create("Bonus", &headerObject);
        header->bonusText =
            &Object::Create("Amount", &headerObject).AddComponent<foundation::SkinableText>();
        teaser->header = header;

        // The bet, paid and preparing views are siblings below the object that carries the view
        // manager.
        Object& views = Rect("Views", &root);
        teaser->viewsManager = &views.AddComponent<ui::SwitchViewManager>();
        bets = &Rect("BetView", &views).AddComponent<HighrollerDuel::BetView>();
        bets->highBet = &AddButton(bets->GetObject(), "HighBet");
        bets->midBet = &AddButton(bets->GetObject(), "MidBet");
        bets->lowBet = &AddButton(bets->GetObject(), "LowBet");
        teaser->betView = bets;
        paid = &Rect("PaidView", &views).AddComponent<HighrollerDuel::PaidView>();
        paid->discontinueBtn = &AddButton(paid->GetObject(), "CancelButton");
        teaser->paidView = paid;
        teaser->preparingView =
            &Rect("PreparingView", &views).AddComponent<ui::SwitchViewController>();
        // The member keeps the teaser alive for the whole test, since Initialize is given a
        // reference to it.
        gameTeaser = event->CreateTeaser(core::feature::TeaserType::Game,
                                         std::string(HighrollerDuel::Event::GameTeaserAddress));
        teaser->Initialize(*gameTeaser);
        loop.RunFrame();
    }

    // Builds, activates and connects the teaser (the fake server accepts).
    void OpenTeaser() {
        BuildTeaser();
        teaser->Activate();
        // Activate has to come first, as it opens the connection that Last() picks here; the frame
        // after it lets the event handle the acceptance.
        server.Last().Accept();
        loop.RunFrame();
    }

    // Hands the bytes to the service as the single attachment of a competition message, without
    // going through the fake server, and runs a frame so the views can follow. The event must have
    // a service by then, which makes this a call for after OpenTeaser.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        event->Service()->ReceiveMessage("competition", attachments);
        loop.RunFrame();
    }

    // Frames of `seconds` with the server clock moving along.
    void Advance(double seconds) {
        // The server clock moves 50 ms before each 0.05 s of loop time, so the frames see the new
        // time. Advance(1) makes 20 steps; the 1e-9 prevents a further step when the rounded sum
        // ends just short of the target. Other lengths are rounded up: 0.12 takes three steps,
        // which is 0.15 s.
        constexpr double Step = 0.05;
        for (double done = 0; done < seconds - 1e-9; done += Step) {
            offsetMs += static_cast<std::int64_t>(Step * 1000);
            loop.RunFor(Step);
        }
    }

    // Milliseconds of a moment `seconds` from the moving now.
    std::string At(double seconds) const {
        // The moment is fixed when this is called: after an Advance(1), At(120) lies 121000 ms
        // past Now, and later calls of Advance bring it closer. Negative seconds give a moment in
        // the past.
        return std::to_string(Now * 1000 + offsetMs + static_cast<std::int64_t>(seconds * 1000));
    }

    // A duel of me against the rival, ending `endsIn` seconds from now.
    std::string Game(wire::GameStatus status, int mine, int theirs, double endsIn = 120,
                     double startsIn = -10) {
        // The type needs its namespace, since plain Game means this method inside the class. With
        // the default times the duel began 10 s ago and has 120 s left.
        competitiontest::Game game;
        game.status = status;
        game.start = At(startsIn);
        game.end = At(endsIn);
        // A tie puts me in first place: at 3 against 3 the places are 1 for me and 2 for the
        // rival, so the two never share one.
        const bool lead = mine >= theirs;
        // Two teams of one player each. The named fields have to keep the order in which the
        // struct declares them.
        game.teams = {{{.id = "me",
                        .place = lead ? "1" : "2",
                        .progress = std::to_string(mine),
                        .reward = "1000"}},
                      {{.id = "rival",
                        .place = lead ? "2" : "1",
                        .progress = std::to_string(theirs),
                        .index = "1"}}};
        return competitiontest::GameMessage(game);
    }

    // Returns a copy of the frames of the latest connection; after a reconnect the earlier ones
    // are no longer included.
    std::vector<std::string> Sent() { return server.Last().sent; }
    // Counts the frames equal to the whole text, so a frame that merely contains it does not
    // count.
    std::size_t Commands(const std::string& frame) {
        const auto sent = Sent();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), frame));
    }

    // How far the server clock has moved past Now; Advance adds to it, and both the clock and At
    // read it.
    std::int64_t offsetMs = 0;
    std::int64_t wallet = 1000;
    std::vector<std::string> opened;
    std::vector<std::string> shown;
    HighrollerDuel::Event* event = nullptr;
    // From here to paid the pointers are null until BuildTeaser has run. The scene owns what they
    // point to.
    HighrollerDuel::GameTeaser* teaser = nullptr;
    HighrollerDuel::RaceTrack* track = nullptr;
    HighrollerDuel::LightsController* lights = nullptr;
    HighrollerDuel::GameTimer* timer = nullptr;
    HighrollerDuel::GameResult* result = nullptr;
    HighrollerDuel::GameIntro* intro = nullptr;
    HighrollerDuel::TeaserHeader* header = nullptr;
    HighrollerDuel::BetView* bets = nullptr;
    HighrollerDuel::PaidView* paid = nullptr;
    std::shared_ptr<core::Teasers::Teaser> gameTeaser;
    // Declared last and so destroyed first, which ends the ViewShown handler before the list it
    // writes to is gone.
    std::vector<platform::engine::Subscription> subscriptions;
};

}  // namespace dueltest
