/*
 * Drives the gem race from messages instead of a network. The constructor sets the clock, adds the
 * teaser manager and the event, and activates it through Refresh; OpenTeaser then builds the scene
 * and connects it. From there a test passes bytes to Receive, which hands them to the event's
 * current service and runs a frame so the views and the track can react. Running, Take and
 * AfterStart make those messages, with times taken from the same Now and offsetMs as the clock.
 * The teaser, track and view pointers are null until BuildTeaser has run, so helpers such as GemAt
 * and ShownView need it first.
 */
#pragma once
// What the gem race tests share: the event activated from a heartbeat entry, and a game
// teaser built by hand in a scene whose controller has a camera (the gems' track positions go
// through it): the five views, a header, a reward view and a track of Gems gems, the left side
// 0 .. 14 running up at x -150 and the right side 15 .. 29 running down at x 150, 30 units
// apart, corners as waypoints. Racers run 100 units a second and touch within 10 units. The
// server clock moves with Advance.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/SceneLoader.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/GameTeaser.h"
#include "features/competitions/diamondbash/Gem.h"
#include "features/competitions/diamondbash/InfoScene.h"
#include "features/competitions/diamondbash/PlayView.h"
#include "features/competitions/diamondbash/ProgressBar.h"
#include "features/competitions/diamondbash/RaceTrack.h"
#include "features/competitions/diamondbash/Racer.h"
#include "features/competitions/diamondbash/RewardView.h"
#include "features/competitions/diamondbash/StartView.h"
#include "features/competitions/diamondbash/TeaserHeader.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace diamondbashtest {

namespace DiamondBash = features::competitions::DiamondBash;
namespace wire = competitiontest::wire;
using platform::engine::Object;
using platform::engine::Vector2;

