/*
 * Runs a set of line writers late in the frame, so that what the screen shows comes out as
 * prefixed text. LateUpdate first asks LookNow whether this frame is worth a look, then attaches
 * the loading and scene followers to an App it has not seen yet, and last updates the followers in
 * order. Their lines pass through Write, which drops them while no writer is set.
 */
#include "app/PlayerView.h"

#include <utility>

#include "app/App.h"
#include "app/FeatureRegistrations.h"
#include "app/player/DevBarLine.h"
#include "app/player/LoadingLines.h"
#include "app/player/SceneLines.h"
#include "app/player/ToastLine.h"
#include "app/player/TopBarLine.h"
#include "platform/engine/FramePacing.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace app {
namespace {

// A line that follows the clock alone still shows within this.
constexpr double kLookAgainSeconds = 1.0;

}  // namespace

// In the order they run each frame.
struct PlayerView::Followers {
    explicit Followers(ui::player::Write writer) : write(std::move(writer)) {}

    // Must stay the first member: members are initialised in declaration order, and the ones below
    // take it as they are built.
    ui::player::Write write;
    player::LoadingLines loading{write};
    player::SceneLines scenes{write};
    player::ToastLine toast{write};
    // The features' own lines, in the order of their registrations.
    std::vector<std::function<void()>> features = FeatureRegistrations().MakePlayerLines(write);
    player::TopBarLine topBar{write};
    player::DevBarLine devBar{write};
};

PlayerView::PlayerView()
    : _followers(std::make_unique<Followers>([this](const std::string& text) { Write(text); })) {}

// Defaulted here because the unique_ptr needs the complete Followers type to delete it.
PlayerView::~PlayerView() = default;

PlayerView& PlayerView::Create(Writer writer) {
    auto& object = platform::engine::Object::Create("PlayerView");
    object.DontDestroyOnLoad();
    auto& view = object.AddComponent<PlayerView>();
    view._writer = std::move(writer);
    return view;
}

void PlayerView::Write(const std::string& text) const {
    if (_writer) {
        _writer(kPrefix + text);
    }
}

bool PlayerView::LookNow() {
    auto* loop = platform::engine::Loop::Current();
    if (!loop || platform::engine::FramePacing::IdleFrameRate(*loop) == 0) {
        return true;
    }
    const std::uint64_t activity = platform::engine::FramePacing::ActivitySerial(*loop);
    const double now = platform::engine::Time::UnscaledNow();
    // With no new activity since a look at 10.0 s, a frame at 10.4 s is skipped and one at 11.0 s
    // looks again.
    if (_looked && activity == _seenActivity && now - _lastLook < kLookAgainSeconds) {
        return false;
    }
    _looked = true;
    _seenActivity = activity;
    _lastLook = now;
    return true;
}

void PlayerView::LateUpdate() {
    if (!LookNow()) {
        return;
    }
    auto& followers = *_followers;
    if (auto* app = App::Instance(); app && app != _app.Get()) {
        _app = app;
        followers.loading.Attach(*app);
        followers.scenes.Attach(*app);
    }
    followers.loading.Update();
    followers.toast.Update();
    for (const auto& update : followers.features) {
        update();
    }
    followers.topBar.Update();
    followers.devBar.Update();
}

}  // namespace app