// Must stay even: half the gems go to each side, and the ranges, the corners and the length of the
// coin list are derived from it.
inline constexpr int Gems = 30;
inline const std::string Socket = "ws://127.0.0.1:1/competitions/gem-race/";
// Built from Socket when the program starts, so it has to stay below it. Both keys carry the same
// address, so it does not matter which one the event reads.
inline const std::string WithSocket =
    R"({"socket": ")" + Socket + R"(", "socket_dev": ")" + Socket + R"("})";

inline Object& Rect(const std::string& name, Object* parent, Vector2 at = {}, Vector2 size = {}) {
    Object& object = Object::Create(name, parent);
    auto& rect = platform::ui::EnsureRect(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

inline foundation::SkinableText& Text(const std::string& name, Object& parent) {
    return Object::Create(name, &parent).AddComponent<foundation::SkinableText>();
}

// Takes the place of the racer prefab: the track calls it with the root of a new racer.
inline void BuildRacer(Object& root) {
    platform::ui::EnsureRect(root);
    auto& racer = root.AddComponent<DiamondBash::Racer>();
    racer.moveSpeed = 1;
    // Gems are 30 apart, so a racer midway between two is 15 from both and touches neither.
    racer.collisionDistance = 10;
    racer.takeOverSpeed = 0.2F;
    Object& holder = Rect("Holder", &root);
    racer.holder = &holder;
    // The group sits on the holder and so covers both frames, which are its children; the Zzz
    // object and the gem bar hang on the root, outside it.
    racer.avatarCg = &holder.AddComponent<platform::ui::CanvasGroup>();
    racer.zzzAnim = &Object::Create("Zzz", &root);
    racer.userFrame = &Object::Create("UserFrame", &holder);
    racer.opponentFrame = &Object::Create("OpponentFrame", &holder);
    Object& bar = Object::Create("GemBar", &root);
    auto& progress = bar.AddComponent<DiamondBash::ProgressBar>();
    progress.barImage = &bar.AddComponent<foundation::SkinableImage>();
    progress.progressPrefixAddress = "bars";
    racer.progressBar = &progress;
}

// The place of gem i.
inline Vector2 GemPlace(int index) {
    // The right side negates y, which closes the track to a loop: gem 0 is at (-150, -210), gem 14
    // at (-150, 210), gem 15 across from it at (150, 210), and gem 29 at (150, -210), level with
    // gem 0.
    const bool left = index < Gems / 2;
    const int step = left ? index : index - Gems / 2;
    const double y = -210 + step * 30.0;
    return {left ? -150.0 : 150.0, left ? y : -y};
}

class DiamondBashFixture : public competitiontest::CompetitionFixture {
protected:
    DiamondBashFixture() {
        // The clock reads offsetMs on every call, so Advance moves the time without setting a new
        // clock.
        foundation::UnixTime::SetClock([this] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(Now)) +
                   std::chrono::milliseconds(offsetMs);
        });
        auto& scene = loop.Scenes().ActiveScene();
        scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        event = &scene.CreateObject("DiamondBash").AddComponent<DiamondBash::Event>();
        event->featureName = "diamond-bash";
        // Subscribed before the first Refresh, so no view shown by an activation is missed.
        subscriptions.push_back(event->ViewShown.SubscribeScoped(
            [this](const std::string& view) { shown.push_back(view); }));
        // The manager is in the scene and a frame has run before the first activation, because
        // activating the event registers its teasers.
        loop.RunFrame();
        Refresh(WithSocket);
    }

    // Sends a heartbeat with one entry of the exact type pair the event accepts. An activation
    // replaces the service or, without a socket in the output, leaves none, so don't keep the
    // result of event->Service() across this call.
    void Refresh(const std::string& output, const std::string& slug = "gem-race-classic") {
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = slug;
        config.EventType = "competitions2";
        config.SubType = "ZOK-ZAK";
        config.OutputDataAsJson = output;
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
    }

    // The play scene's stand-in: a scene controller whose loader has a camera.
    Object& SceneRoot() {
        // Made once and kept, so a second BuildTeaser puts its teaser under the same root and
        // camera.
        if (!sceneRoot) {
            sceneRoot = &loop.Scenes().ActiveScene().CreateObject("PlayScene");
            Object& eye = Object::Create("Camera", sceneRoot);
            eye.GetTransform().SetLocalPosition({0, 0, -10});
            auto& loader = sceneRoot->AddComponent<core::scenes::SceneLoader>();
            loader.camera = &eye.AddComponent<platform::ui::Camera>();
            sceneRoot->AddComponent<DiamondBash::InfoScene>();
        }
        return *sceneRoot;
    }

    template <class View>
    View& AddView(const char* name) {
        // Hangs the view under `views`, which BuildTeaser must have set already.
        return Rect(name, views).AddComponent<View>();
    }

    // Overwrites the pointers to an earlier teaser without destroying it; a test that builds a
    // second one destroys the first beforehand.
    void BuildTeaser() {
        Object& root = Rect("GameViewTeaser", &SceneRoot());
        teaser = &root.AddComponent<DiamondBash::GameTeaser>();
        views = &Rect("Views", &root);
        auto& manager = views->AddComponent<ui::SwitchViewManager>();
        teaser->viewsManager = &manager;
        manager.SetInitialActiveView(&AddView<ui::SwitchViewController>("Prepare"));
        AddView<ui::SwitchViewController>("Queued");
        AddView<DiamondBash::StartView>("Start");
        play = &AddView<DiamondBash::PlayView>("Play");
        Object& headerObject = Rect("Header", &play->GetObject());
        header = &headerObject.AddComponent<DiamondBash::TeaserHeader>();
        header->content = &Object::Create("Content", &headerObject);
        header->gemsAmount = &Text("Gems", headerObject);
        header->remainingTime = &Text("Time", headerObject);
        play->header = header;
        Object& trackObject = Rect("Track", &play->GetObject(), {}, {400, 500});
        track = &trackObject.AddComponent<DiamondBash::RaceTrack>();
        Object& gemLayer = Rect("Gems", &trackObject, {}, {400, 500});
        for (int i = 0; i < Gems; ++i) {
            Object& gemObject = Rect("Gem", &gemLayer, GemPlace(i), {20, 20});
            auto& gem = gemObject.AddComponent<DiamondBash::Gem>();
            Object& animated = Rect("Animated", &gemObject);
            gem.defaultGem = &Object::Create("Default", &animated);
            gem.markedGem = &Object::Create("Marked", &animated);
            // The ends of both sides: gems 0, 14, 15 and 29.
            gem.isWaypoint = i == 0 || i == Gems / 2 - 1 || i == Gems / 2 || i == Gems - 1;
            // The order matters: a gem's index here is also its index in a game message's coin
            // list.
            track->gems.emplace_back(&gem);
        }
        // Both ends are inclusive, 0 to 14 and 15 to 29.
        track->leftRange = {0, Gems / 2 - 1};
        track->rightRange = {Gems / 2, Gems - 1};
        track->convertProgress = DiamondBash::ProgressConvertType::Floor;
        track->racersHolder = &Rect("Racers", &trackObject, {}, {400, 500});
        track->racerPrefab = &BuildRacer;
        play->raceTrack = track;
        reward = &AddView<DiamondBash::RewardView>("Reward");
        Object& rewardObject = reward->GetObject();
        reward->rankTxt = &Text("Rank", rewardObject);
        reward->usernameTxt = &Text("Name", rewardObject);
        reward->overtakenTxt = &Text("Overtaken", rewardObject);
        reward->totalGemsTxt = &Text("TotalGems", rewardObject);
        reward->rewardAmount = &Text("Chips", rewardObject);
        reward->collectBtn =
            &Object::Create("CollectButton", &rewardObject).AddComponent<ui::DefaultButton>();
        // Held in a member because Initialize gets only a reference to it. Initialize comes last,
        // when all views and the track are wired.
        gameTeaser = event->CreateTeaser(core::feature::TeaserType::Game,
                                         std::string(DiamondBash::Event::GameTeaserAddress));
        teaser->Initialize(*gameTeaser);
        loop.RunFrame();
    }

    // Builds, activates and connects the teaser (the fake server accepts).
    void OpenTeaser() {
        // Activate has to open a connection before server.Last() can accept it. A test without a
        // service therefore calls BuildTeaser and Activate itself.
        BuildTeaser();
        teaser->Activate();
        server.Last().Accept();
        loop.RunFrame();
    }

    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        // Bypasses the fake socket and needs a service, so it can't be used after a failed
        // activation.
        event->Service()->ReceiveMessage("competition", attachments);
        loop.RunFrame();
    }

    // Frames of `seconds` with the server clock moving along.
    void Advance(double seconds) {
        constexpr double Step = 0.05;
        // The small margin keeps rounding in the sum from adding a step. A time that is no
        // multiple of 0.05 is rounded up: 0.12 runs three steps, 0.15 s.
        for (double done = 0; done < seconds - 1e-9; done += Step) {
            // The clock moves before the frame, so the frame already sees the new time.
            offsetMs += static_cast<std::int64_t>(Step * 1000);
            loop.RunFor(Step);
        }
    }

    // Milliseconds of a moment `seconds` from the moving now.
    std::string At(double seconds) const {
        return std::to_string(Now * 1000 + offsetMs + static_cast<std::int64_t>(seconds * 1000));
    }

    // A running game that started 10 s ago and ends in 60 s, with every coin free unless given.
    competitiontest::Game Running(std::vector<competitiontest::User> users,
                                  std::vector<competitiontest::Coin> taken = {}) {
        competitiontest::Game game;
        game.status = wire::GameStatus::RUNNING;
        game.start = std::to_string(startMs);
        // The start is fixed but the end is counted from the moving clock: after Advance(5) a new
        // message ends 65 s after Now, while an earlier one still says 60.
        game.end = At(60);
        // Drops the message's default teams; each user then gets a team of their own.
        game.teams.clear();
        for (auto& user : users) {
            game.teams.push_back({user});
        }
        game.coins.assign(Gems, competitiontest::Coin{"", "0"});
        // Entries with an empty user leave their gem free, and entries past the last gem are
        // ignored, so the list always has one coin per gem.
        for (std::size_t i = 0; i < taken.size() && i < game.coins.size(); ++i) {
            if (!taken[i].userIndex.empty()) {
                game.coins[i] = taken[i];
            }
        }
        return game;
    }

    // The coin list of a running game with one gem taken until `secondsAfterStart`.
    static std::vector<competitiontest::Coin> Take(int index, const std::string& userIndex,
                                                   int secondsAfterStart) {
        // Take(9, "0", 30) gives ten coins, of which nine are empty and the last is {"0", "30"};
        // Running skips the empty ones and marks only gem 9 as taken.
        std::vector<competitiontest::Coin> coins(static_cast<std::size_t>(index) + 1);
        coins[static_cast<std::size_t>(index)] = {userIndex, std::to_string(secondsAfterStart)};
        return coins;
    }

    // Seconds after the game's start of a moment `seconds` from now.
    int AfterStart(int seconds) const {
        // The game started 10 s before Now, so AfterStart(20) is 30 at first. Part seconds are cut
        // off: after Advance(5.5) it is 15 + 20 = 35.
        return static_cast<int>((Now * 1000 + offsetMs - startMs) / 1000) + seconds;
    }

    DiamondBash::Gem& GemAt(int index) const { return *track->GetGemAt(index); }
    // Gives null for a player who has no racer on the track.
    DiamondBash::Racer* RacerOf(const std::string& id) const {
        const auto found = track->AllRacers().find(id);
        return found == track->AllRacers().end() ? nullptr : found->second;
    }

    std::size_t Commands(const std::string& type) {
        // Counts only frames equal to this one, so a command with further fields is not included,
        // and only on the latest connection.
        const std::string frame = R"(42["command",{"type":")" + type + R"("}])";
        const auto& sent = server.Last().sent;
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), frame));
    }

    std::string ShownView() const {
        auto* active = teaser->viewsManager->ActiveView();
        return active ? active->GetObject().Name() : std::string();
    }

    std::int64_t offsetMs = 0;
    const std::int64_t startMs = (Now - 10) * 1000;
    sockettest::LogRecorder gemLog{{"event_diamond_bash", "mapi"}};
    DiamondBash::Event* event = nullptr;
    Object* sceneRoot = nullptr;
    Object* views = nullptr;
    DiamondBash::GameTeaser* teaser = nullptr;
    DiamondBash::PlayView* play = nullptr;
    DiamondBash::TeaserHeader* header = nullptr;
    DiamondBash::RaceTrack* track = nullptr;
    DiamondBash::RewardView* reward = nullptr;
    std::shared_ptr<core::Teasers::Teaser> gameTeaser;
    // Stays above `subscriptions`: members are destroyed in reverse order, so the handler that
    // writes here is gone before the list is.
    std::vector<std::string> shown;
    std::vector<platform::engine::Subscription> subscriptions;
};

}  // namespace diamondbashtest
